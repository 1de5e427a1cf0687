#pragma once

#include "common/records.h"

namespace quorvale {

enum class EventVerdict { kClaim, kWrongCode, kTaken };

// What a player's code, as its hash, is worth against the event's record. The server has the last word on a claim.
EventVerdict judgeEventCode(const EventRecord& event, double hash, const PlayerId& player, bool board_is_full);

}  // namespace quorvale
