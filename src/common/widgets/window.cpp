/*
 * Builds a window's parts into one frame node and plays its opening and closing. The window is
 * scaled about its centre, while the frame undoes the resting scale, so content is laid out in
 * canvas points from the top-left corner. shrinkAway() removes the window only when its tween
 * ends.
 */
#include "common/widgets/window.h"

#include "common/widgets/icons.h"

namespace quorvale {
namespace {

constexpr double kShadowDrop = 2.5;
constexpr double kCloseSide = 25;
constexpr Point kTitleCorner{17, 9};
constexpr double kWaitingInset = 2;

Node& addFrame(Node& window, const WindowLayout& layout) {
    const Rect rect{0, 0, layout.size.width, layout.size.height};
    // At scale 0.5 and size 400 by 300, the frame sits at (-400, -300) with scale 2, so at rest
    // its corner lands 200 left of the centre and 150 above it.
    Node& frame = window.addAt(rect.centre() * (-1 / layout.scale));
    frame.setScale(1 / layout.scale);
    frame.add<Box>(rect.moved({0, kShadowDrop}), BoxStyle{theme::kInk.faded(0.35), theme::kPanelBox.radius});
    frame.add<Box>(rect, theme::kPanelBox);
    return frame;
}

Rect titleRect(const WindowLayout& layout) {
    // A closable window 424 wide leaves 424 - 34 - 25 = 365 for the title.
    const double reserved = 2 * kTitleCorner.x + (layout.closable ? kCloseSide : 0);
    return {kTitleCorner.x, kTitleCorner.y, layout.size.width - reserved, kCloseSide};
}

Rect waitingRect(Size size) {
    constexpr double kTop = Window::kContentTop - theme::kGap;
    return {kWaitingInset, kTop, size.width - 2 * kWaitingInset, size.height - kTop - kWaitingInset};
}

}  // namespace

Window::Window(Stage& stage, const WindowLayout& layout)
    : Node(stage),
      rest_scale_(layout.scale),
      modal_(layout.modal),
      frame_(addFrame(*this, layout)),
      title_(frame_.add<TextField>(titleRect(layout), theme::kTitle, layout.title)),
      body_(frame_.add()),
      waiting_(frame_.add<WaitingOverlay>(waitingRect(layout.size))) {
    setPosition(layout.centre);
    setScale(layout.scale);
    if (!layout.closable) return;
    const Rect corner{layout.size.width - kCloseSide - 10, kTitleCorner.y, kCloseSide, kCloseSide};
    close_button_ = &frame_.add<Button>(corner, icon("close"), "close", theme::kCoral).onTap([this] { close(); });
}

void Window::popOpen(double from_scale, Duration duration) {
    setScale(from_scale);
    tween({.scale = rest_scale_}, duration, Ease::kBackOut);
}

void Window::shrinkAway(std::function<void()> last, double to_scale, Duration duration, Ease ease) {
    if (!last) {
        // Cleared before the signal, so that a listener asking isModal() gets false.
        modal_ = false;
        setPointerEnabled(false);
        dismissed.emit();
    }
    tween({.scale = to_scale, .alpha = 0}, duration, ease).then([this, last = std::move(last)] {
        // The window still exists while `last` runs; remove() must come after it.
        if (last) last();
        remove();
    });
}

}  // namespace quorvale
