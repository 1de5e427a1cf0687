/*
 * Shows the players in a minigame room to each other as avatars and keeps that view in step with
 * moves and outfits. Looks, pet and x live in the member's state: dress fills the first two from
 * the wardrobe, while spawnX, relayed moves and refresh set x. Arrival messages are built from
 * that state alone, so dress and the choice of a place have to come before them.
 */
#include "server/minigame/avatars.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/messages/lobby.h"
#include "common/moves.h"
#include "server/wardrobe.h"

namespace quorvale::server {
namespace {

using platform::Message;
using platform::numberText;

constexpr int kSpawnTries = 6;

// Kept with the member, so that neither a move nor another's arrival needs the database.
struct Avatar {
    std::string looks;  // An OutfitString.
    ItemCode pet;
    double x = 0;
};

Message arrivalOf(Member& member) {
    const Avatar& avatar = member.state<Avatar>();
    // The kept x may be whatever the game sent, so it's brought within bounds here for those who
    // arrive later. The height isn't kept; an avatar always arrives on the floor.
    const double x = std::clamp(avatar.x, moves::kLeftmostX, moves::kRightmostX);
    return Message::of(msg::kAvatarJoined, member.player(), avatar.looks, numberText(x), numberText(moves::kFloorY),
                       avatar.pet);
}

// A game ignores the arrival of an avatar that it shows already.
void announceAgain(Member& member) {
    member.room().broadcast(msg::kAvatarLeft, member.player());
    member.room().broadcast(arrivalOf(member));
}

void relayMove(Member& member, const std::string& action, double x, double y, std::optional<std::int32_t> power) {
    const bool leap = moves::isLeap(action);
    // A leap without a power is dropped, and so is an action that is neither a leap nor on foot. A
    // power sent along with a move on foot is ignored.
    if (leap ? !power : !moves::isOnFoot(action)) return;
    member.state<Avatar>().x = x;
    Message move = Message::of(msg::kMove, member.player(), action, numberText(x), numberText(y));
    // A power of -5 goes out as 0, and one above kBoostPower as kBoostPower.
    if (leap) move.args.emplace_back(static_cast<double>(std::clamp(*power, 0, moves::kBoostPower)));
    member.room().broadcast(move, &member);
}

}  // namespace

Avatars::Avatars(Realm& realm) : realm_(realm) {
    Rooms& rooms = realm.minigame;
    rooms.joined.connect(*this, std::bind_front(&Avatars::arrive, this));
    rooms.left.connect(*this, [](Member& member) { member.room().broadcast(msg::kAvatarLeft, member.player()); });
    rooms.routes.on(msg::kMove, *this,
                    [](Member& member, Unread /*claimed_id*/, const std::string& action, double x, double y,
                       std::optional<std::int32_t> power) { relayMove(member, action, x, y, power); });
    rooms.routes.on(msg::kRefreshAvatar, *this, &Avatars::refresh);
    rooms.routes.on(msg::kResetAvatars, *this, &Avatars::resetAll);

    realm.players.updated.connect(*this, std::bind_front(&Avatars::follow, this));
    realm.rule<Wardrobe>().changed.connect(*this, [this](const PlayerId& player, Slot) { follow(player); });
}

void Avatars::arrive(Member& member) {
    dress(member);
    member.state<Avatar>().x = spawnX(member.room());
    for (Member* other : member.room().members()) {
        if (other != &member) member.send(arrivalOf(*other));
    }
    member.room().broadcast(arrivalOf(member));
}

void Avatars::follow(const PlayerId& player) {
    for (Member* member : realm_.minigame.membersOf(player)) {
        // dress says whether looks or pet really changed, so updates that leave both alone don't
        // make the avatar leave and arrive again.
        if (dress(*member)) announceAgain(*member);
    }
}

// Staff alone can do this, and only to their own avatar, whichever id the message names.
void Avatars::refresh(Member& member, Unread /*claimed_id*/, Unread /*whose*/, double x) {
    if (!isStaff(roleOf(member))) return;
    member.state<Avatar>().x = x;
    announceAgain(member);
}

void Avatars::resetAll(Member& member) {
    if (!isModerator(roleOf(member))) return;
    for (Member* each : member.room().members()) {
        each->state<Avatar>().x = spawnX(member.room());
        announceAgain(*each);
    }
}

bool Avatars::dress(Member& member) {
    const PlayerId& player = member.player();
    const Wardrobe& wardrobe = realm_.rule<Wardrobe>();
    const std::string name = realm_.players.nameOf(player);
    const std::string looks = OutfitString{name, wardrobe.outfit(player)}.format();
    const ItemCode pet = wardrobe.worn(player, Slot::kPet);

    Avatar& avatar = member.state<Avatar>();
    if (avatar.looks == looks && avatar.pet == pet) return false;
    avatar.looks = looks;
    avatar.pet = pet;
    return true;
}

// The roomiest of a few random places, so that avatars don't start out on top of each other.
double Avatars::spawnX(const Room& room) {
    std::pair<double, double> best;  // The distance to the nearest avatar, and the place.
    for (int i = 0; i < kSpawnTries; ++i) {
        const double x = std::round(realm_.random.real(moves::kLeftmostX, moves::kRightmostX));
        double gap = moves::kRightmostX;
        for (Member* other : room.members()) gap = std::min(gap, std::abs(other->state<Avatar>().x - x));
        // Pairs compare by gap first and by place second: a gap of 80 at x 100 beats 30 at x 400,
        // while equal gaps go to the larger x.
        best = std::max(best, {gap, x});
    }
    return best.second;
}

Role Avatars::roleOf(const Member& member) const {
    // Looked up at each request, so no role is kept with the member that could go stale.
    return realm_.players.find(member.player())->role;
}

}  // namespace quorvale::server
