/*
 * Plays whole trades between simulated players on one server. Market sets up a seller and a buyer
 * and carries a trade to a chosen phase; the tests then finish it, break it off or take the server
 * away. The checks cover what the players own afterwards as well as what is on their screens: a
 * trade swaps everything or nothing, and leaves no window behind.
 */
#include <gmock/gmock.h>

#include "lobby/chat_input.h"
#include "lobby/lobby_side_panel.h"
#include "support/offer_steps.h"
#include "support/world.h"
#include "trade/buyer_window.h"
#include "trade/offer_row.h"
#include "trade/trade_log_row.h"
#include "trade/trade_verification.h"
#include "trade/trading_overlay.h"

namespace quorvale::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Each is reached by way of those before it.
enum Phase { kOffered, kBidding, kLocked, kVerifying, kSellerSaidOk, kBuyerSaidOk };

// A player can be replaced while a test runs, so after loseConnection go through seller and buyer
// again and not through an older pointer.
struct Market {
    Market() {
        for (const Player* player : {seller, buyer}) player->openSidePanel();
    }

    // Needs the starting holdings and no trade open. The last two phases are alternatives: both go
    // through kVerifying, and then one side alone taps OK.
    void tradeUpTo(Phase phase) const {
        offerItem(*seller, "bow");
        if (phase == kOffered) return;
        joinOffer(*buyer, "Mira");
        bidItem(*buyer, 2, "afro");
        // Raises the bid to the buyer's whole stock of 3 afros.
        buyer->tap("Max");
        bidMoney(*buyer, "Coins", "200");
        bidMoney(*buyer, "Green cash", "7");
        if (phase == kBidding) return;
        buyer->tap("Lock bid");
        if (phase == kLocked) return;
        seller->tap("Yes");
        seller->settle();
        if (phase == kSellerSaidOk) seller->tap("OK");
        if (phase == kBuyerSaidOk) buyer->tap("OK");
    }

    // The player starts the game again.
    void loseConnection(Player*& player) {
        player->dropConnection();
        Player& again = world.device();
        // The new device takes over what the old one had stored.
        again.device.store = player->device.store;
        again.enterLobby();
        again.openSidePanel();
        player = &again;
    }

    // The buyer's coins go from 500 to 300 and the green cash from 10 to 3, and the seller has the
    // 200 and the 7.
    void expectSwapped() const {
        EXPECT_EQ(std::tuple(seller->count("bow"), seller->count("afro"), seller->coins(), seller->greenCash()),
                  std::tuple(0, 3, 200, 7));
        EXPECT_EQ(std::tuple(buyer->count("bow"), buyer->count("afro"), buyer->coins(), buyer->greenCash()),
                  std::tuple(1, 0, 300, 3));
    }

    // Members are set up in this order, and world makes both players, so it must come first.
    World world;
    Player* seller = &world.playerInLobby({.name = "Mira", .items = {{"bow", 1}}});
    Player* buyer = &world.playerInLobby({.name = "Noor", .items = {{"afro", 3}}, .coins = 500, .green_cash = 10});
};

void say(const Game& player, std::string_view line) {
    player.type(player.hub.feature<LobbySidePanel>().input().field(), line);
    player.hitKey(platform::Key::kEnter);
}

TEST(OfferJourney, TwoPlayersTalkSwapAndFindItInTheirLogs) {
    Market market;
    const Player& seller = *market.seller;
    const Player& buyer = *market.buyer;
    const Player& onlooker = market.world.playerInLobby();
    onlooker.openSidePanel();

    market.tradeUpTo(kLocked);
    EXPECT_EQ(onlooker.textIn(onlooker.top<OfferRow>()), "Mira\nNoor\nis here\n");
    EXPECT_TRUE(seller.has("200 Coins") && seller.has("7 GCs"));
    // During a trade a line reaches the partner and not the onlooker.
    say(buyer, "fair?");
    EXPECT_TRUE(seller.sees("Noor: fair?"));
    EXPECT_FALSE(onlooker.sees("fair?"));

    // Unlocking hands the bid back to the buyer, who locks it a second time before the seller
    // agrees.
    seller.tap("Unlock");
    buyer.tap("Lock bid");
    seller.tap("Yes");
    seller.settle();
    for (const Player* player : {&seller, &buyer}) {
        EXPECT_THAT(player->textIn(player->top<TradeVerification>()),
                    AllOf(HasSubstr("Mira offered: "), HasSubstr("Noor is offering: \n3\n"), HasSubstr("200\n7\n")));
    }
    // One OK moves nothing yet; the swap waits for the second.
    seller.tap("OK");
    EXPECT_EQ(seller.count("bow"), 1);
    buyer.tap("OK");
    market.expectSwapped();
    EXPECT_TRUE(buyer.sees("DEAL!"));
    EXPECT_TRUE(buyer.hub.records.hasItem("bow"));
    EXPECT_EQ(seller.hub.records.player_record.coins, 200);
    EXPECT_TRUE(onlooker.sees("No offers yet"));

    buyer.settle();
    for (const Player* player : {&seller, &buyer}) {
        player->tap("Back");
        player->openFeature("Trade log");
    }
    // The figures are amounts: 3 afros, 200 coins and 7 green cash against one bow.
    EXPECT_EQ(seller.textIn(seller.top<TradeLogRow>()), "Got: #1\n3\n200\n7\nGave: Noor\n1\n");
    EXPECT_EQ(buyer.textIn(buyer.top<TradeLogRow>()), "Got: #1\n1\nGave: Mira\n3\n200\n7\n");
    buyer.tap("Got: #1");
    EXPECT_TRUE(buyer.has("BUYER IS NOOR") && buyer.has("SELLER IS MIRA") && buyer.sees("2026-09-21 14:1"));
}

struct BreakOff {
    Phase phase;
    bool by_seller;
    std::string_view button;  // "" for a lost connection.
};

class OfferBrokenOff : public testing::TestWithParam<BreakOff> {};

TEST_P(OfferBrokenOff, LeavesBothWithWhatTheyHadAndFreeToTradeAgain) {
    const BreakOff& how = GetParam();
    Market market;
    const auto before = market.world.server.holdings();
    market.tradeUpTo(how.phase);

    // A reference to the pointer itself: loseConnection changes it, and the comparison with player
    // further down must see the new player.
    Player*& quitter = how.by_seller ? market.seller : market.buyer;
    if (how.button.empty()) {
        market.loseConnection(quitter);
    } else {
        quitter->tap(how.button);
    }

    // Breaking off a bid, locked or not, leaves the offer open for others, unless it was the
    // seller's connection that was lost. From kVerifying on, the offer goes with the trade. So
    // "No" from the seller leaves one row at kBidding and none at kVerifying.
    const bool offer_stands = how.phase != kOffered && how.phase < kVerifying && !(how.by_seller && how.button.empty());
    EXPECT_EQ(market.buyer->all<OfferRow>().size(), offer_stands ? 1 : 0);
    if (offer_stands) market.seller->tap("Close offer");
    for (const Player* player : {market.seller, market.buyer}) {
        // Both are told of a trade cancelled this late, except a player who lost the connection
        // and came back on a new device.
        const bool told = how.phase >= kVerifying && !(player == quitter && how.button.empty());
        player->settle();
        EXPECT_EQ(player->dismissAlert(), told ? "Trade Cancelled!" : "");
        player->settle();
        EXPECT_TRUE(player->all<BuyerWindow>().empty());
        EXPECT_FALSE(player->sees("private chat"));
    }
    EXPECT_EQ(market.world.server.holdings(), before);

    // A full second trade shows that nothing of the first is left to block it. It ends in the
    // usual sums because the holdings are unchanged.
    market.tradeUpTo(kSellerSaidOk);
    market.buyer->tap("OK");
    market.expectSwapped();
}

// At kOffered no buyer has joined yet, so those rows belong to the seller.
constexpr BreakOff kBreakOffs[] = {
    {kOffered, true, "Close offer"},
    {kOffered, true, ""},
    {kBidding, true, "No"},
    {kBidding, false, "Leave trade"},
    {kBidding, true, ""},
    {kBidding, false, ""},
    {kLocked, true, "No"},
    {kLocked, false, "Leave trade"},
    {kLocked, true, ""},
    {kLocked, false, ""},
    {kVerifying, true, "No"},
    {kVerifying, false, "No"},
    {kSellerSaidOk, true, "No"},
    {kSellerSaidOk, true, ""},
    {kBuyerSaidOk, true, "No"},
    {kBuyerSaidOk, false, ""},
};
INSTANTIATE_TEST_SUITE_P(AtEachPhase, OfferBrokenOff, testing::ValuesIn(kBreakOffs));

// The alerts that a lost server raises, dismissed; the rest of the screen must be the final one, with nothing above it.
void expectOnlyTheFinalScreen(const Player& player) {
    std::vector<std::string> alerts;
    // Stops after three alerts, so one that keeps coming back fails the check below and does not
    // hang the test.
    for (std::string text = player.dismissAlert(); !text.empty() && alerts.size() < 3; text = player.dismissAlert()) {
        alerts.push_back(text);
    }
    player.settle();
    EXPECT_THAT(alerts, testing::UnorderedElementsAre("Disconnected!", "Lost Connection!"));
    EXPECT_THAT(player.all<Window>(), IsEmpty());
    EXPECT_THAT(player.all<TradingOverlay>(), IsEmpty());
    EXPECT_THAT(player.all<Spinner>(), IsEmpty());
    EXPECT_TRUE(player.has("Connection lost"));
}

TEST(OfferJourney, AServerLostAtAnyPhaseLeavesNeitherPlayerWaiting) {
    for (const Phase phase : {kOffered, kBidding, kLocked, kVerifying, kSellerSaidOk, kBuyerSaidOk}) {
        SCOPED_TRACE(phase);
        Market market;
        market.tradeUpTo(phase);
        market.world.restart();
        for (const Player* player : {market.seller, market.buyer}) expectOnlyTheFinalScreen(*player);
    }
}

TEST(OfferJourney, StaffOfferByCommandButOnlyWhatTheyOwn) {
    World world;
    Player& staff = world.playerInLobby({.role = Role::kVip, .items = {{"bow", 1}}});
    Player& other = world.playerInLobby();
    staff.openSidePanel();
    other.openSidePanel();

    // The player owns a bow but no afro, so this command is refused and no offer opens.
    say(staff, "/mt select:afro");
    staff.settle();
    EXPECT_EQ(staff.dismissAlert(), "You don't own that item anymore!");
    EXPECT_FALSE(staff.has("Close offer"));
    staff.settle();

    say(staff, "/mt select:bow");
    EXPECT_TRUE(staff.has("Close offer"));
    EXPECT_EQ(other.all<OfferRow>().size(), 1);
}

}  // namespace
}  // namespace quorvale::test
