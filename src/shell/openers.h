#pragma once

#include <functional>
#include <string>
#include <utility>

#include "common/ids.h"
#include "common/widgets/waiting_overlay.h"
#include "platform/backend/connection.h"
#include "platform/log.h"

namespace quorvale {

// A way into a feature that lies higher in the layout than its caller. The feature fills it when it is installed.
template <typename... Args>
class Opener {
public:
    Opener& operator=(std::function<void(Args...)> open) {
        open_ = std::move(open);
        return *this;
    }

    void operator()(Args... args) const {
        if (open_) return open_(args...);
        platform::logWarning("a feature was asked for that is not installed");
    }

private:
    std::function<void(Args...)> open_;
};

// What the sign-in check may greet the player with.
struct SignInNotice {
    std::string title;  // HTML.
    std::string text;   // HTML.
    std::string reward_title;
    std::string reward_text;
    std::string image_url;
    platform::Connection room;  // Takes the answer.
};

struct Openers {
    // The main screen's buttons.
    Opener<> side_panel;
    Opener<> market_room;
    Opener<> inventory;
    Opener<> shop_chooser;
    Opener<> play_chooser;
    Opener<> achievements;
    Opener<> invitation;
    Opener<> coin_gift;
    Opener<> gift_codes;

    // The features menu.
    Opener<> lottery;
    Opener<> trade_cash_shop;
    Opener<> trade_log;
    Opener<> auctions;
    Opener<> guild;
    Opener<> casino;
    Opener<> ranks;
    Opener<> unique_owners;
    Opener<> rename;
    Opener<> leaderboard;
    Opener<> coloured_name_shop;
    Opener<> storage;
    Opener<> polls;

    // The shell and the chat.
    Opener<const SignInNotice&> sign_in_notice;
    Opener<const std::string& /*id*/> achievement;
    Opener<const std::string& /*link*/> share_video_link;
    Opener<const PlayerId&> player_card;
    Opener<const std::string& /*id*/> guild_card;
    Opener<const std::string& /*name*/> player_search;

    // The guild window's auction page: a form of 340 x 170 points around `centre`, which shows `busy` while it waits.
    Opener<platform::Node& /*page*/, platform::Point /*centre*/, WaitingOverlay& /*busy*/> auction_form;
};

}  // namespace quorvale
