/*
 * Turns the texts of the trade log into values and back. An entry is cut at its marks: the id
 * stands before " Get: ", each list of goods runs from its mark to the next space, and the
 * counterpart follows " to: ". Names lose their semicolons on writing, because that character
 * parts the entries of a log and the fields of a detail.
 */
#include "common/trade_log_entry.h"

#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::concat;

constexpr std::string_view kGetMark = " Get: ";
constexpr std::string_view kGiveMark = " Give: ";
constexpr std::string_view kToMark = " to: ";
constexpr std::string_view kCoinsCode = "coins";
constexpr std::string_view kGreenCashCode = "gcash";

// What follows the first `mark`, up to the next `end`.
std::optional<std::string_view> between(std::string_view text, std::string_view mark, std::string_view end) {
    const std::size_t position = text.find(mark);
    if (position == std::string_view::npos) return std::nullopt;
    text.remove_prefix(position + mark.size());
    // Without a further `end`, find gives npos and substr takes all the rest.
    return text.substr(0, text.find(end));
}

std::string withoutSeparators(std::string_view name) {
    return platform::replaceAll(name, ";", "");
}

}  // namespace

TradeLogEntry::Goods TradeLogEntry::Goods::parse(std::string_view list) {
    Goods goods;
    for (const std::string& piece : platform::split(list, ',')) {
        const std::vector<std::string> fields = platform::split(piece, ':');
        // A piece without a colon counts as one: "cap" is cap 1, "cap:3" is cap 3. A refused
        // amount drops its own piece, not the list.
        const auto count = fields.size() == 1 ? 1 : platform::parseAmount(fields[1], kLargestListedCount);
        if (fields[0].empty() || !count) continue;
        // A currency listed twice keeps its last amount, while an item listed twice gets two
        // entries.
        if (fields[0] == kCoinsCode) {
            goods.coins = *count;
        } else if (fields[0] == kGreenCashCode) {
            goods.green_cash = *count;
        } else {
            goods.items.push_back({fields[0], *count});
        }
    }
    return goods;
}

std::string TradeLogEntry::Goods::format() const {
    std::vector<std::string> pieces;
    for (const ItemCount& item : items) pieces.push_back(concat(item.code, ':', item.count));
    if (coins != 0) pieces.push_back(concat(kCoinsCode, ':', coins));
    if (green_cash != 0) pieces.push_back(concat(kGreenCashCode, ':', green_cash));
    return platform::join(pieces, ",");
}

std::optional<TradeLogEntry> TradeLogEntry::parse(std::string_view text) {
    const auto got = between(text, kGetMark, " ");
    const auto gave = between(text, kGiveMark, " ");
    if (!got || !gave) return std::nullopt;
    // With the mark itself as the end, a counterpart may contain spaces: " to: Ann Lee" gives "Ann
    // Lee". It may also be missing, and is then empty.
    return TradeLogEntry{std::string(text.substr(0, text.find(kGetMark))), Goods::parse(*got), Goods::parse(*gave),
                         std::string(between(text, kToMark, kToMark).value_or(""))};
}

std::string TradeLogEntry::format() const {
    // Empty goods leave two spaces in a row, as in "Get:  Give:", between which parse finds an
    // empty list.
    return concat(id, kGetMark, got.format(), kGiveMark, gave.format(), kToMark, withoutSeparators(counterpart));
}

TradeLogDetail TradeLogDetail::parse(std::string_view text) {
    std::vector<std::string> fields = platform::split(text, ';');
    // Makes the indexes 0 to 3 valid: two fields get two empty ones after them, and a fifth is cut
    // off.
    fields.resize(4);
    return {fields[0], fields[1], fields[2], fields[3]};
}

std::string TradeLogDetail::format() const {
    return platform::join({buyer, seller, withoutSeparators(buyer_name), withoutSeparators(seller_name)}, ";");
}

}  // namespace quorvale
