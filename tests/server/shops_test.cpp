/*
 * Plays the shops from the game's side: a Bot sends messages to a TestServer, and the tests
 * compare the replies, what the players hold and the tables that the server hands out. Where
 * messages alone don't bring about the wanted state, a test works on the server's realm itself to
 * move items, change a record or make an offer. Tests that depend on time advance the server's
 * clock by hand. The prize tests skip the bot and draw straight from the pools, many times over,
 * as one draw proves little.
 */
#include "common/messages/shops.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "common/box_kinds.h"
#include "common/catalogue.h"
#include "common/records.h"
#include "common/shop_records.h"
#include "platform/json.h"
#include "server/lobby/scratch_cards.h"
#include "server/prizes.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::HasSubstr;
using testing::SizeIs;

constexpr RoomType kLobby = RoomType::kLobby;

TEST(ShopRules, ARefusalSaysWhyAndNothingChangesHands) {
    TestServer server;
    server.addPlayer({.name = "Taken"});
    // The holdings lie just beside the limits that the cases try. 199 claws cover a move of 100,
    // but are one short of the 200 that the larger move and the conversion c_1 need.
    Bot ann(server, {.items = {{"cap", 1}, {"claws", 199}, {"legacymix", 1}, {"cool", 9750}, {"vip", 100}},
                     .coins = 29,
                     .green_cash = 39,
                     .premium_cash = 50});
    // With 100 of them in storage, taking out "nerd;100" can't fail for want of items, so the
    // refusal has to be the one that speaks of 10,000.
    server.transact([&] {
        server.realm().ledger.move(server::Account::mint("test"), server::Account::storageOf(ann.id()),
                                   ItemCode("nerd"), 100);
    });
    ann.enterLobby();

    struct Case {
        Message request;
        std::string_view reply;
        std::string_view why;
    };
    // Four colours fit a name of four characters. "Abcd" and "<b>c" thus have the right number,
    // and the second is refused for its characters alone, while "Abcde" is one colour short.
    const std::string four = ":#FF0000;#FF0000;#FF0000;#FF0000";
    // 18446744073709551716 is 2^64 + 100. Cut down to 64 bits it would be 100, a count that Ann
    // can move, so the case shows that the number isn't wrapped. An empty reason stands for a
    // reply whose wording isn't checked.
    const Case cases[] = {
        {Message::of("Buy", ann.id(), "groovy"), "Alert", "Not enough coins"},
        {Message::of("Buy", ann.id(), "cap"), "Alert", "already own"},
        {Message::of("Buy", ann.id(), "ssb"), "Alert", "not for sale"},
        {Message::of("Buy", ann.id(), "bird"), "Alert", "Not enough coins"},
        {Message::of("TryToBuy", "Badge", "nerd"), "Alert", "not for sale"},
        {Message::of("ex", "randomchest"), "exc", "Not enough"},
        {Message::of("ex", "ssb"), "exc", "not for sale"},
        {Message::of("TI", "yes", "claws;99"), "ti", "at least 100"},
        {Message::of("TI", "yes", "claws;200"), "ti", "Not enough"},
        {Message::of("TI", "yes", "claws;18446744073709551716"), "ti", "Not enough"},
        {Message::of("TI", "yes", "claws;-100"), "ti", "can't be moved"},
        {Message::of("TI", "yes", "vip;100"), "ti", "can't be moved"},
        {Message::of("TI", "no", "claws;100"), "ti", ""},
        {Message::of("remTI", "yes", "claws;100"), "ti", "Not enough"},
        {Message::of("remTI", "yes", "nerd;100"), "ti", "10,000"},
        {Message::of("cTI", "yes", "c_1"), "ti", "200 claws"},
        {Message::of("cTI", "yes", "c_0"), "ti", "no such conversion"},
        {Message::of("Pickr", "no", "Abcd" + four), "Pickr", ""},
        {Message::of("Pickr", "yes", "<b>c" + four), "Pickr", "letters"},
        {Message::of("Pickr", "yes", "Abcde" + four), "Pickr", "a colour for each"},
        {Message::of("Pickr", "yes", "Abcde" + four + ";'FF0000"), "Pickr", "a colour for each"},
        {Message::of("Pickr", "yes", "taken" + four + ";#FF0000"), "Pickr", "taken"},
        {Message::of("unpack"), "Alert", "don't own"},
        {Message::of("mix"), "Alert", "don't own"},
        {Message::of("giftBox", "everything"), "Alert", "no such gift"},
        {Message::of("claimR", "getA"), "Alert", "no scratch card"},
    };
    // Taken once, after the setup, so every case is held against the same state and a change can't
    // slip into the next case's starting point.
    const auto before = server.holdings();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.request);
        // Several cases share a reply type, and without this an earlier case's answer could pass
        // for the present one's.
        ann.received.clear();
        ann.send(test.request.type == msg::kBuy ? RoomType::kMiniGame : kLobby, test.request);
        // This has to be an ASSERT: the next line reads the last such reply without another check.
        ASSERT_TRUE(ann.received.has(test.reply));
        EXPECT_THAT(std::get<std::string>(ann.received.last(test.reply)->args.at(0)), HasSubstr(test.why));
        EXPECT_EQ(server.holdings(), before);
    }
}

TEST(ShopRules, AllThatTheTradeCashShopListsCanBeBoughtAndEveryBoxOpened) {
    TestServer server;
    Bot ann(server, {.green_cash = 1'000'000});
    ann.enterLobby();
    for (const auto& entry : PaidCatalogRecord::parse(*ann.load("QuorvaleDB", "Paid")).entries) {
        ann.send(kLobby, msg::kExchange, entry.code);
        EXPECT_GT(ann.count(entry.code), 0) << entry.code;
    }
    // This loop buys nothing. It opens the boxes that Ann holds by now, and since the count must
    // be zero after one opening, she has to come in with no more than one of each kind.
    for (const BoxKind& kind : kBoxKinds) {
        SCOPED_TRACE(kind.word);
        ann.received.clear();
        ann.send(kLobby, msg::kAskForBox, kind.word);
        EXPECT_EQ(ann.received.last("unpack"), Message::of("unpack", kind.word));
        ann.send(kLobby, kind.open_request);
        // The outcome is looked for only after the clock has moved on a second, so it may come
        // from a timer and not from the request itself.
        server.clock().advance(1s);
        EXPECT_EQ(ann.received.last("unpack_done"), Message::of("unpack_done", kind.word));
        EXPECT_TRUE(ann.received.has(msg::kItemGiven));
        EXPECT_EQ(ann.count(ItemCode(kind.item)), 0);
    }
    // Asked at the very end, so it doesn't matter which purchase or which box the helmet came
    // from.
    EXPECT_GT(ann.count("helmetoflegacy"), 0);
}

// The uniques' owners and the trade-cash shop's stock are worked out once, and again after each change, also one that
// is read before it is undone.
TEST(ShopRules, TheUniquesOwnersAndTheShopsStockFollowEveryChange) {
    TestServer server;
    Bot ann(server, {.name = "Ann", .green_cash = 6000});
    Bot bea(server, {.name = "Bea", .items = {{"light_emerald_kirito_blade", 1}}, .green_cash = 5000});
    ann.enterLobby();
    bea.enterLobby();
    // Reads through the bot, as the game does, and so sees what the server publishes and not what
    // the ledger holds. A missing field reads as an empty text.
    const auto owners = [&ann](std::string_view item) {
        return platform::textField(*ann.load("NaN", kUniqueOwnersKey), ownersField(item)).value_or("");
    };
    // The item must be in the shop's list, because the entry found is read without a check.
    const auto left = [&ann](std::string_view item) {
        const auto entries = PaidCatalogRecord::parse(*ann.load("QuorvaleDB", PaidCatalogRecord::kKey)).entries;
        return std::ranges::find(entries, item, &PaidCatalogRecord::Entry::code)->availability;
    };
    const server::Account mint = server::Account::mint("test");
    EXPECT_EQ(owners("light_emerald_kirito_blade"), "Bea");
    EXPECT_EQ(owners("devilfruit"), kNobodyName);
    EXPECT_EQ(left("devilfruit"), 1);

    const auto undone = server.realm().transact([&] {
        server.realm().ledger.move(mint, server::Account::of(ann.id()), ItemCode("devilfruit"), 1);
        // This read is the point of the transaction: it has the owners worked out while the move
        // still stands. Had nothing been read, there would be no outdated answer for the rollback
        // to clear.
        EXPECT_EQ(platform::textField(*server.realm().tables.load(ann.id(), "NaN", "Uniques"), "devilfruit"), "Ann");
        // A thrown Refusal undoes the move and makes transact return a failure, which is asserted
        // below.
        throw server::Refusal{"undone"};
    });
    ASSERT_FALSE(undone);
    EXPECT_EQ(owners("devilfruit"), kNobodyName);
    bea.send(kLobby, msg::kExchange, ItemCode("devilfruit"));  // Short of green cash: the sale is undone.
    EXPECT_EQ(left("devilfruit"), 1);

    // Ann's 6000 buy what Bea's 5000 could not, and the single piece in stock goes from 1 to 0.
    ann.send(kLobby, msg::kExchange, ItemCode("devilfruit"));
    EXPECT_EQ(owners("devilfruit"), "Ann");
    EXPECT_EQ(left("devilfruit"), 0);
    // The blade goes to Ann's storage and not to her vault, yet she must count as its owner.
    server.transact([&] {
        server.realm().ledger.move(server::Account::of(bea.id()), server::Account::storageOf(ann.id()),
                                   ItemCode("light_emerald_kirito_blade"), 1);
    });
    EXPECT_EQ(owners("light_emerald_kirito_blade"), "Ann");
    // No item moves here. The published text holds the owner's name, markup included, so a new
    // name has to refresh it as well.
    server.update(ann.id(), [](PlayerRecord& record) { record.name = "<font color='#FF0000'>Ann</font>"; });
    EXPECT_EQ(owners("devilfruit"), "<font color='#FF0000'>Ann</font>");
}

TEST(ShopRules, EveryPrizeIsRealAndNoneIsALimitedEdition) {
    TestServer server;
    const server::PrizePools pools(server.realm().world());
    const platform::Json& gifts = server.realm().data("gifts");
    for (const platform::Json* prizes : {&server.realm().data("boxes"), &gifts["daily"], &gifts["scratch_card"]}) {
        for (const platform::Json& prize : *prizes) {
            // A prize may leave its outcome to chance, so each is drawn 200 times. The ASSERTs
            // stop at the first bad draw and don't report the same prize again and again.
            for (int draw = 0; draw < 200; ++draw) {
                const server::Bundle drawn = server::drawPrize(prize, pools, server.realm().random);
                // Items or money alone will do; only a bundle with neither fails.
                ASSERT_FALSE(drawn.items.empty() && drawn.money.empty()) << prize;
                for (const auto& [code, count] : drawn.items) {
                    ASSERT_TRUE(findItem(code) && !isIn(ItemList::kOwnerListed, code)) << code;
                }
            }
        }
    }
}

// Tier claws and the Party Hat are worth a small part of what their categories' other items are; the rest are sold in
// a limited number, by the limited offer, the trade-cash shop and the house's auctions.
TEST(ShopRules, ADrawOfACategoryGivesWhatItPromises) {
    TestServer server;
    const server::PrizePools pools(server.realm().world());
    const std::set<ItemCode> never = {"tier1claws", "tier2claws", "partyhat", "bird", "helmetofsun", "puppy", "owl"};
    for (const ItemCategory category : kItemCategories) {
        const std::string word(categoryWord(category));
        std::vector<std::int64_t> values;
        for (const ItemCode& code : itemsIn(category)) values.push_back(findItem(code)->value);
        std::ranges::sort(values);
        // For an even number of values this is the upper of the middle two: of four sorted values
        // it takes the third, at index 2. An empty category gets 0, which any value that isn't
        // negative reaches.
        const std::int64_t median = values.empty() ? 0 : values[values.size() / 2];
        std::set<ItemCode> drawn;
        for (int draw = 0; draw < 3000; ++draw) {
            for (const auto& [code, count] : server::drawPrize({{"any", word}}, pools, server.realm().random).items) {
                drawn.insert(code);
            }
        }
        // Comparing the two truths checks both directions: the trade-cash category must yield
        // nothing, and every other category something.
        EXPECT_EQ(drawn.empty(), category == ItemCategory::kTradeCash) << word;
        for (const ItemCode& code : drawn) {
            EXPECT_FALSE(never.contains(code)) << code;
            // An item must be worth at least a twentieth of the median. With a median of 1000, a
            // value of 50 passes (50 * 20 = 1000) and 49 fails (980).
            EXPECT_GE(findItem(code)->value * 20, median) << code;
        }
    }
}

TEST(ShopRules, GiftsAndScratchCardsPayOnceForEachOffer) {
    TestServer server;
    Bot ann(server);
    // Tells whether a choice paid by comparing all holdings before and after it, so the wording of
    // the reply plays no part.
    const auto pays = [&](std::string_view type, std::string_view choice) {
        const auto before = server.holdings();
        ann.send(kLobby, type, choice);
        return server.holdings() != before;
    };
    ann.enterLobby();
    server.realm().rule<server::ScratchCards>().offer(ann.id());

    ann.dropConnection();
    // Drops what the first visit brought, so that the card counted below is the one offered again
    // on the return.
    ann.received.clear();
    ann.enterLobby();
    EXPECT_THAT(ann.received.ofType(msg::kScratchCardOffered), SizeIs(1));
    EXPECT_TRUE(pays(msg::kChooseGift, "items"));

    server.restart();
    ann.dropConnection();
    ann.enterLobby();
    // The test clears nothing between this visit and the one before the restart, so the single
    // offer is meant to cover both: a gift already taken isn't offered anew.
    EXPECT_THAT(ann.received.ofType(msg::kGiftOffered), SizeIs(1));
    EXPECT_FALSE(pays(msg::kChooseGift, "greencash"));
    // A choice that doesn't pay leaves the card open, for "getB" still pays right after it. Once
    // that has paid, the card is spent.
    EXPECT_FALSE(pays(msg::kClaimScratchPrize, "getD"));
    EXPECT_TRUE(pays(msg::kClaimScratchPrize, "getB"));
    EXPECT_FALSE(pays(msg::kClaimScratchPrize, "getA"));

    ann.dropConnection();
    // The same choice was refused before, so it is the ten hours that make the difference and not
    // the word "greencash".
    server.clock().advance(10h);
    ann.enterLobby();
    EXPECT_TRUE(pays(msg::kChooseGift, "greencash"));
}

TEST(ShopRules, GuessingGiftCodesIsSlow) {
    TestServer server;
    Bot ann(server);
    // Ten wrong guesses go through the checking task, and then the right code is refused by the
    // redeeming task. The two must share one allowance, or a guesser could switch between them.
    for (int guess = 0; guess < 10; ++guess) ann.runTask(task::kCheckGiftCode, {{"code", std::to_string(guess)}});
    const platform::Fields right{{"code", std::string("newme")}};
    ann.runTask(task::kRedeemGiftCode, right);
    EXPECT_TRUE(ann.received.has(msg::kGiftCodeRefused));
    EXPECT_EQ(ann.count("rename"), 0);

    server.clock().advance(1min);
    ann.runTask(task::kRedeemGiftCode, right);
    // The second try with the right code must not pay again, so the count stays at one.
    ann.runTask(task::kRedeemGiftCode, right);
    EXPECT_EQ(ann.count("rename"), 1);
}

TEST(ShopRules, AWhitelistedPlayerGetsOneColouredNameForNothing) {
    TestServer server;
    Bot ann(server);
    server.update(ann.id(), [](PlayerRecord& record) { record.whitelisted = true; });
    ann.enterLobby();
    // Both names have four letters and four colours, so their form can't explain the difference:
    // the first is taken for nothing, and the second leaves the record as it was.
    for (const std::string name : {"Abcd", "Efgh"}) {
        ann.send(kLobby, msg::kColouredName, "yes", name + ":#FF0000;#00FF00;#0000FF;#FFFFFF");
    }
    EXPECT_EQ(ann.record().first_name, "Abcd");
}

}  // namespace
}  // namespace quorvale::test
