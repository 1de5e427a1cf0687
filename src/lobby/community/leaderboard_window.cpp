/*
 * Shows one ranking at a time, chosen by tabs, and asks the lobby for it anew whenever another tab
 * is picked. request stores the choice in board_, draws the header and sends the board's word;
 * showRanking later builds the rows from the JSON answer. board_ is the link between them, as
 * addRow uses it to decide what stands at the end of a row.
 */
#include "lobby/community/leaderboard_window.h"

#include "common/messages/standing.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/layout.h"
#include "common/widgets/tabs.h"
#include "platform/string_tools.h"
#include "shell/app_root.h"
#include "shell/picture_tile.h"

namespace quorvale {
namespace {

using platform::concat;

// The last two headers have defaults that suit a ranking of players; a board of something else
// gives its own, as the popularity board does.
struct Board {
    std::string_view word;
    std::string_view caption;
    const char* art;
    Color color;
    std::string_view about;
    std::string_view name_header = "USER";
    std::string_view score_header = "SCORE";
};

// The order here is the order of the tabs and of their icons, and board_ is an index into it. The
// first entry is the board shown on opening.
constexpr Board kBoards[] = {
    {board::kCoins, "Coins", "icons/coin", theme::kSun, "The fullest purses"},
    {board::kGreenCash, "Green cash", "icons/coin", theme::kMint, "The most green cash"},
    {board::kItems, "Items", "items/chest", theme::kCoral, "The largest collections"},
    {board::kTime, "Time", "items/hourglass", theme::kSky, "Time in lobbies, rewarded each week"},
    {board::kPopularity, "Popularity", "badges/heart", theme::kCoral, "The best-liked guilds", "GUILD", "LIKES"},
    {board::kScore, "Score", "items/trophy", theme::kSun, "The best run of the falling game, plus duel points"},
};

constexpr WindowLayout kLayout{.title = "Top 10", .size = {520, 370}, .scale = 0.8};
constexpr Rect kTabsRect{12, 56, 496, 28};
constexpr Grid kTabIcons{kTabsRect, std::size(kBoards), 1, 3};
// Measured from the corner of a tab's cell. The tabs start at 56, so an icon runs from 39 to 59
// and overlaps its tab by 3.
constexpr Rect kTabIconRect{30, -17, 20, 20};
constexpr Rect kAboutRect{110, 9, 362, 25};
// Has the same left edge as kRows, so the name and score rectangles serve both the header and the
// rows: names start at 14 + 46 = 60 in each.
constexpr Point kHeaderCorner{14, 84};
constexpr Grid kRows{{14, 106, 492, 252}, 1, kLeaderboardPlaces, 2};
// Within a row, and the header.
constexpr Rect kRankRect{5, 2.5, 30, 18.5};
constexpr Rect kNameRect{46, 0, 260, 23};
constexpr Rect kScoreRect{310, 0, 124, 23};
constexpr Rect kMarkRect{442, 2, 19, 19};
constexpr Rect kRewardAmountRect{465, 0, 26, 23};
constexpr double kRewardSide = 21;

// One colour for each of the first three places; the length of this array also decides how many
// rows get a medal.
constexpr Color kMedals[] = {theme::kSun, theme::kSilver, theme::kBronze};

Art artOf(const Board& board) {
    return paintedIn(board.art, board.color, theme::kSun);
}

}  // namespace

LeaderboardWindow::LeaderboardWindow(AppRoot& hub)
    : Window(hub.stage, kLayout), hub_(hub), header_(body().add()), rows_(body().add()) {
    std::vector<std::string_view> captions;
    for (const Board& board : kBoards) captions.push_back(board.caption);
    Tabs& tabs = body().add<Tabs>(kTabsRect, captions);
    tabs.select(board_);
    tabs.chosen.connect(*this, [this](std::size_t board) {
        // Picking the tab that is already shown sends nothing. The first request therefore comes
        // from the end of the constructor.
        if (board != board_) request(board);
    });
    for (std::size_t i = 0; i < std::size(kBoards); ++i) {
        // The icons lie partly over the tabs, so they must let the pointer through for a tap there
        // to reach the tab.
        body().addAt<Sprite>(kTabIcons.cell(i).topLeft(), kTabIconRect, artOf(kBoards[i])).setPointerEnabled(false);
    }
    request(board_);
}

void LeaderboardWindow::request(std::size_t board) {
    // Set before sending, because addRow reads it when the answer comes.
    board_ = board;
    // The old rows go at once, so that they never stand under the new board's header.
    rows_.removeChildren();
    header_.removeChildren();
    header_.add<TextField>(kAboutRect, theme::kNote.sized(11).rightAligned(), kBoards[board].about);
    constexpr TextStyle kHeader = theme::kNote.bolded();
    header_.add<TextField>(kNameRect.moved(kHeaderCorner), kHeader, kBoards[board].name_header);
    header_.add<TextField>(kScoreRect.moved(kHeaderCorner), kHeader.rightAligned(), kBoards[board].score_header);
    hub_.net.lobby_connection.send(msg::kLeaderboard, kBoards[board].word);
    waiting().show();
}

void LeaderboardWindow::showRanking(const std::string& json) {
    waiting().hide();
    // Rows are cleared here too, so a repeated answer replaces the list instead of drawing over
    // it.
    rows_.removeChildren();
    const std::vector<LeaderboardEntry> entries = parseLeaderboard(json);
    // The well is added first to lie behind the rows.
    rows_.add<Box>(kRows.area.grown(2), theme::kWellBox);
    if (entries.empty()) rows_.add<TextField>(kRows.area, theme::kNote.centred(), "Nobody is on this board yet.");
    for (std::size_t place = 0; place < entries.size(); ++place) addRow(place, entries[place]);
}

void LeaderboardWindow::addRow(std::size_t place, const LeaderboardEntry& entry) {
    const Rect cell = kRows.cell(place);
    Box& row = rows_.addAt<Box>(cell.topLeft(), Rect{0, 0, cell.width, cell.height}, BoxStyle{theme::kRow, 6});
    // place counts from 0: places 0 to 2 get a medal and dark text, while place 3, shown as "4.",
    // gets plain muted text.
    const bool medal = place < std::size(kMedals);
    if (medal) row.add<Box>(kRankRect, BoxStyle{kMedals[place], kRankRect.height / 2, theme::kInk, theme::kOutline});
    row.add<TextField>(kRankRect, theme::kStrong.centred().colored(medal ? theme::kInk : theme::kMuted),
                       concat(place + 1, '.'));
    row.add<TextField>(kNameRect, theme::kStrong, entry.name);
    row.add<TextField>(kScoreRect, theme::kStrong.colored(theme::kSun).rightAligned(), entry.score);

    const auto& rewards = hub_.records.config_record.leaderboard_rewards;
    // The time board shows each place's prize instead of the board's own picture. The list of
    // rewards may be shorter than the ranking: with three rewards, the fourth row ends with
    // nothing.
    if (kBoards[board_].word != board::kTime) {
        row.add<Sprite>(kMarkRect, artOf(kBoards[board_]));
    } else if (place < rewards.size()) {
        row.addAt<ItemIcon>(kMarkRect.centre(), kRewardSide, rewards[place].item);
        row.add<TextField>(kRewardAmountRect, theme::kBody.bolded(), concat(rewards[place].amount));
    }
}

}  // namespace quorvale
