#pragma once

#include <cstdint>
#include <string>

#include "common/city_player.h"
#include "server/city/town.h"
#include "server/realm.h"

namespace quorvale::server {

// Who is in a city, where they are and what they say. Everyone in the room hears of everyone, in whatever place.
class City : public platform::Owner {
public:
    explicit City(Realm& realm);

    // The member's name, place, tile (where the last walk ends), action and look. Also while `left` is emitted.
    static const CityPlayerRecord& citizen(Member& member) { return member.state<CityPlayerRecord>(); }
    // Tells the whole room, unless it is the member's action already.
    static void setAction(Member& member, const CityAction& action);

    // The member has gone into a building or out to the streets, and the room has been told.
    platform::Signal<Member&> place_changed;

private:
    void welcome(Member& member);
    void introduce(Member& member);
    void walk(Member& member, std::uint32_t x, std::uint32_t y);
    void enter(Member& member, const std::string& place);
    void chat(Member& member, const std::string& text);

    Realm& realm_;
    Town town_;
};

}  // namespace quorvale::server
