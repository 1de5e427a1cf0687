/*
 * Draws a column of ticket pictures at a fixed pitch behind a mask, and lets a drag bar slide it.
 * The count given to showTickets goes to the column, whose height follows from it; scrolledY turns
 * that height and the bar's fraction into the column's y. So the count must be set before y is
 * worked out.
 */
#include "trade/tickets_panel.h"

#include <algorithm>

namespace quorvale {
namespace {

constexpr Rect kView{0, 0, TicketsPanel::kSize.width - DragScrollBar::kWidth - 4, TicketsPanel::kSize.height};
constexpr Rect kFirstTicket{8, 8, 88, 16};
constexpr double kPitch = kFirstTicket.height + 5;
// Eight tickets take 8 + 8 * 21 = 176 of the 178 in height; the bar shows from the ninth on.
constexpr std::int64_t kTicketsThatFit = 8;
constexpr Duration kGlide = 300ms;

TextField& addWell(Node& panel) {
    panel.add<Box>(kView, theme::kWellBox);
    return panel.add<TextField>(kView.grown(-theme::kGap), theme::kNote.centred().block(), "No tickets yet.");
}

Node& addWindow(Node& panel) {
    Node& window = panel.add();
    window.setMask(kView);
    return window;
}

}  // namespace

class TicketsPanel::Column : public Node {
public:
    using Node::Node;

    void setCount(std::int64_t count) {
        count_ = count;
        invalidate();
    }

protected:
    Rect contentBounds() const override {
        return {0, 0, kView.width, count_ > 0 ? kFirstTicket.y + count_ * kPitch : 0};
    }

    void paint(platform::Painter& painter) const override {
        // One row is taken off so that a ticket cut by the upper edge is still drawn: at y = -210
        // this gives 210 / 21 - 1 = 9, and ticket 9 spans 197 to 213.
        const auto first = std::max<std::int64_t>(static_cast<std::int64_t>(-y() / kPitch) - 1, 0);
        for (std::int64_t i = first; i < std::min(count_, first + kTicketsThatFit + 3); ++i) {
            painter.drawArt(kFirstTicket.moved({0, i * kPitch}),
                            {"trade/ticket", {i % 2 == 0 ? theme::kSun : theme::kCoral}});
        }
    }

private:
    std::int64_t count_ = 0;
};

TicketsPanel::TicketsPanel(Stage& stage)
    : Node(stage),
      empty_note_(addWell(*this)),
      column_(addWindow(*this).add<Column>()),
      bar_(add<DragScrollBar>(Point{kSize.width - DragScrollBar::kWidth, 0}, kSize.height)) {
    column_.setName("tickets");
    bar_.hide();
    bar_.scrolled.connect(*this, [this](double fraction) { column_.tween({.y = scrolledY(fraction)}, kGlide); });
}

void TicketsPanel::showTickets(std::int64_t count) {
    column_.setCount(std::clamp<std::int64_t>(count, 0, INT32_MAX));
    empty_note_.setVisible(count <= 0);
    bar_.setVisible(count > kTicketsThatFit);
    // A glide still under way would go on moving the column to a place worked out from the old
    // count.
    column_.stopTweens();
    column_.setY(scrolledY(bar_.fraction()));
}

double TicketsPanel::scrolledY(double fraction) const {
    // Ten tickets are 218 high, 40 more than the view, so a fraction of 0.5 gives -20. A column
    // shorter than the view stays at 0.
    return -std::max(column_.bounds().height - kView.height, 0.0) * fraction;
}

}  // namespace quorvale
