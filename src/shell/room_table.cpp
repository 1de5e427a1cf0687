/*
 * Opens and closes the room list with a short animation, and handles a listing or join that can't
 * reach the server. For a local world it has the server started again, once between two listings
 * that succeed; otherwise the player ends on the lost connection screen.
 */
#include "shell/room_table.h"

#include "platform/log.h"
#include "shell/room_table_panel.h"

namespace quorvale {
namespace {

constexpr Duration kFrame = Duration(1s) / platform::FrameClock::kNormalRate;
constexpr Duration kOpening = 8 * kFrame;
constexpr Duration kClosing = 5 * kFrame;
constexpr double kAwayScale = 0.85;

}  // namespace

void RoomTable::open() {
    // A former panel may still be shrinking away.
    removeChildren();
    RoomTablePanel& panel = add<RoomTablePanel>(hub_);
    panel_ = panel;
    panel.setScale(kAwayScale);
    panel.tween({.scale = 1}, kOpening, Ease::kBackOut).then([this, &panel] {
        if (!starting_world_) panel.listRooms();
    });
    toggled.emit(true);
}

void RoomTable::listingLost(const platform::Error& error, std::function<void()> join_again) {
    using Loss = platform::Connection::Loss;
    const auto lost = [this](Loss loss) {
        hub_.noteLoss(loss);
        hub_.showScreen(Screen::kLostConnection);
    };
    if (starting_world_) return;
    // The flag is set only when a restart is really possible. A second loss before listed() clears
    // it finds it true and gives up.
    if (!hub_.config.local_world || !hub_.hooks.start_world || std::exchange(world_started_, true)) {
        return lost(Loss::kSocketLost);
    }
    platform::logWarning("the world's server can't be reached, so it is started again: ", error.text);
    starting_world_ = true;
    hub_.hooks.start_world(*this, [this, lost, join_again](const platform::Result<std::monostate>& started) {
        // Cleared before the retry, or a new loss during it would be ignored.
        starting_world_ = false;
        if (!started) {
            platform::logWarning("the world's server didn't start again: ", started.error().text);
            return lost(started.error().kind == platform::Error::Kind::kUnreachable ? Loss::kServerSilent
                                                                                    : Loss::kSocketLost);
        }
        if (join_again) return join_again();
        if (panel_) panel_->listRooms();
    });
}

void RoomTable::close() {
    // Emptied at once, so a second close does nothing and a finished restart doesn't list on a
    // panel that is leaving.
    RoomTablePanel* panel = std::exchange(panel_, {}).get();
    if (!panel) return;
    panel->setPointerEnabled(false);
    panel->tween({.scale = kAwayScale, .alpha = 0}, kClosing, Ease::kSineIn).then([panel] { panel->remove(); });
    toggled.emit(false);
}

}  // namespace quorvale
