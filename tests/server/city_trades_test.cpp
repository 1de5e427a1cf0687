/*
 * Plays trades between a seller, a buyer and a bystander, and checks both the messages each one
 * sees and where the items end up. A trade runs from make through join and the buyer's offer to
 * the buyer's lock, and the seller's accept after that lock swaps the items. Most tests start from
 * a Market where only the lock and the accept are still to come, and then disturb it at some
 * point.
 */
#include <gmock/gmock.h>

#include "common/city_trade.h"
#include "server/trade_log.h"
#include "support/bot.h"
#include "support/envelopes.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr RoomType kCity = RoomType::kCity;

// Ann sells two caps, and Bob has joined with a sword. Eve stands by.
struct Market {
    Market() {
        // Joining in this order gives Ann number 1, Bob 2 and Eve 3, the numbers the messages
        // carry. EXPECT is used because ASSERT returns from its function, which a constructor
        // doesn't allow.
        for (Bot* bot : {&ann, &bob, &eve}) EXPECT_TRUE(bot->join(kCity));
        ann.send(kCity, trade("make", "cap:2"));
        bob.send(kCity, trade("join", ann.id()));
        bob.send(kCity, trade("si", "sword:1"));
    }
    // Empties the whole inbox but returns just the trade messages, so any caction or alert has to
    // be looked at before this is called.
    static std::vector<Message> take(Bot& bot) { return std::exchange(bot.received, {}).ofType("trade"); }
    void forget() {
        for (Bot* bot : {&ann, &bob, &eve}) bot->received.clear();
    }

    // Declared before the bots, which are built with it, and so destroyed after them.
    TestServer server;
    // The third cap and the vip stay out of the offer, as does Bob's cool, for the tests that
    // change an offer later.
    Bot ann{server, {.name = "Ann", .items = {{"cap", 3}, {"vip", 1}}}};
    Bot bob{server, {.name = "Bob", .items = {{"sword", 1}, {"cool", 1}}}};
    Bot eve{server, {.name = "Eve"}};
};

TEST(CityTradeRules, SwapWhatBothConfirmedOnce) {
    Market m;
    EXPECT_EQ(m.eve.received.last("caction"), Message::of("caction", 1, "madetrade;cap"));
    m.eve.send(kCity, trade("listTrades"));
    // The trade has its buyer already. Neither this join nor the lock after it shows up in what
    // Ann and Bob receive.
    m.eve.send(kCity, trade("join", m.ann.id()));
    m.eve.send(kCity, trade("lock"));
    // A lock or an accept by the seller does nothing until the buyer has locked: Ann's only
    // "locked" comes after Bob's chat.
    m.ann.send(kCity, trade("lock"));
    m.ann.send(kCity, trade("accept"));
    // The name sent along is ignored. Both sides see the chat under Bob's own name and with its
    // markup escaped.
    m.bob.send(kCity, trade("chat", "Staff", "<b>hi"));
    m.bob.send(kCity, trade("lock"));
    // An empty offer after the lock changes nothing and so leaves the lock in place, whereas
    // adding a real item then would end the trade.
    m.bob.send(kCity, trade("si", ""));
    m.bob.send(kCity, trade("accept"));
    // The buyer's own accept doesn't complete the swap; it takes the seller's.
    EXPECT_EQ(m.bob.count("cap"), 0);
    m.ann.send(kCity, trade("accept"));
    // The second accept finds no trade left, so there is one "done" for each side and one entry in
    // the log.
    m.ann.send(kCity, trade("accept"));
    m.server.clock().advance(1s);

    EXPECT_EQ(m.eve.received.last("caction"), Message::of("caction", 1, "null"));
    EXPECT_THAT(m.take(m.eve), ElementsAre(trade("list", "1", m.ann.id() + "-cap:2-False")));
    const Message chat = trade("chat", "Bob", "&lt;b&gt;hi");
    EXPECT_THAT(m.take(m.ann),
                ElementsAre(trade("made", "cap:2"), trade("hejoined", "Bob", 2), trade("pAdded", "sword:1"), chat,
                            trade("locked"), trade("doDeal"), trade("done")));
    EXPECT_THAT(m.take(m.bob), ElementsAre(trade("joined", "Ann", "cap:2", 1), chat, trade("doDeal"), trade("done")));
    // Ann keeps 3 - 2 = 1 cap and gains the sword. The extra parentheses stop the macro from
    // splitting the list at its commas.
    EXPECT_THAT((std::vector{m.ann.count("cap"), m.ann.count("sword"), m.bob.count("cap"), m.bob.count("sword")}),
                ElementsAre(1, 1, 2, 0));
    EXPECT_EQ(server::latestTradesOf(m.server.realm().store, m.bob.id(), 5).size(), 1U);
}

TEST(CityTradeRules, EndTheTradeForBothOnWhatCannotStand) {
    const auto lock = [](Market& m) { m.bob.send(kCity, trade("lock")); };
    // Each case disturbs a fresh Market, with the commas running its steps from left to right. Two
    // caps are on offer out of three, so adding 2 asks for 4 and removing 3 asks for more than is
    // there.
    const std::pair<const char*, std::function<void(Market&)>> cases[] = {
        {"the seller pulls after the lock", [&](Market& m) { lock(m), m.ann.send(kCity, trade("ri", "cap:1")); }},
        {"the buyer pulls after the lock", [&](Market& m) { lock(m), m.bob.send(kCity, trade("ri", "sword:1")); }},
        {"the buyer adds after the lock", [&](Market& m) { lock(m), m.bob.send(kCity, trade("si", "cool:1")); }},
        {"a lock crosses a change", [&](Market& m) { m.ann.send(kCity, trade("ri", "cap:1")), lock(m); }},
        {"more than is owned", [](Market& m) { m.ann.send(kCity, trade("si", "cap:2")); }},
        {"more removed than offered", [](Market& m) { m.ann.send(kCity, trade("ri", "cap:3")); }},
        {"a negative count", [](Market& m) { m.bob.send(kCity, trade("si", "cap:-1")); }},
        {"an item that can't be traded", [](Market& m) { m.ann.send(kCity, trade("si", "vip:1")); }},
        {"an item has left the vault",
         [&](Market& m) {
             lock(m);
             m.server.transact([&] {
                 // Moves the sword to Bob's storage behind the trade's back. Offering an item
                 // doesn't take it from its owner, so the swap has to check again that it is
                 // there.
                 m.server.realm().ledger.move(server::Account::of(m.bob.id()), server::Account::storageOf(m.bob.id()),
                                              ItemCode("sword"), 1);
             });
         }},
        {"the disk is full", [&](Market& m) { lock(m), m.server.failWrites(true); }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        Market m;
        act(m);
        // Taken after the disturbance and before the accept, so a move made by the case itself
        // isn't mistaken for a swap.
        const auto before = m.server.holdings();
        m.ann.send(kCity, trade("accept"));
        for (Bot* bot : {&m.ann, &m.bob}) {
            EXPECT_EQ(bot->received.last("trade"), trade("left"));
            EXPECT_TRUE(bot->received.has("alert"));
        }
        EXPECT_EQ(m.eve.received.last("caction"), Message::of("caction", 1, "null"));
        EXPECT_EQ(m.server.holdings(), before);
    }
}

TEST(CityTradeRules, ABuyerWhoGoesTakesTheirItemsAndLockAlong) {
    Market m;
    m.bob.send(kCity, trade("lock"));
    m.forget();
    m.bob.dropConnection();
    m.eve.send(kCity, trade("join", m.ann.id()));
    // Bob's lock went with him, so this accept swaps nothing and Ann hears no more than the change
    // of buyers.
    m.ann.send(kCity, trade("accept"));
    EXPECT_THAT(m.take(m.ann), ElementsAre(trade("plleft"), trade("hejoined", "Eve", 3)));

    // Once Eve has waited this long, her lock and Ann's accept go through. In the next test a new
    // buyer locks without waiting, and no swap follows.
    m.server.clock().advance(kLookBeforeLock);
    m.eve.send(kCity, trade("lock"));
    m.ann.send(kCity, trade("accept"));
    // Eve offered nothing and still gets both caps, since the seller accepted it.
    EXPECT_EQ(m.eve.count("cap"), 2);
    EXPECT_EQ(m.bob.count("sword"), 1);
}

TEST(CityTradeRules, AnAcceptMeantForOneBuyerDoesNotReachTheNext) {
    Market m;
    m.bob.send(kCity, trade("lock"));
    m.bob.send(kCity, trade("leave"));
    // No time passes between these, so Ann's accept arrives just after Eve's lock although Bob's
    // was the one she had seen. All three caps must stay with Ann.
    for (const char* word : {"join", "leave", "join", "lock"}) m.eve.send(kCity, trade(word, m.ann.id()));
    m.ann.send(kCity, trade("accept"));
    EXPECT_EQ(m.ann.count("cap"), 3);
}

TEST(CityTradeRules, ASellerWhoGoesOrStartsAnewClosesTheBuyersWindow) {
    const std::function<void(Bot&)> ways[] = {[](Bot& ann) { ann.send(kCity, trade("leave")); },
                                              [](Bot& ann) { ann.send(kCity, trade("make", "cap:1")); },
                                              [](Bot& ann) { ann.dropConnection(); }};
    for (const auto& go : ways) {
        Market m;
        m.forget();
        go(m.ann);
        // Bob's lock comes too late in all three ways. Where Ann has made a new trade, it must not
        // count for that one either.
        m.bob.send(kCity, trade("lock"));
        EXPECT_THAT(m.take(m.bob), ElementsAre(trade("left")));
        EXPECT_THAT(m.take(m.ann), testing::Not(Contains(trade("locked"))));
    }
}

TEST(CityTradeRules, RefuseAnOfferOrAJoinWithAnAlert) {
    Market m;
    // Eve owns no cap, leaves out the count, picks Bob, who sells nothing, and then picks herself.
    // Each request gets her an alert and nothing else, and Ann hears of none.
    for (const Message& request :
         {trade("make", "cap:1"), trade("make", "cap"), trade("join", m.bob.id()), trade("join", m.eve.id())}) {
        m.forget();
        m.eve.send(kCity, request);
        EXPECT_THAT(m.eve.received.typesIn(kCity), ElementsAre("alert")) << request;
        EXPECT_THAT(m.ann.received.all(), IsEmpty());
    }
}

}  // namespace
}  // namespace quorvale::test
