/*
 * Draws one offer as a tappable card with the item's icon at the left and the seller's name beside
 * it. The seller's deal background, if the catalogue has it, decides the card's colour, the rays
 * and the colour of the name; a busy offer gets a box over the name that tells who is there.
 */
#include "trade/offer_row.h"

#include "common/catalogue.h"
#include "common/widgets/button.h"
#include "common/widgets/item_icon.h"

namespace quorvale {
namespace {

constexpr Rect kRect = Rect::centred(OfferRow::kSize);
constexpr Point kIconCentre{-40.5, 0};
constexpr double kIconSize = 31;
constexpr Rect kTextRect{-21, -17, 77, 34};
// The icon ends at -40.5 + 15.5 = -25, so the box starts two points to its right and covers the
// name but not the item.
constexpr Rect kBusyRect = Rect::between({-23, kRect.y}, {kRect.right(), kRect.bottom()});
constexpr BoxStyle kBusyBox{theme::kInk, theme::kRowBox.radius, theme::kCoral, 1};
constexpr TextStyle kBusyStyle = theme::kNote.centred().block().on(theme::kInk);

}  // namespace

OfferRow::OfferRow(Stage& stage, const OfferListEntry& entry, std::function<void()> selected) : Node(stage) {
    const CatalogueItem* background = findItem(entry.deal_background, Slot::kDealBackground);
    // An unknown or absent background falls back to the plain row colour. A found one must have at
    // least one palette colour.
    const Color ground = background ? background->palette.front() : theme::kRow;
    Box& face = add<Box>(kRect, BoxStyle{ground, theme::kRowBox.radius});
    if (background) add<Sprite>(kRect, Art{"trade/offer_rays"});
    addAt<ItemIcon>(kIconCentre, kIconSize, entry.item);
    const TextStyle name_style = theme::kStrong.colored(background ? theme::kInk : theme::kPaper).on(ground);
    add<TextField>(kTextRect, name_style).setHtml(entry.seller_name);
    if (entry.busy) {
        add<Box>(kBusyRect, kBusyBox).add<TextField>(kTextRect, kBusyStyle).setHtml(entry.buyer_name + "<br>is here");
    }
    makeTappable(*this, face, std::move(selected));
}

}  // namespace quorvale
