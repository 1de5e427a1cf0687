/*
 * Fits a box around one spoken line, keeps it for four seconds, fades it and then emits faded. A
 * new line takes over at any point and starts the time again.
 */
#include "trade/city/chat_bubble.h"

#include <algorithm>

#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr double kScale = 0.5;
constexpr int kMostLines = 3;
constexpr double kLineHeight = 27;
// With all its lines.
constexpr Rect kText{-150, -90.5, 300, 84};
constexpr Rect kBackground{-164, -100, 328, 100};
constexpr double kPadding = 14;
constexpr double kLeastWidth = 56;
constexpr Rect kTail{-12, -4, 24, 18};
constexpr BoxStyle kBackgroundBox{theme::kPaper, 18, theme::kInk, 3};
constexpr TextStyle kTextStyle = theme::kOnPaper.sized(21).centred().paragraphs();

constexpr Duration kLinger = 4000ms;
constexpr Duration kFade = 1s;

}  // namespace

ChatBubble::ChatBubble(Stage& stage)
    : Node(stage), background_(add<Box>(kBackground, kBackgroundBox)), text_(add<TextField>(kText, kTextStyle)) {
    add<Sprite>(kTail, Art{"city/bubble_tail"});
    setScale(kScale);
    setCached(true);
    hide();
}

void ChatBubble::setLine(std::string_view html) {
    // Cuts up to the first colon only: "Ann: at 10:30" becomes "at 10:30".
    if (const std::size_t colon = html.find(':'); colon != std::string_view::npos) html.remove_prefix(colon + 1);
    text_.setHtml(platform::trim(html));

    // One line of three leaves 54 spare: the box's top drops from -100 to -46 and its height
    // shrinks to 46, so its bottom stays at 0 by the tail. Empty text counts as one line.
    const double spare = kLineHeight * (kMostLines - std::clamp(text_.lineCount(), 1, kMostLines));
    const double width = std::clamp(text_.textSize().width + 2 * kPadding, kLeastWidth, kBackground.width);
    text_.setY(kText.y + spare);
    background_.setRect({-width / 2, kBackground.y + spare, width, kBackground.height - spare});

    // A fade still running would go on dimming the new line.
    stopTweens();
    setAlpha(1);
    show();
    lingering_.cancelAll();
    stage().clock.after(lingering_, kLinger, [this] {
        tween({.alpha = 0}, kFade, Ease::kLinear).then([this] {
            hide();
            faded.emit();
        });
    });
}

}  // namespace quorvale
