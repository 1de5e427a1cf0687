/*
 * Plays an auction and a lottery in a simulated world, with one player on screen and bots as the
 * other parties, and takes a picture at each stage. Bots act by sending room messages, while the
 * pictured player mostly taps and types. Time passes through the world's clock, and a tap on
 * "reload" then brings the open window up to date.
 */
#include "common/messages/auctions.h"
#include "shots/shots.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

TEST(Shots, Auctions) {
    World world;
    Player& mira = world.playerInLobby({.name = "Mira", .coins = 12450});
    Bot& noor = world.botInLobby({.name = "Noor", .items = {{"vikings", 1}}});
    world.server.update(noor.id(), [](PlayerRecord& record) { record.in_guild = true; });
    noor.send(RoomType::kLobby, msg::kCreateAuction, "vikings", "6000", "90");
    mira.tap("Give coins");
    mira.settle();
    mira.type("Their player ID", "100002");
    shoot(mira, "coin-gift");
    mira.tap("close");
    mira.settle();

    mira.openFeature("Auctions");
    shoot(mira, "auctions");
    mira.tap("Auction by Noor");
    mira.type("Coins to add", "6200");
    mira.tap("Bet");
    shoot(mira, "auction-running");
    world.advance(2h);
    mira.tap("reload");
    shoot(mira, "auction-ended");
}

TEST(Shots, Lottery) {
    World world;
    Player& mira = world.playerInLobby({.name = "Mira", .items = {{"cap", 12}}, .coins = 12450});
    mira.hub.net.lobby_connection.send(msg::kAddToLottery, "cap", 12);
    // Each bot owns just the 10 caps it puts in; with Mira's 12 the pot holds 32.
    for (const char* name : {"Noor", "Stick"}) {
        world.botInLobby({.name = name, .items = {{"cap", 10}}}).send(RoomType::kLobby, msg::kAddToLottery, "cap", 10);
    }
    mira.dismissAlert();
    mira.openFeature("Lottery");
    shoot(mira, "lottery");
    world.advance(6 * 24h + 1min);
    mira.dismissAlert();
    mira.tap("reload");
    shoot(mira, "lottery-drawn");
}

}  // namespace
}  // namespace quorvale::test
