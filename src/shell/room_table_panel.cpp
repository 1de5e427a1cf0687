/*
 * Shows the lobbies page by page and lets the player join one. listRooms fetches the city rooms,
 * then the lobby rooms, and keeps both as one listing; showPage rebuilds the rows from whatever is
 * there, with spinners while there is none. A tap on Join checks for room and access before the
 * lobby is asked to join. Unreachable servers are handed to the room table, which may start the
 * listing again.
 */
#include "shell/room_table_panel.h"

#include <algorithm>
#include <array>

#include "common/widgets/icons.h"
#include "common/widgets/layout.h"
#include "common/widgets/tabs.h"
#include "shell/picture_tile.h"
#include "shell/room_table.h"
#include "shell/settings_panel.h"
#include "shell/shell.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Choose a lobby", .size = {480, 400}, .closable = false};
constexpr Rect kGroupRect{290, 10, 80, 25};
constexpr Rect kSettingsRect{375, 10, 63, 25};
constexpr Rect kRefreshRect{443, 10, 25, 25};
constexpr Rect kTabsRect{12, 44, 456, 28};
// Five rows with gaps of 5 are (290 - 4 * 5) / 5 = 54 points high, which fits a picture of 42 with
// 6 above and below. A sixth lobby on a page would need a new layout.
constexpr Grid kRows{{12, 80, 456, 290}, 1, 5, 5};
constexpr Rect kLegendRect{12, 374, 456, 18};

// In a row.
constexpr Rect kPictureRect{6, 6, 42, 42};
constexpr Rect kNameRect{58, 7, 170, 22};
constexpr Rect kNoteRect{58, 28, 180, 18};
constexpr Rect kCountRect{240, 11, 126, 18};
constexpr Rect kGaugeRect{246, 33, 114, 7};
constexpr Rect kJoinRect{376, 11, 72, 33};
constexpr Rect kLockRect{35, 35, 16, 16};
constexpr double kSpinnerDiameter = 20;

// Only printed after the slash. The gauge, the button's colour and the refusal go by kLobbyLimit.
constexpr int kShownLimit = 45;

struct Look {
    std::string_view key;
    const char* picture;
    Color color;
    std::string_view note;
};

// A lobby added to allLobbies() needs an entry here under the same key, because addRow uses what
// it finds without a check.
constexpr auto kLooks = std::to_array<Look>({
    {"quorvale", "items/balloon", theme::kCoral, "The town square: start here"},
    {"dashlingner", "items/sneaker", theme::kSky, "Open to everyone"},
    {"ebola", "items/flower", theme::kRare, "Open to everyone"},
    {"dealer", "items/top_hat", theme::kPanel, "Open to everyone"},
    {"exchange", "items/cash_pack", theme::kMint, "Open to everyone"},
    {"premonly", "items/ticket", theme::kMint, "For owners of a premium item"},
    {"rareonly", "items/wizard", theme::kRare, "For owners of a rare item"},
    {"uniqueonly", "items/trophy", theme::kSun, "For owners of a unique item"},
    {"goldpassonly", "items/ticket", theme::kSun, "For owners of the Gold Pass"},
    {"viponly", "items/crown", theme::kSun, "For VIP players"},
    {"trustedonly", "items/shield", theme::kSky, "For trusted players"},
    {"teamonly", "items/key", theme::kSun, "For the team"},
});

void addGauge(Node& row, std::int64_t players) {
    const double radius = kGaugeRect.height / 2;
    row.add<Box>(kGaugeRect, BoxStyle{theme::kWell, radius});
    // The offset added to the count may bring it to zero or below, and the well then stays empty.
    if (players <= 0) return;
    Rect filled = kGaugeRect;
    // Never narrower than it is high, so the rounded ends keep their shape: a nearly empty room
    // shows a dot 7 points wide, a half full one 57 of 114, and an overfull one stops at the
    // well's edge.
    filled.width =
        std::clamp(kGaugeRect.width * static_cast<double>(players) / kLobbyLimit, kGaugeRect.height, kGaugeRect.width);
    row.add<Box>(filled, BoxStyle{players < kLobbyLimit ? theme::kMint : theme::kCoral, radius});
}

}  // namespace

RoomTablePanel::RoomTablePanel(AppRoot& hub) : Window(hub.stage, kLayout), hub_(hub), rows_(body().add()) {
    body().add<Button>(kGroupRect, "Group page").onTap([&hub] {
        hub.device.desktop.openUrl(hub.config.group_page_url);
    });
    body().add<Button>(kSettingsRect, "Settings").onTap([&hub] { hub.windows.openOnce<SettingsPanel>(hub); });
    body().add<Button>(kRefreshRect, icon("refresh"), "refresh rooms", theme::kSky).onTap([this] { listRooms(); });
    body().add<TextField>(kLegendRect, theme::kNote.centred(),
                          "MR counts the players in the market city, MP those in the lobby.");

    Tabs& tabs = body().add<Tabs>(kTabsRect, std::vector<std::string_view>{"Open rooms", "Item rooms", "Role rooms"});
    tabs.select(0);
    tabs.chosen.connect(*this, [this](std::size_t index) {
        // The index is cast straight to a page, so the tabs must stand in the order of
        // Lobby::Page.
        page_ = static_cast<Lobby::Page>(index);
        showPage();
    });
    showPage();
}

void RoomTablePanel::listRooms() {
    // Dropping the old listing first turns the rows back to spinners, so nobody joins by outdated
    // counts.
    listing_.reset();
    showPage();
    hub_.net.second_client.listRooms(roomTypeWord(RoomType::kCity), *this, [this](const auto& cities) {
        if (!cities) return onListingFailed(cities.error());
        hub_.net.second_client.listRooms(roomTypeWord(RoomType::kLobby), *this, [this, cities](const auto& lobbies) {
            if (!lobbies) return onListingFailed(lobbies.error());
            // The server has answered, so the room table may start it again at the next loss.
            hub_.shell().room_table.listed();
            listing_ = Listing{*cities, *lobbies};
            showPage();
        });
    });
}

// A refusal waits for the refresh button; a server that is gone or silent can't be waited for.
void RoomTablePanel::onListingFailed(const platform::Error& error) {
    if (error.kind == platform::Error::Kind::kUnreachable) hub_.shell().room_table.listingLost(error);
}

void RoomTablePanel::showPage() {
    rows_.removeChildren();
    for (const Lobby& lobby : allLobbies()) {
        // The next free cell is the number of rows so far: with two rows present, the third goes
        // to cell 2. This needs the clearing above and exactly one child of rows_ for each lobby.
        if (lobby.page == page_) addRow(lobby, kRows.cell(rows_.children().size()));
    }
}

void RoomTablePanel::addRow(const Lobby& lobby, Rect rect) {
    const Look& look = *std::ranges::find(kLooks, lobby.key, &Look::key);
    const bool admitted = admitsPlayer(lobby);
    // The row's parts are placed from its own corner.
    Node& row = rows_.addAt(rect.topLeft());
    row.setName(std::string(lobby.key));
    row.add<Box>(Rect{0, 0, rect.width, rect.height}, theme::kRowBox);
    row.add<Box>(kPictureRect, theme::kPaperBox);
    row.add<Sprite>(kPictureRect.grown(-2),
                    paintedIn(look.picture, look.color, look.color == theme::kSun ? theme::kCoral : theme::kSun));
    // The lock is only a sign. The Join button stays tappable, so that a tap can tell the player
    // why entry is refused.
    if (!admitted) {
        row.add<Box>(kLockRect.grown(1), BoxStyle{theme::kInk, kLockRect.width / 2 + 1});
        row.add<Sprite>(kLockRect.grown(-2), icon("lock", theme::kSun));
    }
    row.add<TextField>(kNameRect, theme::kStrong.sized(14), lobby.title);
    row.add<TextField>(kNoteRect, theme::kNote, look.note);
    // Without a listing the row ends here, with a spinner where the button would be.
    if (!listing_) {
        row.addAt<Spinner>(kJoinRect.centre(), kSpinnerDiameter);
        return;
    }

    const auto& offsets = hub_.records.config_record.online_users;
    const auto offset = offsets.find(lobby.key);
    // The config record can add to a lobby's count: 12 players listed and an offset of 3 show as
    // 15, and 15 also decides whether the room is full. The city's count gets no offset.
    const std::int64_t players =
        onlineUsers(lobby.key, listing_->lobbies) + (offset == offsets.end() ? 0 : offset->second);
    const std::int64_t in_city = onlineUsers(roomIdOf(lobby.key, RoomType::kCity), listing_->cities);
    row.add<TextField>(kCountRect, theme::kBody.centred(),
                       platform::concat("MR: ", in_city, '/', kShownLimit, " MP: ", players, '/', kShownLimit));
    addGauge(row, players);
    // The tap is judged by the count drawn in this row, which stands until the rows are built
    // again.
    row.add<Button>(kJoinRect, "Join", admitted && players < kLobbyLimit ? theme::kMint : theme::kMuted)
        .onTap([this, &lobby, players] { onJoinTap(lobby, players); });
}

bool RoomTablePanel::admitsPlayer(const Lobby& lobby) const {
    const Records& records = hub_.records;
    return lobby.admits(records.player_record.role, [&records](const ItemCode& code) { return records.hasItem(code); });
}

void RoomTablePanel::onJoinTap(const Lobby& lobby, std::int64_t players) {
    if (players >= kLobbyLimit) return hub_.dialogs.alert("Room Is Full");
    // Asked again at the tap, since the role or the vault may have changed after the row was
    // drawn. A full room is reported first, even to a player who wouldn't be admitted.
    if (!admitsPlayer(lobby)) return hub_.dialogs.alert(std::string(lobby.refusal));
    hub_.shell().lobby.joinRooms(std::string(lobby.key));
}

}  // namespace quorvale
