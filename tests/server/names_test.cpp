/*
 * Checks which names players and guilds may take, and which reason is given for a refusal. The
 * same rules are tried at every door: the HTTP sign-up, the login screen of the game, renaming,
 * the shop for coloured names and the founding of a guild. Names let in early in a test stay on
 * its server, and later ones are measured against them, so the order within a test matters.
 * Refusals are matched by a fragment of their text, which tells the rule that refused and not just
 * that one did.
 */
#include <gmock/gmock.h>

#include <array>
#include <functional>

#include "platform/json.h"
#include "server/database.h"
#include "support/bot.h"
#include "support/guild_setup.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using testing::HasSubstr;
using enum RoomType;

// Each fragment belongs to one reason. Where a name breaks several rules, the fragment expected
// also settles which reason comes first: "Alice" with a Cyrillic first letter looks like Alice,
// yet is refused for mixing alphabets.
constexpr const char* kTaken = "is taken";
constexpr const char* kLooksAlike = "looks too much like";
constexpr const char* kMixed = "mix the letters";
constexpr const char* kGameWord = "the game's own";
constexpr const char* kStaffWord = "stands for the staff";
constexpr const char* kMarkElsewhere = "only on a letter of its own alphabet";
constexpr const char* kCharacters = "letters, digits and blanks";

// The body of the answer to a sign-up: a token, or why not.
std::string signUp(TestServer& server, const std::string& name) {
    const std::string form = platform::writeJson({{"name", name}});
    const server::HttpResponse answer = server.gateway().handleHttp({"POST", "/login", form, "127.0.0.1"});
    // A success gives an empty string, not the token, so that callers can compare with "" and a
    // failed comparison prints the reason.
    return answer.status == 200 ? "" : answer.body;
}

TEST(LookAlikeNames, SignUpTakesAnyOneScriptButNoNameThatPassesForAnother) {
    TestServer server;
    // These fill the server for the refusals below: "Pepe" is there for its Cyrillic double, "Bob"
    // for "B0B", " Lee  Ann " for "LeeAnn". They also show what is allowed: one name may begin
    // with another, as Bob and Bobby do, and Latin may stand beside Japanese, though not beside
    // Greek.
    for (const char* name : {"Alice", "Bob", "Anna", "Tom", "Zoé", "さくら", "Μαρία", "Zoé Ann", "Ann さくら", "Pepe",
                             "Bobby", "Annabel", "Mira", "अनुराग", "Дмитрий", "Ёжик", " Lee  Ann ", "محمد"}) {
        EXPECT_EQ(signUp(server, name), "") << name;
    }
    const std::pair<const char*, const char*> refused[] = {
        {"alice", kTaken},
        {"Аlice", kMixed},
        {"Alıce", kLooksAlike},
        {"Aliсe", kMixed},
        {"Рере", kLooksAlike},
        {"AIice", kLooksAlike},
        {"A1ice", kLooksAlike},
        {"Μαρία Ann", kMixed},
        // A change of case as well as of a letter.
        {"B0B", kLooksAlike},
        // Wholly in Greek or Cyrillic, and read as Latin: "ӏ" is drawn as "l".
        {"ΑΝΝΑ", kLooksAlike},
        {"ТОМ", kLooksAlike},
        {"Аӏісе", kLooksAlike},
        {"Quorvale", kGameWord},
        {"Nobody yet", kGameWord},
        {"NobodyYet", kGameWord},
        {"Quorvale Team", kGameWord},
        {"Quorva1e", kGameWord},
        {"Trader", kGameWord},
        {"QU0RVALE", kGameWord},
        {"QU0RVALE TEAM", kGameWord},
        {"N0BODY YET", kGameWord},
        {"N0T REGISTRED", kGameWord},
        {"Not Registred", kGameWord},
        {"not registred", kGameWord},
        // Blanks, punctuation and accents aside.
        {"Nobody_yet", kGameWord},
        {"Quorvale.", kGameWord},
        {"Quorvalé", kGameWord},
        {"QUØRVALE", kGameWord},
        {"Moderator", kStaffWord},
        {"M0DERATOR", kStaffWord},
        {"Player_Support", kStaffWord},
        // Marks of the Cyrillic and Devanagari blocks, which Unicode lets Latin use too.
        {"Alice\u0485", kMarkElsewhere},
        {"Mira\u0486", kMarkElsewhere},
        {"Bo\u0485b", kMarkElsewhere},
        {"Bob\u0485\u0486", kMarkElsewhere},
        {"Alice\u0951", kMarkElsewhere},
        {"Alice\u0952", kMarkElsewhere},
        {"Alice\u0953", kMarkElsewhere},
        {"Alice\u0954", kMarkElsewhere},
        // On a letter of their own alphabet, marks still don't part a look; nor do blanks.
        {"Дмитрий\u0485", kLooksAlike},
        {"अनुराग\u0951", kLooksAlike},
        {"Bo b", kLooksAlike},
        {"Ali  ce", kLooksAlike},
        {"LeeAnn", kLooksAlike},
        {"مـحمد", kLooksAlike},
        // The punctuation of other alphabets, and the characters whose twins are punctuation.
        {"Bob\u037E", kCharacters},
        {"Bob\u0387", kCharacters},
        {"Bob\u0374", kCharacters},
        {"Bob\u0589", kCharacters},
        {"\u05D3\u05E0\u05F3\u05D4", kCharacters},
        {"Bob\u00D7", kCharacters},
    };
    for (const auto& [name, why] : refused) EXPECT_THAT(signUp(server, name), HasSubstr(why)) << name;
    // A run of blanks is kept as the one blank that it shows.
    EXPECT_EQ(server.record(server.realm().players.findByName("Lee Ann").value()).name, "Lee Ann");
}

// Phonetic letters that the font draws as small capitals pass for the capitals, beside staff words, the game's own and
// the names of others.
TEST(LookAlikeNames, HaveOnlyLettersThatLanguagesWriteWithAndTheFontsTwinsFolded) {
    TestServer server;
    // Letters such as the schwa, the thorn and the sharp s belong to the spelling of languages, so
    // they pass. The plain names are the ones that the next list imitates.
    for (const char* name :
         {"Alice", "Bobby", "Noor", "Gregor", "Hannah", "Kevin", "Əli", "Þórunn", "Çağrı", "Straße"}) {
        EXPECT_EQ(signUp(server, name), "") << name;
    }
    // The letter itself is refused, before any likeness is weighed: "Zoʀa" resembles nobody on
    // this server and still gets the same answer as "Keviɴ".
    for (const char* name : {"Moderatoʀ", "Admiɴ", "Heʟper", "Designeʀ", "Eventeʀ", "Suppoʀt", "Tradeʀ", "Quoʀvale",
                             "Quorvaʟe", "Bobʙy", "Aʟice", "ɴoor", "Gʀegoʀ", "ʜannah", "Greɢor", "Keviɴ", "Zoʀa"}) {
        EXPECT_THAT(signUp(server, name), HasSubstr("only the letters that languages write with")) << name;
    }
    // This first letter may be used, as "ĸira" shows below, but it is folded to a k. So the name
    // is a look-alike of Kevin, while "KEVIN" differs in case alone and is taken.
    EXPECT_THAT(signUp(server, "ĸevin"), HasSubstr(kLooksAlike));
    EXPECT_THAT(signUp(server, "KEVIN"), HasSubstr(kTaken));
    EXPECT_EQ(signUp(server, "ĸira"), "");

    Bot zed(server, {.name = "Zed"});
    zed.enterLobby();
    // One fault in each pair, first in the guild's name and then in the acronym, so both fields
    // are seen to be checked.
    for (const auto& [name, acronym] : {std::pair{"Quoʀvale", "QV"}, {"Dragons", "ʀʀ"}}) {
        // Without this, last() could return the answer to the pair before.
        zed.received.clear();
        zed.send(kLobby, "makeGuild", name, "", acronym);
        EXPECT_EQ(zed.received.last("altGuild")->args.at(0), platform::Value("error")) << name << " " << acronym;
    }
    EXPECT_FALSE(zed.record().in_guild);
}

TEST(SignUp, IsRefusedAsTheServersFaultWhenTheWorldCantBeWritten) {
    TestServer server;
    const auto answer_to = [&](const std::string& name) {
        return server.gateway().handleHttp({"POST", "/login", platform::writeJson({{"name", name}}), "127.0.0.1"});
    };
    // A name that breaks a rule is the caller's fault, 400. The same door must answer 503 once
    // writing fails, so that a player isn't told to choose another name.
    EXPECT_EQ(answer_to("Not Registred").status, 400);
    server.failWrites(true);
    const server::HttpResponse failed = answer_to("Zoé");
    EXPECT_EQ(failed.status, 503);
    EXPECT_THAT(failed.body, HasSubstr("try again"));
    server.failWrites(false);
    // The name that failed a moment ago is free, so the failed attempt left nothing behind that
    // holds it.
    EXPECT_EQ(answer_to("Zoé").status, 200);
}

TEST(LookAlikeNames, AreRefusedAtTheGamesLoginWithTheReason) {
    World world;
    world.server.addPlayer({.name = "Alice"});
    Player& player = world.device();
    player.launch();
    player.tap("Log in");
    player.type("Your name", "Аlice");
    player.tap("Start playing");
    EXPECT_EQ(player.dismissAlert(), "login error: A name may not mix the letters of different alphabets.");
    // The refusal must leave the game able to log in again: the same device, not launched anew,
    // gets in with a name that breaks no rule.
    player.tap("Log in");
    player.type("Your name", "Zoé");
    player.tap("Start playing");
    player.settle();
    EXPECT_EQ(player.record().name, "Zoé");
}

TEST(LookAlikeNames, AreRefusedByRenamingTheNameShopAndGuildsAlike) {
    TestServer server;
    Bot alice(server, {.name = "Alice"});
    // There has to be a guild called Alice besides the player, so that one table of cases fits the
    // founding of a guild as well as the two ways of naming a player.
    addGuild(server, {.id = "Alice", .acronym = "AL"}, {alice.id()});
    // Means enough for every attempt, so that no refusal can be for want of an item or of cash.
    // The amounts are compared again at the end.
    Bot zed(server, {.name = "Zed", .items = {{"rename", 9}}, .premium_cash = 500});
    zed.enterLobby();

    // Each way of choosing a name, with its answer, whose last argument says why not.
    const auto rename = [&](const std::string& name) {
        zed.send(kLobby, "rename", name);
        return zed.received.last("Remc");
    };
    const auto colour = [&](const std::string& name) {
        std::string colours;
        // One colour for each byte that isn't a blank, joined by semicolons. "Zora Lee" has eight
        // bytes with one blank among them, which makes seven colours.
        for (std::size_t place = 0; place < name.size(); ++place) {
            if (place == 0 || name[place] != ' ') colours += place == 0 ? "#FF0000" : ";#FF0000";
        }
        zed.send(kLobby, "Pickr", "yes", name + ":" + colours);
        return zed.received.last("Pickr");
    };
    const auto found = [&](const std::string& name) {
        // The acronym is the same harmless one each time, so that only the name can be the reason
        // for a refusal.
        zed.send(kLobby, "makeGuild", name, "", "ZZ");
        return zed.received.last("altGuild");
    };
    const std::pair<const char*, const char*> cases[] = {
        {"alice", "taken"},           {"ALICE", "taken"},           {"AIice", kLooksAlike},
        {"Aliсe", "letters"},         {"Quorvale", kGameWord},      {"Nobody yet", kGameWord},
        {"Trader", kGameWord},        {"Not Registred", kGameWord}, {"not registred", kGameWord},
        {"QUORVALE TEAM", kGameWord}, {"Moderator", kStaffWord},    {"ADMIN", kStaffWord},
        {"Ali ce", kLooksAlike},
    };
    using Way = std::function<std::optional<platform::Message>(const std::string&)>;
    // Three lambdas have three types, and std::function gives them a common one to loop over.
    for (const Way& way : {Way(rename), Way(colour), Way(found)}) {
        for (const auto& [name, why] : cases) {
            // Emptied so that a way which gives no answer yields an empty optional, and the
            // assertion below stops the test before it is read.
            zed.received.clear();
            const std::optional<platform::Message> answer = way(name);
            ASSERT_TRUE(answer) << name;
            EXPECT_THAT(std::get<std::string>(answer->args.back()), HasSubstr(why)) << *answer;
        }
    }
    // Of the three, only a guild's name may have digits.
    const std::pair<const char*, const char*> guild_cases[] = {
        {"QU0RVALE TEAM", kGameWord}, {"N0BODY YET", kGameWord}, {"A1ice", kLooksAlike}};
    for (const auto& [name, why] : guild_cases) {
        EXPECT_THAT(std::get<std::string>(found(name)->args.back()), HasSubstr(why)) << name;
    }
    // Some forty refusals later nothing has been spent and no name has changed.
    EXPECT_EQ(zed.count("rename"), 9);
    EXPECT_EQ(zed.record().premium_cash, 500);
    EXPECT_EQ(zed.record().name, "Zed");
    EXPECT_FALSE(zed.record().in_guild);

    // The same name three times over: a player may colour the name that is already his own, and a
    // guild may bear the name of a player. The words for success differ by message, even in their
    // case.
    EXPECT_EQ(rename("Zora Lee")->args.at(0), platform::Value("done"));
    EXPECT_EQ(colour("Zora Lee")->args.at(0), platform::Value("Done"));
    EXPECT_EQ(found("Zora Lee")->args.at(0), platform::Value("upd"));
}

TEST(GuildNames, AcronymsAreJudgedAsNamesAreAndTheReservedWordWhateverItsCase) {
    TestServer server;
    Bot leader(server, {.name = "Lea"});
    addGuild(server, {.id = "Dragons", .acronym = "DRG"}, {leader.id()});
    Bot zed(server, {.name = "Zed"});
    zed.enterLobby();
    const auto found = [&](const std::string& name, const std::string& acronym) {
        zed.received.clear();
        zed.send(kLobby, "makeGuild", name, "", acronym);
        // Throws if no answer came, which ends the test rather than comparing with an older one.
        return zed.received.last("altGuild").value();
    };
    // A guild's name and acronym, and the words that the refusal has.
    const std::array<const char*, 4> refused[] = {
        {"Cats", "MOD", "acronym", kStaffWord},
        {"Cats", "M0D", "acronym", kStaffWord},
        {"Cats", "VlP", "acronym", kStaffWord},
        {"Cats", "Mo d", "acronym", kStaffWord},
        {"KEY", "KY", "", "taken"},
        {"Key", "KY", "", "taken"},
        {"Drag  ons", "DR", "", kLooksAlike},
        {"Staff", "ST", "name", kStaffWord},
    };
    // An empty third field is found in any text, so those rows check the reason alone. "Key" is
    // refused as taken although no guild here has that name, in both spellings. "VlP" has a small
    // L for its middle letter.
    for (const auto& [name, acronym, what, why] : refused) {
        const std::string reason = std::get<std::string>(found(name, acronym).args.back());
        EXPECT_THAT(reason, HasSubstr(what)) << name << " " << acronym;
        EXPECT_THAT(reason, HasSubstr(why)) << name << " " << acronym;
    }
    EXPECT_FALSE(zed.record().in_guild);

    // "Cats" was refused four times above with other acronyms, so this success shows that the
    // acronyms were at fault.
    EXPECT_EQ(found("Cats", "CAT").args.at(0), platform::Value("upd"));
    zed.received.clear();
    // The sender gets his own line back, and with it the acronym of the guild just founded.
    zed.send(kLobby, "chatMsg", "Zed", "hi", zed.id());
    EXPECT_THAT(std::get<std::string>(zed.received.last("chatMsg")->args.at(0)), HasSubstr("[CAT]"));
}

// As a world of an older version, which kept no looks in its file, and into which an older rule let two names that
// look alike.
TEST(LookAlikeNames, ThatAWorldHoldsAlreadyKeepWorkingAndNoThirdIsLetIn) {
    TestServer server;
    const server::Login alice = server.addPlayer({.name = "Alice", .tutorial_done = false});
    const server::Login other = server.addPlayer({.name = "Bob", .tutorial_done = false});
    const server::Login marked = server.addPlayer({.name = "Bobby", .tutorial_done = false});
    addGuild(server, {.id = "Alice", .acronym = "AL"}, {alice.id});
    server.transact([&] {
        server::Database& database = server.realm().store.database();
        // Written straight to the table, since sign-up would refuse the name. The key for finding
        // players, the key for chat and both names in the JSON get the same text, so that the
        // record agrees with itself.
        database.write(
            "UPDATE players SET name_key = ?1, chat_key = ?1,"
            " json = json_set(json, '$.MyName', ?1, '$.First_Name', ?1) WHERE id = ?2",
            {"Аlice", other.id});
        // Which the rule of today refuses, and which looks like "Bob".
        database.write(
            "UPDATE players SET name_key = ?1, chat_key = ?1,"
            " json = json_set(json, '$.MyName', ?1, '$.First_Name', ?1) WHERE id = ?2",
            {"Bo\u0485b", marked.id});
        // Takes away the tables and the index that an older file lacks and sets its version number
        // back, so that the restart has to bring the file up to date.
        for (const char* step :
             {"DROP TABLE name_looks", "DROP TABLE look_rules", "DROP INDEX holdings_by_count", "DROP TABLE standings",
              "DROP TABLE guild_popularity", "DROP TABLE kept", "PRAGMA user_version = 1"}) {
            database.write(step);
        }
    });
    server.restart();
    // Can be refused only if the restart has worked out the looks anew from the names stored, as
    // their table was dropped.
    EXPECT_THAT(signUp(server, "Alıce"), HasSubstr(kLooksAlike));
    Bot zed(server, {.name = "Zed"});
    zed.enterLobby();
    zed.send(kLobby, "makeGuild", "AIice", "", "ZZ");
    EXPECT_THAT(std::get<std::string>(zed.received.last("altGuild")->args.back()), HasSubstr("another guild's"));

    // The logins were made before the restart and must still open their accounts, although two of
    // these names could not be chosen today.
    for (const server::Login& login : {alice, other, marked}) {
        Bot bot = Bot::signedInAs(server, login);
        bot.checkSignIn();
        EXPECT_TRUE(bot.received.has("dbCheckDone"));
        bot.enterLobby();
        bot.received.clear();
        // Which saves the record with its name.
        bot.send(kLobby, "finish");
        EXPECT_TRUE(bot.received.has("refresh"));
    }
    // Saving has neither judged the old names again nor tidied them: the Cyrillic letter and the
    // stray mark are still there.
    EXPECT_EQ(server.record(other.id).name, "Аlice");
    EXPECT_EQ(server.record(marked.id).name, "Bo\u0485b");
}

}  // namespace
}  // namespace quorvale::test
