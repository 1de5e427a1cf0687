/*
 * Runs code events in a lobby: a maker stocks an event with items and an answer, and players win a
 * place by sending the hash of the right code. A claim counts only after a counted try, the ".-."
 * message, so most tests send the two together through tryAndClaim. A new World already has an
 * event running, with "apple" as its answer. Results are read from holdings, from the eventAnswer
 * messages and from the stored record, some of them after a restart.
 */
#include "server/lobby/code_events.h"

#include <gmock/gmock.h>

#include "common/event_code_hash.h"
#include "platform/json.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Json;

constexpr RoomType kLobby = RoomType::kLobby;

// Sends only the hash of the answer, never the word. Several items are joined by "&", and the
// amount travels as text.
void make(Bot& maker, const char* items, const char* amount, const char* answer = "pear") {
    maker.send(kLobby, "makeEvent", "Anyone", eventCodeHash(answer), false, "", items, amount);
}

// Sends a claim without a counted try, for the tests that need the two apart.
void claim(Bot& player, const char* code) {
    player.send(kLobby, "inputWinner", "eventWinner", "link", eventCodeHash(code));
}

// The try has to come first, as the server refuses a claim that has none left to use.
void tryAndClaim(Bot& player, const char* code) {
    player.send(kLobby, "inputWinner", ".-.");
    claim(player, code);
}

// Reads the record from the server's own rule, so it includes what players are not shown.
EventRecord eventOf(World& world) {
    return world.realm().rule<server::CodeEvents>().record();
}

// The answer to a counted try, or nothing.
std::optional<platform::Message> answerTo(Bot& player, const char* code) {
    // Without this, an answer to an earlier try could be returned as the answer to this one.
    player.received.clear();
    tryAndClaim(player, code);
    return player.received.last("eventAnswer");
}

platform::Message refused(const char* reason) {
    return platform::Message::of("eventAnswer", "refused", reason);
}

TEST(CodeEvents, AClaimNeedsTheCodeACountedTryAndPaysOnce) {
    World world;
    Bot& ann = world.botInLobby();
    Bot& bea = world.botInLobby();
    const auto before = world.server.holdings();
    // The right code, but with no try before it, so it pays nothing.
    claim(ann, "apple");
    for (int tries = 0; tries < 5; ++tries) tryAndClaim(ann, "plum");
    // Five wrong codes have used up the tries, so a sixth is not counted and even the right code
    // wins nothing.
    tryAndClaim(ann, "apple");
    EXPECT_EQ(world.server.holdings(), before);
    EXPECT_EQ(ann.record().used_tries, 5);

    tryAndClaim(bea, "apple");
    // Ann is no administrator, so Bea keeps her place.
    ann.send(kLobby, "deleteEvent", "deleteWinner", "1st");
    EXPECT_EQ(eventOf(world).winners[0].id, bea.id());
    world.restart();
    world.botInLobby({.role = Role::kAdmin}).send(kLobby, "deleteEvent", "deleteWinner", "1st");
    bea.enterLobby();
    // An administrator has cleared Bea's place and the server has restarted, yet she is still
    // known to have been paid: her items stay at one each and the place stays empty.
    tryAndClaim(bea, "apple");
    EXPECT_EQ(bea.count("wizard"), 1);
    EXPECT_EQ(bea.count("sword"), 1);
    EXPECT_FALSE(eventOf(world).winners[0].id);
}

TEST(CodeEvents, RefusedEventsChangeNothing) {
    const struct {
        Role role;
        const char* items;
        const char* amount;
        // Applies to the rows that give no answer of their own.
        const char* answer = "pear";
    } cases[] = {
        {Role::kTrusted, "cap", "1"},     {Role::kEventer, "cap", "2"},
        {Role::kEventer, "cap&cap", "1"}, {Role::kEventer, "vippass", "1"},
        {Role::kAdmin, "nothing", "1"},   {Role::kAdmin, "cap&cap&cap", "1"},
        {Role::kAdmin, "cap", "-1"},      {Role::kAdmin, "cap", "9223372036854775807"},
        {Role::kEventer, "cap", "1", ""},  // Its hash, 0, is what a forger would claim with.
    };
    World world;
    for (const auto& each : cases) {
        // The maker owns 5 caps and 3 passes, so rows such as two caps from an eventer aren't
        // refused for want of stock. The huge amount is the largest signed 64-bit number, so
        // stocking even two places with it would overflow.
        Bot& maker = world.botInLobby({.role = each.role, .items = {{"cap", 5}, {"vippass", 3}}});
        const auto before = world.server.holdings();
        make(maker, each.items, each.amount, each.answer);
        EXPECT_EQ(world.server.holdings(), before) << each.items << ' ' << each.amount << ' ' << each.answer;
        EXPECT_EQ(eventOf(world).last_code, eventCodeHash("apple"));
        // Only a maker whose role counts as staff is told of the refusal; anyone else gets no
        // Alert.
        EXPECT_EQ(maker.received.has("Alert"), isStaff(each.role));
    }
}

TEST(CodeEvents, TheNextEventReturnsWhatWasNotWonAndKeepsTheShopsStock) {
    World world;
    Bot& maker = world.botInLobby({.role = Role::kEventer, .items = {{"cap", 3}}});
    Bot& ann = world.botInLobby();
    EventRecord stocked = eventOf(world);
    stocked.limited_offer_left = 12;
    // Writes the stock into the stored record directly, to see whether it outlives the next two
    // events.
    world.server.transact([&] { world.realm().store.put("NaNQuorvaleNaNs", "Winner", stocked.toJson()); });
    make(maker, "cap", "1");
    tryAndClaim(ann, "pear");
    // One cap for each of the three places was taken from the maker when the event began.
    EXPECT_EQ(maker.count("cap"), 0);

    make(world.botInLobby({.role = Role::kAdmin}), "dragon", "1");
    // Ann won one of the three caps, so 3 - 1 = 2 come back.
    EXPECT_EQ(maker.count("cap"), 2);
    EXPECT_EQ(ann.record().used_tries, 0);
    EXPECT_EQ(eventOf(world).limited_offer_left, 12);
    // Ann can win again with the same word because this is another event, and her tries began
    // again at 0.
    tryAndClaim(ann, "pear");
    EXPECT_EQ(ann.count("dragon"), 1);
}

// The house stocks an administrator's event and takes back what is left of it, whatever the maker's role is by then.
TEST(CodeEvents, WhatIsLeftGoesBackToWhoeverStockedIt) {
    for (const auto& [at_start, at_return] :
         {std::pair(Role::kAdmin, Role::kEventer), {Role::kEventer, Role::kAdmin}}) {
        World world;
        Bot& maker = world.botInLobby({.role = at_start, .items = {{"cap", 3}}});
        make(maker, "cap", "1");
        // An administrator's own caps are not touched, while an eventer's three all go into the
        // event.
        EXPECT_EQ(maker.count("cap"), at_start == Role::kAdmin ? 3 : 0);
        // The role changes while the event runs, so returning the items by the maker's present
        // role would give the wrong count.
        world.server.transact([&, to = at_return] {
            world.realm().players.update(maker.id(), [to](PlayerRecord& record) { record.role = to; });
        });
        make(world.botInLobby({.role = Role::kAdmin}), "dragon", "1");
        // An eventer gets the three caps back even as an administrator. A former administrator,
        // who gave none, must not end up with 6.
        EXPECT_EQ(maker.count("cap"), 3) << static_cast<int>(at_start);
    }
}

TEST(CodeEvents, TriesCountedForOneEventAreNoClaimsOnTheNext) {
    World world;
    Bot& maker = world.botInLobby({.role = Role::kEventer, .items = {{"cap", 3}}});
    Bot& ann = world.botInLobby();
    Bot& forger = world.botInLobby();
    for (int tries = 0; tries < 5; ++tries) {
        tryAndClaim(ann, "plum");
        // Makes five tries and holds the claims back. If they carried over to the next event, they
        // would allow ten claims there.
        forger.send(kLobby, "inputWinner", ".-.");
    }
    make(maker, "cap", "1");

    // Each has five tries again, and the forger no more than five claims.
    for (int tries = 0; tries < 5; ++tries) forger.send(kLobby, "inputWinner", ".-.");
    for (int tries = 0; tries < 5; ++tries) claim(forger, "plum");
    forger.received.clear();
    // The five wrong claims have used up this event's tries, so the right code comes one claim too
    // late.
    claim(forger, "pear");
    EXPECT_EQ(forger.received.last("eventAnswer"), refused("Max Times Reached, Try Again Later"));
    EXPECT_EQ(answerTo(ann, "pear"), platform::Message::of("eventAnswer", "won", ""));
    EXPECT_EQ(std::pair(ann.count("cap"), forger.count("cap")), std::pair(1L, 0L));
}

TEST(CodeEvents, EachTryIsJudgedByThePlaces) {
    World world;  // Its first event's answer is "apple".
    Bot& ann = world.botInLobby();
    Bot& bea = world.botInLobby();
    Bot& cid = world.botInLobby();
    Bot& dan = world.botInLobby();
    const platform::Message won = platform::Message::of("eventAnswer", "won", "");
    // A reference, so each row acts on the bot itself and several rows can share one player.
    const struct {
        Bot& player;
        const char* code;
        platform::Message answer;
    } tries[] = {
        {ann, "plum", refused("Wrong Code.")},
        {ann, "APPLE", won},
        {ann, "apple", refused("Wrong Code.")},  // A winner already.
        {bea, "apple", won},
        {cid, "apple", won},
        {dan, "plum", refused("Code Already Taken By 3 People.")},
        {dan, "apple", refused("Code Already Taken By 3 People.")},
    };
    // The rows build on each other: the code is accepted in capitals too, and by the sixth row all
    // three places are taken, after which a wrong code and the right one get the same answer.
    for (const auto& each : tries) {
        EXPECT_EQ(answerTo(each.player, each.code), each.answer) << each.player.id() << ' ' << each.code;
    }
    EXPECT_EQ(ann.count("wizard"), 1);

    world.botInLobby({.role = Role::kAdmin}).send(kLobby, "deleteEvent", "deleteWinner", "1st");
    EXPECT_EQ(answerTo(ann, "plum"), refused("Wrong Code."));
    // Ann has lost her place but not the record of her win, and she learns so only with the right
    // code. This is her fifth try; another would be refused for the limit instead.
    EXPECT_EQ(answerTo(ann, "apple"), refused("You have already won this event."));
    EXPECT_EQ(answerTo(bea, "apple"), refused("Wrong Code."));  // Who holds a place.
    // Dan gets the first place, the one that was cleared, although the second and third are held.
    EXPECT_EQ(answerTo(dan, "apple"), won);
    EXPECT_EQ(eventOf(world).winners[0].id, dan.id());

    // A claim that no counted try came before.
    bea.received.clear();
    claim(bea, "apple");
    EXPECT_EQ(bea.received.last("eventAnswer"), refused("Max Times Reached, Try Again Later"));
}

TEST(CodeEvents, NoGameReadsTheAnswerOfAnEventThatRunsOn) {
    World world;
    Bot& maker = world.botInLobby({.role = Role::kEventer, .items = {{"cap", 3}}});
    Bot& ann = world.botInLobby();
    make(maker, "cap", "1");
    tryAndClaim(ann, "pear");
    // The world holds the event as it always has, hashes and all, and keeps it when the server is replaced.
    const double pear = eventCodeHash("pear");
    const Json stored = world.realm().store.get("NaNQuorvaleNaNs", "Winner").value();
    // The winner's entered code has the same hash as the answer, so showing either one would give
    // the answer away.
    ASSERT_EQ(stored.at("LastCode"), pear);
    ASSERT_EQ(stored.at("LastCodeEntred"), pear);
    world.restart();

    Bot& forger = world.botInLobby();
    for (Bot* reader : {&maker, &ann, &forger}) {
        // The restart ended the earlier sessions, so the maker and the winner have to enter again
        // before they can load.
        reader->enterLobby();
        const auto loaded = reader->load("NaNQuorvaleNaNs", "Winner");
        ASSERT_TRUE(loaded);
        const Json& shown = *loaded;
        // Holds for the maker and the winner as well as for a stranger, while the names and the
        // item below stay readable.
        for (const char* hash : {"LastCode", "LastCodeEntred", "LastCodeEntred2", "LastCodeEntred3"}) {
            EXPECT_FALSE(shown.contains(hash)) << hash;
        }
        EXPECT_EQ(shown.at("Fbuid"), ann.id());
        EXPECT_EQ(shown.at("MakerLink"), maker.id());
        EXPECT_EQ(shown.at("MakerItem"), "cap");
    }

    // What a forger can send without the answer wins nothing; the answer still does.
    for (const double guess : {0.0, eventCodeHash("myid")}) {
        forger.send(kLobby, "inputWinner", ".-.");
        forger.received.clear();
        forger.send(kLobby, "inputWinner", "eventWinner", "link", guess);
        EXPECT_EQ(forger.received.last("eventAnswer"), refused("Wrong Code."));
    }
    EXPECT_EQ(answerTo(forger, "Pear"), platform::Message::of("eventAnswer", "won", ""));
    EXPECT_EQ(forger.count("cap"), 1);
}

}  // namespace
}  // namespace quorvale::test
