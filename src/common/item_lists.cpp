/*
 * Reads and writes both item texts through one entry parser, which differs between them only in
 * the separator. The lenient readers drop what parseEntry refuses, while the strict one gives up
 * on the whole list.
 */
#include "common/item_lists.h"

#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::concat;
using platform::split;

std::optional<ItemCount> parseEntry(std::string_view entry, char separator) {
    const std::vector<std::string> parts = split(entry, separator);
    if (parts.size() != 2 || parts[0].empty()) return std::nullopt;
    const auto count = platform::parseAmount(parts[1], kLargestListedCount);
    // Zero is refused like a malformed count, so an entry that is read holds at least one unit.
    if (!count || *count < 1) return std::nullopt;
    return ItemCount{parts[0], *count};
}

std::vector<ItemCount> parseEntries(const std::vector<std::string>& pieces, char separator) {
    std::vector<ItemCount> entries;
    for (const std::string& piece : pieces) {
        if (auto entry = parseEntry(piece, separator)) entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace

std::vector<ItemCount> entriesOf(const ItemCounts& counts) {
    std::vector<ItemCount> entries;
    for (const auto& [code, count] : counts) entries.push_back({code, count});
    return entries;
}

std::vector<ItemCount> parseItemCountList(std::string_view list) {
    return parseEntries(split(list, ';'), ':');
}

std::optional<ItemCounts> parseItemCountListStrictly(std::string_view list) {
    std::vector<std::string> pieces = split(list, ';');
    // Removes the empty piece after a closing ";", or the sole piece of an empty list, which thus
    // gives empty counts and not nothing. A second ";" in a row still fails.
    if (pieces.back().empty()) pieces.pop_back();
    ItemCounts counts;
    for (const std::string& piece : pieces) {
        const auto entry = parseEntry(piece, ':');
        // emplace leaves an existing code alone and reports false, which is how a repeated code is
        // caught.
        if (!entry || !counts.emplace(entry->code, entry->count).second) return std::nullopt;
    }
    return counts;
}

std::string formatItemCountList(const std::vector<ItemCount>& entries) {
    std::string list;
    for (const ItemCount& entry : entries) list += concat(list.empty() ? "" : ";", entry.code, ':', entry.count);
    return list;
}

std::vector<ItemCount> parsePlayerItemsText(std::string_view text) {
    std::vector<std::string> pieces = split(text, ':');
    // Every entry ends in ":", so the last piece is the rest behind it: "moneycap;3:anon;1" yields
    // only moneycap.
    pieces.pop_back();
    return parseEntries(pieces, ';');
}

std::string formatPlayerItemsText(const std::vector<ItemCount>& entries) {
    std::string text;
    for (const ItemCount& entry : entries) text += concat(entry.code, ';', entry.count, ':');
    return text;
}

}  // namespace quorvale
