/*
 * Asks a question and sends the chosen word over the question's connection once the window has
 * shrunk away. Yes raises the waiting overlay at once, before anything is sent.
 */
#include "shell/confirm_menu.h"

#include "common/messages/shell.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Are you sure?", .size = {310, 176}, .closable = false};
constexpr Rect kWellRect{12, 40, 286, 86};
constexpr Rect kYesRect{53, 135, 96, 29};
constexpr Rect kNoRect{161, 135, 96, 29};

}  // namespace

ConfirmMenu::ConfirmMenu(Stage& stage, Question question) : Window(stage, kLayout), question_(std::move(question)) {
    body().add<Box>(kWellRect, theme::kWellBox);
    // Reads the member, since the parameter has been moved from by now.
    body().add<TextField>(kWellRect.grown(-theme::kGap), theme::kStrong.centred().block(), question_.text);
    body().add<Button>(kYesRect, "Yes", theme::kMint).onTap([this] { onYesTap(); });
    body().add<Button>(kNoRect, "No", theme::kCoral).onTap([this] { answer(msg::kNo); });
    popOpen();
}

void ConfirmMenu::onYesTap() {
    raised_ = question_.waiting;
    if (raised_) raised_->show();
    answer(msg::kYes);
}

// The answer leaves when the dialog has gone, so a second tap before then replaces it.
void ConfirmMenu::answer(std::string_view word) {
    shrinkAway([this, word] {
        platform::Message reply = platform::Message::of(question_.type, word);
        if (question_.argument) reply.args.push_back(*question_.argument);
        // The send must stay first in the condition: with the operands swapped, a reply would go
        // out only when an overlay was raised.
        if (!question_.connection.send(reply) && raised_) raised_->hide();
    });
}

}  // namespace quorvale
