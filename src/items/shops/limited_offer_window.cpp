/*
 * Shows a pet with the number that remain, then either a sold-out sign or the price and a Buy
 * button. The number is read once, on construction, so an open window does not follow later sales.
 * The purchase takes the same path as an ordinary coin shop item, through sendBuy.
 */
#include "items/shops/limited_offer_window.h"

#include "common/catalogue.h"
#include "common/widgets/item_icon.h"
#include "items/gifts/spotlight.h"
#include "items/shops/coin_shop_row.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Limited offer", .size = {350, 214}};
constexpr Rect kPictureRect{12, 44, 158, 158};
constexpr double kPetSide = 110;
constexpr Rect kNameRect{180, 44, 158, 22};
constexpr Rect kNoteRect{180, 66, 158, 30};
constexpr Rect kCounterRect{180, 102, 158, 58};
constexpr Rect kPriceRect{180, 174, 74, 24};
constexpr Rect kBuyRect{260, 170, 78, 31};
// Centred on the sign's own origin, from -60 to 60 across and -16 to 16 down, so placing it at the
// picture's centre puts its middle there.
constexpr Rect kSoldOutRect = Rect::centred({120, 32});
constexpr double kSoldOutTilt = -12;

}  // namespace

LimitedOfferWindow::LimitedOfferWindow(AppRoot& hub) : Window(hub.stage, kLayout) {
    const auto& event = hub.records.event_record;
    // A missing event record and a record without a count both give 0, and so show the offer as
    // sold out.
    const std::int64_t left = event ? event->limited_offer_left.value_or(0) : 0;

    body().add<Spotlight>(kPictureRect, theme::kSky);
    body().addAt<ItemIcon>(kPictureRect.centre(), kPetSide, kPet, ItemIcon::Ground::kNone);
    body().add<TextField>(kNameRect, theme::kStrong.sized(15).centred(), itemName(kPet));
    body().add<TextField>(kNoteRect, theme::kNote.centred().block(), "A pet that follows you around the lobby.");
    body().add<Box>(kCounterRect, theme::kWellBox);
    body().add<TextField>(kCounterRect, theme::kTitle.centred().block(), platform::concat(left, "\nRemaining"));

    if (left <= 0) {
        Box& sign = body().addAt<Box>(kPictureRect.centre(), kSoldOutRect, BoxStyle{theme::kCoral, 6, theme::kInk, 2});
        sign.add<TextField>(kSoldOutRect, theme::kTitle.colored(theme::kInk).centred(), "Sold out");
        sign.setRotation(kSoldOutTilt);
        // Leaves the window without a price or a Buy button.
        return;
    }
    body().add<BalancePill>(kPriceRect).setAmount(kPrice);
    body().add<Button>(kBuyRect, "Buy", theme::kMint).onTap([this, &hub] {
        // Closes only if the message went out. Otherwise the window stays behind the alert that
        // sendBuy raises, and the player can try again.
        if (sendBuy(hub, kPet)) close();
    });
}

}  // namespace quorvale
