#pragma once

#include <cstddef>
#include <optional>

#include "common/widgets/tabs.h"
#include "items/item_grid.h"

namespace quorvale {

// Picks the item of an offer or of a bid slot, with a tab for each category. Closing it reports nothing.
class OfferPicker : public ItemGrid {
public:
    using Picked = platform::Callback<const ItemCode&>;

    // Lists the vault, once that is refreshed.
    OfferPicker(AppRoot& hub, Picked picked);
    // Lists these at once.
    OfferPicker(AppRoot& hub, const ItemCounts& counts, Picked picked);

private:
    void addTabs();
    void showCategory(std::size_t tab);
    void pick(const ItemCode& code) override;

    Picked picked_;
    Tabs* tabs_ = nullptr;
    std::optional<std::size_t> shown_tab_;
};

}  // namespace quorvale
