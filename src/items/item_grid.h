#pragma once

#include <string_view>
#include <vector>

#include "common/item_lists.h"
#include "common/widgets/window.h"
#include "items/hover_scroller.h"

namespace quorvale {

class AppRoot;

// The window that the pickers and the view of a player's items are made of: rows of ten item pictures with their
// counts, and a value tooltip. It waits until it is first filled. A cell's name is its item's code.
class ItemGrid : public Window {
public:
    Node& cells() const { return scroller_.content(); }

protected:
    // `has_tabs` leaves room for them at kTabsRect.
    ItemGrid(AppRoot& hub, std::string_view title, bool has_tabs = false);

    static constexpr Rect kTabsRect{12, 38, 376, 22};

    // Replaces the cells and goes back to the top.
    void showCells(const std::vector<ItemCount>& entries);
    // The same without the codes that no picker offers, and a tap on a cell picks it.
    void showChoices(const ItemCounts& counts);
    // Refreshes the vault and shows it so.
    void showVaultWhenRefreshed();

    virtual void pick(const ItemCode&) {}
    // Tells the player if not.
    bool stillOwns(const ItemCode& code) const;

    AppRoot& hub_;

private:
    void addCell(const ItemCount& entry);
    void showTooltip(const ItemCode& code);

    HoverScroller& scroller_;
    TextField& hovered_name_;
    Ref<Node> tooltip_;
};

}  // namespace quorvale
