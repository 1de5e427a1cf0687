/*
 * Asks for a name and ends in one of two signals: named from submit, or cancelled from close. The
 * button and the field's own submit signal share one path.
 */
#include "shell/login_prompt.h"

#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "What's your name?", .size = {300, 176}};
constexpr Rect kNameRect{17, 48, 266, 30};
constexpr Rect kNoteRect{17, 82, 266, 38};
constexpr Rect kStartRect{85, 128, 130, 34};

}  // namespace

LoginPrompt::LoginPrompt(Stage& stage) : Window(stage, kLayout), name_(addField(body(), kNameRect, "Your name")) {
    body().add<TextField>(kNoteRect, theme::kNote.block(),
                          "Everyone will see it. Your account is kept on this device, so you need no password.");
    body().add<Button>(kStartRect, "Start playing", theme::kMint).onTap([this] { submit(); });
    name_.submitted.connect(*this, [this] { submit(); });
    name_.focus();
}

void LoginPrompt::close() {
    cancelled.emit();
    remove();
}

void LoginPrompt::submit() {
    const std::string name(platform::trim(name_.text()));
    // A name of blanks only keeps the prompt open; "  Ann " is passed on as "Ann".
    if (name.empty()) return name_.focus();
    named.emit(name);
    // Not close(), which would emit cancelled after named.
    remove();
}

}  // namespace quorvale
