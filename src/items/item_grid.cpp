/*
 * Lays out item cells in a hover scroller, with the hovered item's name below them and a tooltip
 * once a cell has grown. A derived window fills it either with showCells, for looking only, or
 * with showChoices, which filters the entries, has showCells build them and then makes each cell
 * tappable. A tap ends in the virtual pick. The waiting state that the constructor turns on lasts
 * until showCells has run.
 */
#include "items/item_grid.h"

#include <algorithm>

#include "common/catalogue.h"
#include "common/widgets/item_icon.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

constexpr Size kSize{400, 320};
constexpr double kTabsRoom = 21;
constexpr Size kView{376, 212};
constexpr double kScrollEdge = 110;  // From the window's centre.
// The edges come to -4 and 216 for a view 212 high, so the pointer has to be just outside the view
// to scroll it.
constexpr HoverScrolling kScrolling{.view = kView,
                                    .scrolls_above = 210,
                                    .kept_in_view = 200,
                                    .upper_edge = kView.height / 2 - kScrollEdge,
                                    .lower_edge = kView.height / 2 + kScrollEdge};
constexpr Rect kNameRect{0, kView.height + 20, kView.width, 22};

constexpr std::size_t kColumns = 10;
constexpr double kPitch = 34;
constexpr double kCellSide = 31;
// Centres the ten columns: nine pitches take 306 of the 376, so the cells' centres run from x = 35
// to x = 341.
constexpr Point kFirstCell{(kView.width - (kColumns - 1) * kPitch) / 2, 5 + kCellSide / 2};
constexpr double kRestScale = 0.7;
constexpr double kHoverScale = 0.9;
constexpr Duration kGrowTime = 500ms;
constexpr Duration kShrinkTime = 400ms;
// More than the catalogue holds.
constexpr std::size_t kMostCells = 1000;

constexpr Rect kTooltipRect{-38, -30, 76, 22};

constexpr Point kViewCorner{(kSize.width - kView.width) / 2, (kSize.height - kView.height) / 2};

// Tabs make the window taller at the top: the view stays at the canvas's centre.
WindowLayout layoutOf(std::string_view title, double extra_top) {
    // With tabs the window is 341 high and its centre moves up by 10.5, so the top edge rises by
    // 21 and the bottom edge stays. The constructor moves the scroller down by the same 21, which
    // cancels the rise.
    return {title, {kSize.width, kSize.height + extra_top}, kCanvas.centre() - Point{0, extra_top / 2}};
}

}  // namespace

ItemGrid::ItemGrid(AppRoot& hub, std::string_view title, bool has_tabs)
    : Window(hub.stage, layoutOf(title, has_tabs ? kTabsRoom : 0)),
      hub_(hub),
      scroller_(
          body().addAt<HoverScroller>(kViewCorner + Point{0, has_tabs ? kTabsRoom : 0}, kScrolling, "No items here.")),
      hovered_name_(scroller_.add<TextField>(kNameRect, theme::kStrong.centred())) {
    waiting().show();
}

void ItemGrid::showCells(const std::vector<ItemCount>& entries) {
    cells().removeChildren();
    // The tooltip is a child of the window and not of a cell, so removing the cells leaves it
    // behind.
    if (tooltip_) tooltip_->remove();
    for (const ItemCount& entry : std::span(entries).first(std::min(entries.size(), kMostCells))) addCell(entry);
    const std::size_t rows = (cells().children().size() + kColumns - 1) / kColumns;
    // There is no gap below the last row: 25 cells make 3 rows, and 3 * 34 - 3 = 99.
    scroller_.setContentHeight(rows * kPitch - (kPitch - kCellSide));
    scroller_.scrollToTop();
    waiting().hide();
}

void ItemGrid::showChoices(const ItemCounts& counts) {
    std::vector<ItemCount> entries = entriesOf(counts);
    std::erase_if(entries, [](const ItemCount& entry) { return isNonlisted(entry.code); });
    showCells(entries);
    // This has to follow showCells, which throws the former cells away together with their
    // connections.
    for (const auto& cell : cells().children()) {
        cell->tapped.connect(*cell, [this, code = cell->name()] {
            hub_.device.audio.play("pick");
            pick(code);
        });
    }
}

void ItemGrid::showVaultWhenRefreshed() {
    // If the refresh fails, what was last known is still worth showing: the server checks the pick anyway.
    hub_.net.second_client.refreshVault(*this,
                                        [this](const platform::Result<>&) { showChoices(hub_.records.vault().items); });
}

bool ItemGrid::stillOwns(const ItemCode& code) const {
    if (hub_.records.hasItem(code)) return true;
    hub_.dialogs.alert("You don't own that item anymore!");
    return false;
}

// The number of cells already there is the new one's slot, so cells must be added in display
// order: index 13 goes to column 3 of row 1.
void ItemGrid::addCell(const ItemCount& entry) {
    const std::size_t index = cells().children().size();
    Node& cell = cells().addAt(kFirstCell + Point{1.0 * (index % kColumns), 1.0 * (index / kColumns)} * kPitch);
    cell.setName(entry.code);
    cell.setScale(kRestScale);
    // Made at its resting size, so that its count is as large as text must be.
    ItemIcon& picture = cell.add<ItemIcon>(kCellSide, entry.code);
    // Undoes the cell's resting scale: the picture is 31 wide at rest and about 40 when the cell
    // has grown.
    picture.setScale(1 / kRestScale);
    if (entry.count != 1) picture.setAmount(entry.count);

    cell.entered.connect(cell, [this, &cell] {
        hub_.device.audio.play("blub");
        hovered_name_.setText(itemName(cell.name()));
        // A grown picture is wider than the pitch of 34, so it has to lie above its neighbours.
        cell.raise();
        cell.tween({.scale = kHoverScale}, kGrowTime).then([this, &cell] { showTooltip(cell.name()); });
    });
    cell.left.connect(cell, [this, &cell] {
        hovered_name_.setText("");
        cell.tween({.scale = kRestScale}, kShrinkTime).then([this] {
            if (tooltip_) tooltip_->remove();
        });
    });
}

void ItemGrid::showTooltip(const ItemCode& code) {
    if (tooltip_) return;
    const auto& values = hub_.records.config_record.items_value;
    const auto value = values.find(code);
    Box& tooltip =
        addAt<Box>(fromScene(stage().input.pointer()), kTooltipRect, BoxStyle{theme::kInk, 6, theme::kSun, 1});
    tooltip.setName("value");
    // The tooltip covers cells just above the pointer, and mustn't take the pointer events meant
    // for them.
    tooltip.setPointerEnabled(false);
    tooltip.add<TextField>(kTooltipRect.grown(-3), theme::kBody.colored(theme::kSun).bolded().centred(),
                           value == values.end() ? "0" : value->second);
    tooltip_ = tooltip;
}

}  // namespace quorvale
