#pragma once

#include <cstddef>
#include <vector>

#include "common/outfit.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/stick_figure.h"
#include "common/widgets/touch_scroll_panel.h"
#include "common/widgets/window.h"

namespace quorvale {

class AppRoot;

// The wardrobe: the player's figure, and the vault's wearable items in pages. What it shows as worn is always the last
// outfit that the server sent; what it lists stays as it was at the opening.
class Inventory : public Window {
public:
    Inventory(AppRoot& hub, const Outfit& outfit);

    void showOutfit(const Outfit& outfit);

private:
    void addPreview();
    void addPageButtons();
    void showPage(std::size_t page);

    AppRoot& hub_;
    Outfit wearing_;
    std::vector<ItemCode> codes_;
    std::size_t page_ = 0;
    std::vector<Button*> page_buttons_;
    TouchScrollPanel* list_ = nullptr;
    StickFigure* figure_ = nullptr;
    ItemIcon* skin_ = nullptr;
    TextField* skin_name_ = nullptr;
};

}  // namespace quorvale
