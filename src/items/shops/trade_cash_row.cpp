/*
 * Builds one row of the trade-cash shop from a catalogue entry: icon, texts, price, stock and a
 * Buy button. What a tap does is handed in by the creator, so the row sends nothing itself. Stock
 * is judged once, on construction.
 */
#include "items/shops/trade_cash_row.h"

#include "common/widgets/balance_pill.h"
#include "common/widgets/button.h"
#include "common/widgets/item_icon.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr Point kIconCentre{28, 27.5};
constexpr double kIconSide = 45;
constexpr Rect kNameRect{59, 4, 172, 18};
constexpr Rect kDescriptionRect{59, 22, 172, 30};
constexpr Rect kPriceRect{240, 9, 74, 18};
constexpr Rect kStockRect{240, 29, 74, 16};
constexpr Rect kBuyRect{318, 12, 60, 30};
// Spans -22 to 22 and -8 to 8 around its own origin, so that the stamp's middle falls on the
// icon's.
constexpr Rect kSoldRect = Rect::centred({44, 16});
constexpr double kSoldTilt = -18;

}  // namespace

TradeCashRow::TradeCashRow(Stage& stage, const PaidCatalogRecord::Entry& entry, std::function<void()> buy)
    : Node(stage) {
    // Zero and negative counts alike read as out of stock.
    const bool in_stock = entry.availability > 0;
    add<Box>(Rect{0, 0, kSize.width, kSize.height}, theme::kRowBox);
    addAt<ItemIcon>(kIconCentre, kIconSide, entry.code);
    add<TextField>(kNameRect, theme::kStrong, entry.name);
    add<TextField>(kDescriptionRect, theme::kNote.paragraphs(), entry.description);
    add<BalancePill>(kPriceRect, theme::kMint, BalancePill::Look::kBare).setAmount(entry.price);
    add<TextField>(kStockRect, in_stock ? theme::kNote : theme::kNote.colored(theme::kCoral).bolded(),
                   in_stock ? platform::concat("Left: ", entry.availability) : "Out of Stock");
    // Lack of stock changes only the button's colour. The handler is attached either way, so it
    // must expect taps on a sold-out entry.
    add<Button>(kBuyRect, "Buy", in_stock ? theme::kMint : theme::kMuted).onTap(std::move(buy));
    if (in_stock) return;
    // Added after the icon, so that the stamp lies over it.
    Box& sold = addAt<Box>(kIconCentre, kSoldRect, BoxStyle{theme::kCoral, 4, theme::kInk, theme::kOutline});
    sold.add<TextField>(kSoldRect, theme::kOnPaper.bolded().centred(), "Sold");
    sold.setRotation(kSoldTilt);
}

}  // namespace quorvale
