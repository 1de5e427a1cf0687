#pragma once

#include <functional>
#include <optional>
#include <string>

#include "server/realm.h"

namespace quorvale::server {

// The tasks "checkDB", which every sign-in runs, and "checkBan".
class SignInCheck : public platform::Owner {
public:
    struct Notice {
        std::string title;  // HTML.
        std::string text;   // HTML.
        std::string reward_title;
        std::string reward_text;
        std::string image_url;
    };

    explicit SignInCheck(Realm& realm);

    // A player who is not banned is signing in; the game loads the record afterwards.
    platform::Signal<Member&> signing_in;
    // What greets that player. With a notice the task room stays open for the answer.
    std::function<std::optional<Notice>(Member&)> notice_for = [](Member&) { return std::nullopt; };

private:
    void check(Member& member);

    Realm& realm_;
};

}  // namespace quorvale::server
