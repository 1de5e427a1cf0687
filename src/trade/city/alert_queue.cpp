/*
 * Plays waiting alerts one at a time as a chain of shutter movements, each started by the end of
 * the one before. The shutters grow from the middle to cover the box, the sheet is shown behind
 * them, and they draw apart; closing runs this backwards and ends in showNext. The node's
 * visibility doubles as the busy flag, so alert starts a chain only when none is running.
 */
#include "trade/city/alert_queue.h"

#include <algorithm>
#include <utility>

#include "common/widgets/icons.h"

namespace quorvale {
namespace {

constexpr double kScale = 0.6;
constexpr double kLineHeight = 28;
constexpr double kTextSlack = 2;
constexpr Rect kText{-230, 0, 420, 5 * kLineHeight + kTextSlack};
constexpr double kBoxLeft = -250;
constexpr double kBoxWidth = 500;
constexpr double kPadding = 16;  // Above and below the text.
constexpr Rect kClose = Rect::centred({38, 38}, {219, 0});
constexpr Rect kLongTextMark = Rect::centred({22, 22}, {219, 56});
constexpr BoxStyle kBackdropBox{theme::kPanel, 14, theme::kInk, 3};
constexpr BoxStyle kShutterBox{theme::kSun};
constexpr double kShutterHeight = 100;  // Unscaled.
constexpr double kPointsPerSecond = 500;
constexpr std::size_t kMostWaiting = 100;

Node& addShutter(Node& queue, double top) {
    Node& shutter = queue.add<Box>(Rect{kBoxLeft, top, kBoxWidth, kShutterHeight}, kShutterBox);
    shutter.setScaleY(0);
    return shutter;
}

}  // namespace

AlertQueue::AlertQueue(Stage& stage)
    : Node(stage),
      sheet_(add()),
      backdrop_(sheet_.add<Box>(Rect{}, kBackdropBox)),
      text_(sheet_.add<TextField>(kText, theme::kBody.sized(22).centred().paragraphs())),
      upper_shutter_(addShutter(*this, -kShutterHeight)),
      lower_shutter_(addShutter(*this, 0)),
      long_text_mark_(sheet_.add<Sprite>(kLongTextMark, icon("down", theme::kSun))),
      close_button_(sheet_.add<Button>(kClose, icon("close"), "Close alert", theme::kCoral)) {
    setScale(kScale);
    long_text_mark_.setName("More text");
    close_button_.onTap([this] { onCloseTap(); }).hide();
    hide();
}

void AlertQueue::alert(std::string html) {
    // With 100 waiting, a further alert is dropped. The one on show has already left the queue and
    // does not count.
    if (waiting_.size() < kMostWaiting) waiting_.push_back(std::move(html));
    if (!visible()) showNext();
}

void AlertQueue::showNext() {
    setVisible(!waiting_.empty());
    if (waiting_.empty()) return;
    text_.setRect(kText);
    text_.setHtml(waiting_.front());
    waiting_.pop_front();

    // Three lines give 3 * 28 + 2 = 86; seven would give 198 and are held to the 142 of five
    // lines.
    height_ = std::min(text_.lineCount() * kLineHeight + kTextSlack, kText.height);
    text_.setRect({kText.x, -height_ / 2, kText.width, height_});
    const double reach = height_ / 2 + kPadding;
    backdrop_.setRect({kBoxLeft, -reach, kBoxWidth, 2 * reach});
    long_text_mark_.hide();
    sheet_.hide();
    moveShutters(0, reach, [this, reach] {
        sheet_.show();
        moveShutters(reach, 0, [this] { onOpened(); });
    });
}

void AlertQueue::onOpened() {
    // The same sum without the cap, so the mark appears from the sixth line on.
    long_text_mark_.setVisible(text_.lineCount() * kLineHeight + kTextSlack > kText.height);
    close_button_.show();
    closable_ = true;
}

void AlertQueue::onCloseTap() {
    // Lets one tap through per alert. A second one during the closing would start another chain
    // and call showNext twice.
    if (!std::exchange(closable_, false)) return;
    moveShutters(0, backdrop_.rect().bottom(), [this] {
        sheet_.hide();
        moveShutters(0, 0, [this] { showNext(); });
    });
}

// The time comes from the alert's height, 30 / 500 = 0.06 s for one line, so all phases of an
// alert last equally long. Both tweens share it, and `then` hangs on one of them so that it runs
// once.
void AlertQueue::moveShutters(double gap, double height, std::function<void()> then) {
    const Duration time = platform::fromSeconds(height_ / kPointsPerSecond);
    const double scale = height / kShutterHeight;
    upper_shutter_.tween({.y = -gap, .scale_y = scale}, time, Ease::kLinear);
    lower_shutter_.tween({.y = gap, .scale_y = scale}, time, Ease::kLinear).then(std::move(then));
}

}  // namespace quorvale
