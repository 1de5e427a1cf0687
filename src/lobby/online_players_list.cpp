/*
 * Keeps the rows of the online list in step with the lobby's messages. Players who are announced
 * singly get a row in rows_, while a whole list sent at once goes into a separate block below
 * them. Changes to either end in orderPlayers(), which restacks the rows and scrolls or centres
 * the list. Joining or leaving a lobby clears the single rows, and a new start-up clears the block
 * as well.
 */
#include "lobby/online_players_list.h"

#include <algorithm>

#include "common/achievements.h"
#include "common/lobbies.h"
#include "common/messages/lobby.h"

namespace quorvale {
namespace {

constexpr double kRowPitch = 25;
constexpr double kRefreshedRowPitch = 27;
constexpr BarScrolling kScrolling{.tail = 15};
// Puts the rows in the middle of their well while no bar stands beside them.
constexpr double kCentringShift = 8;
constexpr std::size_t kMostRefreshedRows = 200;

}  // namespace

OnlinePlayersList::OnlinePlayersList(AppRoot& hub, Rect rect)
    : BarScrollList(hub.stage, rect, "Nobody is here.", kScrolling), hub_(hub), left_(rect.x) {
    hub.lobby_routes.on(msg::kPlayerJoined, *this, &OnlinePlayersList::addPlayer);
    hub.lobby_routes.on(msg::kPlayerLeft, *this, &OnlinePlayersList::removePlayer);
    hub.lobby_routes.on(msg::kSmiley, *this, &OnlinePlayersList::showSmileyOf);
    hub.lobby_routes.on(msg::kPlayerList, *this, &OnlinePlayersList::refreshList);

    hub.events.lobby_joining.connect(*this, [this] { removeAllPlayers(); });
    hub.events.lobby_left.connect(*this, [this] { removeAllPlayers(); });
    hub.events.started_up.connect(*this, [this] {
        if (refreshed_) refreshed_->remove();
        removeAllPlayers();
    });
}

void OnlinePlayersList::addPlayer(const PlayerId& player, const std::string& entry_text) {
    // No more can be in a lobby: a list that grew on would be another server's flood.
    if (find(player) || rows_.size() >= static_cast<std::size_t>(kLobbyLimit)) return;
    OnlinePlayerEntry entry = OnlinePlayerEntry::parse(entry_text);
    // The id comes from the message itself, whatever the entry's text says.
    entry.id = player;
    rows_.push_back(&addRow(content(), entry));
    for (const auto& [level, achievement] : kMeetingAchievements) {
        if (entry.level == level) hub_.openers.achievement(std::string(achievement));
    }
    orderPlayers();
}

void OnlinePlayersList::removePlayer(const PlayerId& player) {
    OnlinePlayerRow* row = find(player);
    if (!row) return;
    // rows_ merely points at nodes that the scene holds, so a row must leave it whenever it is
    // removed.
    std::erase(rows_, row);
    row->remove();
    orderPlayers();
}

void OnlinePlayersList::removeAllPlayers() {
    for (OnlinePlayerRow* row : rows_) row->remove();
    rows_.clear();
    orderPlayers();
}

void OnlinePlayersList::showSmileyOf(const PlayerId& player, const std::string& type) {
    if (OnlinePlayerRow* row = find(player)) row->showSmiley(type);
}

void OnlinePlayersList::refreshList(const platform::Message& triples) {
    // The new list replaces the old block. The test further down relies on refreshed_ reading as
    // empty once its node is removed.
    if (refreshed_) refreshed_->remove();
    for (std::size_t i = 0; i < kMostRefreshedRows; ++i) {
        std::string id_and_name;
        OnlinePlayerEntry entry;
        // Three arguments make a row: row 2 reads 6, 7 and 8. The first one that is missing or
        // unreadable ends the list, and the rows before it stay.
        if (!readArg(triples, 3 * i, id_and_name) || !readArg(triples, 3 * i + 1, entry.level) ||
            !readArg(triples, 3 * i + 2, entry.skin)) {
            break;
        }
        // "ab12;Mia" gives the id "ab12" and the name "Mia". Without a semicolon, npos + 1 wraps
        // round to 0, and both become the whole text.
        const std::size_t separator = id_and_name.find(';');
        entry.id = id_and_name.substr(0, separator);
        // The row sets its name as HTML, so the characters of a plain name must be escaped.
        entry.name = platform::escapeHtml(id_and_name.substr(separator + 1));
        // Made with the first complete row, so an empty list leaves no block behind.
        if (!refreshed_) refreshed_ = content().add();
        addRow(*refreshed_, entry).setY(kRefreshedRowPitch * static_cast<double>(i));
    }
    orderPlayers();
}

OnlinePlayerRow& OnlinePlayersList::addRow(Node& parent, const OnlinePlayerEntry& entry) {
    auto& row = parent.add<OnlinePlayerRow>(rowWidth(), entry);
    row.chosen.connect(row, [this, &row] { hub_.openers.player_card(row.player()); });
    return row;
}

OnlinePlayerRow* OnlinePlayersList::find(const PlayerId& player) const {
    const auto found = std::ranges::find(rows_, player, &OnlinePlayerRow::player);
    return found == rows_.end() ? nullptr : *found;
}

// Three rows go to 0, 25 and 50, and the refreshed block to 75. Must run after every change to
// rows_ or the block, or gaps and overlaps would stay.
void OnlinePlayersList::orderPlayers() {
    double y = 0;
    for (OnlinePlayerRow* row : rows_) {
        row->setY(y);
        y += kRowPitch;
    }
    if (refreshed_) refreshed_->setY(y);
    // Comes before the bar is asked about, so that the answer fits the new rows.
    update();
    setX(left_ + (bar().visible() ? 0 : kCentringShift));
}

}  // namespace quorvale
