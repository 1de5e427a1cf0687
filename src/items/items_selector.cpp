/*
 * Moves items between the available tiles and the chosen ones, one unit for each tap. What one
 * tile loses its partner gains, so the two amounts of a code add up to what was listed. The public
 * constructors share a private one that builds the window, and differ in the source of the counts:
 * given at once, or taken from a client's vault after its refresh. selection_ holds the chosen
 * tiles in display order, and OK reads the result from it.
 */
#include "items/items_selector.h"

#include <algorithm>
#include <utility>

#include "common/catalogue.h"

namespace quorvale {
namespace {

constexpr Rect kFrame{150, 100, SelectorPanel::kWidth + 2 * theme::kMargin, 292};
constexpr WindowLayout kLayout{.title = "Choose items", .size = kFrame.size(), .centre = kFrame.centre()};
constexpr Point kPanelCorner{theme::kMargin, 60};
constexpr Rect kAllLabel{16, 42, 80, 16};
constexpr Rect kSelectedLabel{kPanelCorner.x + SelectorPanel::kSelectedX + 4, 42, 70, 16};
constexpr Rect kOkRect = Rect::centred({110, 28}, {kFrame.width / 2, 269});

constexpr double kTileSide = 0.75 * ItemTile::kNaturalSide;
constexpr double kPitch = 40;
constexpr std::size_t kListedColumns = 5;
constexpr std::size_t kSelectedColumns = 2;
constexpr double kUsedUpAlpha = 0.5;

// Slots fill row by row: with 5 columns, slot 7 is in column 2 of row 1, and its centre is (2.5,
// 1.5) * 40 = (100, 60).
Point slotCentre(std::size_t slot, std::size_t columns) {
    return Point{slot % columns + 0.5, slot / columns + 0.5} * kPitch;
}

void changeListed(ItemTile& listed, int change) {
    listed.setAmount(listed.amount() + change);
    listed.setAlpha(listed.amount() == 0 ? kUsedUpAlpha : 1);
}

}  // namespace

ItemsSelector::ItemsSelector(Stage& stage, Chosen chosen)
    : Window(stage, kLayout),
      chosen_(std::move(chosen)),
      panel_(body().addAt<SelectorPanel>(kPanelCorner, "No items to choose from.", "Tap an item to add it.")) {
    body().add<TextField>(kAllLabel, theme::kNote, "Available");
    body().add<TextField>(kSelectedLabel, theme::kNote, "Chosen");
    body().add<Button>(kOkRect, "OK", theme::kMint).onTap([this] { onOkTap(); });
}

ItemsSelector::ItemsSelector(Stage& stage, const ItemCounts& source, Chosen chosen)
    : ItemsSelector(stage, std::move(chosen)) {
    list(source);
}

ItemsSelector::ItemsSelector(Stage& stage, const platform::Client& client, ItemCounts excluded, Chosen chosen)
    : ItemsSelector(stage, std::move(chosen)) {
    client.refreshVault(*this, [this, client, excluded = std::move(excluded)](const platform::Result<>& refreshed) {
        // After a failed refresh the list starts out empty, so that no outdated counts are
        // offered.
        ItemCounts free = refreshed ? client.vault().items : ItemCounts{};
        std::erase_if(free, [](const auto& entry) { return isNonlisted(entry.first); });
        // With 5 owned and 2 excluded, 3 remain. A code that isn't in the map is created at 0 and
        // drops below it, and list skips that as it does a code with no units left.
        for (const auto& [code, taken] : excluded) free[code] -= taken;
        list(free);
    });
}

void ItemsSelector::list(const ItemCounts& counts) {
    Node& column = panel_.all().content();
    for (const auto& [code, count] : counts) {
        if (count <= 0) continue;
        // The slot is the number of tiles so far, so skipped codes leave no gaps.
        auto& tile =
            column.addAt<ItemTile>(slotCentre(column.children().size(), kListedColumns), code, count, kTileSide);
        tile.tapped.connect(tile, [this, &tile] { selectItem(tile); });
    }
    panel_.update();
}

void ItemsSelector::selectItem(ItemTile& listed) {
    // A used-up tile stays in its place, dimmed, because the chosen tile keeps a reference to it
    // and gives the units back to it.
    if (listed.amount() == 0) return;
    changeListed(listed, -1);
    const auto known = std::ranges::find(selection_, listed.code(), &ItemTile::code);
    // A further unit of a chosen code only changes the number on its tile, so nothing has to be
    // arranged anew.
    if (known != selection_.end()) return (*known)->setAmount((*known)->amount() + 1);

    auto& selected = panel_.selected().content().add<ItemTile>(listed.code(), 1, kTileSide);
    selected.tapped.connect(selected, [this, &selected, &listed] { unselectItem(selected, listed); });
    selection_.push_back(&selected);
    showSelection();
}

void ItemsSelector::unselectItem(ItemTile& selected, ItemTile& listed) {
    changeListed(listed, +1);
    selected.setAmount(selected.amount() - 1);
    if (selected.amount() > 0) return;
    // The pointer has to leave selection_ along with the tile, since showSelection goes through
    // all that it holds. The tiles after it then move up by one slot.
    std::erase(selection_, &selected);
    selected.remove();
    showSelection();
}

void ItemsSelector::showSelection() {
    for (std::size_t slot = 0; slot < selection_.size(); ++slot)
        selection_[slot]->setPosition(slotCentre(slot, kSelectedColumns));
    panel_.update();
}

void ItemsSelector::onOkTap() {
    std::vector<ItemCount> entries;
    // Copied before the window is removed, since the tiles belong to it.
    for (const ItemTile* tile : selection_) entries.push_back({tile->code(), tile->amount()});
    remove();
    chosen_(formatItemCountList(entries));
}

}  // namespace quorvale
