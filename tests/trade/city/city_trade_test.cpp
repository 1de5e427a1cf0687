/*
 * Checks the city's trade windows against a scripted server: hear() plays the server's messages,
 * and takeSent() gives what the game sent in answer. The tests go through a trade as its seller
 * and as its buyer, then through the sliding of a long row and the list of open trades. What a
 * trade shows is read through rows(), which turns the strips on the screen into short texts, while
 * pick() goes through the item picker as a player does.
 */
#include <gmock/gmock.h>

#include "common/widgets/stick_figure.h"
#include "items/items_selector.h"
#include "platform/string_tools.h"
#include "support/city_visit.h"
#include "support/envelopes.h"
#include "trade/city/city_trade_list.h"
#include "trade/city/city_trade_window.h"
#include "trade/city/trade_strip.h"
#include "trade/deal_animation.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr RoomType kCity = RoomType::kCity;

// Each shown strip, the seller's first, as "code count" with a "?" for a faded tile.
std::vector<std::string> rows(const Game& game) {
    // No strip on the screen gives an empty list, while a strip without items gives an empty text;
    // the tests tell a closed trade from an empty offer by this.
    std::vector<std::string> texts;
    for (const TradeStrip* strip : game.all<TradeStrip>()) {
        std::vector<std::string> tiles;
        for (const ItemTile* tile : game.all<ItemTile>()) {
            // The tiles are searched for in the whole game, so those of the other strip have to be
            // passed over.
            if (!tile->isWithin(*strip)) continue;
            tiles.push_back(
                platform::concat(tile->code(), ' ', platform::trim(game.textIn(*tile)), tile->alpha() < 1 ? "?" : ""));
        }
        texts.push_back(platform::join(tiles, ", "));
    }
    return texts;
}

// With no codes it only opens the picker and confirms, which makes a trade with nothing in it yet.
void pick(const Game& game, std::string_view button, std::initializer_list<const char*> codes) {
    game.tap(button);
    const ItemsSelector& picker = game.top<ItemsSelector>();
    for (const char* code : codes) game.tapIn(game.top<SelectorPanel>().all(), code);
    game.tapIn(picker, "OK");
}

TEST(CityTrade, TheSellerKeepsRunningSumsAndAcceptsOnlyAPresentBuyersLock) {
    CityVisit game;
    game.meet({.id = 2, .name = "Mira", .look = {{.hat = "wizard"}}});
    pick(game, "Trade", {});
    // An item without a count, as "cool" here, is shown as 0 and faded.
    game.hear("trade", "made", "cap:2;cool");
    EXPECT_THAT(rows(game), ElementsAre("cap 2, cool 0?"));
    EXPECT_FALSE(game.has("Lock") || game.has("Accept"));

    // Two caps off two leave 0. The tile stays, faded, and the sum changes with no word from the
    // server.
    pick(game, "Remove", {"cap", "cap"});
    game.hear("trade", "hejoined", "Mira", 2);
    game.hear("trade", "pAdded", "sword:2;wizard:1");
    // Five swords are taken from two: the sum stops at 0 and doesn't go below.
    game.hear("trade", "pRem", "sword:5");
    EXPECT_THAT(rows(game), ElementsAre("cap 0?, cool 0?", "sword 0?, wizard 1"));
    EXPECT_EQ(game.top<StickFigure>().outfit().hat, "wizard");

    // This lock belongs to Mira, who then leaves. It must not count for the next buyer, whose
    // strip also starts empty.
    game.hear("trade", "locked");
    game.hear("trade", "plleft");
    game.hear("trade", "hejoined", "Stranger", 9);
    EXPECT_THAT(rows(game), ElementsAre("cap 0?, cool 0?", ""));
    EXPECT_FALSE(game.has("Accept"));

    // Only now does a buyer who is present lock, and Accept appears.
    game.hear("trade", "locked");
    game.tap("Accept");
    EXPECT_THAT(game.takeSent(kCity), ElementsAre(trade("make", ""), trade("ri", "cap:2"), trade("accept")));
    game.hear("trade", "doDeal");
    EXPECT_TRUE(game.sees("Trading...") && rows(game).empty());
    game.hear("trade", "done");
    EXPECT_TRUE(!game.sees("Trading...") && game.all<DealAnimation>().size() == 1);
}

// Only an open trade is dealt: a "doDeal" with none covers nothing, and Leave still works.
TEST(CityTrade, ADealWithoutATradeShowsNothing) {
    CityVisit game;
    game.hear("trade", "doDeal");
    game.settle();
    EXPECT_FALSE(game.sees("Trading..."));
    game.tap("Leave");
    EXPECT_EQ(game.hub.screen(), Screen::kMain);
}

TEST(CityTrade, TheBuyerChatsLooksAtAChangeBeforeLockingAndLeavesOnce) {
    CityVisit game;
    game.hear("trade", "made", "cool:1");
    // Joining Mira's trade takes the place of the own one: "cool" is gone, her caps come first and
    // the own strip is empty.
    game.hear("trade", "joined", "Mira", "cap:2", 2);
    EXPECT_THAT(rows(game), ElementsAre("cap 2", ""));

    // A single blank is sent as a line here. The second Enter sends nothing, since the first has
    // emptied the field.
    game.type("Say something to your partner", " ");
    game.hitKey(platform::Key::kEnter);
    game.hitKey(platform::Key::kEnter);
    game.hear("trade", "chat", "Mira", "1 &lt; 2");
    EXPECT_TRUE(game.sees("Mira : 1 < 2"));

    // A change by the partner starts the wait anew: 1 ms before its end Lock sends nothing, and at
    // its end it does.
    game.hear("trade", "pRem", "cap:1");
    game.advance(kLookBeforeLock - 1ms);
    game.tap("Lock");
    EXPECT_THAT(game.takeSent(kCity), ElementsAre(trade("chat", "Ann Example", " ")));
    game.advance(1ms);
    game.tap("Lock");
    EXPECT_FALSE(game.has("Lock"));
    // The second tap comes before the server has answered, and must not send a second "leave".
    game.tap("Leave trade");
    game.tap("Leave trade");
    EXPECT_THAT(game.takeSent(kCity), ElementsAre(trade("lock"), trade("leave")));

    // Tapped just before the trade ends, so that a picker opened from it has to go as well: no
    // window at all may stay.
    game.tap("Add");
    game.hear("trade", "left");
    EXPECT_THAT(game.all<Window>(), IsEmpty());
}

TEST(CityTrade, AWideRowSlidesWhileThePointerIsBeyondItsEndsInItsOwnBand) {
    CityVisit game;
    game.hear("trade", "joined", "Mira", "a:1;b:1;c:1;d:1;e:1;f:1;g:1;h:1;i:1", 2);
    const Node& first = game.findIn(game.top<CityTradeWindow>(), "a");
    const double start = first.toScene({}).x;
    // Each case goes on from where the last one left the row, and the shift is measured from the
    // start. Beyond the right end but below the band nothing moves; in the band the row goes 60 to
    // the left, rests there while the pointer is in the middle, and comes back to 0 at the left
    // end.
    const std::pair<Point, double> slides[] = {{{558, 200}, 0}, {{558, 140}, -60}, {{300, 140}, -60}, {{100, 140}, 0}};
    for (const auto& [pointer, shift] : slides) {
        game.hoverAt(pointer);
        game.advance(1s);
        EXPECT_EQ(first.toScene({}).x - start, shift);
    }
}

TEST(CityTrade, AListEntryKeepsAHyphenInItsItemsAndJoinsWithoutThePrefix) {
    CityVisit game;
    game.hear("caction", 1, "join");
    // The items stand between the first hyphen and the last, so "t-shirt" keeps its own. An entry
    // without hyphens and one without items must not spoil the list.
    game.hear("trade", "list", "999999999999", "fb7-t-shirt:2;cap:1-True", "broken", "fb8--False");
    EXPECT_TRUE(game.has("t-shirt") && game.has("cap") && game.has("Busy"));
    game.tap("fb7");
    // The list shows "fb7", but the server is asked for "7".
    EXPECT_THAT(game.takeSent(kCity), ElementsAre(trade("listTrades"), trade("join", "7")));
    EXPECT_THAT(game.all<CityTradeList>(), IsEmpty());
}

}  // namespace
}  // namespace quorvale::test
