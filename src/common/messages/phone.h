#pragma once

#include "common/messages/shell.h"

// Calls in the market city. A phone's number is its player's id.
namespace quorvale::msg {

// Game to city.
inline constexpr Word kTryCall = "trycall";        // (number, as typed)
inline constexpr Word kAcceptCall = "acceptcall";  // (the caller's number)

// City to game. In place of any of these arguments, kCallError says that there is no call.
inline constexpr Word kRingTo = "ringto";        // (the number called)
inline constexpr Word kRingFrom = "ringfrom";    // (the caller's number)
inline constexpr Word kStartCall = "startcall";  // (the voice group's name)
inline constexpr Word kStopCall = "stopcall";
inline constexpr Word kCallError = "error";

// The voice group.
inline constexpr Word kVoiceJoin = "voicejoin";      // To the city: (developer key, group, user name, game)
inline constexpr Word kVoiceJoined = "voicejoined";  // To the game: (own peer id int)
inline constexpr Word kVoicePost = "voicepost";      // (peer id int, only to the game; kind; bytes in Base64)
// The kind of a post that holds one Opus packet.
inline constexpr Word kMicrophoneData = "md";

}  // namespace quorvale::msg
