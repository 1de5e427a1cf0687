/*
 * Builds a window of picture tiles, one for each entry of a constant table, and runs the chosen
 * entry's opener. The table holds pointers to members of Openers, so it needs no hub; a tapped
 * tile combines its pointer with hub_.openers and passes the result to choose. There Rename is
 * turned down for a player without its item, and otherwise the feature opens and the window
 * closes.
 */
#include "shell/features_menu.h"

#include <array>

#include "common/rename_rules.h"
#include "common/widgets/layout.h"
#include "shell/picture_tile.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "More to do", .size = {468, 308}};
// Five by three makes fifteen cells for the fourteen entries, so one more fits before the grid has
// to grow.
constexpr Grid kTiles{{12, 44, 444, 252}, 5, 3};

struct Entry {
    std::string_view caption;
    Opener<> Openers::*opener;
    const char* picture;
    Color color;
    Color trim;
};

constexpr auto kEntries = std::to_array<Entry>({
    {"Lottery", &Openers::lottery, "items/ticket", theme::kCoral, theme::kSun},
    {"Trade cash", &Openers::trade_cash_shop, "items/cash_pack", theme::kMint, theme::kSun},
    {"Trade log", &Openers::trade_log, "items/book", theme::kSky, theme::kSun},
    {"Auctions", &Openers::auctions, "items/hammer", theme::kSun, theme::kCoral},
    {"Gift codes", &Openers::gift_codes, "items/gift", theme::kRare, theme::kSun},
    {"Guild", &Openers::guild, "items/shield", theme::kSky, theme::kSun},
    {"Casino", &Openers::casino, "items/token", theme::kCoral, theme::kPaper},
    {"Ranks", &Openers::ranks, "items/medal", theme::kSun, theme::kSky},
    {"Uniques", &Openers::unique_owners, "items/crown", theme::kSun, theme::kRare},
    {"Rename", &Openers::rename, "items/name_tag", theme::kMint, theme::kPaper},
    {"Top 10", &Openers::leaderboard, "items/trophy", theme::kSun, theme::kCoral},
    {"Name colours", &Openers::coloured_name_shop, "shell/paints", theme::kCoral, theme::kSky},
    {"Storage", &Openers::storage, "items/chest", theme::kCoral, theme::kSun},
    {"Polls", &Openers::polls, "shell/poll", theme::kMint, theme::kSun},
});

}  // namespace

FeaturesMenu::FeaturesMenu(AppRoot& hub) : Window(hub.stage, kLayout), hub_(hub) {
    for (std::size_t index = 0; index < kEntries.size(); ++index) {
        const Entry& entry = kEntries[index];
        // The handler outlives the loop, but entry refers to an element of the static table, so
        // capturing it by reference holds.
        addPictureTile(body(), kTiles.cell(index), paintedIn(entry.picture, entry.color, entry.trim), entry.caption,
                       [this, &entry] { choose(hub_.openers.*entry.opener); });
    }
}

void FeaturesMenu::choose(const Opener<>& opener) {
    // Compares addresses, which works because the tiles pass the member of hub_.openers itself; a
    // copy would not match. The refusal returns before close, so the menu stays open.
    if (&opener == &hub_.openers.rename && !hub_.records.hasItem(kRenameItem)) {
        return hub_.dialogs.alert("Sorry, you don't own rename item!");
    }
    opener();
    close();
}

}  // namespace quorvale
