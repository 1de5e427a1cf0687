/*
 * Lists the open trades as rows with the trader's name and id and a few of the items, and shades
 * those that are not free. The window is built once from the entries it is given and does not
 * follow later changes. A tap hands the seller to the callback and then removes the window.
 */
#include "trade/city/city_trade_list.h"

#include <algorithm>

#include "common/records.h"
#include "items/item_tile.h"
#include "items/selector_panel.h"
#include "platform/string_tools.h"
#include "trade/city/city_map_box.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{
    .title = "Open trades", .size = {SelectorPanel::kWidth + 2 * theme::kMargin, 254}, .centre = {300, 200}};
constexpr Point kPanelCorner{theme::kMargin, 56};
constexpr Point kFirstRow{98, 20};
// One more than a row's height of 26, which leaves a gap of 1 between rows.
constexpr double kRowPitch = 27;

// A row, about its centre.
constexpr Rect kRowRect{-94, -13, 192, 26};
constexpr Rect kNameRect{-89, -13, 78, 14};
constexpr Rect kIdRect{-89, 0, 78, 12};
constexpr double kFirstTileX = 4;
constexpr double kTilePitch = 26;
constexpr double kTileSide = 24;
constexpr std::size_t kMostTiles = 4;
// Lies about the place of the fourth tile, at 4 + 3 * 26 = 82.
constexpr Rect kMoreRect{69, -13, 27, 26};
constexpr Rect kBusyRect{-50, 0, 36, 12};

class CityTradeRow : public Node {
public:
    CityTradeRow(Stage& stage, const CityTradeEntry& entry, std::string_view name, std::function<void()> choose)
        : Node(stage) {
        makeTappable(*this, add<Box>(kRowRect, BoxStyle{theme::kRow, 6}), std::move(choose));
        add<TextField>(kNameRect, theme::kStrong.sized(10), name);
        add<TextField>(kIdRect, theme::kNote.sized(9), entry.trader);
        addItems(entry.items);
        if (entry.free) return;
        Node& overlay = add<Box>(kRowRect, BoxStyle{theme::kShade, 6});
        overlay.add<TextField>(kBusyRect, theme::kStrong.sized(9).colored(theme::kCoral).rightAligned(), "Busy");
    }

private:
    // Of too many, the last place says how many are not shown.
    void addItems(const std::vector<ItemCount>& items) {
        // Four items get four tiles. Of six, three are shown and the last place reads "+3".
        const std::size_t shown = items.size() > kMostTiles ? kMostTiles - 1 : items.size();
        for (std::size_t index = 0; index < shown; ++index) {
            addAt<ItemTile>({kFirstTileX + kTilePitch * index, 0}, items[index].code, items[index].count, kTileSide);
        }
        if (shown == items.size()) return;
        add<TextField>(kMoreRect, theme::kStrong.sized(10).centred(), platform::concat('+', items.size() - shown));
    }
};

// Goes through the players on the map, as they are kept by room number and not by PlayerId. A
// trader who is not among them gets the stock name.
std::string nameOf(const CityMapBox& map_box, const PlayerId& player) {
    for (const auto& [id, other] : map_box.players()) {
        if (other.player == player) return other.name;
    }
    return std::string(kUnknownTraderName);
}

}  // namespace

CityTradeList::CityTradeList(Stage& stage, const std::vector<CityTradeEntry>& entries, const CityMapBox& map_box,
                             const platform::Callback<const PlayerId&>& chosen)
    : Window(stage, kLayout) {
    auto& panel =
        body().addAt<SelectorPanel>(kPanelCorner, "Nobody is trading just now.",
                                    entries.empty() ? "Make a trade of your own!" : "Tap a trade to join it.");
    Point centre = kFirstRow;
    for (const CityTradeEntry& entry : entries) {
        const PlayerId seller = entry.player();
        // The row holds its own copies of the callback and the seller, as the entries need not
        // outlive this constructor. The callback runs before remove(), which takes down the window
        // that the row belongs to.
        panel.all().content().addAt<CityTradeRow>(centre, entry, nameOf(map_box, seller), [this, chosen, seller] {
            chosen(seller);
            remove();
        });
        centre.y += kRowPitch;
    }
    panel.update();
}

}  // namespace quorvale
