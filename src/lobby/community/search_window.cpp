/*
 * Asks for at most five player records by name and lists them as cards in a window that pops open.
 * The constructor starts the query, and its answer runs through showResults to addResult, one card
 * for each record in the order received. note_ sits where the first card goes and tells how the
 * search stands until a card takes its place.
 */
#include "lobby/community/search_window.h"

#include "common/tables.h"
#include "common/widgets/layout.h"
#include "common/widgets/level_badge.h"
#include "common/widgets/profile_picture.h"
#include "lobby/community/copy_mark.h"
#include "platform/device/desktop.h"
#include "platform/json.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

constexpr int kMostResults = 5;
constexpr WindowLayout kLayout{.size = {350, 330}, .scale = 0.8};
constexpr Grid kRows{{12, 44, 326, 274}, 1, kMostResults};
// Within a row.
constexpr Rect kPictureRect{5, 5, 40, 40};
constexpr Rect kNameRect{54, 5, 170, 22};
constexpr Rect kIdRect{54, 26, 170, 18};
constexpr Point kCopyMarkCentre{252, 25};
constexpr Point kBadgeCentre{301, 25};
constexpr double kBadgeSize = 32;

constexpr double kOpeningScale = 0.2;
constexpr Duration kOpeningTime = 300ms;
constexpr double kClosedScale = 0.5;

}  // namespace

SearchWindow::SearchWindow(AppRoot& hub, const std::string& name)
    : Window(hub.stage, kLayout),
      hub_(hub),
      note_(body().add<Box>(kRows.cell(0), theme::kWellBox).add<TextField>(kRows.cell(0), theme::kNote.centred())) {
    title().setText("Search Results Of: " + name);
    note_.setText("Searching...");
    popOpen(kOpeningScale, kOpeningTime);
    closeButton()->pressed.connect(*this, [this](Point) { close(); });

    const platform::RangeQuery query{std::string(table::kPlayers), std::string(table::kNameIndex), name, kMostResults};
    hub.net.second_client.loadRange(query, *this, [this](const platform::Result<platform::Json>& records) {
        // Set before the error check, so that a failed load doesn't leave "Searching..." standing
        // behind the alert.
        note_.setText("No players found.");
        if (!records) return hub_.dialogs.alert(records.error().text);
        showResults(*records);
    });
}

void SearchWindow::close() {
    // The exchange returns the old value, so the first call starts the shrinking and further ones
    // during it do nothing.
    if (!std::exchange(closing_, true)) shrinkAway({}, kClosedScale);
}

void SearchWindow::showResults(const platform::Json& records) {
    std::size_t place = 0;
    for (const platform::Json& record : records) {
        // The grid has five cells, so a sixth record would have no place even if the answer held
        // one.
        if (place == kMostResults) return;
        // Hides the box and not just its text, as both lie in the first card's cell.
        note_.parent()->hide();
        addResult(place++, PlayerRecord::parse(record));
    }
}

void SearchWindow::addResult(std::size_t place, const PlayerRecord& player) {
    const Rect cell = kRows.cell(place);
    BoxStyle style = theme::kRowBox;
    // The nearest match stands out.
    if (place == 0) style = {theme::kRow, style.radius, theme::kSun, theme::kOutline};
    // The card's own origin is the cell's corner, so the positions given within a row fit every
    // card.
    Box& card = body().addAt<Box>(cell.topLeft(), Rect{0, 0, cell.width, cell.height}, style);
    card.add<ProfilePicture>(kPictureRect, hub_.config.graph_url).loadPic(player.id);
    card.add<TextField>(kNameRect, theme::kStrong.sized(13)).setHtml(player.name.value_or(""));
    card.add<TextField>(kIdRect, theme::kNote.sized(11), "ID: " + player.id);
    card.addAt<LevelBadge>(kBadgeCentre, kBadgeSize, player.level);
    CopyMark& mark = card.addAt<CopyMark>(kCopyMarkCentre);
    // The id is captured as a copy, because the record passed in is a temporary of showResults.
    makeTappable(card, card, [this, &mark, id = player.id] {
        mark.flash();
        hub_.device.desktop.setClipboardText(id);
    });
}

}  // namespace quorvale
