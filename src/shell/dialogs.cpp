/*
 * Opens the game's message boxes, questions and confetti, and spreads a flood of alerts over the
 * current event and a task posted to follow it.
 */
#include "shell/dialogs.h"

#include <utility>

#include "shell/alert_box.h"
#include "shell/celebration.h"
#include "shell/confirm_menu.h"

namespace quorvale {
namespace {

// No more can stay open.
constexpr std::size_t kMostOpenAlerts = Windows::kMostOfAKind;

}  // namespace

void Dialogs::alert(const std::string& html) {
    alerting.emit(html);
    // Zero means that no task is posted yet, so each event posts just one.
    if (opened_in_event_ == 0) {
        windows_.stage().clock.post(after_event_, [this] {
            opened_in_event_ = 0;
            // Calls openAlert, not alert, so a delayed box isn't announced or counted twice.
            for (const std::string& waiting : std::exchange(waiting_alerts_, {})) openAlert(waiting);
        });
    }
    if (opened_in_event_ < kMostOpenAlerts) {
        ++opened_in_event_;
        return openAlert(html);
    }
    waiting_alerts_.push_back(html);
    if (waiting_alerts_.size() > kMostOpenAlerts) waiting_alerts_.pop_front();
}

void Dialogs::openAlert(const std::string& html) {
    windows_.open<AlertBox>(html);
}

void Dialogs::confirm(Question question) {
    windows_.openOnce<ConfirmMenu>(std::move(question));
}

void Dialogs::celebrate() {
    windows_.openOnce<Celebration>();
}

}  // namespace quorvale
