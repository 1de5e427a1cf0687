#pragma once

#include <cstdint>

#include "shell/app_root.h"

namespace quorvale {

// An item that the player has just got, growing and fading at the canvas's centre. While others are there, it stands
// beside them. The pointer goes through it.
class ReceivedItemNotice : public Node {
public:
    ReceivedItemNotice(AppRoot& hub, const ItemCode& code, std::int32_t amount);
};

}  // namespace quorvale
