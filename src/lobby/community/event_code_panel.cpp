/*
 * Takes a player's guess at the event code to the server and shows how it fared. A submitted code
 * first uses up a try in countTry, then startTry sends its hash with the link, and showAnswer gets
 * the verdict later through a lobby route. The outcome mark, the buttons and the error line are
 * changed through a few small methods that these steps share.
 */
#include "lobby/community/event_code_panel.h"

#include "common/event_code_hash.h"
#include "common/event_tries.h"
#include "common/messages/events.h"
#include "common/refusals.h"
#include "common/widgets/icons.h"
#include "lobby/community/event_board.h"

namespace quorvale {
namespace {

constexpr Rect kFrameRect{392, 42, 198, 112};
constexpr Rect kErrorRect{404, 44, 150, 25};
constexpr Rect kLikeRect{558, 45.5, 22, 22};
constexpr Rect kCodeRect{402, 70, 178, 22};
constexpr Rect kLinkRect{402, 96, 178, 22};
constexpr Rect kTriesRect{404, 123, 80, 23};
constexpr Point kMarkCentre{495, 134.5};
constexpr Size kMarkSize{18, 18};
constexpr Rect kSubmitRect{510, 123, 70, 23};

constexpr std::size_t kLongestText = 100;
// A try that can't reach the server, which alone judges it.
constexpr std::string_view kNotSent = "Not connected.";
// The answer of an event in which each player's code is their own id.
constexpr std::string_view kOwnIdAnswer = "myid";

constexpr Duration kButtonTime = 1s;
constexpr Duration kEmptyCodeWait = 1s;
constexpr Duration kWonTime = 3s;
constexpr Duration kMarkPopTime = 500ms;

}  // namespace

EventCodePanel::EventCodePanel(AppRoot& hub)
    : Node(hub.stage),
      hub_(hub),
      heading_(addEventFrame(*this, kFrameRect, "Know the code?")),
      error_line_(add<TextField>(kErrorRect, theme::kNote.bolded().colored(Color::rgb(0xFF9D94)).block())),
      code_(addField(*this, kCodeRect, "Event code")),
      link_(addField(*this, kLinkRect, msg::kLinkHint)),
      tries_(add<TextField>(kTriesRect, theme::kNote)),
      outcome_mark_(addAt<Sprite>(kMarkCentre, Rect::centred(kMarkSize), icon("lock", theme::kMuted))),
      submit_button_(add<Button>(kSubmitRect, "Submit", theme::kMint)),
      try_again_button_(add<Button>(kSubmitRect, "Try again", theme::kSun)) {
    add<Button>(kLikeRect, Art{"badges/heart", {theme::kCoral}}, "like").onTap([this] {
        hub_.device.desktop.openUrl(hub_.config.group_page_url);
    });
    code_.setMaxLength(kLongestText);
    link_.setMaxLength(kLongestText);
    // A change of focus in either direction counts as a touch, whether or not anything was typed.
    code_.focus_changed.connect(*this, [this](bool) { code_touched_ = true; });
    link_.focus_changed.connect(*this, [this](bool) { link_touched_ = true; });
    // Until the code field has been touched, a tap only moves the focus there, so it costs no try.
    submit_button_.onTap([this] { code_touched_ ? onSubmitTap() : code_.focus(); });
    try_again_button_.onTap([this] { onTryAgainTap(); }).hide();
    hub.records.tries_changed.connect(*this, [this] { tries_.setText(hub_.records.triesText()); });
    hub.lobby_routes.on(msg::kEventAnswer, *this, &EventCodePanel::showAnswer);
    showErrorLine(false);
}

void EventCodePanel::onSubmitTap() {
    showOutcome(Outcome::kOpen);
    // An empty code is refused here after a second behind the overlay; no try is counted and
    // nothing is sent.
    if (code_.text().empty()) {
        showChecking();
        after(kEmptyCodeWait, [this] {
            showFailure(refusal::kWrongCode);
            hub_.loadingOverlay().hide();
        });
    } else if (countTry()) {
        startTry();
    } else {
        makeReady();
        showFailure(refusal::kNoTriesLeft);
    }
}

void EventCodePanel::onTryAgainTap() {
    onSubmitTap();
    showOutcome(Outcome::kOpen);
}

bool EventCodePanel::countTry() {
    Records& records = hub_.records;
    if (records.unlimited_tries) return true;
    std::optional<std::int64_t>& used = records.player_record.used_tries;
    // An optional without a value compares as less than any number, so a player with no recorded
    // count passes this test.
    if (used >= kEventTries) return false;
    // Only a player who already has a count reports the try; the local count goes up either way,
    // from nothing to 1 the first time.
    if (used) hub_.net.lobby_connection.send(msg::kEventEntry, msg::kCountTry);
    used = used.value_or(0) + 1;
    records.tries_changed.emit();
    return true;
}

// The server judges the code, which it alone knows.
void EventCodePanel::startTry() {
    const PlayerId& own_id = hub_.identity.player_id;
    // A player's own id is swapped for the shared answer before hashing, so a single hash can
    // stand for everyone's personal code.
    const double hash = eventCodeHash(code_.text() == own_id ? kOwnIdAnswer : code_.text());
    // If the link field was never touched, the hint's text is sent in its place.
    const std::string_view link = link_touched_ ? link_.text() : msg::kLinkHint;
    if (!hub_.net.lobby_connection.send(msg::kEventEntry, msg::kClaimPlace, link, hash)) {
        // As after a try that the server refused: only "Try again" is left.
        submit_button_.stopTweens();
        submit_button_.hide();
        return showFailure(kNotSent);
    }
    showChecking();
    showErrorLine(false);
}

void EventCodePanel::showAnswer(const std::string& verdict, const std::string& reason) {
    hub_.loadingOverlay().hide();
    // Any other verdict is a failure, with the server's reason as its text.
    if (verdict != msg::kEventWon) return showFailure(reason);
    showOutcome(Outcome::kWon);
    // Submit returns after three seconds, while the check mark stays until another outcome is
    // shown.
    after(kWonTime, [this] { makeReady(); });
}

void EventCodePanel::showChecking() {
    hub_.loadingOverlay().show();
    // Once this hides Submit, only makeReady shows it again.
    submit_button_.tween({.scale = 0.5, .alpha = 0}, kButtonTime).then([this] { submit_button_.hide(); });
}

void EventCodePanel::showFailure(std::string_view reason) {
    showOutcome(Outcome::kFailed);
    error_line_.setText(platform::concat("Error: ", reason));
    showErrorLine(true);
}

// An open outcome just puts the lock back, while a win or a failure also makes its mark pop up
// from 0.3 of its size.
void EventCodePanel::showOutcome(Outcome outcome) {
    try_again_button_.setVisible(outcome == Outcome::kFailed);
    if (outcome == Outcome::kOpen) return outcome_mark_.setArt(icon("lock", theme::kMuted));
    outcome_mark_.setArt(outcome == Outcome::kWon ? icon("check", theme::kMint) : icon("close", theme::kCoral));
    outcome_mark_.setScale(0.3);
    outcome_mark_.tween({.scale = 1}, kMarkPopTime, Ease::kBackOut);
}

// The error line lies over the heading, so exactly one of the two is visible.
void EventCodePanel::showErrorLine(bool shown) {
    error_line_.setVisible(shown);
    heading_.setVisible(!shown);
}

void EventCodePanel::makeReady() {
    showErrorLine(false);
    // A shrink begun by showChecking may still be running, and its end would hide the button
    // again.
    submit_button_.stopTweens();
    submit_button_.show();
    submit_button_.setAlpha(1);
    submit_button_.tween({.scale = 1}, kButtonTime);
}

}  // namespace quorvale
