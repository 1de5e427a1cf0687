#pragma once

#include <optional>
#include <string>

#include "shell/app_root.h"

namespace quorvale {

// The one alert that does more than show its box: it ends on the lost-connection screen.
inline constexpr const char* kDisconnectedText = "Disconnected!";

// Which screen the hub shows, and what each does when it is entered.
class Screens : public Owner {
public:
    Screens(AppRoot& hub, Node& main_overlays);

    Screen current() const { return current_; }
    void show(Screen screen);
    // Until the main screen shows again.
    void noteLoss(platform::Connection::Loss loss);
    // Of the final screen that shows; empty while none does.
    std::string finalSummary() const;

private:
    void enter(Screen screen);
    void checkBan();

    AppRoot& hub_;
    Node& main_overlays_;
    Screen current_ = Screen::kMain;
    std::optional<platform::Connection::Loss> loss_;
    std::string final_summary_;
    Ref<Node> notice_;
    platform::Connection ban_connection_;
};

}  // namespace quorvale
