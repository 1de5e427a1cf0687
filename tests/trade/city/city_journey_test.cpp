/*
 * Plays whole visits to the market city, with taps, typing and spoken sound going in and screens,
 * holdings and voice packets checked at the end. The CityJourney fixture puts Ann and Bob on one
 * World and opens the city for both, so that what one does reaches the other through the world's
 * server. Its helpers bring the two into a trade or a call, and the tests then finish it, spoil it
 * or cut the connection halfway. CityLost builds a fresh World for each kind of loss and follows a
 * single player from the city back to the lobby.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "items/items_selector.h"
#include "platform/qt/voice_codec.h"
#include "support/city_visit.h"
#include "support/world.h"
#include "trade/city/city_trade_window.h"
#include "trade/city/dial_pad.h"
#include "trade/city/market_room.h"
#include "trade/trading_overlay.h"

namespace quorvale::test {
namespace {

using platform::kSampleRate;
using platform::Samples;
using testing::ElementsAre;
using testing::IsEmpty;

// In waves a second. The tone lasts one second, so this is also the number of waves the listener
// should count.
constexpr double kPitch = 440;

// A second of it, as a microphone delivers it.
void playToneTo(const Player& speaker) {
    // kSampleRate samples make exactly one second.
    Samples tone(kSampleRate);
    for (std::size_t index = 0; index < tone.size(); ++index) {
        tone[index] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * kPitch * index / kSampleRate));
    }
    // The tone goes in at the speaker's microphone, packet by packet. The clock moves on by one
    // packet's length after each, so that the packets come at the pace of real speech and not all
    // at once.
    for (const std::string& packet : platform::VoiceEncoder({}).encode(tone)) {
        speaker.device.audio.speak(packet);
        speaker.advance(std::chrono::milliseconds(platform::kVoicePacketMs));
    }
}

// Counts the changes from low to high in all that the listener's device was given to play. The
// decoder and the last state are kept from packet to packet, so a wave cut in two by a packet's
// end counts once.
int wavesHeardBy(const Player& listener) {
    platform::VoiceDecoder decoder;
    int waves = 0;
    bool high = false;
    for (const std::string& packet : listener.device.audio.heard_packets) {
        for (const float sample : decoder.decode(packet)) {
            // Samples near zero change nothing. Without this gap, small ripples from the coding
            // could cross zero several times in one wave and be counted each time.
            if (std::abs(sample) < 0.2) continue;
            // The exchange gives the old state and stores the new one, which the right side then
            // reads: only a step from low to high counts. The first high sample counts too, as the
            // state starts low.
            if (!std::exchange(high, sample > 0) && high) ++waves;
        }
    }
    return waves;
}

// The members stand below the constructor but are set up before its body runs, so both players are
// already in the lobby when the city is opened.
struct CityJourney : testing::Test {
    CityJourney() {
        ann.openMarketCity();
        bob.openMarketCity();
    }
    // Picks items in the selector that is open and confirms. A code given twice picks two of that
    // item: "cap", "cap" offers two caps.
    static void choose(const Player& player, std::initializer_list<const char*> codes) {
        for (const char* code : codes) player.tapIn(player.top<SelectorPanel>().all(), code);
        player.tapIn(player.top<ItemsSelector>(), "OK");
    }
    // Ann offers two caps at the stand; Bob joins by its list.
    void meetAtTheStand() {
        tapTile(ann, {4, 2});
        ann.tap("Make trade");
        choose(ann, {"cap", "cap"});
        tapTile(bob, {4, 2});
        bob.tap("Join trade");
        bob.tap(ann.id());
    }
    // Bob's id is his phone number. Its digits are looked for inside the dial pad only, since the
    // same digits can stand elsewhere on the screen.
    void annCallsBob() {
        ann.tap("Dial");
        ann.settle();
        for (const char digit : bob.id()) ann.tapIn(ann.top<DialPad>(), std::string(1, digit));
        ann.tap("OK");
    }

    // Has to stay above the two players: members are set up in the order they are declared, and
    // both references come from it.
    World world;
    Player& ann = world.playerInLobby({.name = "Ann", .items = {{"cap", 3}}});
    Player& bob = world.playerInLobby({.name = "Bob", .items = {{"sword", 1}}});
};

TEST_F(CityJourney, TwoPlayersWalkMeetIndoorsTradeCallAndGoBackToTheirLobby) {
    for (const Player* player : {&ann, &bob}) {
        for (const Tile tile : {Tile{6, 0}, Tile{12, 1}}) {
            tapTile(*player, tile);
            world.advance(2s);
        }
        // The house door: both go in, so that the trade takes place in an interior.
        tapTile(*player, {13, 3});
        player->tap("Enter");
    }
    tapTile(ann, {1, 1});
    world.advance(1s);
    ann.tap("Trade");
    choose(ann, {"cap", "cap"});
    EXPECT_TRUE(bob.has("interior_1"));
    // Each game has its own map, so Ann's avatar is looked up on Bob's by the id her game goes by.
    // Two caps on offer are held up as one "cap".
    EXPECT_EQ(cityMap(bob).findAvatar(cityMap(ann).ownId())->action(), CityAction::offering("cap"));

    // The tile Ann walked to. Going up to a player who holds up an offer is enough to join; no
    // list is used here, unlike at the stand.
    tapTile(bob, {1, 1});
    bob.tap("Add");
    choose(bob, {"sword"});
    bob.type("Say something to your partner", "Deal?");
    bob.hitKey(platform::Key::kEnter);
    bob.tap("Lock");
    EXPECT_TRUE(ann.sees("Bob : Deal?") && ann.has("sword"));
    // Comes after Bob's lock, as the seller can accept only a locked trade.
    ann.tap("Accept");
    world.advance(1s);
    EXPECT_TRUE(ann.sees("DEAL!") && bob.sees("DEAL!"));
    // Ann began with three caps and Bob with one sword: 3 - 2 = 1 cap and one sword for her, two
    // caps and 0 swords for him.
    EXPECT_THAT((std::vector{ann.count("cap"), ann.count("sword"), bob.count("cap"), bob.count("sword")}),
                ElementsAre(1, 1, 2, 0));

    EXPECT_TRUE(bob.has(bob.id()));
    annCallsBob();
    playToneTo(ann);
    // One second at 440 waves a second, with 15 to spare for what the coding does to the start and
    // the end.
    EXPECT_NEAR(wavesHeardBy(bob), kPitch, 15);
    // Bob says nothing, so a packet here would be Ann's own voice coming back to her.
    EXPECT_THAT(ann.device.audio.heard_packets, IsEmpty());

    // Nobody hangs up first: leaving the city has to end the call, close the microphone and tell
    // Bob.
    ann.tap("Leave");
    ann.settle();
    EXPECT_FALSE(ann.device.audio.microphoneOpen());
    EXPECT_TRUE(bob.has("Offline"));
    bob.tap("Leave");
    bob.settle();
    for (const Player* player : {&ann, &bob}) EXPECT_TRUE(player->hub.net.lobby_connection.connected());
    EXPECT_TRUE(bob.hub.records.hasItem("cap"));
}

TEST_F(CityJourney, ItemsPulledAfterTheLockEndTheTradeForBoth) {
    // Taken before any offer is made, so that the comparison at the end shows that a broken trade
    // moves nothing.
    const auto before = world.server.holdings();
    meetAtTheStand();
    bob.tap("Add");
    choose(bob, {"sword"});
    bob.tap("Lock");
    // The change comes after Bob's lock. He agreed to two caps, so the trade ends instead of going
    // on with one.
    ann.tap("Remove");
    choose(ann, {"cap"});
    ann.settle();

    for (const Player* player : {&ann, &bob}) {
        EXPECT_THAT(player->all<Window>(), IsEmpty());
        EXPECT_TRUE(player->sees("Ann changed the items after the lock."));
    }
    EXPECT_EQ(world.server.holdings(), before);
}

TEST_F(CityJourney, ALostConnectionClosesTheTradeWindowAndTheMicrophone) {
    // The call is made before the trade, so that both are open when the connection goes.
    annCallsBob();
    ann.settle();
    meetAtTheStand();
    ann.dropConnection();
    for (const Player* player : {&ann, &bob}) EXPECT_THAT(player->all<CityTradeWindow>(), IsEmpty());
    EXPECT_FALSE(ann.device.audio.microphoneOpen());
}

// Each is reached by way of those before it.
enum class CityStep { kOffered, kJoined, kAdded, kLocked };

// The parameter is the last step taken before the server goes. The steps are compared with >=, so
// the enumerators must stay in the order of play: kAdded, for example, also joins but doesn't
// lock.
class CityServerLost : public CityJourney, public testing::WithParamInterface<CityStep> {};

TEST_P(CityServerLost, LeavesNeitherPlayerWaitingForTheTrade) {
    tapTile(ann, {4, 2});
    ann.tap("Make trade");
    choose(ann, {"cap", "cap"});
    if (GetParam() >= CityStep::kJoined) {
        tapTile(bob, {4, 2});
        bob.tap("Join trade");
        bob.tap(ann.id());
    }
    if (GetParam() >= CityStep::kAdded) {
        bob.tap("Add");
        choose(bob, {"sword"});
    }
    if (GetParam() >= CityStep::kLocked) bob.tap("Lock");
    world.restart();
    for (const Player* player : {&ann, &bob}) {
        // The condition does the work: it closes one alert a turn and stops at the first empty
        // text. The limit of three keeps an alert that returns each time from holding the test
        // forever.
        for (int alerts = 0; alerts < 3 && !player->dismissAlert().empty(); ++alerts) {
        }
        player->settle();
        EXPECT_THAT(player->all<Window>(), IsEmpty());
        EXPECT_THAT(player->all<TradingOverlay>(), IsEmpty());
        EXPECT_THAT(player->all<Spinner>(), IsEmpty());
        // The city's own screen stays, with its way back.
        EXPECT_THAT(player->all<MarketRoom>(), testing::SizeIs(1));
        EXPECT_EQ(player->hub.screen(), Screen::kLostConnection);
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, CityServerLost,
                         testing::Values(CityStep::kOffered, CityStep::kJoined, CityStep::kAdded, CityStep::kLocked));

// However the city's room ends, its screen stays over the final one, and its way back runs start-up and sign-in. They
// lead to the lobby when the server runs: one that only closed the room, one that is back after a crash, or one on
// this machine that the way back starts again. A server elsewhere that is still gone leaves the login screen's retry.
TEST(CityLost, KeepsTheCityScreenAndItsWayBackForEveryLoss) {
    enum class Loss { kRoomClosed, kServerBack, kServerGoneHere, kServerGoneElsewhere };
    for (const Loss loss : {Loss::kRoomClosed, Loss::kServerBack, Loss::kServerGoneHere, Loss::kServerGoneElsewhere}) {
        // A failure names the loss by its number, 0 for kRoomClosed to 3 for kServerGoneElsewhere.
        SCOPED_TRACE(static_cast<int>(loss));
        World world;
        // The last argument is true for the one loss in which the way back has to start the server
        // itself.
        Player& ann = world.device(world.server.addPlayer({.name = "Ann"}), loss == Loss::kServerGoneHere);
        ann.enterLobby();
        ann.openMarketCity();
        ann.tap("Dial");
        switch (loss) {
            case Loss::kRoomClosed:
                world.realm().expel(ann.id());
                // No time passes; the step only lets the game take in what the server has done.
                ann.advance({});
                break;
            case Loss::kServerBack: world.restart(); break;
            case Loss::kServerGoneHere:
            case Loss::kServerGoneElsewhere:
                world.server.stop();
                world.advance({});
                break;
        }

        std::vector<std::string> alerts;
        // Three is one more than expected, so an unwanted third alert is still recorded and fails
        // the check below.
        for (std::string text = ann.dismissAlert(); !text.empty() && alerts.size() < 3; text = ann.dismissAlert()) {
            alerts.push_back(text);
        }
        ann.settle();
        EXPECT_THAT(alerts, testing::UnorderedElementsAre("Disconnected!", "Lost Connection!"));
        EXPECT_EQ(ann.hub.screen(), Screen::kLostConnection);
        EXPECT_THAT(ann.all<MarketRoom>(), testing::SizeIs(1));
        // The phone has hung up, and says why it can't dial.
        ann.tap("Dial");
        // The two losses not named here, a server that came back and one gone elsewhere, read the
        // same to the player.
        EXPECT_THAT(ann.dismissAlert(), testing::StartsWith(loss == Loss::kRoomClosed       ? "Connection closed\n"
                                                            : loss == Loss::kServerGoneHere ? "Server stopped\n"
                                                                                            : "Connection lost\n"));
        ann.tap("Leave");
        ann.settle();
        EXPECT_THAT(ann.all<MarketRoom>(), IsEmpty());
        EXPECT_EQ(ann.hub.screen(), Screen::kMain);
        EXPECT_FALSE(ann.has("Connection lost") || ann.has("Server stopped"));
        // The one loss that the way back can't mend alone: the player stays at the login screen
        // until the server runs and the retry is tapped.
        if (loss == Loss::kServerGoneElsewhere) {
            EXPECT_EQ(ann.dismissAlert(), "The server can't be reached. Try again later.");
            EXPECT_TRUE(ann.has("Try again"));
            world.server.start();
            ann.tap("Try again");
            ann.settle();
        }
        EXPECT_TRUE(ann.hub.net.lobby_connection.connected());
    }
}

}  // namespace
}  // namespace quorvale::test
