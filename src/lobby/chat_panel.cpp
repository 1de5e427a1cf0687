/*
 * Shows the chat in one text field and can keep a second, hidden one aside. text_ is whichever is
 * on show, and apart from appendAside() the methods that write use it, so callers needn't know
 * which chat that is. Changes to the shown text end in showEnd(), which scrolls down and settles
 * whether the note for an empty chat is visible.
 */
#include "lobby/chat_panel.h"

#include <utility>

namespace quorvale {
namespace {

constexpr double kPadding = 8;
constexpr Duration kNudgeTime = 400ms;
constexpr std::size_t kKeptLines = 300;  // The oldest lines go.

}  // namespace

ChatPanel::ChatPanel(Stage& stage, Rect rect)
    : Node(stage),
      well_(add<Box>(rect, theme::kWellBox)),
      text_(addText()),
      empty_note_(add<TextField>(rect, theme::kBody.colored(theme::kMuted).centred().block(),
                                 "No messages yet. Say hello!\nDouble-tap here to change the chat's size.")) {
    empty_note_.setPointerEnabled(false);
}

TextField& ChatPanel::addText() {
    auto& text = add<TextField>(well_.rect().grown(-kPadding), theme::kBody.on(theme::kWell).paragraphs());
    text.setName("chat");
    text.keepNewestParagraphs(kKeptLines);
    // Passed on through the panel's own signal, so listeners stay connected when text_ is
    // exchanged for another field.
    text.link_tapped.connect(*this, [this](const std::string& link) { link_tapped.emit(link); });
    return text;
}

void ChatPanel::showEnd() {
    text_->scrollToEnd();
    empty_note_.setVisible(text_->html().empty());
}

void ChatPanel::setHtml(std::string_view html) {
    text_->setHtml("");
    append(html);
}

void ChatPanel::append(std::string_view html) {
    text_->appendHtml(html);
    showEnd();
}

void ChatPanel::setRect(Rect rect) {
    well_.setRect(rect);
    empty_note_.setRect(rect);
    text_->setRect(rect.grown(-kPadding));
    showEnd();
}

void ChatPanel::putTextAside() {
    if (aside_) dropTextAside();
    aside_ = text_;
    aside_->hide();
    text_ = addText();
    showEnd();
}

void ChatPanel::appendAside(std::string_view html) {
    aside_->appendHtml(html);
}

void ChatPanel::bringTextBack() {
    text_->remove();
    text_ = std::exchange(aside_, {});
    text_->show();
    // setRect() lays out only the text on show, so one that was aside during a resize gets the
    // well's present size here. It also scrolls to lines added meanwhile.
    setRect(well_.rect());
}

void ChatPanel::dropTextAside() {
    aside_->remove();
}

void ChatPanel::nudge(double distance) {
    // Sets the place outright, so a nudge during another starts from the full distance again.
    setX(-distance);
    tween({.x = 0}, kNudgeTime);
}

void ChatPanel::clearBy(const std::string& name_html) {
    setHtml("&gt;&gt; Chat Cleared By: " + name_html);
    nudge();
}

}  // namespace quorvale
