/*
 * Lays out a message window from the bottom up: the OK button sits at the lower edge and the text
 * well fills the space above it.
 */
#include "shell/alert_box.h"

namespace quorvale {
namespace {

constexpr Size kSmall{290, 140};
constexpr Size kLarge{400, 270};
constexpr std::size_t kMostBytesInSmall = 200;
constexpr Size kButton{96, 28};
constexpr double kTextInset = 8;

// Counts bytes of HTML, so tags and multi-byte characters count too: 200 bytes still get the small
// box, 201 the large one.
Size sizeFor(const std::string& html) {
    return html.size() > kMostBytesInSmall ? kLarge : kSmall;
}

}  // namespace

AlertBox::AlertBox(Stage& stage, const std::string& html) : Window(stage, {.size = sizeFor(html), .closable = false}) {
    const Size size = sizeFor(html);
    const Rect button = Rect::centred(kButton, {size.width / 2, size.height - theme::kMargin - kButton.height / 2});
    const Rect well =
        Rect::between({theme::kMargin, theme::kMargin}, {size.width - theme::kMargin, button.y - kTextInset});
    body().add<Box>(well, theme::kWellBox);
    text_ = &body().add<TextField>(well.grown(-kTextInset), theme::kStrong.centred().block().on(theme::kWell));
    text_->setHtml(html);
    body().add<Button>(button, "OK", theme::kSun).onTap([this] { close(); });
}

}  // namespace quorvale
