/*
 * Room ids are made by joining a lobby's key to the suffix of the room type, and read back by
 * building the id of each lobby in turn and comparing. One table holds the words and suffixes of
 * the room types, another the lobbies with their rules of entry.
 */
#include "common/lobbies.h"

#include <algorithm>
#include <array>

#include "platform/string_tools.h"

namespace quorvale {
namespace {

struct RoomTypeRow {
    RoomType type;
    std::string_view word;
    std::string_view id_suffix;
};

// Each RoomType needs a row here, because rowOf dereferences what it finds without a check for the
// end.
constexpr auto kRoomTypes = std::to_array<RoomTypeRow>({
    {RoomType::kLobby, "Lobby", ""},
    {RoomType::kMiniGame, "MiniGame", "MG"},
    {RoomType::kMarketplace, "marketplace", "MP"},
    {RoomType::kCity, "city", "CITY"},
    {RoomType::kTask, "TaskManager", ""},
});

const RoomTypeRow& rowOf(RoomType type) {
    return *std::ranges::find(kRoomTypes, type, &RoomTypeRow::type);
}

Lobby openRoom(std::string_view key, std::string_view title) {
    return {key, title};
}

Lobby itemRoom(std::string_view key, std::string_view title, std::vector<ItemCode> items, std::string_view refusal) {
    return {key, title, Lobby::Page::kItem, std::move(items), {}, refusal};
}

Lobby roleRoom(std::string_view key, std::string_view title, std::vector<Role> roles, std::string_view refusal) {
    return {key, title, Lobby::Page::kRole, {}, std::move(roles), refusal};
}

}  // namespace

std::string_view roomTypeWord(RoomType type) {
    return rowOf(type).word;
}

// The match is exact, case included: "city" gives kCity, but "City" gives nothing.
std::optional<RoomType> parseRoomType(std::string_view word) {
    const auto row = std::ranges::find(kRoomTypes, word, &RoomTypeRow::word);
    if (row == kRoomTypes.end()) return std::nullopt;
    return row->type;
}

std::string roomIdOf(std::string_view lobby_key, RoomType type) {
    return platform::concat(lobby_key, rowOf(type).id_suffix);
}

// Compares whole ids instead of cutting off the suffix, so "dealerMG" gives "dealer" as a
// kMiniGame but nothing as a kLobby. The result views the table's key, not room_id, so it may
// outlive the argument.
std::optional<std::string_view> lobbyKeyOf(std::string_view room_id, RoomType type) {
    // Task rooms have an empty suffix, so without this line a room id equal to a lobby's key would
    // pass for one.
    if (type == RoomType::kTask) return std::nullopt;
    // kNoLobby is not among the lobbies, so its city, "noneCITY", needs a match of its own.
    if (type == RoomType::kCity && room_id == roomIdOf(kNoLobby, type)) return kNoLobby;
    for (const Lobby& lobby : allLobbies()) {
        if (room_id == roomIdOf(lobby.key, type)) return lobby.key;
    }
    return std::nullopt;
}

bool Lobby::admits(Role role, const std::function<bool(const ItemCode&)>& has_item) const {
    // An item room has no roles and a role room no items. An empty list admits nobody, so one
    // expression serves both.
    return page == Page::kOpen || std::ranges::any_of(items, has_item) || std::ranges::count(roles, role) > 0;
}

std::span<const Lobby> allLobbies() {
    // Static because the span returned here and the pointers from findLobby refer into it after
    // the call.
    static const std::vector<Lobby> kLobbies = {
        openRoom("quorvale", "Quorvale"),
        openRoom("dashlingner", "Dashling"),
        openRoom("ebola", "Meadow"),
        openRoom("dealer", "Dealer"),
        openRoom("exchange", "Exchange"),
        itemRoom("premonly", "Premium", {"tradingpass", "fuckyeah", "fuuu", "jokerhat"}, "You Don't Own Any prem Item"),
        itemRoom("rareonly", "Rare",
                 {"crazytrollface", "feathershoes", "featherhat", "goldenbrocap", "ghostcap", "brocap", "moneycap",
                  "vikings", "afro", "anon", "gshoes", "wizard", "bow", "darthvader", "zombieclaws", "zombieshades",
                  "zombiemouth"},
                 "You Don't Own any rare Item"),
        itemRoom("uniqueonly", "Unique", {"mikuskin", "bigdrug", "ssb", "light_emerald_kirito_blade", "devilfruit"},
                 "You Don't Own A Unique Item"),
        itemRoom("goldpassonly", "Gold Pass", {"goldpass"}, "You Don't Own A goldpass Item"),
        roleRoom("viponly", "VIP", {Role::kVip, Role::kAdmin}, "You're Not VIP"),
        roleRoom("trustedonly", "Trusted", {Role::kTrusted, Role::kTrusted2, Role::kAdmin}, "You're Not TRUSTED"),
        roleRoom("teamonly", "Team", {Role::kAdmin}, "You're Not TEAM"),
    };
    return kLobbies;
}

const Lobby* findLobby(std::string_view key) {
    const auto lobbies = allLobbies();
    const auto found = std::ranges::find(lobbies, key, &Lobby::key);
    return found == lobbies.end() ? nullptr : &*found;
}

}  // namespace quorvale
