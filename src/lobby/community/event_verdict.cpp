/*
 * Weighs a code's hash against the event record, first for a full board, then for a wrong code,
 * then place by place.
 */
#include "lobby/community/event_verdict.h"

#include <algorithm>

namespace quorvale {

EventVerdict judgeEventCode(const EventRecord& event, double hash, const PlayerId& player, bool board_is_full) {
    const bool right = event.last_code == hash;
    const bool all_taken = std::ranges::all_of(event.winners, [](const auto& winner) { return winner.id.has_value(); });
    if (all_taken || (right && event.winners.front().entered_code == hash && board_is_full)) {
        return EventVerdict::kTaken;
    }
    if (!right) return EventVerdict::kWrongCode;
    for (const EventRecord::Winner& winner : event.winners) {
        // A right code from the player in first place ends here and gets kWrongCode, even if the
        // second is free.
        if (winner.id == player) break;
        if (!winner.id && winner.entered_code != hash) return EventVerdict::kClaim;
    }
    return EventVerdict::kWrongCode;
}

}  // namespace quorvale
