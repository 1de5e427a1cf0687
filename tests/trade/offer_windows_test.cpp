/*
 * Tests the trading windows with one player, where scripted server messages stand in for the
 * partner. Tests of a running trade open the side panel through InSidePanel, feed messages in with
 * hear or act as the player, then compare the screen and the messages that went out. As the other
 * side is nothing but messages, they can also come malformed, twice or at the wrong moment. The
 * trade log tests use ScriptedGame directly, since the log talks to the lobby and not to the
 * marketplace.
 */
#include <gmock/gmock.h>

#include "items/offer_picker.h"
#include "support/envelopes.h"
#include "support/offer_steps.h"
#include "support/scripted_game.h"
#include "trade/buyer_window.h"
#include "trade/deal_animation.h"
#include "trade/offer_row.h"
#include "trade/trade_log_row.h"
#include "trade/trade_log_window.h"
#include "trade/trade_verification.h"
#include "trade/trading_overlay.h"

namespace quorvale::test {
namespace {

using enum RoomType;
using platform::Message;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

struct InSidePanel : ScriptedGame {
    // Drops what opening the panel sent, so the first check in a test sees that test's own
    // messages alone.
    explicit InSidePanel(const NewPlayer& player = {}) : ScriptedGame(player) {
        openSidePanel();
        sent();
    }

    std::vector<Message> sent() { return takeSent(kMarketplace); }
    void hear(const Message& message) { receive(kMarketplace, message); }
    void startAsBuyer() {
        hear(action("tradeStarted:buyer", "2", "Mira", "bow", "", "", "", "", "", "", ""));
        settle();
    }
    void buyerJoins() { hear(action("tradeStarted:seller", "2", "Noor", "", "", "", "", "", "", "")); }
    // Settles before, so that the alert has arrived, and after, so that it does not stand in the
    // way of the next step. Without an alert the text is empty.
    std::string refusal() {
        settle();
        std::string text = dismissAlert();
        settle();
        return text;
    }
    // "code*count" for each of the six.
    std::string slots() const {
        // A comma follows every slot, so an empty bid reads ",,,,,," and five afros in the third
        // place read ",,afro*5,,,,". An icon without an amount gives its code alone.
        std::string text;
        for (std::size_t slot = 0; slot < Bid::kSlots; ++slot) {
            const auto& shown = dynamic_cast<ItemIcon&>(find("slot " + Bid::slotText(slot)));
            text += shown.code() + (shown.amountText().empty() ? "" : "*" + shown.amountText()) + ",";
        }
        return text;
    }
};

// Ids and names count from 0, so offers(23) ends with "Seller 22".
Message offers(int count) {
    Message list = Message::of("Trades");
    for (int i = 0; i < count; ++i) list.args.emplace_back(platform::concat(i, "||Seller ", i, ";bow;False;;"));
    return list;
}

TEST(OffersPanel, ListsOthersOffersAndJoinsEvenABusyOne) {
    InSidePanel game;
    // Two of the six arguments become rows. The entry without an item code, the bare number and
    // "junk" are among those left out. The partner's name shows for "True" but not for "true", and
    // tags are taken out of the seller's name.
    game.hear(Message::of("Trades", "100001||Ann;bow;False;;", "7||Empty;;False;;", "8||<b>Bo</b>;afro;True;Cy;skydeal",
                          "9||Di;bow;true;Ed;nothing", 5, "junk"));
    const std::vector<OfferRow*> rows = game.all<OfferRow>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(game.textIn(*rows[0]), "Bo\nCy\nis here\n");
    EXPECT_EQ(game.textIn(*rows[1]), "Di\n");
    game.tap(*rows[0]);
    EXPECT_THAT(game.sent(), ElementsAre(action("joinTrade", "8")));
}

TEST(OffersPanel, ALongListSlidesUntilItsLastColumnCanBeTapped) {
    InSidePanel game;
    game.hear(offers(10));
    const Node& rows = *game.top<OfferRow>().parent();
    EXPECT_EQ(game.all<OfferRow>()[6]->position(), (Point{122, 40}));
    game.hoverAt({420, 150});
    game.settle();
    EXPECT_EQ(rows.x(), -120);

    game.hear(offers(23));
    game.advance(3s);
    // The strip stops with its right edge at 215, which leaves the last column within reach. The
    // pointer has not moved since the shorter list, yet the sliding goes on.
    EXPECT_EQ(rows.x(), 215 - rows.bounds().width);
    game.tap("Seller 22");
    game.hoverAt({20, 150});
    game.advance(3s);
    EXPECT_EQ(rows.x(), -120);
}

TEST(OffersPanel, OffersOnlyWhatMayBeTradedAndOneThingAtATime) {
    InSidePanel game;
    // With "other" in place of "select" a bow makes no offer, yet a forbidden item is still
    // refused aloud.
    game.hear(Message::of("mt", "other", "bow"));
    game.hear(Message::of("mt", "other", "passbook"));
    EXPECT_EQ(game.refusal(), "Black Listed!");
    game.hear(Message::of("mt", "select", "bow"));
    game.hear(Message::of("mt", "select", "afro"));
    EXPECT_EQ(game.refusal(), "Close the trade first!");

    game.hear(offers(3));
    // The refused afro sent nothing, so one makeTrade and one closeTrade go out. The offers heard
    // while the player's own stood are not listed after it closes.
    game.tap("Close offer");
    EXPECT_THAT(game.sent(), ElementsAre(action("makeTrade", "bow"), action("closeTrade")));
    EXPECT_THAT(game.all<OfferRow>(), IsEmpty());
}

TEST(OffersPanel, TheOfferButtonRestsForASecond) {
    InSidePanel game;
    game.tap("Make offer");
    // Takes the picker away by hand, so that nothing but the button's rest can stop the next tap.
    game.top<OfferPicker>().remove();
    game.advance(999ms);
    game.tap("Make offer");
    EXPECT_THAT(game.all<OfferPicker>(), IsEmpty());
    // Completes the 1000 ms since the first tap; the tap at 999 ms did not start the rest anew.
    game.advance(1ms);
    game.tap("Make offer");
    EXPECT_EQ(game.all<OfferPicker>().size(), 1);
}

TEST(OffersPanel, NothingOfATradeIsLeftForTheNextLobby) {
    for (const bool selling : {true, false}) {
        InSidePanel game;
        game.hear(offers(3));
        // The selling side needs an offer of its own before a buyer can join it.
        if (selling) game.hear(Message::of("mt", "select", "bow"));
        selling ? game.buyerJoins() : game.startAsBuyer();
        game.hear(action("verifying", "bow", ";", "Noor", "Mira", 0, 0));

        game.hub.events.lobby_left.emit();
        EXPECT_TRUE(game.sees("No offers yet"));
        EXPECT_FALSE(game.sees("private chat"));
        EXPECT_THAT(game.all<Window>(), IsEmpty());
        game.tap("Make offer");
    }
}

TEST(PartnerPanel, ShowsEachFormOfBidUpdateAndIgnoresThoseWithoutAPlace) {
    InSidePanel game;
    game.hear(Message::of("mt", "select", "bow"));
    // Making the offer may have played a sound. With that cleared, a lock or a bid that comes
    // before a buyer has joined must stay silent.
    game.device.audio.played.clear();
    game.hear(action("lock_"));
    game.hear(Message::of("bItems", "", 0, "1", "afro", "2"));
    EXPECT_THAT(game.device.audio.played, IsEmpty());

    game.buyerJoins();
    EXPECT_FALSE(game.has("Yes") || game.has("Close offer"));
    // Every step builds on the slots left by the one before. Places count from 1, so 0 and 7
    // change nothing. A list with "all" overwrites as many slots as it has fields: "claws;bow"
    // sets the first two and keeps afro*5 in the third, while an empty list is one empty field and
    // clears just the first. In the last step the seventh field has no slot and is dropped.
    const std::pair<Message, std::string_view> steps[] = {
        {Message::of("bItems", "", 0, "3", "afro", "5"), ",,afro*5,,,,"},
        {Message::of("bItems", "claws;bow", 0, "all", "", ""), "claws,bow,afro*5,,,,"},
        {Message::of("bItems", "", 0, "all", "", ""), ",bow,afro*5,,,,"},
        {action("bItems", 0, "all", "claws"), ",bow,afro*5,,,,"},
        {action("bItems", 0, "3", "claws"), ",bow,claws,,,,"},
        {Message::of("bItems", "", 0, "7", "afro", "1"), ",bow,claws,,,,"},
        {Message::of("bItems", "", 0, "0", "afro", "1"), ",bow,claws,,,,"},
        {Message::of("bItems", "bow;;;;;afro;claws", 0, "all", "", ""), "bow,,,,,afro,"},
    };
    for (const auto& [message, shown] : steps) {
        game.hear(message);
        EXPECT_EQ(game.slots(), shown) << message;
    }
    game.hear(action("bItems", 40, "gcash"));
    EXPECT_TRUE(game.has("40 GCs") && game.has("0 Coins"));

    // The next buyer starts with an empty bid and not with the slots of the one who left.
    game.hear(action("buyerLeft"));
    game.buyerJoins();
    EXPECT_EQ(game.slots(), ",,,,,,");
}

TEST(BuyerWindow, SendsEachChangeOfASlotWithinItsLimits) {
    InSidePanel game({.items = {{"afro", 250}, {"claws", 2}, {"bow", 1}}});
    game.startAsBuyer();
    bidItem(game, 3, "afro");
    game.tap("Max");
    // Max stops at 100 although 250 are owned, and a second tap, which changes nothing, sends
    // nothing. The same goes for the second "add" below, as there are just two claws.
    game.tap("Max");
    bidItem(game, 1, "claws");
    game.hover(game.find("slot 1"));
    game.tap("add");
    game.tap("add");
    EXPECT_EQ(game.slots(), "claws*2,,afro*100,,,,");
    game.tap("remove");
    // A message carries the codes and amounts of the filled slots, then the place that changed
    // with its new code and amount. Removing empties the slot at once, even from 2 claws, and
    // sends an empty code with the amount 1.
    EXPECT_THAT(game.sent(), ElementsAre(action("setBItems", "afro", "1", "3", "afro", "1"),
                                         action("setBItems", "afro", "100", "3", "afro", "100"),
                                         action("setBItems", "claws;afro", "1;100", "1", "claws", "1"),
                                         action("setBItems", "claws;afro", "2;100", "1", "claws", "2"),
                                         action("setBItems", "afro", "100", "1", "", "1")));

    // The bow is what the seller offers in startAsBuyer, so it cannot be bid for itself.
    bidItem(game, 2, "bow");
    EXPECT_EQ(game.refusal(), "You cannot give the item that is being offered!");
    bidItem(game, 3, "afro");
    EXPECT_EQ(game.refusal(), "You're offering that item already!");
    EXPECT_THAT(game.sent(), IsEmpty());

    bidItem(game, 2, "claws");
    // The claws vanish from the vault while they are in the bid, so Max has no stock to raise them
    // to.
    game.backend.vault.items.erase("claws");
    game.refresh();
    game.sent();
    game.tap("Max");
    EXPECT_THAT(game.sent(), IsEmpty());
}

TEST(BuyerWindow, TakesOnlyMoneyThatThePlayerHasAndMayBid) {
    InSidePanel game({.coins = 30'000, .green_cash = 300});
    game.startAsBuyer();
    // The limit of 20000 comes before the player's own funds: 20001 green cash is "too many" even
    // with 300 owned. The very long number does not fit in 64 bits and must be refused, not
    // wrapped to a small one. An empty amount counts as not having enough.
    const std::array<std::string_view, 3> refused[] = {
        {"Coins", "20001", "Too many coins!"},
        {"Coins", "4294967297000000000000", "Too many coins!"},
        {"Green cash", "20001", "Too many coins!"},
        {"Green cash", "301", "You dont have enough coins!"},
        {"Green cash", "", "You dont have enough coins!"},
    };
    for (const auto& [currency, amount, text] : refused) {
        bidMoney(game, currency, amount);
        EXPECT_EQ(game.refusal(), text) << amount;
    }
    // Both amounts sit exactly on their bounds, the player's last 300 and the limit of 20000, and
    // are accepted.
    bidMoney(game, "Green cash", "300");
    bidMoney(game, "Coins", "20000");
    EXPECT_THAT(game.sent(), ElementsAre(action("setGCash", 300.0), action("setBCoins", 20000.0)));
}

TEST(BuyerWindow, NothingChangesALockedBid) {
    InSidePanel game({.items = {{"afro", 2}}, .coins = 50});
    game.startAsBuyer();
    // The amount is still being typed when the lock arrives, so the Enter that follows must not
    // send it.
    game.tap("Coins");
    game.type("Amount", "5");
    game.hear(action("lock_"));
    game.hitKey(platform::Key::kEnter);
    // Taps the spots where the controls are, to show that they no longer respond.
    for (const char* control : {"Coins", "Green cash", "slot 1"}) game.tapAt(game.find(control).sceneBounds().centre());
    EXPECT_FALSE(game.has("Amount") || game.has("Lock bid"));
    EXPECT_THAT(game.all<OfferPicker>(), IsEmpty());

    game.hear(action("unlock"));
    // Opens the picker while the bid is free; the lock must then close it.
    game.tap("slot 1");
    game.hear(action("lock_"));
    EXPECT_THAT(game.all<OfferPicker>(), IsEmpty());
    EXPECT_THAT(game.sent(), IsEmpty());
}

TEST(TradeVerification, StaysUntilTheServerHasTheOutcome) {
    InSidePanel game;
    game.startAsBuyer();
    // The next "verifying" replaces this one, so a single window remains and shows the later
    // figures.
    game.hear(action("verifying", "bow", ";", "Old", "Mira", 0, 0));
    game.hear(action("verifying", "bow", "afro:1;claws:5;bow:9", "<b>Ann", "Mira", 20, 3));
    game.settle();
    ASSERT_EQ(game.all<TradeVerification>().size(), 1);
    EXPECT_TRUE(game.has("<b>Ann is offering: ") && game.has("5") && !game.has("9"));
    // After OK the player can still change to No, so both answers are sent.
    game.tap("OK");
    EXPECT_FALSE(game.has("OK"));
    game.tap("No");
    EXPECT_THAT(game.sent(), ElementsAre(action("verifyok"), action("verifyno")));

    game.hear(action("exchanging"));
    EXPECT_THAT(game.all<Window>(), IsEmpty());
    EXPECT_EQ(game.all<TradingOverlay>().size(), 1);
    game.hear(Message::of("tradeDone"));
    EXPECT_THAT(game.all<TradingOverlay>(), IsEmpty());
    // The animation is still there after 1000 ms and gone by 1100 ms.
    game.advance(1000ms);
    EXPECT_EQ(game.all<DealAnimation>().size(), 1);
    game.advance(100ms);
    EXPECT_THAT(game.all<DealAnimation>(), IsEmpty());
}

// A forged "exchanging" covers nothing, and one in a trade whose outcome never comes leaves the screen after a while.
TEST(TradingOverlay, ComesOnlyInATradeAndWaitsNoLongerThanTwentySeconds) {
    InSidePanel game;
    game.hear(action("exchanging"));
    game.settle();
    EXPECT_THAT(game.all<TradingOverlay>(), IsEmpty());
    EXPECT_FALSE(game.hub.windows.coverScreen());

    game.startAsBuyer();
    game.hear(action("exchanging"));
    // The two steps add up to twenty seconds: the overlay stands at 19 and has gone after 20, with
    // the panel ready for a new offer.
    game.advance(19s);
    EXPECT_EQ(game.all<TradingOverlay>().size(), 1);
    game.advance(1s);
    game.settle();
    EXPECT_THAT(game.all<TradingOverlay>(), IsEmpty());
    EXPECT_TRUE(game.has("Make offer"));
}

TEST(TradeVerification, NoClosesItOnceTheRoomIsGone) {
    InSidePanel game;
    game.startAsBuyer();
    game.hear(action("verifying", "bow", ";", "Ann", "Mira", 0, 0));
    game.settle();
    // No answer can come from the server any more, so No has to close the window by itself.
    game.hub.net.marketplace_connection.disconnect();
    game.tap("No");
    EXPECT_THAT(game.all<Window>(), IsEmpty());
    EXPECT_TRUE(game.has("Make offer"));
}

TEST(TradeLogWindow, ListsWhatItCanReadAndOpensADetail) {
    ScriptedGame game;
    game.openFeature("Trade log");
    // An item without a number counts as one, so "afro:2,bow" shows the amounts 2 and 1.
    const std::string entry = "7 Get: afro:2,bow Give: claws to: Bo";
    // "junk" gives no row, the eight items of the second entry are cut to six, and its empty Give
    // reads "Nothing".
    game.receive(kLobby, "upd_log", entry + ";junk;8 Get: a,b,c,d,e,f,g,h Give:  to: Cy", "");
    const std::vector<TradeLogRow*> rows = game.all<TradeLogRow>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(game.textIn(*rows[0]), "Got: 7\n2\n1\nGave: Bo\n1\n");
    EXPECT_EQ(game.textIn(*rows[1]), "Got: 8\n1\n1\n1\n1\n1\n1\nGave: Cy\nNothing\n");

    game.tap(*rows[0]);
    // An empty answer opens no detail but frees the row, so the second tap asks again.
    game.receive(kLobby, "read_log", "", "");
    game.tap(*rows[0]);
    const Message read = Message::of("read_log", "7", entry);
    EXPECT_THAT(game.takeSent(kLobby), ElementsAre(Message::of("upd_log"), read, read));
    // Forgets earlier requests, so the pictures counted below are those of the detail.
    game.backend.requests.clear();
    // The answer holds two ids and then their names; a picture is fetched for either id.
    game.receive(kLobby, "read_log", "noon", "1;2;Ann;Bo");
    game.settle();
    std::vector<std::string> pictures;
    for (const ScriptedBackend::Request& request : game.backend.requests) {
        if (request.kind == Ask::kPicture) pictures.push_back(request.subject);
    }
    EXPECT_THAT(pictures, ElementsAre(EndsWith("/1/picture"), EndsWith("/2/picture")));
    // Closes the detail, which lies on top, and leaves the list for the second tap.
    game.tap("close");
    EXPECT_TRUE(game.has("TRADELOG") && !game.has("SELLER IS BO"));
    game.tap("close");
    EXPECT_THAT(game.all<TradeLogWindow>(), IsEmpty());
}

TEST(TradeLogWindow, StaffSearchOnce) {
    ScriptedGame game({.role = Role::kHelper});
    game.openFeature("Trade log");
    game.type("Player ID", "100002");
    game.tap("Check");
    // Opening the log sent no request for the helper's own trades; the search is the first to go
    // out.
    EXPECT_THAT(game.takeSent(kLobby), ElementsAre(Message::of("upd_log", "100002")));
    game.receive(kLobby, "upd_log", "", "Noor");
    EXPECT_TRUE(game.has("NOOR") && game.has("No trades yet.") && !game.has("Check"));
}

}  // namespace
}  // namespace quorvale::test
