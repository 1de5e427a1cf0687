#pragma once

#include <cstdint>
#include <string_view>

// How avatars move in a lobby, for the game and the server alike.
namespace quorvale::moves {

inline constexpr double kFloorY = 350;
// A walk step is taken only from within these.
inline constexpr double kLeftmostX = 50;
inline constexpr double kRightmostX = 550;

inline constexpr std::int32_t kJumpPower = 150;
inline constexpr std::int32_t kBoostPower = 600;

// The actions of "Move" that a game sends.
inline constexpr std::string_view kWalkRight = "Right";
inline constexpr std::string_view kWalkLeft = "Left";
inline constexpr std::string_view kStopRight = "Stop1";
inline constexpr std::string_view kStopLeft = "Stop2";
inline constexpr std::string_view kFellBack = "TakeMeToDatXY";
inline constexpr std::string_view kJumpRight = "Jump";
inline constexpr std::string_view kJumpLeft = "Jump2";
inline constexpr std::string_view kBoostRight = "PowerBoost";
inline constexpr std::string_view kBoostLeft = "PowerBoost2";

// Those that it only plays.
inline constexpr std::string_view kDriftRight = "Right1";
inline constexpr std::string_view kDriftLeft = "Left1";
inline constexpr std::string_view kGlide = "Cum";

constexpr bool isOnFoot(std::string_view action) {
    return action == kWalkRight || action == kWalkLeft || action == kStopRight || action == kStopLeft ||
           action == kFellBack;
}

// These carry a power.
constexpr bool isLeap(std::string_view action) {
    return action == kJumpRight || action == kJumpLeft || action == kBoostRight || action == kBoostLeft;
}

}  // namespace quorvale::moves
