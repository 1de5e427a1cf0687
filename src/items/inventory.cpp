/*
 * Builds the wardrobe window once from the vault, then redraws it from each outfit it is given.
 * The constructor gathers the codes first, because the number of page buttons decides where the
 * preview and the list begin, and it calls showOutfit last, when the widgets that this writes to
 * exist. A tap on a row sends a message and leaves the stored outfit alone. The change shows when
 * showOutfit is next called, which redraws the page the player is on.
 */
#include "items/inventory.h"

#include <algorithm>

#include "common/catalogue.h"
#include "common/messages/items.h"
#include "items/inventory_row.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Inventory", .size = {474, 408}};
constexpr Rect kCountRect{260, 9, 168, 25};
constexpr double kBottom = kLayout.size.height - theme::kMargin;

constexpr std::size_t kCodesPerPage = 10;
constexpr std::size_t kButtonsPerRow = 15;
constexpr std::size_t kMostPages = 4 * kButtonsPerRow;  // More than the catalogue fills.
constexpr Rect kFirstPageButton{13, 42, 28, 24};
constexpr Point kPageButtonPitch{30, 26};

// From the bottom up, since the page buttons take more room from the top as they grow in number.
constexpr Rect kSkinRect{12, kBottom - 56, 150, 56};
constexpr double kPreviewBottom = kSkinRect.y - theme::kGap;
constexpr double kGrassHeight = 30;
constexpr double kFigureScale = 1.7;
constexpr double kListX = 170;
constexpr double kListWidth = 288;
constexpr double kRowPitch = 65;
constexpr std::string_view kPlainSkin = "white";

// Rounds up: 10 codes make one page and 11 make two, while no codes make no pages and so no
// buttons.
std::size_t pageCount(std::size_t codes) {
    return std::min((codes + kCodesPerPage - 1) / kCodesPerPage, kMostPages);
}

// Up to 150 codes need one row of buttons, so the content starts at 42 + 26 + 4 = 72. With 151
// there are 16 pages in two rows, and it starts at 98.
double contentTop(std::size_t codes) {
    const std::size_t button_rows = (pageCount(codes) + kButtonsPerRow - 1) / kButtonsPerRow;
    return kFirstPageButton.y + button_rows * kPageButtonPitch.y + 4;
}

}  // namespace

Inventory::Inventory(AppRoot& hub, const Outfit& outfit) : Window(hub.stage, kLayout), hub_(hub) {
    std::int64_t units = 0;
    for (const auto& [code, count] : hub.records.vault().items) {
        // Adds only as much as still fits, so the sum stops at INT64_MAX instead of overflowing.
        // Locked items are counted here too, though they are not listed.
        units += std::min(count, INT64_MAX - units);
        if (!isLocked(code)) codes_.push_back(code);
    }
    body().add<TextField>(kCountRect, theme::kBody.colored(theme::kMuted).rightAligned(),
                          platform::concat("Item count: ", units));

    addPreview();
    addPageButtons();
    const Rect list_rect = Rect::between({kListX, contentTop(codes_.size())}, {kListX + kListWidth, kBottom});
    list_ = &body().add<TouchScrollPanel>(list_rect, "Nothing to wear yet.\nThe shop has hats, shoes and more.");
    hub.hooks.ripple_blocker = *this;
    showOutfit(outfit);
}

void Inventory::addPreview() {
    const Rect sky = Rect::between({kSkinRect.x, contentTop(codes_.size())}, {kSkinRect.right(), kPreviewBottom});
    const double radius = theme::kWellBox.radius;
    body().add<Box>(sky, BoxStyle{.fill = theme::kSkyTop, .radius = radius, .fill_bottom = theme::kSkyBottom});
    // The grass is a box as large as the sky, masked to its lowest 30 units, so that it keeps the
    // same rounded bottom corners. The outline is a box of its own, added after both fills.
    Box& grass = body().add<Box>(sky, BoxStyle{theme::kMint, radius});
    grass.setMask(Rect{sky.x, sky.bottom() - kGrassHeight, sky.width, kGrassHeight});
    body().add<Box>(sky, BoxStyle{platform::kClear, radius, theme::kInk, theme::kOutline});
    figure_ = &body().addAt<StickFigure>({sky.centre().x, sky.bottom() - kGrassHeight / 2});
    figure_->setScale(kFigureScale);

    body().add<Box>(kSkinRect, theme::kWellBox);
    skin_ = &body().addAt<ItemIcon>(kSkinRect.topLeft() + Point{28, 28}, 42.0);
    body().add<TextField>(Rect{kSkinRect.x + 56, kSkinRect.y + 10, 90, 16}, theme::kNote, "Skin");
    skin_name_ = &body().add<TextField>(Rect{kSkinRect.x + 56, kSkinRect.y + 26, 90, 18}, theme::kStrong);
}

void Inventory::addPageButtons() {
    for (std::size_t page = 0; page < pageCount(codes_.size()); ++page) {
        // Page index 16 is in column 1 of row 1, so its button moves by 30 across and 26 down.
        const Point offset{page % kButtonsPerRow * kPageButtonPitch.x, page / kButtonsPerRow * kPageButtonPitch.y};
        Button& button = body().add<Button>(kFirstPageButton.moved(offset), std::to_string(page + 1));
        page_buttons_.push_back(&button.onTap([this, page] { showPage(page); }));
    }
}

void Inventory::showOutfit(const Outfit& outfit) {
    wearing_ = outfit;
    figure_->setOutfit(outfit);
    figure_->show();
    // A skin that the catalogue doesn't know as one is shown as the plain skin. The name below is
    // read back from the icon, so the two agree.
    skin_->show(findItem(outfit.skin, Slot::kSkin) ? outfit.skin : kPlainSkin);
    skin_name_->setText(platform::capitalised(skin_->code()));
    showPage(page_);
}

void Inventory::showPage(std::size_t page) {
    page_ = page;
    for (std::size_t i = 0; i < page_buttons_.size(); ++i)
        page_buttons_[i]->setColor(i == page ? theme::kSun : theme::kMuted);

    list_->clear();
    const std::size_t first = page * kCodesPerPage;
    for (std::size_t i = first; i < std::min(first + kCodesPerPage, codes_.size()); ++i) {
        const bool worn = wearing_.wears(codes_[i]);
        // Rows are placed by their position on the page, not in the vault: code 12 on page index 1
        // is at 2 * 65 = 130.
        auto& row = list_->content().addAt<InventoryRow>({0, (i - first) * kRowPitch}, kListWidth, codes_[i], worn);
        row.toggled.connect(*this, [this, worn, code = codes_[i]] {
            // The figure stays hidden until showOutfit shows it again.
            figure_->hide();
            const bool sent =
                hub_.net.minigame_connection.send(worn ? msg::kUnwear : msg::kWear, hub_.identity.player_id, code);
            // No answer will come for a message that wasn't sent, so the old outfit is drawn again
            // at once. That also replaces the rows, and with them the one that is waiting.
            if (!sent) showOutfit(wearing_);
        });
    }
    list_->update();
    list_->scrollToTop();
}

}  // namespace quorvale
