#pragma once

#include <string>
#include <vector>

#include "common/item_lists.h"
#include "common/widgets/window.h"
#include "items/item_tile.h"
#include "items/selector_panel.h"
#include "platform/backend/client.h"

namespace quorvale {

// Lets the player choose several items, each with a count. OK hands them on as an ItemCountList; close hands on
// nothing.
class ItemsSelector : public Window {
public:
    using Chosen = platform::Callback<const std::string&>;

    // Refreshes that client's vault and lists it, less the units that are `excluded` and the codes that no picker
    // offers.
    ItemsSelector(Stage& stage, const platform::Client& client, ItemCounts excluded, Chosen chosen);
    // Lists exactly these.
    ItemsSelector(Stage& stage, const ItemCounts& source, Chosen chosen);

private:
    ItemsSelector(Stage& stage, Chosen chosen);

    void list(const ItemCounts& counts);
    void selectItem(ItemTile& listed);
    void unselectItem(ItemTile& selected, ItemTile& listed);
    void showSelection();
    void onOkTap();

    Chosen chosen_;
    SelectorPanel& panel_;
    std::vector<ItemTile*> selection_;  // The right column's tiles, in order.
};

}  // namespace quorvale
