#pragma once

#include <array>

#include "common/messages/shell.h"

// Code events, polls, achievements, invitations and the sign-in notice.
namespace quorvale::msg {

// Game to lobby.
inline constexpr Word kEventEntry = "inputWinner";  // An envelope for the next two.
inline constexpr Word kCountTry = ".-.";
inline constexpr Word kClaimPlace = "eventWinner";      // (link, hash number of the typed code)
inline constexpr Word kLinkHint = "Your profile link";  // Sent as the link by a player who typed none.
inline constexpr Word kEditEvent = "deleteEvent";       // An envelope for the next; staff only.
inline constexpr Word kDeleteWinner = "deleteWinner";   // (one of kPlaces)
inline constexpr std::array<Word, 3> kPlaces{"1st", "2nd", "3rd"};

inline constexpr Word kVote = "poll";                           // (kYes or kNo, option id int)
inline constexpr Word kReportAchievement = "achievement_data";  // (Achievement::reportWord)
inline constexpr Word kOpenInvitation = "openInviteLink";

// Lobby to game.
inline constexpr Word kEventAnswer = "eventAnswer";  // (kEventWon or kEventRefused, reason): to a kClaimPlace
inline constexpr Word kEventWon = "won";
inline constexpr Word kEventRefused = "refused";
inline constexpr Word kPollChanged = "polls";                 // (html, or "")
inline constexpr Word kInvitationOpened = "invite_open";      // (friends int, reward code, reset date)
inline constexpr Word kInvitationCounted = "invite_success";  // (html)
inline constexpr Word kInvitationRefused = "invite_error";    // (html)

// Game to the task room that brought the sign-in notice.
inline constexpr Word kDismissNotice = "nt";
inline constexpr Word kTakeNoticeReward = "notify";

}  // namespace quorvale::msg
