/*
 * Pictures the lobby's events, polls, invitations, achievements and sign-in notice in a simulated
 * world. Players and bots first bring about the state, such as votes cast or codes tried, and the
 * pictured player then opens the window that shows it. Alerts and pop-ups are dismissed or waited
 * out where they would get in the way.
 */
#include "common/messages/events.h"
#include "lobby/community/event_plaque.h"
#include "shots/shots.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

// Expects the event's form to be on the player's screen already, since it finds the fields by
// their labels.
void tryCode(const Player& player, std::string_view code, std::string_view link) {
    player.type("Event code", code);
    player.type("Your profile link", link);
    player.tap("Submit");
    player.settle();
}

TEST(Shots, CodeEvent) {
    World world;
    Player& noor = world.playerInLobby({.name = "Noor", .coins = 12450}, {.avatars_shown = true});
    noor.settle();
    shoot(noor, "event-first");

    Player& mira = world.playerInLobby({.name = "Mira", .role = Role::kAdmin});
    mira.hub.net.lobby_connection.send("makeEvent", "Mira", 6591499301402256.0, false,
                                       "three letters that every child learns first", "dragon&cap", "2");
    mira.tap("refresh everyone");
    tryCode(world.playerInLobby({.name = "Stick"}), "abc", "stick.example/me");
    // Differs from Stick's "abc" just in case, and the picture that follows is the one of a win.
    tryCode(noor, "ABC", "noor");
    shoot(noor, "event-won");
    tryCode(mira, "xyz", "mira");
    mira.hover(*mira.all<EventPlaque>().front());
    shoot(mira, "event-staff");
}

TEST(Shots, PollAchievementsAndInvitation) {
    World world;
    Player& mira = world.playerInLobby({.name = "Mira", .items = {{"vippass", 1}, {"ssb", 1}}});
    // Eight votes: four for option 2, two for option 1 and one each for 3 and 4. Those who choose
    // 2 also sign in and answer Mira's invitation, which gives her four invited friends.
    for (const int option : {2, 2, 2, 1, 1, 4, 2, 3}) {
        Bot& voter = world.botInLobby();
        voter.send(RoomType::kLobby, msg::kVote, msg::kYes, option);
        if (option != 2) continue;
        voter.checkSignIn();
        voter.send(RoomType::kLobby, msg::kReceiveInvite, mira.id());
    }
    world.advance(31min);  // Friends count once they have played a while.
    while (!mira.dismissAlert().empty()) mira.settle();
    world.advance(5s);
    mira.openFeature("Polls");
    shoot(mira, "poll");
    mira.tap("close");
    mira.tap("Invite");
    shoot(mira, "invite");
    mira.tap("close");
    world.give(mira, ItemCode("owl"));
    mira.settle();
    shoot(mira, "achievement-popup", Popups::kKept);
    world.advance(5s);
    mira.tap("Achievements");
    mira.settle();
    shoot(mira, "achievements");
    // Drags downwards by 290 to bring the end of the list into view.
    mira.drag({484, 110}, {484, 400});
    shoot(mira, "achievements-end");
}

TEST(Shots, SignInNotice) {
    World world;
    Player& mira = world.device(world.server.addPlayer({.name = "Mira"}));
    mira.launch();
    shoot(mira, "notice");
    mira.tap("Inbox");
    shoot(mira, "notice-inbox");
}

}  // namespace
}  // namespace quorvale::test
