/*
 * Builds a row for each owner-listed item from data that is already at hand, then loads a single
 * record from the players table and writes the owners into the wells. owners_ links the two
 * halves: it maps an item's code to the text field that the reply fills.
 */
#include "items/shops/unique_owners_window.h"

#include "common/catalogue.h"
#include "common/shop_records.h"
#include "common/tables.h"
#include "common/widgets/bar_scroll_list.h"
#include "common/widgets/item_icon.h"
#include "platform/json.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Unique owners", .size = {400, 350}};
constexpr Rect kListRect{12, 44, 377, 294};
constexpr BarScrolling kScrolling{.always_show_bar = true, .tail = 80, .glide = 300ms};
constexpr double kRowPitch = 50;

// Within a row.
constexpr Rect kRowRect{0, 0, 358, 45};
constexpr Point kIconCentre{23, 22.5};
constexpr double kIconSide = 37;
constexpr Rect kLabelRect{49, 5, 112, 19};
constexpr Rect kValueRect{49, 23, 112, 16};
constexpr Rect kOwnersWell{164, 5, 189, 35};

// A name of 13 characters is shown whole. One of 14 is cut to 11 and gets three dots, which makes
// 14 again.
constexpr std::size_t kLongestLabel = 13;
constexpr std::size_t kShortenedLabel = 11;

std::string labelOf(const ItemCode& code) {
    const std::string name = itemName(code);
    if (platform::characterCount(name) <= kLongestLabel) return name;
    return platform::firstCharacters(name, kShortenedLabel) + "...";
}

}  // namespace

UniqueOwnersWindow::UniqueOwnersWindow(AppRoot& hub) : Window(hub.stage, kLayout) {
    BarScrollList& list = body().add<BarScrollList>(kListRect, "", kScrolling);
    const auto& values = hub.records.config_record.items_value;
    for (const ItemCode& code : itemsIn(ItemList::kOwnerListed)) {
        // The map's size is the number of rows built so far, since each pass adds its code at the
        // end: y is 0, 50, 100. This needs codes that don't repeat, or the next row would land on
        // the last one.
        Box& row = list.content().addAt<Box>({0, kRowPitch * owners_.size()}, kRowRect, theme::kRowBox);
        row.addAt<ItemIcon>(kIconCentre, kIconSide, code);
        row.add<TextField>(kLabelRect, theme::kStrong, labelOf(code));
        row.add<TextField>(kValueRect, theme::kNote.colored(theme::kSun),
                           "Value: " + (values.contains(code) ? values.at(code) : "0"));
        row.add<Box>(kOwnersWell, theme::kWellBox);
        owners_[code] = &row.add<TextField>(kOwnersWell.grown(-2), theme::kBody.centred().block().on(theme::kWell));
    }
    list.update();

    // The waiting sign doesn't take the pointer, so it isn't in the way of the rows that are
    // already there.
    waiting().setPointerEnabled(false);
    waiting().show();
    hub.net.second_client.load(table::kPlayers, kUniqueOwnersKey, *this, [this](const auto& record) {
        if (!record) return;
        for (const auto& [code, text] : owners_) {
            // An item that the record has no field for gets an empty well.
            text->setHtml(platform::textField(*record, ownersField(code)).value_or(""));
        }
        waiting().hide();
    });
}

}  // namespace quorvale
