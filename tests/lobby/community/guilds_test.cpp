/*
 * Plays guilds through from founding to deletion, first with two full clients that tap through the
 * windows, then with one client fed server messages by hand, and last with bare bots that send
 * requests straight to the server. The client tests judge by texts, alerts and sent messages, the
 * server tests by replies and stored records. The rules tests share a fixture with a guild of
 * three and one outsider, built afresh for each test. An invitation's id links its steps: it
 * arrives in "Invite" and goes back in "joinGuild" or "rejectGuild".
 */
#include <gmock/gmock.h>

#include "platform/json.h"
#include "support/guild_setup.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::HasSubstr;
using enum RoomType;

TEST(Guild, LivesFromItsFoundingToItsDeletion) {
    World world;
    Player& ann = world.playerInLobby({.name = "Ann"});
    Player& bea = world.playerInLobby({.name = "Bea"});
    ann.openFeature("Guild");
    ann.tap("Create a guild");
    ann.tap("Make guild");
    // Nothing has been typed yet, so the founding is refused; the form stays open and takes the
    // fields below.
    EXPECT_THAT(ann.dismissAlert(), HasSubstr("name needs"));
    ann.type("3 to 20 letters or digits", "Night Owls");
    ann.type("What your guild is about", "<b>Up late</b>");
    ann.type("2 to 4 letters or digits", "OWL");
    ann.tap("Make guild");
    EXPECT_THAT(ann.dismissAlert(), HasSubstr("founded"));
    // The tags must appear as typed, so a description cannot style the window.
    EXPECT_TRUE(ann.has("<b>Up late</b>"));
    ann.tap("close");

    ann.openSidePanel();
    ann.tap("Bea");
    ann.tap("Guild invite");
    EXPECT_EQ(ann.answerYes(), "Are you sure you want to invite Id: " + bea.id() + "?");
    ann.dismissAlert();
    ann.tap("close");
    // The invitation shows both names in capitals, while the welcome below keeps the guild's own
    // spelling.
    EXPECT_TRUE(bea.has("NIGHT OWLS") && bea.has("ANN"));
    bea.tap("Accept");
    EXPECT_EQ(bea.dismissAlert(), "Welcome to Night Owls!");
    bea.openFeature("Guild");
    EXPECT_FALSE(bea.has("Delete guild"));
    bea.tap("Members");
    EXPECT_FALSE(bea.has("Kick"));

    ann.type("chat input", "Join us");
    ann.hitKey(platform::Key::kEnter);
    ann.settle();
    // The acronym chosen at founding stands as a link by Ann's chat line, and tapping it leads to
    // the like button.
    ann.tapLink("OWL");
    EXPECT_FALSE(ann.has("You like it"));
    ann.tap("Like");
    EXPECT_TRUE(ann.has("You like it"));
    ann.tap("close");

    ann.hub.openers.guild();
    ann.settle();
    ann.tap("Members");
    // The user id picks the row, since the button's text alone does not say whose it is.
    ann.tapBeside(userIdOf(bea.id()), "Promote");
    EXPECT_TRUE(ann.has("Demote") && !ann.has("Promote"));
    // Bea's members list has been open since before her promotion, so this also proves that it
    // follows the change without being reopened. A vice may kick but not demote.
    EXPECT_TRUE(bea.has("Kick") && !bea.has("Demote"));
    ann.tapBeside(userIdOf(bea.id()), "Kick");
    EXPECT_TRUE(ann.has("Promote") && !ann.has(userIdOf(bea.id())));
    EXPECT_TRUE(bea.has("Create a guild"));
    ann.tap("close");

    ann.hub.openers.guild();
    ann.settle();
    ann.tap("Delete guild");
    EXPECT_EQ(ann.answerNo(), "Are you sure you want to delete guild?");
    // Answering no has left the guild and its window in place, so the button is still there to
    // tap.
    ann.tap("Delete guild");
    ann.answerYes();
    EXPECT_TRUE(ann.has("Create a guild"));
    EXPECT_FALSE(ann.record().in_guild);
}

TEST(Guild, WindowFollowsTheServersUpdatesOnlyWhileOpen) {
    ScriptedGame game;
    game.receive(kLobby, "altGuild", "error", "Unheard");
    EXPECT_EQ(game.dismissAlert(), "");

    // The flag alone, without a guild id, still leads to the offer to found a guild.
    game.backend.player.in_guild = true;
    game.openFeature("Guild");
    EXPECT_TRUE(game.has("Create a guild"));

    GuildRecord guild{.id = "Owls", .leader = "fb1"};
    // Seventeen members, fb1 to fb17, are one more than the list shows, so fb16 is the last row
    // and fb17 is left out.
    for (int i = 1; i <= 17; ++i) guild.members.push_back({"fb" + std::to_string(i), "Owl"});
    game.backend.player.guild_id = "Owls";
    game.backend.player.verified = true;
    // The index maps a guild's name to the key of its record, which is then read from "g7".
    game.backend.setRecord("guildDB", "allGuilds", {{"Owls", "g7"}});
    game.backend.setRecord("guildDB", "g7", guild.toJson());
    // The records changed behind the open window, so the guild appears only because this message
    // makes the window load them again.
    game.receive(kLobby, "altGuild", "upd", "TmFO", "In!");
    EXPECT_EQ(game.dismissAlert(), "In!");
    EXPECT_FALSE(game.has("Get verified"));
    game.tap("Members");
    EXPECT_TRUE(game.has("fb16") && !game.has("fb17"));

    // Taking what was sent so far empties the list, so the check below sees just the message that
    // the update causes.
    game.takeSent(kMarketplace);
    game.receive(kLobby, "updGuild", "updGuildAcronym");
    EXPECT_THAT(game.takeSent(kMarketplace), ElementsAre(Message::of("updGuild")));
}

TEST(Guild, EachInvitationIsAnsweredByItself) {
    ScriptedGame game;
    game.receive(kLobby, "Invite", "1", "Owls", "Bea");
    // Entities are decoded and font tags dropped before the capitals are made, and ß becomes SS,
    // so the name reads ZOÉ STRASSE.
    game.receive(kLobby, "Invite", "2", "Cats &amp; co", "<font color='#ff0000'>Zoé</font> Straße");
    EXPECT_TRUE(game.has("CATS & CO") && game.has("ZOÉ STRASSE"));
    // The later invitation lies on top, so closing it refuses number 2, and Accept then reaches
    // number 1. Closing counts as a refusal.
    game.tap("close");
    game.tap("Accept");
    EXPECT_THAT(game.takeSent(kLobby), ElementsAre(Message::of("rejectGuild", "2"), Message::of("joinGuild", "1")));
}

// The constructor's body runs after all members are built, so the bots already have their ids when
// the guild is added.
struct GuildRules : testing::Test {
    GuildRules() {
        addGuild(world.server, {.id = "Owls", .acronym = "OWL", .vice = userIdOf(vice.id())},
                 {leader.id(), vice.id(), member.id()});
    }

    // Returns the invitation's id, or an empty string if none arrived. Clearing the inbox first
    // keeps an earlier invitation from being taken for a new one.
    std::string invite(Bot& from, Bot& to) {
        to.received.clear();
        from.send(kLobby, "inviteGuild", "yes", to.id());
        const auto invitation = to.received.last("Invite");
        return invitation ? std::get<std::string>(invitation->args[0]) : "";
    }
    // Tells whether the bot is in a guild afterwards, so the answer means something only for a bot
    // that was in none before.
    static bool joins(Bot& bot, const std::string& invitation) {
        bot.send(kLobby, "joinGuild", invitation);
        return bot.record().in_guild;
    }

    // Must stay above the bots, which are created from it in the order of declaration.
    World world;
    Bot& leader = world.botInLobby();
    Bot& vice = world.botInLobby();
    Bot& member = world.botInLobby();
    Bot& outsider = world.botInLobby();
};

TEST_F(GuildRules, ARequestWithoutTheRightIsAnsweredAndChangesNothing) {
    const auto about = [](const char* type, const Bot& bot) { return Message::of(type, userIdOf(bot.id())); };
    // Each case breaks one rule. For example, " oWLS " differs from the taken "Owls" only in case
    // and spaces, and the leader may not promote a member while a vice is in office.
    const std::pair<Bot*, Message> cases[] = {
        {&outsider, Message::of("makeGuild", " oWLS ", "", "XX")},
        {&outsider, Message::of("makeGuild", "key", "", "XX")},
        {&outsider, Message::of("makeGuild", "a'>#:b", "", "XX")},
        {&outsider, Message::of("makeGuild", "Cats", "", "<b>")},
        {&outsider, Message::of("makeGuild", "Cats", std::string(121, 'x'), "XX")},
        {&member, Message::of("makeGuild", "Cats", "", "XX")},
        {&outsider, about("kickGuild", member)},
        {&member, about("kickGuild", vice)},
        {&vice, about("kickGuild", leader)},
        {&leader, about("kickGuild", leader)},
        {&leader, about("kickGuild", outsider)},
        {&vice, about("demoteGuildMem", vice)},
        {&leader, about("demoteGuildMem", member)},
        {&leader, about("promoteGuildMem", member)},
        {&vice, Message::of("deleteGuild", "yes")},
        {&leader, Message::of("leaveGuild", "yes")},
        {&member, Message::of("leaveGuild", "no")},
        {&member, Message::of("verify")},
    };
    // Covers the index of names and the guild's own record, so a forbidden change to either shows
    // up as a different text.
    const auto state = [&] {
        return outsider.load("guildDB", "allGuilds")->dump() + outsider.load("guildDB", "owls")->dump();
    };
    const std::string before = state();
    for (const auto& [bot, request] : cases) {
        SCOPED_TRACE(testing::PrintToString(request));
        bot->received.clear();
        bot->send(kLobby, request);
        // Must be an ASSERT, because the next line dereferences the reply.
        ASSERT_THAT(bot->received.typesIn(kLobby), ElementsAre("altGuild"));
        EXPECT_EQ(std::get<std::string>(bot->received.last("altGuild")->args[0]), "error");
        EXPECT_EQ(state(), before);
    }
}

TEST_F(GuildRules, OnlyALiveInvitationLetsItsOwnPlayerIn) {
    // A plain member may not invite, so no invitation arrives.
    EXPECT_EQ(invite(member, outsider), "");
    const std::string rejected = invite(leader, outsider);
    EXPECT_FALSE(joins(world.botInLobby(), rejected));
    outsider.send(kLobby, "rejectGuild", rejected);
    EXPECT_FALSE(joins(outsider, rejected));

    const std::string expired = invite(vice, outsider);
    world.advance(5min);
    EXPECT_FALSE(joins(outsider, expired));

    const std::string used = invite(vice, outsider);
    const std::string spare = invite(leader, outsider);
    EXPECT_TRUE(joins(outsider, used));
    outsider.send(kLobby, "leaveGuild", "yes");
    EXPECT_FALSE(joins(outsider, used));
    // Joining with one invitation also ends the others: the spare one was neither used nor
    // refused.
    EXPECT_FALSE(joins(outsider, spare));

    // An invitation depends on its sender's rank, so demoting the vice voids the one already sent.
    const std::string orphaned = invite(vice, outsider);
    leader.send(kLobby, "demoteGuildMem", userIdOf(vice.id()));
    EXPECT_FALSE(joins(outsider, orphaned));
}

TEST_F(GuildRules, TheSeventeenthStaysOutThoughInvitedInTime) {
    const std::string late = invite(leader, outsider);
    // The guild starts with three, and the thirteen rounds from 3 to 15 fill it to sixteen. The
    // late invitation was issued while there was room and no time has passed, so it fails on the
    // count made at joining.
    for (int i = 3; i < 16; ++i) {
        Bot& bot = world.botInLobby();
        ASSERT_TRUE(joins(bot, invite(leader, bot)));
    }
    EXPECT_FALSE(joins(outsider, late));
}

TEST_F(GuildRules, LikesCountOncePerPlayerAndEndWithTheGuild) {
    for (Bot* fan : {&member, &outsider, &outsider}) fan->send(kLobby, "Like", "Owls");
    // Three likes were sent, but the outsider's second one adds nothing.
    EXPECT_EQ(outsider.received.last("Likes"), Message::of("Likes", 2));

    leader.send(kLobby, "deleteGuild", "yes");
    EXPECT_FALSE(vice.record().in_guild);
    // Deleting the guild freed its members and its name, so a plain member can found it again, and
    // its likes start from zero.
    member.send(kLobby, "makeGuild", "Owls", "", "OW");
    member.send(kLobby, "Like", "Owls");
    EXPECT_EQ(member.received.last("Likes"), Message::of("Likes", 1));
}

}  // namespace
}  // namespace quorvale::test
