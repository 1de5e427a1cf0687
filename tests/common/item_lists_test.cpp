/*
 * Checks two text forms of item counts: a list with a lenient and a strict reader, and a players'
 * form in which a colon ends each entry.
 */
#include "common/item_lists.h"

#include <gmock/gmock.h>

namespace quorvale::test {
namespace {

using Entries = std::vector<ItemCount>;

TEST(ItemCountList, SkipsWhatIsMalformedAndNeverOverflows) {
    // Each case gives the text, what the lenient reader keeps and whether the strict one accepts
    // it. A trailing semicolon and a count cut to the maximum are sound; a repeated code is not,
    // though the lenient reader keeps both.
    const std::tuple<std::string_view, Entries, bool> cases[] = {
        {"", {}, true},
        {"cool:2;x-ray:1", {{"cool", 2}, {"x-ray", 1}}, true},
        {"cool:2;", {{"cool", 2}}, true},
        {"cool:99999999999999999999999", {{"cool", kLargestListedCount}}, true},
        {"cool:1;cool:1", {{"cool", 1}, {"cool", 1}}, false},
        {"a;b:;:3;c:0;d:-1;e:1.5;f:1:2;;cap:4", {{"cap", 4}}, false},
    };
    for (const auto& [text, entries, is_sound] : cases) {
        EXPECT_EQ(parseItemCountList(text), entries) << text;
        EXPECT_EQ(parseItemCountListStrictly(text).has_value(), is_sound) << text;
    }
    EXPECT_EQ(formatItemCountList({{"cool", 2}, {"moneycap", 1}}), "cool:2;moneycap:1");
}

TEST(PlayerItemsText, HasOnlyTheEntriesThatAColonEnds) {
    const Entries both{{"moneycap", 3}, {"anon", 1}};
    EXPECT_EQ(formatPlayerItemsText(both), "moneycap;3:anon;1:");
    EXPECT_EQ(parsePlayerItemsText("moneycap;3:cap:anon;1:"), both);
    // The last entry lacks its colon and is dropped, although it reads as complete.
    EXPECT_EQ(parsePlayerItemsText("moneycap;3:anon;1"), Entries{both.front()});
    EXPECT_EQ(parsePlayerItemsText(""), Entries{});
}

}  // namespace
}  // namespace quorvale::test
