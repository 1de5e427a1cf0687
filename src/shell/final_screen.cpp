#include "shell/final_screen.h"

#include <algorithm>
#include <array>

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

struct Notice {
    Screen screen;
    const char* picture;
    std::string_view title;
    std::string_view cause;
    std::string_view advice;
};

constexpr auto kNotices = std::to_array<Notice>({
    {Screen::kBanned, "shell/banned", "You are banned", "This account was closed for breaking the rules.",
     "If you think this is a mistake, tell whoever runs the server, and give them your ID."},
    {Screen::kLoginError, "shell/login_error", "Login error", "The lobby could not confirm your login.",
     "Close the game and start it again. Your items and coins are safe."},
    {Screen::kAlreadyOpen, "shell/already_open", "Already open", "Another copy of Quorvale is running on this device.",
     "Close this window and play in the other one."},
    {Screen::kLostConnection, "shell/lost_connection", "Connection lost", "The game can no longer reach the server.",
     "Check your network, then close the game and start it again. Your items and coins are safe."},
});

}  // namespace

bool FinalScreen::existsFor(Screen screen) {
    return std::ranges::count(kNotices, screen, &Notice::screen) > 0;
}

FinalScreen::FinalScreen(Stage& stage, Screen screen, const PlayerId& player) : Node(stage) {
    const Notice& notice = *std::ranges::find(kNotices, screen, &Notice::screen);
    add<Sprite>(kCanvas, townArt());
    add<Box>(kCanvas, BoxStyle{theme::kShade});
    add<Box>(kPanelRect, theme::kPanelBox);
    add<Sprite>(kPictureRect, Art{notice.picture});
    add<TextField>(kTitleRect, theme::kTitle.sized(22).centred(), notice.title);
    add<TextField>(kCauseRect, theme::kBody.sized(12).centred().block(), notice.cause);
    add<Box>(kAdviceRect, theme::kWellBox);
    add<TextField>(kAdviceRect.grown(-theme::kGap), theme::kStrong.centred().block(), notice.advice);
    if (!player.empty()) add<TextField>(kIdRect, theme::kBody.centred()).setHtml(idLineHtml(player));
}

}  // namespace quorvale
