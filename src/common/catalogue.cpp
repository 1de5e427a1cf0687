/*
 * Answers questions about items from one constant table, built from an embedded JSON asset the
 * first time it is needed. The items are read into a vector, then indexed by code and grouped by
 * category, and the named lists are read beside them. Lookups hand out pointers and spans into
 * that table, so callers own nothing. A code that is not found gives null or a fallback text,
 * whereas a broken file throws.
 */
#include "common/catalogue.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/assets.h"
#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::Json;

// The file's words, each table in the order of its enumeration.
constexpr auto kSlotWords = std::to_array<std::string_view>(
    {"skin", "hat", "mouth", "eyes", "hand1", "hand2", "shoes", "wing", "pet", "emoji", "deal", "none"});
constexpr auto kCategoryWords =
    std::to_array<std::string_view>({"normals", "prems", "rares", "eventrares", "ultrarares", "tradecash"});
// A word's position is the value of its enumerator: "owner_listed" stands at 6, and so does
// kOwnerListed. A new list needs its word at the matching place.
constexpr auto kListWords =
    std::to_array<std::string_view>({"black_list", "premium", "pets", "nonlisted", "locked", "uniques", "owner_listed",
                                     "ex_uniques", "staff_skins", "white_name_skins", "tinting_hats"});

template <typename Enum>
Enum fromWord(std::span<const std::string_view> words, const std::string& word) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) throw std::invalid_argument("unknown word in the catalogue: " + word);
    return static_cast<Enum>(found - words.begin());
}

CatalogueItem readItem(const Json& row, const Json& file) {
    CatalogueItem item;
    item.code = row.at("code");
    item.slot = fromWord<Slot>(kSlotWords, row.at("slot"));
    if (row.contains("category")) item.category = fromWord<ItemCategory>(kCategoryWords, row.at("category"));
    item.name = row.value("name", platform::capitalised(item.code));
    item.value = row.at("value");

    const std::string drawing = row.at("drawing");
    item.art = "items/" + drawing;
    for (const std::string& colour : platform::textsField(file.at("palettes"), row.at("palette").get<std::string>())) {
        item.palette.push_back(platform::Color::parse(colour).value());
    }
    // Fits are filed by drawing, not by code, so items that share a drawing share the fit. The one
    // size serves as both width and height.
    if (const Json& fit = platform::field(file.at("fits"), drawing); !fit.is_null()) {
        item.fit = {fit.at("x"), fit.at("y"), fit.at("size"), fit.at("size")};
    }
    return item;
}

// The file is compiled into the program, so a fault in it is a bug: it throws, in every test that touches an item.
struct Catalogue {
    Catalogue() {
        const Json file = Json::parse(platform::asset("catalogue.json").value());
        for (const Json& row : file.at("items")) items.push_back(readItem(row, file));
        // A second pass, because by_code points into items: addresses taken while push_back can
        // still move the elements would be left dangling. Should a code occur twice, emplace keeps
        // the first row.
        for (const CatalogueItem& item : items) {
            by_code.emplace(item.code, &item);
            if (item.category) categories.at(static_cast<std::size_t>(*item.category)).push_back(item.code);
        }
        for (std::size_t i = 0; i < lists.size(); ++i) lists[i] = platform::textsField(file.at("lists"), kListWords[i]);
    }

    std::vector<CatalogueItem> items;
    // Both the keys and the pointers refer to elements of items, so that vector must not change
    // once the constructor is done.
    std::unordered_map<std::string_view, const CatalogueItem*> by_code;
    std::array<std::vector<ItemCode>, kCategoryWords.size()> categories;
    std::array<std::vector<ItemCode>, kListWords.size()> lists;
};

const Catalogue& catalogue() {
    // Built on the first call; threads that arrive meanwhile wait for it. If the constructor
    // throws, the next call tries again.
    static const Catalogue kCatalogue;
    return kCatalogue;
}

}  // namespace

std::string_view categoryWord(ItemCategory category) {
    return kCategoryWords.at(static_cast<std::size_t>(category));
}

std::span<const CatalogueItem> allItems() {
    return catalogue().items;
}

const CatalogueItem* findItem(std::string_view code) {
    const auto& by_code = catalogue().by_code;
    const auto found = by_code.find(code);
    return found == by_code.end() ? nullptr : found->second;
}

const CatalogueItem* findItem(std::string_view code, Slot slot) {
    const CatalogueItem* item = findItem(code);
    return item && item->slot == slot ? item : nullptr;
}

std::string itemName(std::string_view code) {
    const CatalogueItem* item = findItem(code);
    return item ? item->name : platform::capitalised(code);
}

std::string itemDescription(std::string_view code) {
    return isIn(ItemList::kExUniques, code) ? "Ex unique 1/1" : "";
}

std::span<const ItemCode> itemsIn(ItemList list) {
    return catalogue().lists.at(static_cast<std::size_t>(list));
}

std::span<const ItemCode> itemsIn(ItemCategory category) {
    return catalogue().categories.at(static_cast<std::size_t>(category));
}

bool isIn(ItemList list, std::string_view code) {
    const std::span<const ItemCode> codes = itemsIn(list);
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace quorvale
