#pragma once

#include <cstdint>
#include <string>

#include "common/widgets/item_icon.h"
#include "shell/app_root.h"

namespace quorvale {

// The player's invitation link, the week's reward, and the friends who have come through it.
class InviteWindow : public Window {
public:
    InviteWindow(AppRoot& hub, std::string short_link);

    void showWeek(std::int32_t friends, const ItemCode& reward, const std::string& reset_date);

private:
    void addInvitedLog();
    void onShareTap();
    void onCopyTap();

    AppRoot& hub_;
    std::string short_link_;
    ItemIcon* reward_ = nullptr;
    TextField* reward_name_ = nullptr;
    TextField* reset_date_ = nullptr;
    TextField* total_ = nullptr;
    TextField* link_ = nullptr;
};

}  // namespace quorvale
