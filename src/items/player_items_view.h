#pragma once

#include <string_view>

#include "items/item_grid.h"

namespace quorvale {

// Another player's items, to look at.
class PlayerItemsView : public ItemGrid {
public:
    PlayerItemsView(AppRoot& hub, std::string_view player_items_text, std::string_view owner_html) : ItemGrid(hub, "") {
        title().setHtml(owner_html);
        showCells(parsePlayerItemsText(player_items_text));
    }
};

}  // namespace quorvale
