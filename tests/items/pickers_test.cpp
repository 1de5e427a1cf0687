/*
 * Tests the windows in which a player chooses items: ItemsSelector for several with counts,
 * OfferPicker and ItemPicker for one, and PlayerItemsView, which only shows them. The pickers hand
 * their choice to a callback that the test records. Most fill after settle(), so cells and tabs
 * can be looked up only from then on.
 */
#include <gmock/gmock.h>

#include "common/messages/items.h"
#include "items/item_picker.h"
#include "items/items_selector.h"
#include "items/offer_picker.h"
#include "items/player_items_view.h"
#include "support/item_samples.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

using testing::ElementsAre;

std::vector<std::string> listed(const Game& game, const Node& holder) {
    std::vector<std::string> cells;
    for (const auto& cell : holder.children()) cells.push_back(cell->name() + ' ' + game.textIn(*cell));
    // A cell that shows no count would otherwise keep the space put after its name.
    for (std::string& cell : cells) cell = platform::trim(cell);
    return cells;
}

TEST(ItemsSelector, ChoosesUpToWhatIsFreeAndGivesBack) {
    ScriptedGame game({.items = {{"anon", 1}, {"cap", 3}, {"cool", 2}, {"vip", 1}}});
    std::optional<std::string> chosen;
    game.hub.windows.open<ItemsSelector>(
        game.hub.net.first_client, ItemCounts{{"cap", 1}, {"cool", 2}},
        ItemsSelector::Chosen(game.hub, [&](const std::string& list) { chosen = list; }));
    game.settle();
    const Node& all = game.top<SelectorPanel>().all().content();
    const Node& selected = game.top<SelectorPanel>().selected().content();
    // Free is what is owned less what the caller passed in: cap has 3 - 1 = 2 left, and cool has 2
    // - 2 = 0 and is not listed.
    EXPECT_THAT(listed(game, all), ElementsAre("anon 1", "cap 2"));

    // The third tap on cap has no effect, as only two were free. Used-up cells stay in place at
    // half opacity and lose their number.
    for (const char* code : {"anon", "cap", "cap", "cap"}) game.tapIn(all, code);
    EXPECT_THAT(listed(game, all), ElementsAre("anon", "cap"));
    EXPECT_EQ(game.findIn(all, "cap").alpha(), 0.5);

    game.tapIn(selected, "anon");
    // With anon given back, cap moves up to the first place.
    EXPECT_EQ(game.findIn(selected, "cap").position(), (Point{20, 20}));
    EXPECT_EQ(game.findIn(all, "anon").alpha(), 1);
    game.tapIn(all, "anon");
    game.tap("OK");
    // The list follows the order of choosing: anon was taken again after cap, so it comes last.
    EXPECT_EQ(chosen, "cap:2;anon:1");
}

TEST(OfferPicker, TabsListTheirCategoryAndASecondTapListsAll) {
    const ItemCode rare = itemsIn(ItemCategory::kRares).front();
    ScriptedGame game({.items = {{rare, 250}, {"randomchest", 1}, {"tunisia", 1}}});
    ItemCode picked;
    const Node& cells =
        game.hub.windows
            .open<OfferPicker>(game.hub, OfferPicker::Picked(game.hub, [&](const ItemCode& code) { picked = code; }))
            .cells();
    EXPECT_ANY_THROW(game.tap("Rare")) << "the tabs wait for the first fill";
    game.settle();

    game.tap("Rare");
    EXPECT_THAT(listed(game, cells), ElementsAre(rare + " 250"));
    game.tap("Trade cash");
    EXPECT_TRUE(game.sees("No items here."));
    // Tapping the active tab again lifts the filter. The item tunisia is owned but does not appear
    // even then.
    game.tap("Trade cash");
    EXPECT_THAT(listed(game, cells), testing::UnorderedElementsAre(rare + " 250", "randomchest"));

    game.tap(rare);
    EXPECT_EQ(picked, rare);
    EXPECT_FALSE(game.hub.windows.find<OfferPicker>());
}

TEST(ItemPicker, RefusesWhatIsNoLongerOwnedUnlessItIsInStorage) {
    ScriptedGame game({.items = {{"cap", 1}}});
    std::vector<std::optional<ItemCode>> answers;
    const ItemPicker::Answer answer(game.hub, [&](std::optional<ItemCode> code) { answers.push_back(code); });
    game.hub.windows.open<ItemPicker>(game.hub, answer).fillFromVault();
    game.settle();
    // The picker was filled while the cap was still owned, so its cell remains and the check has
    // to happen at the tap.
    game.backend.vault.items.clear();
    game.refresh();

    game.tap("cap");
    EXPECT_EQ(game.dismissAlert(), "You don't own that item anymore!");
    game.tap("close");
    // The vault is still empty here, so the cap is accepted on the strength of the storage list
    // alone.
    game.hub.windows.open<ItemPicker>(game.hub, answer).fillFromStorage({{"cap", 100}});
    game.tap("cap");

    // The refused tap gave no answer; the empty one comes from closing the window.
    EXPECT_THAT(answers, ElementsAre(std::nullopt, "cap"));
}

TEST(ItemGrid, ShowsAValueOnHoverAndScrollsUnderThePointerToItsEnd) {
    ScriptedGame game;
    game.hub.records.config_record.items_value = {{"vip", "12k"}};
    std::string text = "vip;3:";
    for (const auto& [code, count] : sampleItems(69)) text += code + ";1:";
    game.receive(RoomType::kLobby, msg::kGotPlayerItems, text, "7", "<b>Mira</b>");
    const Node& cells = game.top<PlayerItemsView>().cells();
    // The eleventh cell sits straight below the first, so a row holds ten cells and rows are 34
    // apart.
    EXPECT_EQ(cells.children()[10]->position() - cells.children()[0]->position(), (Point{0, 34}));

    game.hover(game.find("vip"));
    game.advance(500ms);
    EXPECT_TRUE(game.sees("12k"));
    game.hoverAt({300, 340});
    game.advance(2s);
    EXPECT_FALSE(game.sees("12k"));
    // Seventy cells make seven rows, 7 * 34 - 3 = 235 high without the last gap. In a view of 200
    // the scrolling ends at y = -35.
    EXPECT_EQ(cells.y(), 200 - (7 * 34 - 3));
}

}  // namespace
}  // namespace quorvale::test
