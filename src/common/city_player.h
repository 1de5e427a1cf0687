#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/city_map.h"
#include "common/outfit.h"
#include "platform/message.h"

namespace quorvale {

// What a player in the city is doing: a kind and its argument, joined by ";".
struct CityAction {
    static constexpr std::string_view kNone = "null";
    static constexpr std::string_view kOffering = "madetrade";  // The argument is the item on offer.
    // These two ask the own game to pick items for a trade, and to list the open trades.
    static constexpr std::string_view kMakeTrade = "trade";
    static constexpr std::string_view kJoinTrade = "join";

    std::string kind{kNone};
    std::string argument{};

    static CityAction offering(const ItemCode& item) { return {std::string(kOffering), item}; }
    bool isOffering() const { return kind == kOffering; }

    static CityAction parse(std::string_view text);
    std::string format() const;

    bool operator==(const CityAction&) const = default;
};

// How a player looks in the city: eight values of a message.
struct CityLook {
    Outfit outfit;
    std::int32_t level = 1;

    static std::optional<CityLook> read(const platform::Message& message, std::size_t position);
    void appendTo(platform::Message& message) const;
};

// One player in the city: fifteen values of a message.
struct CityPlayerRecord {
    std::int32_t id = 0;  // In the room.
    std::string name;     // Plain.
    PlayerId player;
    Tile tile;
    std::string place{kStreets};
    CityAction action;
    CityLook look;

    // None if any of the values doesn't fit.
    static std::vector<CityPlayerRecord> readAll(const platform::Message& message);
    void appendTo(platform::Message& message) const;
};

// A tile as a message names it. One that is too far out for any map stays off every map.
Tile tileOf(std::uint32_t x, std::uint32_t y);

}  // namespace quorvale
