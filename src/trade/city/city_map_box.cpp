/*
 * Turns the city's messages into avatars on the map, and taps on the map into requests to walk. A
 * tap moves nothing by itself: the own avatar walks when a walk message with its id comes in. The
 * other players are kept in players_ by id, and are visible while their place equals place_.
 * Entering a place starts a load, and until showMap has run, map_loaded_ keeps the others from
 * walking on a map that is not there yet.
 */
#include "trade/city/city_map_box.h"

#include "common/messages/city.h"
#include "common/tables.h"
#include "platform/json.h"
#include "trade/city/market_room.h"
#include "trade/city/mini_map.h"

namespace quorvale {

using platform::Message;

CityMapBox::CityMapBox(AppRoot& hub, MarketCity& city, MiniMap& mini_map)
    : Node(hub.stage), hub_(hub), city_(city), mini_map_(mini_map), view_(add<CityMapView>(city.ownName())) {
    city.routes.on(msg::kCityWelcome, *this, &CityMapBox::onWelcome);
    city.routes.on(msg::kCityPlayers, *this, &CityMapBox::onPlayers);
    city.routes.on(msg::kCityPlayerLeft, *this, &CityMapBox::onPlayerLeft);
    city.routes.on(msg::kCityAction, *this, &CityMapBox::onAction);
    city.routes.on(msg::kCityWalk, *this, &CityMapBox::onWalk);
    city.routes.on(msg::kCityEnter, *this, &CityMapBox::onEnter);

    view_.tile_tapped.connect(*this, [this](Tile tile) { askToWalk(tile); });
    ownAvatar().stepping.connect(*this, [this](const std::optional<CityAvatar::Step>& step) {
        updateMiniMap();
        // The mini map moves to the step's target in the same time as the avatar. At the end of a
        // walk there is no step, and only the markers are renewed.
        if (step) mini_map_.focus(step->to, step->time);
    });
}

// The own avatar is not in players_, so its id is checked first. An unknown id gives null, which
// callers have to test.
CityAvatar* CityMapBox::findAvatar(std::int32_t id) const {
    if (id == own_id_) return &ownAvatar();
    const auto found = players_.find(id);
    return found == players_.end() ? nullptr : found->second.avatar;
}

void CityMapBox::onWelcome(std::int32_t id, const Message& message) {
    const auto look = CityLook::read(message, 1);
    // A welcome without a readable look is dropped whole, and own_id_ keeps its value.
    if (!look) return;
    own_id_ = id;
    ownAvatar().setLook(*look);
}

void CityMapBox::onPlayers(const Message& message) {
    for (const CityPlayerRecord& record : CityPlayerRecord::readAll(message)) {
        // For an id that is already known, the old avatar has to leave the view before its entry
        // is overwritten, since nothing would point to it afterwards.
        if (const auto known = players_.find(record.id); known != players_.end()) known->second.avatar->remove();
        CityAvatar& avatar = view_.addAvatar(record.name, record.tile);
        avatar.setLook(record.look);
        avatar.setAction(record.action);
        avatar.stepping.connect(*this, [this] { updateMiniMap(); });
        players_[record.id] = {record.player, record.name, record.place, &avatar};
    }
    showThoseHere();
    players_changed.emit();
}

void CityMapBox::onPlayerLeft(std::int32_t id) {
    // Taken out of the map first, so no lookup can find an avatar that has been removed.
    const auto gone = players_.extract(id);
    if (!gone) return;
    gone.mapped().avatar->remove();
    players_changed.emit();
}

void CityMapBox::onAction(std::int32_t id, const std::string& text) {
    const CityAction action = CityAction::parse(text);
    // For the own player these two kinds also ask the city for the matching trade screen; for
    // others the action only goes to the avatar.
    if (id == own_id_ && action.kind == CityAction::kMakeTrade) city_.make_trade_asked.emit();
    if (id == own_id_ && action.kind == CityAction::kJoinTrade) city_.trade_list_asked.emit();
    if (CityAvatar* avatar = findAvatar(id)) avatar->setAction(action);
}

void CityMapBox::onWalk(std::int32_t id, std::uint32_t x, std::uint32_t y) {
    const Tile tile = tileOf(x, y);
    if (id == own_id_) {
        for (const auto& [other_id, other] : players_) {
            // Compares with where the trader's walk will end, not where the figure is now. The
            // approach is reported as the own walk begins, not on arrival.
            if (other.avatar->pathEnd() == tile && other.avatar->action().isOffering()) {
                city_.trader_approached.emit(other.player);
            }
        }
        view_.walk(ownAvatar(), tile);
    } else if (const auto found = players_.find(id); found != players_.end()) {
        const CityPlayer& other = found->second;
        if (map_loaded_ && other.place == place_) return view_.walk(*other.avatar, tile);
        // A player who is elsewhere, or whose map is still loading, is set on the tile without a
        // walk.
        view_.put(*other.avatar, tile);
    }
}

void CityMapBox::onEnter(std::int32_t id, const std::string& place, std::optional<std::uint32_t> x,
                         std::optional<std::uint32_t> y) {
    // A missing coordinate counts as 0.
    const Tile tile = tileOf(x.value_or(0), y.value_or(0));
    if (id == own_id_) {
        place_ = place;
        // Kept until the map has loaded, when showMap places the own avatar there.
        arrival_ = tile;
        loadPlace();
    } else if (const auto found = players_.find(id); found != players_.end()) {
        found->second.place = place;
        view_.put(*found->second.avatar, tile);
    }
    showThoseHere();
}

void CityMapBox::askToWalk(Tile tile) const {
    // Nothing is sent before a welcome has given an id, or while the screen says that the
    // connection is lost.
    if (own_id_ <= 0 || (city_.screen() && city_.screen()->saysLost())) return;
    city_.connection().send(msg::kCityWalk, static_cast<std::uint32_t>(tile.x), static_cast<std::uint32_t>(tile.y));
}

void CityMapBox::loadPlace() {
    map_loaded_ = false;
    loading_changed.emit(true);
    // Drops a load still under way. If the player goes on to another place quickly, the first
    // place's record could otherwise arrive late and replace the newer map.
    loading_.cancelAll();
    const bool streets = isStreets(place_);
    hub_.net.first_client.load(streets ? table::kCities : table::kBuildings,
                               streets ? std::string(kCityMapKey) : interiorKeyOf(place_), loading_,
                               [this, streets](const platform::Result<platform::Json>& record) {
                                   // When a building's record fails to load, the request below
                                   // asks for the streets instead, and the enter message that
                                   // answers it starts a new load.
                                   if (record) return showMap(*record);
                                   // The streets have nothing to fall back on: asking again would never end.
                                   if (!streets) city_.connection().send(msg::kCityEnter, kStreets);
                               });
}

void CityMapBox::showMap(const platform::Json& record) {
    const CityMapRecord map = CityMapRecord::parse(record);
    view_.showMap(map, !isStreets(place_), hub_.net.room_joined, arrival_);
    mini_map_.showMap(map, !isStreets(place_), hub_.net.room_joined);
    // Set once both maps are shown, so that walk messages from here on are walked and not just
    // placed.
    map_loaded_ = true;
    // A duration of zero jumps to the arrival tile, as there is no step to follow.
    mini_map_.focus(arrival_, Duration::zero());
    showThoseHere();
    loading_changed.emit(false);
}

void CityMapBox::showThoseHere() {
    for (const auto& [id, other] : players_) other.avatar->setVisible(other.place == place_);
    updateMiniMap();
}

void CityMapBox::updateMiniMap() {
    // The whole list is built anew each time, so players who left or went elsewhere drop out. The
    // own avatar is not among the markers.
    std::vector<Tile> tiles;
    for (const auto& [id, other] : players_) {
        if (other.place == place_) tiles.push_back(other.avatar->tile());
    }
    mini_map_.setMarkers(std::move(tiles));
}

}  // namespace quorvale
