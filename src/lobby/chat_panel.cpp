#include "lobby/chat_panel.h"

namespace quorvale {
namespace {

constexpr double kPadding = 8;
constexpr Duration kNudgeTime = 400ms;

}  // namespace

ChatPanel::ChatPanel(Stage& stage, Rect rect)
    : Node(stage),
      well_(add<Box>(rect, theme::kWellBox)),
      text_(add<TextField>(rect.grown(-kPadding), theme::kBody.on(theme::kWell).paragraphs())),
      empty_note_(add<TextField>(rect, theme::kBody.colored(theme::kMuted).centred().block(),
                                 "No messages yet. Say hello!\nDouble-tap here to change the chat's size.")) {
    text_.setName("chat");
    empty_note_.setPointerEnabled(false);
}

void ChatPanel::setHtml(std::string_view html) {
    text_.setHtml("");
    append(html);
}

void ChatPanel::append(std::string_view html) {
    text_.appendHtml(html);
    text_.scrollToEnd();
    empty_note_.setVisible(text_.html().empty());
}

void ChatPanel::setRect(Rect rect) {
    well_.setRect(rect);
    empty_note_.setRect(rect);
    text_.setRect(rect.grown(-kPadding));
    text_.scrollToEnd();
}

void ChatPanel::nudge(double distance) {
    setX(-distance);
    tween({.x = 0}, kNudgeTime);
}

void ChatPanel::clearBy(const std::string& name_html) {
    setHtml("&gt;&gt; Chat Cleared By: " + name_html);
    nudge();
}

}  // namespace quorvale
