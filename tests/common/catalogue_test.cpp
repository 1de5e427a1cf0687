/*
 * Pins the catalogue's fixed content: codes, lists, slots, names and descriptions. The tests walk
 * allItems() and check each entry against the lookups by code, then walk the lists and look their
 * codes up again. The counts are exact, so adding or removing an item also means changing numbers
 * here.
 */
#include "common/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "platform/string_tools.h"

namespace quorvale::test {
namespace {

TEST(Catalogue, HoldsEveryCodeOnceAndWellFormed) {
    const std::regex form("[a-z0-9_-]{3,26}|Mystery");
    EXPECT_EQ(allItems().size(), 478U);
    for (const CatalogueItem& item : allItems()) {
        // Comparing addresses finds duplicates too: of two entries with one code, a lookup can
        // return just one, so the other fails.
        EXPECT_EQ(findItem(item.code), &item) << item.code;
        EXPECT_TRUE(std::regex_match(item.code, form)) << item.code;
    }
    // Lookup neither trims nor folds case: the form above allows "Mystery", yet "mystery" must
    // find nothing.
    for (const char* near_miss : {"", "Cap", " cap", "mystery"}) EXPECT_EQ(findItem(near_miss), nullptr) << near_miss;
}

TEST(Catalogue, ListsHaveTheirSizesAndHoldOnlyKnownCodes) {
    const std::pair<std::span<const ItemCode>, std::size_t> lists[] = {
        {itemsIn(ItemList::kBlackList), 16},     {itemsIn(ItemList::kPremium), 1},
        {itemsIn(ItemList::kPets), 12},          {itemsIn(ItemList::kNonlisted), 20},
        {itemsIn(ItemList::kLocked), 28},        {itemsIn(ItemList::kUniques), 6},
        {itemsIn(ItemList::kOwnerListed), 27},   {itemsIn(ItemList::kExUniques), 21},
        {itemsIn(ItemList::kStaffSkins), 4},     {itemsIn(ItemList::kWhiteNameSkins), 35},
        {itemsIn(ItemList::kTintingHats), 1},    {itemsIn(ItemCategory::kNormals), 58},
        {itemsIn(ItemCategory::kPrems), 90},     {itemsIn(ItemCategory::kRares), 92},
        {itemsIn(ItemCategory::kEventRares), 6}, {itemsIn(ItemCategory::kUltraRares), 125},
        {itemsIn(ItemCategory::kTradeCash), 0},
    };
    for (const auto& [codes, size] : lists) {
        // A set drops repeats, so a code listed twice makes the count fall short.
        EXPECT_EQ(std::set(codes.begin(), codes.end()).size(), size);
        for (const ItemCode& code : codes) EXPECT_NE(findItem(code), nullptr) << code;
    }
}

TEST(Catalogue, WhatTheInventoryListsCanBeWornAndWhatAFigureWearsHasItsPlace) {
    for (const CatalogueItem& item : allItems()) {
        EXPECT_EQ(item.slot == Slot::kNone, isLocked(item.code)) << item.code;
        EXPECT_EQ(item.slot == Slot::kPet, isPet(item.code)) << item.code;
        // An item has a fit exactly when its slot is in kFigureSlots; a slot listed there twice
        // would fail as well.
        EXPECT_EQ(std::ranges::count(kFigureSlots, item.slot) == 1, !item.fit.empty()) << item.code;
    }
}

TEST(Catalogue, NamesComeFromTheTableOrElseFromTheCode) {
    const std::pair<const char*, const char*> names[] = {
        {"moneycap", "Money Cap"},
        {"anon", "Anonymous Mask"},
        {"redskinshoes", "Feather Shoes"},
        {"cool", "Cool"},
        {"2018skin", "2018skin"},
        {"notAnItem", "NotAnItem"},
        {"", ""},
    };
    for (const auto& [code, name] : names) EXPECT_EQ(itemName(code), name);

    // A table name that equals the capitalised code is not counted, so 84 is the number of names
    // that differ from this default.
    const auto has_own_name = [](const CatalogueItem& item) { return item.name != platform::capitalised(item.code); };
    EXPECT_EQ(std::ranges::count_if(allItems(), has_own_name), 84);
    EXPECT_EQ(itemDescription(itemsIn(ItemList::kExUniques).front()), "Ex unique 1/1");
    EXPECT_EQ(itemDescription("cap"), "");
}

}  // namespace
}  // namespace quorvale::test
