/*
 * Lays out all known achievements in two columns, marks the earned ones and counts them, all in
 * the constructor. Nothing follows the player record afterwards, so an open window keeps the state
 * it was built with. Each row adds its picture through addAchievementThumb(), so opening the
 * window reports every achievement to the server, earned or not.
 */
#include "lobby/community/achievements_window.h"

#include "common/widgets/bar_scroll_list.h"
#include "common/widgets/icons.h"
#include "lobby/community/achievement_thumb.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Achievements", .size = {408, 360}};
constexpr Rect kWellRect{12, 44, 384, 304};
constexpr Rect kTallyRect{220, 9, 144, 25};
constexpr Size kRowSize{174, 60};
// Leaves a gap of 6 between rows both ways, as a row is 174 by 60.
constexpr Point kRowPitch{180, 66};

// In a row.
constexpr Rect kThumbRect{5, 8, 44, 44};
// Sits over the thumb's lower right corner: both end at 52 from the top, and the lock sticks out 3
// to the right.
constexpr Rect kLockRect{35, 38, 17, 17};
constexpr Rect kTitleRect{55, 3, 116, 15};
constexpr Rect kDescriptionRect{55, 17, 116, 25};
constexpr Point kRewardCorner{55, 42};
constexpr Rect kPercentRect{135, 42, 33, 14};

constexpr double kOpeningScale = 0.2;
constexpr double kOpeningTurn = -20;
constexpr Duration kOpeningTime = 200ms;
constexpr double kClosingScale = 0.5;

class AchievementRow : public Node {
public:
    AchievementRow(AppRoot& hub, const Achievement& achievement) : Node(hub.stage) {
        const bool earned = hasEarned(hub, achievement);
        add<Box>(Rect{0, 0, kRowSize.width, kRowSize.height},
                 BoxStyle{earned ? theme::kRowOwned : theme::kRow, theme::kRowBox.radius});
        Sprite& thumb = addAchievementThumb(hub, *this, kThumbRect, achievement);
        add<TextField>(kTitleRect, theme::kStrong.sized(11), achievement.title);
        add<TextField>(kDescriptionRect, theme::kBody.sized(9).block(), achievement.description);
        addAchievementReward(*this, kRewardCorner, achievement);
        const TextStyle percent = theme::kNote.bolded().rightAligned();
        // There is no progress in between: an achievement is either earned or at 0%.
        add<TextField>(kPercentRect, earned ? percent.colored(theme::kPaper) : percent, earned ? "100%" : "0%");
        // An earned row is complete here. What follows dims the picture and puts a lock on it, so
        // parts meant for both kinds of row belong above this line.
        if (earned) return;
        thumb.setAlpha(0.6);
        // A radius of half the width makes the square a disc.
        add<Box>(kLockRect, BoxStyle{theme::kInk, kLockRect.width / 2});
        add<Sprite>(kLockRect.grown(-3), icon("lock", theme::kMuted));
    }
};

}  // namespace

AchievementsWindow::AchievementsWindow(AppRoot& hub) : Window(hub.stage, kLayout) {
    body().add<Box>(kWellRect, theme::kWellBox);
    auto& list = body().add<BarScrollList>(kWellRect.grown(-theme::kGap), "");
    int earned = 0;
    for (std::size_t index = 0; index < kAchievements.size(); ++index) {
        // Fills the grid row by row: index 5 is in column 1 of row 2, at 180, 132.
        const Point corner{kRowPitch.x * static_cast<int>(index % 2), kRowPitch.y * static_cast<int>(index / 2)};
        list.content().addAt<AchievementRow>(corner, hub, kAchievements[index]);
        // The same test as in the row, so the tally agrees with the rows' colours.
        if (hasEarned(hub, kAchievements[index])) ++earned;
    }
    list.update();
    body().add<TextField>(kTallyRect, theme::kNote.rightAligned(),
                          platform::concat(earned, " of ", kAchievements.size(), " earned"));

    popOpen(kOpeningScale, kOpeningTime);
    // The turn runs as long as the pop, so both end together. It starts at -20 degrees and swings
    // a little past 0 before it settles.
    setRotation(kOpeningTurn);
    tween({.rotation = 0}, kOpeningTime, Ease::kBackOut);
}

void AchievementsWindow::close() {
    shrinkAway({}, kClosingScale);
}

}  // namespace quorvale
