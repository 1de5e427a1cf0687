#pragma once

#include <string>
#include <string_view>

#include "shell/app_root.h"

namespace quorvale {

// The join of a fresh task room.
platform::JoinRequest taskRequest(std::string_view task, platform::Fields arguments = {}, bool visible = false);

// One-shot calls to the server. Each is a room of its own, and all of them feed the hub's task routes.
class TaskService : public Owner {
public:
    explicit TaskService(AppRoot& hub);

    void call(const platform::Client& client, std::string_view task, platform::Fields arguments, bool visible,
              const Owner& owner, platform::Reply<platform::Connection> joined = {});

    // Redeems a reward code, unless it is the one sent last.
    void giveItem(const std::string& code);

private:
    AppRoot& hub_;
    std::string last_reward_code_;
};

}  // namespace quorvale
