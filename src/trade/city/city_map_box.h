#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "trade/city/city_map_view.h"
#include "trade/city/market_city.h"

namespace quorvale {

class MiniMap;

// Another player in the city, in whatever place.
struct CityPlayer {
    PlayerId player;
    std::string name;
    std::string place;
    CityAvatar* avatar;
};

// The map and the players on it, as the city's room tells of them. Nobody moves until the server says so.
class CityMapBox : public Node {
public:
    CityMapBox(AppRoot& hub, MarketCity& city, MiniMap& mini_map);

    // The record is that of the own place. Later places load by themselves.
    void showMap(const platform::Json& record);

    // The own number in the room; -1 until the server has said it.
    std::int32_t ownId() const { return own_id_; }
    CityMapView& view() const { return view_; }
    CityAvatar& ownAvatar() const { return view_.ownAvatar(); }
    // The others, by their numbers in the room.
    const std::map<std::int32_t, CityPlayer>& players() const { return players_; }
    // The own one too. Null for an unknown number.
    CityAvatar* findAvatar(std::int32_t id) const;

    Signal<> players_changed;
    // A place begins to load (true), or has loaded (false).
    Signal<bool> loading_changed;

private:
    void onWelcome(std::int32_t id, const platform::Message& message);
    void onPlayers(const platform::Message& message);
    void onPlayerLeft(std::int32_t id);
    void onAction(std::int32_t id, const std::string& text);
    void onWalk(std::int32_t id, std::uint32_t x, std::uint32_t y);
    void onEnter(std::int32_t id, const std::string& place, std::optional<std::uint32_t> x,
                 std::optional<std::uint32_t> y);

    void askToWalk(Tile tile) const;
    void loadPlace();
    void showThoseHere();
    void updateMiniMap();

    AppRoot& hub_;
    MarketCity& city_;
    MiniMap& mini_map_;
    CityMapView& view_;
    std::int32_t own_id_ = -1;
    std::string place_{kStreets};
    Tile arrival_;  // Where the own avatar stands once the place has loaded.
    bool map_loaded_ = false;
    std::map<std::int32_t, CityPlayer> players_;
    Owner loading_;
};

}  // namespace quorvale
