/*
 * Converts an open offer to and from one line of text, and reads a bid's slots for the messages
 * that carry them. A bid's two text lists are both built from items(), so a code and its quantity
 * stand at the same position in each.
 */
#include "common/offers.h"

#include <algorithm>

#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr std::size_t kEntryFields = 5;
constexpr std::string_view kAfterSellerId = "||";
constexpr std::string_view kBusy = "True";
constexpr std::string_view kFree = "False";

}  // namespace

OfferListEntry OfferListEntry::parse(std::string_view text) {
    std::vector<std::string> fields = platform::split(text, ';');
    // Padding to five keeps the indexes below valid for a short or empty text; extra fields are
    // dropped.
    fields.resize(kEntryFields);
    const std::size_t id_end = fields[0].find(kAfterSellerId);
    // Without "||", id_end is npos, so the whole field becomes the seller.
    return {.seller = fields[0].substr(0, id_end),
            .seller_name = id_end == std::string::npos ? "" : fields[0].substr(id_end + kAfterSellerId.size()),
            .item = fields[1],
            .busy = fields[2] == kBusy,
            .buyer_name = fields[3],
            .deal_background = fields[4]};
}

std::string OfferListEntry::format() const {
    // Codes go in unchanged, so they must hold no ";" themselves.
    return platform::concat(seller, kAfterSellerId, platform::replaceAll(seller_name, ";", ""), ';', item, ';',
                            busy ? kBusy : kFree, ';', platform::replaceAll(buyer_name, ";", ""), ';', deal_background);
}

std::optional<std::size_t> Bid::parseSlot(std::string_view number) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        // Comparing whole texts makes this strict: "3" gives 2, while "0", "7" and "03" give
        // nothing.
        if (number == slotText(slot)) return slot;
    }
    return std::nullopt;
}

bool Bid::holds(std::string_view code) const {
    // An empty code matches an unfilled slot.
    return std::ranges::find(slots, code, &ItemCount::code) != slots.end();
}

std::vector<ItemCount> Bid::items() const {
    std::vector<ItemCount> filled(slots.begin(), slots.end());
    std::erase_if(filled, [](const ItemCount& slot) { return slot.code.empty(); });
    return filled;
}

std::string Bid::codesText() const {
    std::vector<std::string> codes;
    for (const ItemCount& item : items()) codes.push_back(item.code);
    return platform::join(codes, ";");
}

std::string Bid::quantitiesText() const {
    std::vector<std::string> quantities;
    for (const ItemCount& item : items()) quantities.push_back(std::to_string(item.count));
    return platform::join(quantities, ";");
}

}  // namespace quorvale
