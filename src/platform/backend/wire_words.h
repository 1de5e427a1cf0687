#pragma once

#include <array>
#include <string_view>

#include "platform/backend/wire.h"

// The spellings that writing and reading a frame share.
namespace quorvale::platform::wire {

// By the alternatives of Value, Request::Body and Error::Kind, in their order.
inline constexpr std::string_view kTypeLetters = "siudb";
inline constexpr std::array<std::string_view, std::variant_size_v<Request::Body>> kOperations = {
    "auth", "join", "rooms", "load", "range", "vault", "player"};
inline constexpr std::array<std::string_view, 4> kErrorKinds = {"failed", "unreachable", "bad_token", "not_found"};

// JSON has no number for these.
inline constexpr std::string_view kNotANumber = "NaN";
inline constexpr std::string_view kInfinity = "Infinity";
inline constexpr std::string_view kMinusInfinity = "-Infinity";

// Each request's fields, for a visitor that writes or reads them.
template <typename Body, typename Visitor>
void visitFields(Body& body, Visitor&& visit) {
    using Plain = std::remove_const_t<Body>;
    if constexpr (std::same_as<Plain, Credentials>) {
        visit("game", body.game_id);
        visit("connection", body.connection_id);
        visit("token", body.access_token);
    } else if constexpr (std::same_as<Plain, JoinRequest>) {
        visit("room", body.room_id);
        visit("type", body.room_type);
        visit("visible", body.visible);
        visit("room_data", body.room_data);
        visit("join_data", body.join_data);
    } else if constexpr (std::same_as<Plain, ListRooms>) {
        visit("type", body.room_type);
    } else if constexpr (std::same_as<Plain, Load>) {
        visit("table", body.table);
        visit("key", body.key);
    } else if constexpr (std::same_as<Plain, RangeQuery>) {
        visit("table", body.table);
        visit("index", body.index);
        visit("start", body.start);
        visit("limit", body.limit);
    }
}

}  // namespace quorvale::platform::wire
