#pragma once

#include <optional>

#include "server/realm.h"
#include "server/tasks/sign_in_check.h"

namespace quorvale::server {

// The world's notice greets a player at each sign-in until its reward is taken. A new "id" greets everyone again.
class SignInReward : public platform::Owner {
public:
    explicit SignInReward(Realm& realm);

private:
    std::optional<SignInCheck::Notice> offer(Member& member);
    void pay(Member& member);

    std::string text(std::string_view key) const;
    std::string paidKey(const Member& member) const;

    Realm& realm_;
    const platform::Json& notice_;
};

}  // namespace quorvale::server
