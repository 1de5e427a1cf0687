/*
 * Shows one achievement at a time in a frame that slides in from above the canvas, stays a while
 * and slides out again. addAchievement() lets through only known ones that aren't earned yet,
 * showNewAchievement() builds the frame and sets the timer, and slideOut() empties the node once
 * it is back at rest.
 */
#include "lobby/community/achievement_popup.h"

#include <algorithm>

#include "lobby/community/achievement_thumb.h"

namespace quorvale {
namespace {

// The frame reaches 21 above and below its centre. At -28 its lower edge is at -7, out of sight,
// and at 23 its upper edge is at 2.
constexpr double kRestY = -28;
constexpr double kShownY = 23;
constexpr Rect kFrameRect = Rect::centred({250, 42});
constexpr BoxStyle kFrameBox{theme::kPanel, 10, theme::kSun, 2};
constexpr Rect kThumbRect{-120, -17, 34, 34};
constexpr Rect kNoteRect{-80, -17, 110, 14};
constexpr Rect kTitleRect{-80, -4, 118, 20};
constexpr Point kRewardCorner{42, -7};

constexpr Duration kSlideInTime = 400ms;
constexpr Duration kFlashTime = 1500ms;
constexpr Duration kShownTime = 4s;
constexpr Duration kSlideOutTime = 700ms;

}  // namespace

AchievementPopup::AchievementPopup(AppRoot& hub) : Node(hub.stage), hub_(hub) {
    setPosition({kCanvas.centre().x, kRestY});
    hub.events.screen_changed.connect(*this, [this](Screen screen) { setVisible(screen == Screen::kMain); });
}

void AchievementPopup::addAchievement(std::string_view id) {
    const auto achievement = std::ranges::find(kAchievements, id, &Achievement::id);
    if (achievement != kAchievements.end() && !hasEarned(hub_, *achievement)) showNewAchievement(*achievement);
}

void AchievementPopup::showNewAchievement(const Achievement& achievement) {
    // A new achievement takes the place of one still on show. There is no queue.
    removeChildren();
    add<Box>(kFrameRect, kFrameBox);
    add<Box>(kFrameRect, BoxStyle{theme::kSun, kFrameBox.radius}).tween({.alpha = 0}, kFlashTime);
    addAchievementThumb(hub_, *this, kThumbRect, achievement);
    add<TextField>(kNoteRect, theme::kNote.sized(9), "New achievement");
    add<TextField>(kTitleRect, theme::kStrong.sized(13), achievement.title);
    addAchievementReward(*this, kRewardCorner, achievement);

    tween({.y = kShownY}, kSlideInTime);
    // Without this, the timer of the achievement before would send the new one away early.
    pending_hide_.cancelAll();
    stage().clock.after(pending_hide_, kShownTime, [this] { slideOut(); });
}

void AchievementPopup::slideOut() {
    hub_.device.audio.play("whoosh");
    tween({.y = kRestY}, kSlideOutTime).then([this] { removeChildren(); });
}

}  // namespace quorvale
