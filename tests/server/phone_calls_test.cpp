/*
 * Drives phone calls between bots in a city room, from ringing through the voice channel to the
 * hang-up. A call goes from trycall to acceptcall, then a voicejoin from each end, and only then
 * does voicepost reach the other side. Time passes only when a test advances the server's clock,
 * which is how the ringing and talking limits are reached.
 */
#include <gmock/gmock.h>

#include "support/bot.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr RoomType kCity = RoomType::kCity;
// Refuses a trycall, and also follows stopcall when a call ends.
const Message kNoCall = Message::of("ringto", "error");

// Ann has called Bob, who is yet to answer.
struct Exchange {
    // Everyone joins before anything is cleared, so messages caused by the later joins are dropped
    // too and the call is the first thing heard.
    Exchange() {
        for (Bot* bot : {&ann, &bob, &eve}) EXPECT_TRUE(bot->join(kCity));
        for (Bot* bot : {&ann, &bob, &eve}) bot->received.clear();
        ann.send(kCity, "trycall", bob.id());
    }
    // The first call on a fresh server is named call1, so this fits only the first call of an
    // Exchange.
    void joinVoice(Bot& bot) { bot.send(kCity, "voicejoin", server.realm().settings.voice_developer_key, "call1"); }
    // The accept must come first, since a voicejoin while the phone still rings is ignored.
    void talk() {
        bob.send(kCity, "acceptcall", ann.id());
        joinVoice(ann);
        joinVoice(bob);
    }

    // Declared before the bots, which are constructed on it and destroyed before it.
    TestServer server;
    Bot ann{server}, bob{server}, eve{server};
};

TEST(PhoneRules, RelayABoundedVoiceBetweenTheTwoEndsOnly) {
    Exchange x;
    // Only Bob may accept. Eve gets an error, while Ann's accept, Bob's call back and Ann's early
    // voicejoin go unanswered.
    x.eve.send(kCity, "acceptcall", x.ann.id());
    x.ann.send(kCity, "acceptcall", x.bob.id());
    x.bob.send(kCity, "trycall", x.ann.id());
    x.joinVoice(x.ann);
    x.bob.send(kCity, "acceptcall", x.ann.id());
    x.bob.send(kCity, "voicejoin", "another key", "call1");
    x.joinVoice(x.ann);
    // Bob's wrong key did not let him in, so nobody is there to hear this.
    x.ann.send(kCity, "voicepost", "md", "early");
    x.joinVoice(x.bob);
    x.joinVoice(x.eve);
    x.eve.send(kCity, "voicepost", "md", "foreign");
    // Too long to be relayed; only the short post after it reaches Bob.
    x.ann.send(kCity, "voicepost", "md", std::string(2000, 'A'));
    x.ann.send(kCity, "voicepost", "md", "AAAA");

    // The numbers in voicejoined follow the order of joining, Ann 1 and Bob 2, and a voicepost
    // carries its sender's number.
    const Message start = Message::of("startcall", "call1");
    EXPECT_THAT(x.ann.received.in(kCity),
                ElementsAre(Message::of("ringto", x.bob.id()), start, Message::of("voicejoined", 1)));
    EXPECT_THAT(x.bob.received.in(kCity),
                ElementsAre(Message::of("ringfrom", x.ann.id()), start, Message::of("voicejoined", 2),
                            Message::of("voicepost", 1, "md", "AAAA")));
    EXPECT_THAT(x.eve.received.in(kCity), ElementsAre(Message::of("startcall", "error")));

    // The clock stands still, so this is one burst: 75 packets pass and 125 are dropped.
    for (int packet = 0; packet < 200; ++packet) x.bob.send(kCity, "voicepost", "md", "AAAA");
    EXPECT_EQ(x.ann.received.ofType("voicepost").size(), 75U);
}

TEST(PhoneRules, ReachNoNumberThatIsBusyAbsentOrTheOwn) {
    Exchange x;
    const Bot absent(x.server);
    // Ann and Bob are busy from the ringing alone, Eve is calling herself, and the absent bot
    // never joined the city.
    for (const std::string& number : {x.ann.id(), x.bob.id(), x.eve.id(), absent.id(), std::string()}) {
        x.eve.send(kCity, "trycall", number);
        EXPECT_THAT(std::exchange(x.eve.received, {}).in(kCity), ElementsAre(kNoCall)) << number;
    }
}

TEST(PhoneRules, EndACallAndFreeThePhone) {
    // The unanswered call stops after 10 s of ringing. The answered one lasts until exactly five
    // minutes have passed, so it is still up one second before.
    const std::pair<const char*, std::function<void(Exchange&)>> ends[] = {
        {"no answer", [](Exchange& x) { x.server.clock().advance(10s); }},
        {"a leave", [](Exchange& x) { x.talk(), x.bob.dropConnection(); }},
        {"another place", [](Exchange& x) { x.talk(), x.bob.send(kCity, "enter", "3_13_2"); }},
        {"five minutes",
         [](Exchange& x) {
             x.talk();
             x.server.clock().advance(5min - 1s);
             EXPECT_FALSE(x.ann.received.has("stopcall"));
             x.server.clock().advance(1s);
         }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        // A new server for each ending, so the clock and the call's name start afresh.
        Exchange x;
        end(x);
        const std::vector<Message> heard = x.ann.received.in(kCity);
        // Only the last two messages matter, as the endings differ in what Ann heard before them.
        EXPECT_THAT(std::vector(heard.end() - 2, heard.end()), ElementsAre(Message::of("stopcall"), kNoCall));
        x.ann.send(kCity, "voicepost", "md", "AAAA");
        EXPECT_THAT(x.bob.received.ofType("voicepost"), IsEmpty());
        // Ringing Eve shows that Ann no longer counts as busy.
        x.ann.send(kCity, "trycall", x.eve.id());
        EXPECT_TRUE(x.eve.received.has("ringfrom"));
    }
}

}  // namespace
}  // namespace quorvale::test
