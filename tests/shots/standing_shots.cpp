/*
 * Stages the pictures of how players stand: their cards, guilds, leaderboards, ranks and names.
 * Each test starts from a Crowd, which lets Mira and nine bots into a new World and gives the bots
 * differing wealth, levels, scores and times of arrival. Tests then found a guild with some or all
 * of them, or change records on the server, before Mira opens the window. In ids Mira comes first,
 * so ids[1] belongs to bots[0].
 */
#include "common/rank_ladder.h"
#include "platform/string_tools.h"
#include "server/minigame/highscores.h"
#include "shots/shots.h"
#include "support/guild_setup.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

// Mira, and a lobby of players who came one after the other.
struct Crowd {
    Crowd() {
        int n = 0;
        for (const char* name : {"Noor", "Milo", "Minerva", "Moonwalker Max", "Otto", "Pia", "Quinn", "Rosa", "Sami"}) {
            // Gives 8, 5, 2, 9, 6, 3, 10, 7 and 4 in turn, so no two bots tie and none of the
            // boards simply follows the order of arrival. Noor, with 8, gets 24 caps, 25360 coins,
            // 1720 green cash and level 72.
            const int luck = ++n * 7 % 10 + 1;
            bots.push_back(&world.botInLobby(
                {.name = name, .items = {{"cap", luck * 3}}, .coins = luck * 3170, .green_cash = luck * 215}));
            ids.push_back(bots.back()->id());
            // Minerva, the third, gets level 132 in place of 18, well above the 90 that is the
            // most the others can reach.
            world.server.update(ids.back(), [&](PlayerRecord& record) { record.level = n == 3 ? 132 : luck * 9; });
            world.server.transact([&] { server::setBestScore(world.realm().store, ids.back(), luck * 413); });
            // Spaces out the arrivals: at the end Noor has been there for 153 minutes and Sami for
            // 17.
            world.advance(17min);
        }
    }

    // Passes the members on in the order given. The tests put first whoever acts for the guild
    // afterwards, such as ids[1], who promotes and invites as bots[0].
    void foundGuild(const std::vector<PlayerId>& members) {
        addGuild(world.server,
                 {.id = "Night Owls",
                  .description = "Fair trades after dark. We collect wings, and help newcomers to their first hat.",
                  .acronym = "OWL"},
                 members);
    }

    // The order of these fields matters: mira is made in world, and ids starts with her id. All
    // four are ready before the constructor's body adds the bots.
    World world;
    Player& mira = world.playerInLobby({.name = "Mira", .items = {{"rename", 1}}, .coins = 12450, .green_cash = 64200});
    std::vector<Bot*> bots;
    std::vector<PlayerId> ids{mira.id()};
};

TEST(Shots, PlayerCards) {
    Crowd crowd;
    Player& mira = crowd.mira;
    crowd.foundGuild({crowd.ids[1]});
    crowd.world.server.update(crowd.ids[1], [](PlayerRecord& record) { record.verified = true; });
    mira.hub.openers.player_card(crowd.ids[1]);
    mira.settle();
    shoot(mira, "player-card");
    mira.tap("Tap to copy");
    mira.hover(mira.find("about trust"));
    mira.settle();
    shoot(mira, "player-card-copied");
    mira.tap("close");
    // Apart from case, "mi" begins Mira, Milo and Minerva and ends Sami, so there are several
    // names to find.
    mira.hub.openers.player_search("mi");
    mira.settle();
    shoot(mira, "player-search");
}

TEST(Shots, GuildFromOutside) {
    Crowd crowd;
    Player& mira = crowd.mira;
    mira.openFeature("Guild");
    shoot(mira, "guild-none");
    mira.tap("Create a guild");
    shoot(mira, "guild-creation");
    mira.tap("close");
    // Founded after the first two pictures, which show Mira with no guild.
    crowd.foundGuild({crowd.ids[1], crowd.ids[2]});
    crowd.bots[0]->send(RoomType::kLobby, "promoteGuildMem", userIdOf(crowd.ids[2]));
    crowd.bots[0]->send(RoomType::kLobby, "inviteGuild", "yes", mira.id());
    shoot(mira, "guild-invitation");
    mira.tap("close");
    for (Bot* bot : crowd.bots) bot->send(RoomType::kLobby, "Like", "Night Owls");
    mira.hub.openers.guild_card("Night Owls");
    mira.settle();
    mira.tap("Like");
    shoot(mira, "guild-card");
}

TEST(Shots, GuildFromInside) {
    Crowd crowd;
    Player& mira = crowd.mira;
    crowd.foundGuild(crowd.ids);
    for (const auto& [tile, picture] : {std::pair{"Members", "guild-members"},
                                        {"Auction", "guild-auction"},
                                        {"Shop", "guild-shop"},
                                        {"Services", "guild-services"},
                                        {"Get verified", "guild-verification"}}) {
        // The guild window is opened afresh for each tile, as closing the picture before it has
        // left it.
        mira.openFeature("Guild");
        mira.tap(tile);
        shoot(mira, picture);
        mira.tap("close");
    }
    mira.openFeature("Guild");
    shoot(mira, "guild-home");
}

TEST(Shots, Leaderboards) {
    Crowd crowd;
    crowd.foundGuild(crowd.ids);
    for (Bot* bot : crowd.bots) bot->send(RoomType::kLobby, "Like", "Night Owls");
    crowd.mira.openFeature("Top 10");
    for (const char* tab : {"Coins", "Green cash", "Items", "Time", "Popularity", "Score"}) {
        crowd.mira.tap(tab);
        // Turns the tab into a file name: "Green cash" becomes leaderboard-green-cash.
        shoot(crowd.mira, "leaderboard-" + platform::replaceAll(platform::lowerCase(tab), " ", "-"));
    }
}

TEST(Shots, RanksAndRenaming) {
    Crowd crowd;
    Player& mira = crowd.mira;
    mira.openFeature("Ranks");
    mira.tap("Upgrade");
    mira.answerYes();
    shoot(mira, "ranks");
    mira.tap("close");
    // Writes the whole ladder into the record instead of buying rank after rank, with the level
    // taken from its last step. The window is closed before and opened again after, to show the
    // new record.
    crowd.world.server.update(mira.id(), [](PlayerRecord& record) {
        for (const Rank& rank : kRankLadder) record.ranks.emplace(rank.key);
        record.level = kRankLadder.back().badge;
    });
    mira.openFeature("Ranks");
    shoot(mira, "ranks-all-owned");
    mira.tap("close");
    mira.openFeature("Rename");
    mira.type("New name", "Mirabel");
    shoot(mira, "rename");
    mira.tap("Change name");
    shoot(mira, "rename-done");
}

}  // namespace
}  // namespace quorvale::test
