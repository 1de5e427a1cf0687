#pragma once

#include <string_view>

#include "common/city_player.h"
#include "support/scripted_game.h"
#include "trade/city/market_room.h"

namespace quorvale::test {

// The map of the open market room.
CityMapBox& cityMap(const Game& game);
// Taps the middle of a tile, which must be in view.
void tapTile(const Game& game, Tile tile);

// A scripted game in the market city. It is number 1 there, and has sent nothing yet.
class CityVisit : public ScriptedGame {
public:
    static constexpr std::int32_t kOwnId = 1;

    // `streets` is the map's record as JSON; the world's own, if empty. The interiors are the world's.
    explicit CityVisit(std::string_view streets = "", std::string_view lobby = "quorvale");

    template <typename... Args>
    void hear(std::string_view type, const Args&... args) {
        receive(RoomType::kCity, type, args...);
    }
    void meet(const CityPlayerRecord& other);
    // As the server answers a tap.
    void walk(std::int32_t id, Tile to);
    // The own player, until the walk has ended.
    void walkTo(Tile to);
};

}  // namespace quorvale::test
