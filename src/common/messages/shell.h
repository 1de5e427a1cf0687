#pragma once

#include <string_view>

// Sign-in, task rooms, and the notices that any room may send.
namespace quorvale::msg {

using Word = std::string_view;

// Server to game, in several rooms.
inline constexpr Word kAlert = "Alert";        // (html)
inline constexpr Word kCongratz = "congratz";  // (html)
inline constexpr Word kRefresh = "refresh";    // (); staff also send it to the lobby, with a label.

// Server to game, in a lobby.
inline constexpr Word kItemValuesChanged = "upditm";
inline constexpr Word kRoomClosed = "disconnectall";
inline constexpr Word kItemGiven = "give_item";  // (code, amount int)

// Game to lobby.
inline constexpr Word kStart = "start";
inline constexpr Word kCheckId = "CheckID";                      // (the token's player id, own player id)
inline constexpr Word kCheckRecordId = "CheckMAID";              // (player id)
inline constexpr Word kRefreshSmileyCode = "refreshSmileyCode";  // (code)
inline constexpr Word kReceiveInvite = "receiveInviteLink";      // (invitation id)
inline constexpr Word kTutorialFinished = "finish";

// The first argument of a confirm dialog's answer.
inline constexpr Word kYes = "yes";
inline constexpr Word kNo = "no";

// Server to game, in a task room.
inline constexpr Word kSignInChecked =
    "dbCheckDone";  // (key, title, text, reward title, reward text, image, close only)
inline constexpr Word kReadyForRewardCode = "dbCheckDone2";
inline constexpr Word kBanned = "ban";      // (name, reason)
inline constexpr Word kUnbanned = "unban";  // (name)
inline constexpr Word kBanCheckDone = "dis";

}  // namespace quorvale::msg

// The tasks that a task room's join data may name.
namespace quorvale::task {

inline constexpr msg::Word kCheckSignIn = "checkDB";
inline constexpr msg::Word kCheckBan = "checkBan";
inline constexpr msg::Word kGiveItem = "GiveItem";

}  // namespace quorvale::task

// The fields of join data.
namespace quorvale::join_key {

inline constexpr msg::Word kTask = "task";
inline constexpr msg::Word kCode = "code";
inline constexpr msg::Word kVerification = "namehash";
inline constexpr msg::Word kSocialName = "fbname";
inline constexpr msg::Word kIsAndroid = "isAndroid";
inline constexpr msg::Word kVersion = "vers";
inline constexpr msg::Word kAdminWord = "adminAuth";
inline constexpr msg::Word kName = "NAME";

}  // namespace quorvale::join_key
