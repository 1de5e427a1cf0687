/*
 * Shows the item grid under a row of category tabs and reports the item picked. shown_tab_ holds
 * the filter, and is empty while no tab is chosen. Each tap on a tab sets it first, then marks the
 * tab and fills the grid again.
 */
#include "items/offer_picker.h"

#include <utility>

#include "common/catalogue.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

constexpr std::string_view kTitle = "Pick an item to trade";

}  // namespace

OfferPicker::OfferPicker(AppRoot& hub, Picked picked) : ItemGrid(hub, kTitle, true), picked_(std::move(picked)) {
    addTabs();
    showVaultWhenRefreshed();
}

OfferPicker::OfferPicker(AppRoot& hub, const ItemCounts& counts, Picked picked)
    : ItemGrid(hub, kTitle, true), picked_(std::move(picked)) {
    addTabs();
    showChoices(counts);
}

void OfferPicker::addTabs() {
    // In the order of kItemCategories.
    const std::vector<std::string_view> captions{"Normal", "Premium", "Rare", "Event", "Ultra", "Trade cash"};
    tabs_ = &body().add<Tabs>(kTabsRect, captions);
    tabs_->chosen.connect(*this, [this](std::size_t tab) { showCategory(tab); });
}

// A second tap on a tab goes back to the whole vault.
void OfferPicker::showCategory(std::size_t tab) {
    shown_tab_ = shown_tab_ == tab ? std::nullopt : std::optional(tab);
    tabs_->select(shown_tab_);
    ItemCounts counts = hub_.records.vault().items;
    std::erase_if(counts, [this](const auto& entry) {
        const CatalogueItem* item = findItem(entry.first);
        // Without a chosen tab this is false for each entry, so nothing is erased. With one, a
        // code that the catalogue doesn't know goes too, as it has no category to compare.
        return shown_tab_ && (!item || item->category != kItemCategories[*shown_tab_]);
    });
    showChoices(counts);
}

void OfferPicker::pick(const ItemCode& code) {
    // If the item has gone since the grid was filled, the window stays open for another pick.
    if (!stillOwns(code)) return;
    picked_(code);
    remove();
}

}  // namespace quorvale
