/*
 * Holds what the popup and the achievements window share: the picture, the reward line and the
 * test for an earned achievement. Each call of addAchievementThumb() sends a report, so it mustn't
 * be used just to redraw a picture.
 */
#include "lobby/community/achievement_thumb.h"

#include <algorithm>

#include "common/messages/events.h"
#include "common/widgets/icons.h"

namespace quorvale {
namespace {

using platform::concat;

// The reward line is 82 wide in all. In the popup it starts at 42 and ends at 124, just inside the
// frame's edge at 125.
constexpr Rect kCoinRect{0, 1.5, 11, 11};
constexpr Rect kCoinsRect{13, 0, 34, 14};
constexpr Rect kXpMarkRect{48, 0, 14, 14};
constexpr Rect kXpRect{62, 0, 20, 14};

}  // namespace

Sprite& addAchievementThumb(AppRoot& hub, Node& parent, Rect square, const Achievement& achievement) {
    hub.net.lobby_connection.send(msg::kReportAchievement, achievement.reportWord());
    return parent.add<Sprite>(square, Art{concat("achievements/", achievement.id)});
}

void addAchievementReward(Node& parent, Point corner, const Achievement& achievement) {
    Node& line = parent.addAt(corner);
    line.add<Sprite>(kCoinRect, coinArt());
    line.add<TextField>(kCoinsRect, theme::kHeading.sized(10), concat('+', achievement.coins));
    line.add<TextField>(kXpMarkRect, theme::kNote.sized(9).bolded().colored(theme::kSky), "XP");
    line.add<TextField>(kXpRect, theme::kBody.sized(10), concat('+', achievement.xp));
}

// Goes by the player record alone, so a report that was just sent changes nothing until the record
// lists the id.
bool hasEarned(const AppRoot& hub, const Achievement& achievement) {
    return std::ranges::count(hub.records.player_record.achievements, achievement.id) > 0;
}

}  // namespace quorvale
