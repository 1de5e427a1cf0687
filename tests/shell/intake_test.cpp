/*
 * Feeds launch arguments to a scripted game, either on the desktop before its launch or through
 * the channel call that relaunch() makes into a running one. What came of them is read from the
 * backend's join requests, the messages sent to the lobby, or a stubbed opener.
 */
#include <gmock/gmock.h>

#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Start = ScriptedGame::Start;

constexpr const char* kVideo = "https://youtu.be/abc";

// The keys run against the alphabet: push("A", "B") puts A under "z" and B under "a". A reader
// that sorted the keys would swap first and last.
std::string push(std::string_view first, std::string_view second = "unused") {
    return platform::concat(R"(push:{"z":{"hash":")", first, R"("},"a":{"hash":")", second, R"("}})");
}

void relaunch(ScriptedGame& game, std::vector<std::string> arguments) {
    game.device.channels.call("_quorvale_localc", {"invoke", std::move(arguments)});
    game.advance({});
}

std::vector<std::string> codesRedeemed(const ScriptedGame& game) {
    std::vector<std::string> codes;
    for (const platform::JoinRequest& join : game.backend.joins) {
        if (join.join_data.contains("code")) codes.push_back(std::get<std::string>(join.join_data.at("code")));
    }
    return codes;
}

// The held record stops sign-in after its check, which has already taken B along. D then has to
// wait for the release.
TEST(Intake, TheLastCodeOfALaunchWaitsForTheSignInCheck) {
    ScriptedGame game(Start::kLoggedIn);
    game.device.desktop.arguments = {push("A", "B")};
    game.backend.hold(Ask::kLoad, "NaN/100001");
    game.launch();
    EXPECT_THAT(codesRedeemed(game), ElementsAre("B"));

    // Too late for the check, and too early to be redeemed at once.
    relaunch(game, {push("C", "D")});
    EXPECT_THAT(codesRedeemed(game), ElementsAre("B"));
    game.backend.release(Ask::kLoad, "NaN/100001");
    game.advance({});
    EXPECT_THAT(codesRedeemed(game), ElementsAre("B", "D"));
}

// The second A equals the code before it and is dropped. The last A follows B, so it counts again.
TEST(Intake, OnceSignedInTheFirstCodeIsRedeemedUnlessItWasTheLastOne) {
    ScriptedGame game;
    for (const char* code : {"A", "A", "B", "A"}) relaunch(game, {push(code)});
    EXPECT_THAT(codesRedeemed(game), ElementsAre("A", "B", "A"));
}

TEST(Intake, OnlyTheGamesOwnTopicIsHeard) {
    ScriptedGame game;
    relaunch(game, {R"(push:other:{"a":{"hash":"A"}})"});
    relaunch(game, {R"(push:quorvalev1:{"a":{"hash":"B"}})"});
    EXPECT_THAT(codesRedeemed(game), ElementsAre("B"));
}

// A push that parses keeps the link back even when it holds no hash; "push:broken" doesn't parse,
// so the link goes through.
TEST(Intake, AVideoLinkIsSharedOnlyAsTheFirstArgumentOfALaunchWithoutACode) {
    ScriptedGame game;
    std::vector<std::string> shared;
    game.hub.openers.share_video_link = [&](const std::string& link) { shared.push_back(link); };
    relaunch(game, {kVideo, push("A")});
    relaunch(game, {kVideo, R"(push:{"a":"not JSON"})"});
    relaunch(game, {"other", kVideo});
    relaunch(game, {});
    EXPECT_THAT(shared, IsEmpty());
    relaunch(game, {kVideo, "push:broken"});
    EXPECT_THAT(shared, ElementsAre(kVideo));
}

// In a lobby the id is sent at once and not kept. After Leave it waits for the next join, whose
// other messages surround it, hence Contains.
TEST(Intake, AnInvitationGoesOutAtOnceOrWithTheNextJoin) {
    ScriptedGame game;
    const auto invitation = platform::Message::of(msg::kReceiveInvite, "100007");
    game.backend.setPage("/links/resolve", "100007");
    relaunch(game, {game.backend.short_link});
    EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(invitation));
    EXPECT_EQ(game.hub.net.invitation_id, "");

    game.tap("Leave");
    relaunch(game, {game.backend.short_link});
    game.enterLobby();
    EXPECT_THAT(game.takeSent(RoomType::kLobby), testing::Contains(invitation));
}

}  // namespace
}  // namespace quorvale::test
