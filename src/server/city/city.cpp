/*
 * Handles what city members do and tells their room about it. The shared state is the
 * CityPlayerRecord kept with each member: joining fills it, walking and entering move it, and
 * other rules read it through `citizen`. A walk that ends on a building's exit turns into an entry
 * to the streets, so every change of place passes through `enter`, which also emits
 * `place_changed`.
 */
#include "server/city/city.h"

#include "common/chat_rules.h"
#include "common/messages/city.h"
#include "platform/string_tools.h"
#include "server/wardrobe.h"

namespace quorvale::server {
namespace {

using platform::Message;

}  // namespace

City::City(Realm& realm) : realm_(realm), town_(realm) {
    realm.city.joined.connect(*this, [this](Member& member) { welcome(member); });
    realm.city.left.connect(*this, [](Member& member) {
        member.room().broadcast(msg::kCityPlayerLeft, static_cast<std::uint32_t>(member.id()));
    });
    realm.rule<Wardrobe>().changed.connect(*this, [this](const PlayerId& player, Slot) {
        // One player may be here as several members, and each of them has a record of their own to
        // refresh.
        for (Member* member : realm_.city.membersOf(player)) introduce(*member);
    });
    realm.city.routes.on(msg::kCityWalk, *this, &City::walk);
    realm.city.routes.on(msg::kCityEnter, *this, &City::enter);
    realm.city.routes.on(msg::kCityChat, *this, &City::chat);
}

void City::setAction(Member& member, const CityAction& action) {
    // The exchange stores the new action and hands back the old one, so repeating an action sends
    // nothing.
    if (std::exchange(member.state<CityPlayerRecord>().action, action) == action) return;
    member.room().broadcast(msg::kCityAction, member.id(), action.format());
}

void City::welcome(Member& member) {
    const PlayerRecord record = *realm_.players.find(member.player());
    // Assigning a whole record puts the place, tile and action back to their defaults. The outfit
    // is still missing here; `introduce` fills it in.
    member.state<CityPlayerRecord>() = {.id = member.id(),
                                        .name = plainName(record.name.value_or("")),
                                        .player = member.player(),
                                        .look = {.level = record.level}};
    introduce(member);

    // `introduce` has shown the newcomer to the others; this shows the others to the newcomer, in
    // one message, which is left out when the room is otherwise empty.
    Message others = Message::of(msg::kCityPlayers);
    for (Member* other : member.room().members()) {
        if (other != &member) citizen(*other).appendTo(others);
    }
    if (!others.args.empty()) member.send(others);
}

// Shows the member, in what they wear now, to their own game and to the others.
void City::introduce(Member& member) {
    CityPlayerRecord& record = member.state<CityPlayerRecord>();
    // Read afresh on each call, since this also runs when the wardrobe changes, and before either
    // message is built, since both carry the look.
    record.look.outfit = realm_.rule<Wardrobe>().outfit(member.player());

    Message own = Message::of(msg::kCityWelcome, static_cast<std::uint32_t>(member.id()));
    record.look.appendTo(own);
    member.send(own);

    Message to_others = Message::of(msg::kCityPlayers);
    record.appendTo(to_others);
    member.room().broadcast(to_others, &member);
}

void City::walk(Member& member, std::uint32_t x, std::uint32_t y) {
    CityPlayerRecord& record = member.state<CityPlayerRecord>();
    const Tile tile = tileOf(x, y);
    if (!town_.mapOf(member.room().lobbyKey(), record.place).graph.isWalkable(tile)) return;
    // Returns before the tile is stored, because `enter` picks the tile outside. The walkable
    // check comes first, so an exit works only on a walkable tile.
    if (town_.exitOf(record.place) == tile) return enter(member, std::string(kStreets));
    record.tile = tile;
    member.room().broadcast(msg::kCityWalk, member.id(), x, y);
}

void City::enter(Member& member, const std::string& place) {
    CityPlayerRecord& record = member.state<CityPlayerRecord>();
    // The streets can be entered from anywhere, but a building only from the streets and only if
    // this lobby's town has it. Going from one building to another therefore takes two entries.
    const bool admitted =
        place == kStreets || (isStreets(record.place) && town_.hasBuilding(member.room().lobbyKey(), place));
    if (!admitted) return member.send(msg::kCityAlert, "You can't go in there.");
    // One who leaves a building comes out at its door; a room, and the streets from nowhere, begin at the first tile.
    record.tile = isStreets(place) ? town_.doorstepOf(member.room().lobbyKey(), record.place).value_or(Tile{}) : Tile{};
    // Replaced only now, since the doorstep above is looked up by the place being left.
    record.place = place;
    member.room().broadcast(msg::kCityEnter, member.id(), place, static_cast<std::uint32_t>(record.tile.x),
                            static_cast<std::uint32_t>(record.tile.y));
    // Comes last, so that listeners find the new place and tile in the record.
    place_changed.emit(member);
}

// Each line brings its own break. The game takes what follows the first colon for the bubble, so the name holds none.
void City::chat(Member& member, const std::string& text) {
    // Trimmed before it is cut, so outer spaces don't use up the length and a line of nothing but
    // spaces is dropped.
    const std::string said = platform::firstCharacters(platform::trim(text), chat::kLongestCityLine);
    if (said.empty()) return;
    // The colons are replaced after escaping, or the "&" of "&#58;" would itself be escaped. "A:B"
    // goes out as "A&#58;B".
    const std::string name = platform::replaceAll(platform::escapeHtml(citizen(member).name), ":", "&#58;");
    member.room().broadcast(
        msg::kCityChat, member.id(),
        platform::concat("<br><font color='#FFC53D'><b>", name, "</b></font>: ", platform::escapeHtml(said)));
}

}  // namespace quorvale::server
