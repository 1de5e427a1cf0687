/*
 * Keeps the lobby's avatars in step with the messages of two rooms. The map leads from a player's
 * id to a figure under floor_, and holds plain pointers, so an entry and its node must go
 * together. Joining and leaving place the names once; a move places them frame by frame until
 * nothing moves. The player's own avatar is announced through own_avatar_added and takes no part
 * in doAction.
 */
#include "lobby/lobby_avatars.h"

#include <algorithm>

#include "common/lobbies.h"
#include "common/messages/lobby.h"
#include "common/moves.h"

namespace quorvale {
namespace {

constexpr double kOthersAlpha = 0.5;
// Far off the canvas, but near enough for distances and durations to stay sane.
constexpr double kFarthest = 10'000;

double bounded(double number) {
    return std::clamp(number, -kFarthest, kFarthest);
}

std::optional<Point> parsePlace(const std::string& x_text, const std::string& y_text) {
    const auto x = platform::parseNumber(x_text);
    const auto y = platform::parseNumber(y_text);
    // One unreadable coordinate rejects the whole place, and the callers then ignore the message.
    if (!x || !y) return std::nullopt;
    return Point{bounded(*x), bounded(*y)};
}

}  // namespace

LobbyAvatars::LobbyAvatars(AppRoot& hub) : hub_(hub), floor_(hub.layers.avatars.add()) {
    floor_.setPointerEnabled(false);
    hub.settings.avatars_hidden_changed.connect(*this, [this](bool hidden) { floor_.setVisible(!hidden); });

    hub.minigame_routes.on(msg::kAvatarJoined, *this, &LobbyAvatars::addStickPlayer);
    hub.minigame_routes.on(msg::kAvatarLeft, *this, &LobbyAvatars::removeStickPlayer);
    hub.minigame_routes.on(msg::kMove, *this, &LobbyAvatars::doAction);
    hub.lobby_routes.on(msg::kSmiley, *this, [this](const PlayerId& player, const std::string& type) {
        if (LobbyAvatar* avatar = find(player)) avatar->showSmiley(type);
    });

    hub.events.started_up.connect(*this, [this] { removeAllStickPlayers(); });
    hub.events.lobby_left.connect(*this, [this] { removeAllStickPlayers(); });
    // A runner whose "Stop" can no longer arrive would ask for frames for ever.
    hub.events.screen_changed.connect(*this, [this](Screen screen) {
        if (screen != Screen::kMain) removeAllStickPlayers();
    });
}

LobbyAvatar* LobbyAvatars::find(const PlayerId& player) const {
    const auto found = avatars_.find(player);
    return found == avatars_.end() ? nullptr : found->second;
}

void LobbyAvatars::addStickPlayer(const PlayerId& player, const std::string& outfit, const std::string& x,
                                  const std::string& y, const ItemCode& pet) {
    const auto place = parsePlace(x, y);
    // A second join of the same player is dropped; it would overwrite the pointer and leave the
    // first figure on the floor with no entry.
    if (!place || find(player)) return;
    // A full lobby still lets the player in, whoever else the server has sent.
    const bool own = player == hub_.identity.player_id;
    // While the own avatar is missing, one place is held back for it. Were the limit 20, others
    // would be turned away once 19 are in, and from 20 once the own avatar is among them.
    if (!own && avatars_.size() >= static_cast<std::size_t>(kLobbyLimit) - (find(hub_.identity.player_id) ? 0 : 1)) {
        return;
    }
    auto& avatar = floor_.addAt<LobbyAvatar>(*place, OutfitString::parse(outfit));
    avatar.setPet(pet);
    avatars_[player] = &avatar;
    if (own) {
        // Sent after the pet is set and the map filled, so listeners get a finished avatar that
        // find can return.
        own_avatar_added.emit(avatar);
    } else {
        avatar.setAlpha(kOthersAlpha);
    }
    placeNames();
}

void LobbyAvatars::removeStickPlayer(const PlayerId& player) {
    // For an unknown player the extracted handle is empty and no figure is removed.
    if (const auto entry = avatars_.extract(player)) entry.mapped()->remove();
    placeNames();
}

// Takes each entry out of the map before its node goes, so no pointer to a removed figure stays
// behind.
void LobbyAvatars::removeAllStickPlayers() {
    while (!avatars_.empty()) avatars_.extract(avatars_.begin()).mapped()->remove();
}

void LobbyAvatars::doAction(const PlayerId& player, const std::string& action, const std::string& x,
                            const std::string& y, std::optional<double> power) {
    LobbyAvatar* avatar = find(player);
    const auto place = parsePlace(x, y);
    // Moves of the player's own avatar are not replayed from messages.
    if (!avatar || !place || player == hub_.identity.player_id) return;
    avatar->doAction(action, *place, bounded(power.value_or(moves::kJumpPower)));
    keepNamesApart();
}

void LobbyAvatars::keepNamesApart() {
    // Drops the handler of an earlier move first; otherwise every move would add one more to run
    // each frame.
    placing_names_.cancelAll();
    hub_.stage.frames.onFrame(placing_names_, [this] {
        // Placed before the check, so the frame that finds everything at rest has also put the
        // names where they finally belong.
        placeNames();
        const auto moves = [this](const auto& entry) { return hub_.stage.tweens.isMoving(*entry.second); };
        if (std::ranges::none_of(avatars_, moves)) placing_names_.cancelAll();
    });
}

void LobbyAvatars::placeNames() {
    std::vector<Rect> taken;
    LobbyAvatar* own = find(hub_.identity.player_id);
    // Goes first, while the list is empty, so the own name gets the lowest row. The others follow
    // in the map's order, and those that find no free row are hidden.
    if (own) own->placeName(taken);
    for (const auto& [player, avatar] : avatars_) {
        if (avatar != own) avatar->placeName(taken);
    }
}

}  // namespace quorvale
