#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "common/widgets/waiting_overlay.h"
#include "platform/backend/connection.h"
#include "shell/windows.h"

namespace quorvale {

// A yes-or-no question whose answer goes to the server as (type, "yes" or "no"[, argument]).
struct Question {
    std::string text;  // Plain.
    std::string_view type;
    std::optional<platform::Value> argument;
    platform::Connection connection;
    // Shown on Yes, and hidden again if the answer can't be sent. The asker hides it when the server replies.
    Ref<WaitingOverlay> waiting;
};

// How every feature talks to the player.
class Dialogs {
public:
    explicit Dialogs(Windows& windows) : windows_(windows) {}

    // One more message box, on top of any others. Of a flood, only the newest few stay open, and those beyond the first
    // few of one event open after it.
    void alert(const std::string& html);
    // Dropped while another question is open.
    void confirm(Question question);
    // Dropped while one is playing.
    void celebrate();

    // Before each box opens, for the hub: one text has an effect beyond its box.
    Signal<const std::string&> alerting;

private:
    void openAlert(const std::string& html);

    Windows& windows_;
    std::size_t opened_in_event_ = 0;
    std::deque<std::string> waiting_alerts_;
    Owner after_event_;
};

}  // namespace quorvale
