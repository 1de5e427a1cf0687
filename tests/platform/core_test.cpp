/*
 * Checks the building blocks that the rest of the platform code leans on: timed events, callbacks
 * bound to an owner, worker threads, text and number conversion, JSON and bundled assets. In the
 * timing tests, callbacks append letters or numbers to one string or list, so a single comparison
 * covers both order and count. Time moves only when a test advances the clock or changes the time
 * source it follows.
 */
#include <gmock/gmock.h>

#include <latch>
#include <semaphore>

#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/signal.h"
#include "platform/string_tools.h"
#include "platform/workers.h"
#include "server/own_assets.h"

namespace quorvale::platform {
namespace {

using testing::ElementsAre;

TEST(Clock, RunsEventsByDueTimeThenInTheOrderSet) {
    Clock clock;
    Owner owner;
    std::string order;
    clock.after(owner, 2s, [&] { order += 'c'; });
    clock.every(owner, 1500ms, [&] { order += 'r'; });
    clock.after(owner, 1s, [&] {
        clock.post(owner, [&] { order += 'p'; });
        order += 'a';
    });
    clock.after(owner, 1s, [&] { order += 'b'; });

    clock.advance(3s);

    // At 1s "a" runs, then "b", which was set before the post made inside "a", and then "p". The
    // repeat follows at 1.5s, "c" at 2s and the repeat again at 3s.
    EXPECT_EQ(order, "abprcr");
}

TEST(Clock, CountsFromTheRealPresentAfterASleep) {
    Clock clock;
    Owner owner;
    Duration real_time{};
    clock.follow([&] { return real_time; });
    int repeats = 0;
    bool rang = false;
    clock.every(owner, 1s, [&] { ++repeats; });

    real_time = 60s;
    // The posted callback runs during the catch-up, so its one second has to count from 60s and
    // not from the stale time before the sleep. Otherwise it would ring at once.
    clock.post(owner, [&] { clock.after(owner, 1s, [&] { rang = true; }); });
    clock.catchUp();

    EXPECT_FALSE(rang);
    // The sixty periods that were slept through collapse into one call instead of coming in a
    // burst.
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(clock.nextDue(), 61s);
}

TEST(Owner, TakesItsPendingCallbacksWithIt) {
    Clock clock;
    Signal<int> signal;
    std::vector<int> heard;
    auto mortal = std::make_unique<Owner>();
    Owner cancelled;
    clock.after(*mortal, 1s, [&] { heard.push_back(-1); });
    clock.every(cancelled, 1s, [&] { heard.push_back(-2); });
    cancelled.cancelAll();
    // This handler destroys the owner of the next one in the middle of the emit, so the signal
    // must notice the loss before it goes on. The owner whose timers were cancelled earlier can
    // still take new callbacks.
    signal.connect(cancelled, [&] { mortal.reset(); });
    signal.connect(*mortal, [&] { heard.push_back(-3); });
    signal.connect(cancelled, [&](int number) { heard.push_back(number); });

    signal.emit(7);
    clock.advance(5s);

    EXPECT_THAT(heard, ElementsAre(7));
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

TEST(Workers, HoldNoEventOfTheClockAndAnswerOnlyALivingOwnerAndAFewWaitingJobs) {
    constexpr int kThreads = Workers::kThreads;
    constexpr int kMostWaiting = Workers::kMostWaiting;
    Clock clock;
    Workers workers(clock);
    workers.setLockstep(false);
    std::latch held(kThreads);
    std::counting_semaphore<> go(0);
    Owner owner;
    std::vector<int> results;
    const auto note = [&](int result) { results.push_back(result); };
    for (int i = 0; i < kThreads; ++i) {
        workers.run<int>(
            owner,
            [&, i] {
                held.count_down();
                go.acquire();
                return i;
            },
            note);
    }
    // From here on each worker thread is stuck inside a job, so whatever is submitted next can
    // only wait.
    held.wait();
    int ticks = 0;
    clock.every(owner, 10ms, [&] { ++ticks; });
    clock.advance(1s);
    // One second holds a hundred periods of 10ms: the clock ran on although no job had finished.
    EXPECT_EQ(ticks, 100);
    EXPECT_THAT(results, testing::IsEmpty());

    // One more waits than the bound, so the oldest of those is dropped; one whose owner has gone is not answered.
    std::vector<int> expected{0, 1};
    for (int i = 0; i < kMostWaiting; ++i) {
        workers.run<int>(
            owner, [i] { return 100 + i; }, note);
        // Job 0, which would answer 100, is the oldest one waiting and is pushed out when the job
        // of the doomed owner joins the queue, so it is not expected.
        if (i > 0) expected.push_back(100 + i);
    }
    auto gone = std::make_unique<Owner>();
    workers.run<int>(
        *gone, [] { return -1; }, note);
    go.release(kThreads);
    workers.awaitIdle();
    // The jobs are done, but their answers are handed over by the clock. That leaves a gap in
    // which the owner can still go.
    EXPECT_THAT(results, testing::IsEmpty());
    gone.reset();
    clock.advance(Workers::kLookPeriod);
    EXPECT_THAT(results, testing::UnorderedElementsAreArray(expected));
}

TEST(StringTools, NumbersAreReadWholeAndNeverWrap) {
    // Twenty nines exceed a 64-bit integer, so the text is refused rather than wrapped.
    for (const char* text : {"", " 1", "1x", "1.5", "99999999999999999999"}) EXPECT_FALSE(parseInteger(text)) << text;
    for (const char* text : {"", "nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(parseNumber(text)) << text;
    // An amount too large to hold becomes the given maximum, unlike in parseInteger, while a
    // negative one is still refused.
    EXPECT_EQ(parseAmount("99999999999999999999", 500), 500);
    EXPECT_FALSE(parseAmount("-1"));
    EXPECT_EQ(concat(100000.0, ' ', 0.1, ' ', -0.0, ' ', 12), "100000 0.1 0 12");
}

TEST(StringTools, EncodingsRoundTrip) {
    const std::string text = "a&b=ü 💜/";
    EXPECT_EQ(percentEncode("a&ü"), "a%26%C3%BC");
    EXPECT_EQ(percentDecode(percentEncode(text)), text);
    EXPECT_EQ(base64Encode("NaNa"), "TmFOYQ==");
    EXPECT_EQ(base64Decode(base64Encode(text)), text);
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    // The limit counts characters and not bytes: the heart is the seventh, so only the final slash
    // is cut.
    EXPECT_EQ(firstCharacters(text, 7), "a&b=ü 💜");
    // The first two bytes are an overlong form of "/", and each becomes a replacement character of
    // its own. The last byte starts a sequence that never ends.
    EXPECT_EQ(decodeUtf8("\xC0\xAFx\xE2"), U"\uFFFD\uFFFDx\uFFFD");
}

TEST(Json, RefusesWhatWouldExhaustTheStack) {
    // The brackets balance, so only their depth can be the reason for the refusal.
    EXPECT_FALSE(parseJson(std::string(100000, '[') + std::string(100000, ']')));
    // These brackets stand inside a string, after an escaped quote, and must not count as depth.
    EXPECT_TRUE(parseJson(concat("[\"\\\"", std::string(100, '['), "\"]")));
}

TEST(Assets, EveryDataFileIsJson) {
    ASSERT_TRUE(asset("catalogue.json"));
    for (const std::string_view path : assetsStartingWith("")) {
        if (path.ends_with(".json")) EXPECT_TRUE(parseJson(*asset(path))) << path;
    }
    EXPECT_TRUE(parseJson(server::ownAsset("world.json").value()));
}

// The world's rules and the server's pages stay out of the game.
TEST(Assets, TheServersOwnAreItsAlone) {
    EXPECT_FALSE(asset("world.json"));
    EXPECT_TRUE(assetsStartingWith("web/").empty());
    EXPECT_TRUE(server::ownAsset("web/portrait_0.png"));
}

}  // namespace
}  // namespace quorvale::platform
