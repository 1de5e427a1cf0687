/*
 * Drives the phone through a simulated visit to the city: keys are tapped, server messages are fed
 * in with hear, and the tests look at what was sent, shown and played. takeSent hands over the
 * messages gathered so far, so a call to it also clears the way for the next check.
 */
#include <gmock/gmock.h>

#include "support/city_visit.h"
#include "trade/city/call_screen.h"
#include "trade/city/dial_pad.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;

constexpr RoomType kCity = RoomType::kCity;

// The two offsets cancel when the parent has slid this screen into view.
bool inView(const Node& screen) {
    return screen.x() + screen.parent()->x() == 0;
}

TEST(Phone, DialsWhatIsTypedAndReturnsToThePadASecondAfterAFailure) {
    CityVisit game;
    game.tap("Dial");
    game.settle();
    const DialPad& pad = game.top<DialPad>();
    // Delete on an empty pad does nothing, and the second one turns 129 into 12, so 120 is
    // dialled.
    for (const char* key : {"Delete", "1", "2", "9", "Delete", "0", "OK"}) game.tapIn(pad, key);
    EXPECT_THAT(game.takeSent(kCity), ElementsAre(Message::of("trycall", "120")));
    EXPECT_TRUE(game.has("Connecting") && game.has("Mic on"));
    game.hear("ringto", "120");
    EXPECT_TRUE(game.has("Ringing"));

    for (const char* reply : {"ringto", "ringfrom", "startcall"}) {
        game.settle();
        game.hear(reply, "error");
        game.advance(999ms);
        EXPECT_TRUE(game.has("Offline") && inView(game.top<CallScreen>())) << reply;
        // The failure shows for one second; the other 599 ms let the pad come back, with 120 still
        // on it.
        game.advance(600ms);
        game.tapIn(pad, "OK");
        EXPECT_THAT(game.takeSent(kCity), ElementsAre(Message::of("trycall", "120")));
    }

    game.hear("ringto", "error");
    game.hear("ringfrom", "7");
    game.advance(2s);
    EXPECT_TRUE(inView(game.top<CallScreen>())) << "an earlier failure must not take a new call off the screen";
}

TEST(Phone, AnswersWithoutAMicrophoneAndPlaysOnlyTheOthersVoice) {
    CityVisit game;
    game.hear("ringfrom", "7");
    game.hear("startcall", "first");
    // The second start is ignored: two messages go out in all, and the last names "first".
    game.hear("startcall", "second");
    const std::vector<Message> sent = game.takeSent(kCity);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0], Message::of("acceptcall", "7"));
    EXPECT_EQ(sent[1].args.at(1), platform::toValue("first"));
    EXPECT_TRUE(game.has("Busy") && !game.has("Mic on") && !game.device.audio.microphoneOpen());

    // Having joined as 1, the player does not hear a post from 1. The post for "other" and the one
    // after stopcall are dropped too, which leaves "hi".
    game.hear("voicejoined", 1);
    game.hear("voicepost", 1, "md", "b3du");
    game.hear("voicepost", 2, "other", "b2Rk");
    game.hear("voicepost", 2, "md", "aGk=");
    game.advance(1ms);
    game.hear("stopcall");
    game.hear("voicepost", 2, "md", "bGF0ZQ==");
    game.advance(1ms);
    EXPECT_THAT(game.device.audio.heard_packets, ElementsAre("hi"));
}

TEST(Phone, SendsVoiceOnlyWhileItIsAConfirmedMember) {
    CityVisit game;
    game.tap("Dial");
    game.settle();
    game.tap("OK");
    game.hear("startcall", "group");
    // Clears what dialling and joining sent, so the last check sees voice alone.
    game.takeSent(kCity);

    game.device.audio.speak("early");
    game.hear("voicejoined", 1);
    game.device.audio.speak("hi");
    game.hear("stopcall");
    game.device.audio.speak("late");
    game.settle();
    EXPECT_THAT(game.takeSent(kCity), ElementsAre(Message::of("voicepost", "md", "aGk=")));
}

}  // namespace
}  // namespace quorvale::test
