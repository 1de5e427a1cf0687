/*
 * Picks the words for a screen without a way back from a table keyed by Screen and Telling, and
 * lays them out with a picture and the player's ID. tellingOf turns the circumstances into a
 * Telling and noticeOf finds the row. The title, the summary and the full screen all go through
 * that lookup, so they agree when given the same circumstances. Ask existsFor first, since the
 * lookup expects the screen to be in the table.
 */
#include "shell/final_screen.h"

#include <algorithm>
#include <array>

#include "platform/string_tools.h"
#include "shell/scenery.h"
#include "shell/top_bar.h"

namespace quorvale {
namespace {

constexpr Rect kPanelRect{120, 84, 360, 276};
constexpr Rect kPictureRect{256, 100, 88, 88};
constexpr Rect kTitleRect{136, 192, 328, 30};
constexpr Rect kCauseRect{146, 222, 308, 36};
constexpr Rect kAdviceRect{140, 264, 320, 54};
constexpr Rect kIdRect{140, 326, 320, 22};

// Which wording of a screen applies. kUsual is the fallback, so a screen in the table needs at
// least a row with it.
enum class Telling { kUsual, kLocalWorldStopped, kLocalWorldSilent, kClosedByServer, kOtherCopyStopped };

struct Notice {
    Screen screen;
    Telling telling;
    const char* picture;
    std::string_view title;
    std::string_view cause;
    std::string_view advice;  // With the title of the other copy's screen in place of "{}".
};

// Every telling that tellingOf can return for a listed screen has its row here. A new telling
// needs its row together with the branch that returns it, or noticeOf has nothing to find.
constexpr auto kNotices = std::to_array<Notice>({
    {Screen::kBanned, Telling::kUsual, "shell/banned", "You are banned",
     "This account was closed for breaking the rules.",
     "If you think this is a mistake, tell whoever runs the server, and give them your ID."},
    {Screen::kLoginError, Telling::kUsual, "shell/login_error", "Login error",
     "The lobby could not confirm your login.", "Close the game and start it again. Your items and coins are safe."},
    {Screen::kAlreadyOpen, Telling::kUsual, "shell/already_open", "Already open",
     "Another copy of Quorvale is running on this device.", "Close this window and play in the other one."},
    {Screen::kAlreadyOpen, Telling::kOtherCopyStopped, "shell/already_open", "Already open",
     "Another copy of Quorvale is open on this device, but it has lost its world.",
     "Close the window that says \"{}\" and this one, then start the game again."},
    {Screen::kLostConnection, Telling::kUsual, "shell/lost_connection", "Connection lost",
     "The game can no longer reach the server.",
     "Check your network, then close the game and start it again. Your items and coins are safe."},
    {Screen::kLostConnection, Telling::kLocalWorldStopped, "shell/lost_connection", "Server stopped",
     "The world's server on this machine has stopped.",
     "Close this window and start the game again: that brings your world back. Your items and coins are safe."},
    {Screen::kLostConnection, Telling::kLocalWorldSilent, "shell/lost_connection", "Server not answering",
     "The world's server on this machine still runs, but has stopped answering.",
     "Wait until it answers again, or end the quorvale-server program, then close this window and start the game "
     "again. Your items and coins are safe."},
    {Screen::kLostConnection, Telling::kClosedByServer, "shell/lost_connection", "Connection closed",
     "The server closed this game's connection. Your account may be playing in another window.",
     "Play in that window if there is one. If not, close this one and start the game again. Your items and coins are "
     "safe."},
});

// A close by the server is decided first, so it gets its own notice even when the world runs on
// this machine. The other losses are told apart only for a local world: kServerSilent means the
// server still runs, anything else that it stopped. A remote world that falls silent gets kUsual,
// and so does a lost connection with no loss given.
Telling tellingOf(Screen screen, const FinalScreen::Circumstances& circumstances) {
    using Loss = platform::Connection::Loss;
    if (screen == Screen::kLostConnection && circumstances.loss) {
        if (*circumstances.loss == Loss::kClosedByServer) return Telling::kClosedByServer;
        if (circumstances.local_world) {
            return *circumstances.loss == Loss::kServerSilent ? Telling::kLocalWorldSilent
                                                              : Telling::kLocalWorldStopped;
        }
    }
    // A title here means that the other copy has itself ended on a final screen, so sending the
    // player there to play would be no help.
    if (screen == Screen::kAlreadyOpen && !circumstances.other_copy_title.empty()) return Telling::kOtherCopyStopped;
    return Telling::kUsual;
}

// The screen must have a row in kNotices, as the search result is used directly. The reference
// points into the static table and stays valid after the call.
const Notice& noticeOf(Screen screen, const FinalScreen::Circumstances& circumstances) {
    const Telling telling = tellingOf(screen, circumstances);
    return *std::ranges::find_if(
        kNotices, [&](const Notice& notice) { return notice.screen == screen && notice.telling == telling; });
}

}  // namespace

// Counts rows whatever their telling: four for kLostConnection, one for kBanned.
bool FinalScreen::existsFor(Screen screen) {
    return std::ranges::count(kNotices, screen, &Notice::screen) > 0;
}

std::string_view FinalScreen::titleOf(Screen screen, const Circumstances& circumstances) {
    return noticeOf(screen, circumstances).title;
}

std::string FinalScreen::summaryOf(Screen screen, const Circumstances& circumstances) {
    const Notice& notice = noticeOf(screen, circumstances);
    // The table's texts go into the markup as they stand, so they have to be valid HTML as well as
    // plain text.
    return platform::concat("<b>", notice.title, "</b><br>", notice.cause);
}

FinalScreen::FinalScreen(Stage& stage, Screen screen, const Circumstances& circumstances, const PlayerId& player)
    : Node(stage) {
    const Notice& notice = noticeOf(screen, circumstances);
    // Copied because the table is constant and the gap has to be filled in.
    std::string advice(notice.advice);
    // The 2 is the length of "{}". If the other copy shows "Server stopped", the advice begins:
    // Close the window that says "Server stopped" and this one.
    if (const std::size_t gap = advice.find("{}"); gap != advice.npos) {
        advice.replace(gap, 2, circumstances.other_copy_title);
    }
    add<Sprite>(kCanvas, townArt());
    add<Box>(kCanvas, BoxStyle{theme::kShade});
    add<Box>(kPanelRect, theme::kPanelBox);
    add<Sprite>(kPictureRect, Art{notice.picture});
    add<TextField>(kTitleRect, theme::kTitle.sized(22).centred(), notice.title);
    add<TextField>(kCauseRect, theme::kBody.sized(12).centred().block(), notice.cause);
    add<Box>(kAdviceRect, theme::kWellBox);
    // Growing by a negative amount insets the text from the edges of its box.
    add<TextField>(kAdviceRect.grown(-theme::kGap), theme::kStrong.centred().block(), advice);
    // The advice for a ban asks for this ID. Without a player ID the line is left out.
    if (!player.empty()) add<TextField>(kIdRect, theme::kBody.centred()).setHtml(idLineHtml(player));
}

}  // namespace quorvale
