/*
 * Reads and writes the entries of the open trade list. The trader ends at the first "-" and the
 * state starts after the last one, so what lies between may hold further dashes and goes to
 * parseTradedItems.
 */
#include "common/city_trade.h"

#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr std::string_view kFree = "True";
constexpr std::string_view kTaken = "False";

}  // namespace

std::vector<ItemCount> parseTradedItems(std::string_view list) {
    std::vector<ItemCount> entries;
    for (const std::string& piece : platform::split(list, ';')) {
        const std::vector<std::string> parts = platform::split(piece, ':');
        if (parts[0].empty()) continue;
        // An entry without a usable count stays in the list with 0, whereas one without a code is
        // dropped.
        const auto count = parts.size() > 1 ? platform::parseAmount(parts[1], kLargestListedCount) : std::nullopt;
        entries.push_back({parts[0], count.value_or(0)});
    }
    return entries;
}

std::optional<CityTradeEntry> CityTradeEntry::parse(std::string_view text) {
    const std::size_t first = text.find('-');
    const std::size_t last = text.rfind('-');
    // Equal positions mean a single "-", or none at all, when both are npos.
    if (first == last) return std::nullopt;
    return CityTradeEntry{std::string(text.substr(0, first)),
                          parseTradedItems(text.substr(first + 1, last - first - 1)), text.substr(last + 1) == kFree};
}

std::string CityTradeEntry::format() const {
    return platform::concat(trader, '-', formatItemCountList(items), '-', free ? kFree : kTaken);
}

PlayerId CityTradeEntry::player() const {
    return platform::replaceAll(trader, "fb", "");
}

}  // namespace quorvale
