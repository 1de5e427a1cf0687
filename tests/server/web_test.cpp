/*
 * Tests the server's web side: logins, pictures, small pages, invitation links and the limits on
 * new accounts. Some tests go through the game's own Social and Cloud classes over a loopback
 * network; others hand requests to the gateway directly, which lets them choose the sender's
 * address. Answers to the classes come by callback, so a test advances the clock by zero to have
 * them delivered before it looks. Limits are read from the server's settings, so the counts follow
 * when those change.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/messages/shell.h"
#include "platform/backend/cloud.h"
#include "platform/backend/social.h"
#include "platform/json.h"
#include "server/address_block.h"
#include "support/bot.h"
#include "support/fake_device.h"

namespace quorvale::test {
namespace {

using platform::AccessToken;
using platform::Result;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The order of the members matters: the network refers to the server, and social and cloud refer
// to the network and the fakes, so those must be built first and destroyed last. Being an Owner
// lets the fixture pass itself along with its callbacks.
class Web : public testing::Test, public platform::Owner {
protected:
    Web() { cloud.start(server::Settings{}.cloud_api_key); }

    Result<AccessToken> logIn(const std::string& name) {
        Result<AccessToken> login;
        social.logIn(name, *this, [&](const Result<AccessToken>& result) { login = result; });
        // Has the waiting answer delivered now. The callback writes to a local variable, so it
        // must run before this function returns.
        server.clock().advance(0s);
        return login;
    }

    server::HttpResponse get(const std::string& target) { return server.gateway().handleHttp({.target = target}); }

    TestServer server{server::Settings{}};
    LoopbackNetwork network{server};
    FakeStore store;
    FakeDesktop desktop;
    platform::Social social{server.clock(), network, store, kTestServerUrl};
    platform::Cloud cloud{network, desktop, kTestServerUrl};
};

TEST_F(Web, ALoginGivesATokenAProfileAndTheStarterKit) {
    EXPECT_FALSE(social.currentToken());
    // The spaces around the name must be gone from the profile, while the one inside it and the
    // accented letter stay.
    const AccessToken login = *logIn(" Zoë Ray ");
    EXPECT_THAT(login.token, testing::MatchesRegex("[0-9a-f]{64}"));

    platform::Profile profile;
    social.currentProfile(*this, [&](const Result<platform::Profile>& result) { profile = *result; });
    Bot bot = Bot::signedInAs(server, {login.user_id, login.token});
    EXPECT_THAT(profile, testing::FieldsAre(login.user_id, "Zoë Ray"));
    EXPECT_TRUE(bot.vault().has("randomchest"));
    EXPECT_GT(bot.record().casino_tokens, 0);

    // Fetches the value from the web address with the login's token and hands it to the sign-in
    // task, so the two ends must agree on it.
    bot.runTask(task::kCheckSignIn,
                {{"namehash", get("/security/quorvale/encode-android.php?token=" + login.token).body}});
    EXPECT_TRUE(bot.received.has(msg::kSignInChecked));
}

TEST_F(Web, TheDeviceKeepsEveryTokenAndEachForItsOwnServer) {
    const AccessToken first = *logIn("Ann");
    const AccessToken second = *logIn("Bob");
    EXPECT_EQ(social.currentToken()->token, second.token);
    // Bob's login is the current one, yet the only file must still contain Ann's token.
    EXPECT_THAT(store.files, ElementsAre(testing::Pair(testing::_, HasSubstr(first.token))));
    // Shares the store but names another server, so it must find no token of its own.
    EXPECT_FALSE(platform::Social(server.clock(), network, store, "https://example.org").currentToken());
}

TEST_F(Web, RefusesUnfitNamesAndTooManyAccountsFromOneAddress) {
    ASSERT_TRUE(logIn("Ann"));
    // Each name breaks a rule: too short or too long, Ann's name in other letters, markup,
    // punctuation, an invisible character, a line break, or a reserved name.
    for (const char* name : {"", "A", "Fifteen letters", "aNN", "<b>Al</b>", "a;b", "a'b", "a\u200Bb", "a\nb",
                             "Not Registred", "Quorvale Team"}) {
        EXPECT_FALSE(logIn(name)) << name;
    }
    const server::Rate from_one_address = server::Limits().new_accounts_ipv4;
    // Starts at 1 because Ann's account was the first. All must succeed, so the eleven refused
    // names above have taken nothing from the allowance.
    for (int i = 1; i < from_one_address.burst; ++i) ASSERT_TRUE(logIn(platform::concat("Bot ", i)));
    EXPECT_THAT(logIn("Late").error().text, HasSubstr("Too many"));
    EXPECT_EQ(server.gateway().handleHttp({"POST", "/login", R"({"name":"Far"})", "192.0.2.1"}).status, 200);
    // One divided by the rate is the time in which a single account becomes free again: at 0.1 a
    // second that would be 10 seconds. "Late" then works, so the refused attempt didn't occupy the
    // name.
    server.clock().advance(platform::fromSeconds(1 / from_one_address.per_second));
    EXPECT_TRUE(logIn("Late"));
}

TEST(AddressBlock, IsAnIPv6AddressesSlash64AndAnyOtherAddressWhole) {
    // An IPv4 address mapped into IPv6 is treated as plain IPv4. A text with a zone, or one that
    // is no address, comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"192.0.2.1", "192.0.2.1"},
        {"::ffff:192.0.2.1", "192.0.2.1"},
        {"2001:db8:0:7:a:b:c:d", "2001:db8:0:7::/64"},
        {"2001:DB8:0:7::1", "2001:db8:0:7::/64"},
        {"::1", "::/64"},
        {"fe80::1%eth0", "fe80::1%eth0"},
        {"not an address", "not an address"},
    };
    for (const auto& [address, block] : cases) EXPECT_EQ(server::addressBlockOf(address), block) << address;
    EXPECT_EQ(server::siteBlockOf("2001:db8:0:7:a:b:c:d"), "2001:db8::/48");
    EXPECT_EQ(server::siteBlockOf("::ffff:192.0.2.1"), "192.0.2.1");
}

// A household with a /64 of its own keeps to its few. A school's class behind one IPv4 address, which also comes mapped
// into IPv6, signs up whole.
TEST_F(Web, NewPlayersAreCountedByTheBlockOfTheirAddress) {
    // Numbers the names, so that none is refused for being taken and the status tells of the
    // address alone.
    int made = 0;
    const auto sign_up = [&](const std::string& from) {
        const std::string body = platform::concat(R"({"name":"Farm )", ++made, R"("})");
        return server.gateway().handleHttp({"POST", "/login", body, from}).status;
    };
    const int burst = static_cast<int>(server::Limits().new_accounts.burst);
    // The addresses differ only in the fifth group, behind the first 64 bits, so they all fall
    // into one block.
    for (int i = 0; i < burst; ++i) ASSERT_EQ(sign_up(platform::concat("2001:db8:0:7:", i + 1, "::9")), 200);
    EXPECT_EQ(sign_up("2001:db8:0:7:ffff:ffff:ffff:ffff"), 429);
    EXPECT_EQ(sign_up("2001:db8:0:8::9"), 200);
    const int school = static_cast<int>(server::Limits().new_accounts_ipv4.burst);
    EXPECT_GE(school, 30);
    // Uses up all but one, and the mapped form of the same address takes the last. The plain form
    // is then refused, so the two share one count.
    for (int i = 1; i < school; ++i) ASSERT_EQ(sign_up("192.0.2.9"), 200);
    EXPECT_EQ(sign_up("::ffff:192.0.2.9"), 200);
    EXPECT_EQ(sign_up("192.0.2.9"), 429);
    EXPECT_EQ(sign_up("192.0.2.10"), 200);
}

// One /48 holds 65,536 /64s. A sign-up that its /64 refuses takes nothing from the /48.
TEST_F(Web, NewPlayersAreCountedByTheirSiteToo) {
    int made = 0;
    const auto sign_up = [&](const std::string& from) {
        const std::string body = platform::concat(R"({"name":"Farm )", ++made, R"("})");
        return server.gateway().handleHttp({"POST", "/login", body, from}).status;
    };
    const server::Limits limits;
    const int per_block = static_cast<int>(limits.new_accounts.burst);
    const int per_site = static_cast<int>(limits.new_accounts_48.burst);
    for (int i = 0; i < per_block; ++i) ASSERT_EQ(sign_up("2001:db8:5:1::1"), 200);
    // The block is full, so these three are refused. If they counted for the site, the next loop
    // would run out three sign-ups early.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sign_up("2001:db8:5:1::2"), 429);
    // Each of these comes from a /64 of its own, as i + 2 never gives the 1 used above, so only
    // the site's limit can fill up.
    for (int i = per_block; i < per_site; ++i) ASSERT_EQ(sign_up(platform::concat("2001:db8:5:", i + 2, "::1")), 200);
    // This /64 is new, so the refusal must come from the /48. The neighbouring site below is still
    // free.
    EXPECT_EQ(sign_up("2001:db8:5:ffff::1"), 429);
    EXPECT_EQ(sign_up("2001:db8:6:1::1"), 200);
    server.clock().advance(platform::fromSeconds(1 / limits.new_accounts_48.per_second));
    EXPECT_EQ(sign_up("2001:db8:5:ffff::1"), 200);
}

TEST_F(Web, EveryPlayerHasOneOfADozenPortraits) {
    std::set<std::string> portraits;
    // Twice as many players as portraits, compared byte by byte: twelve different pictures must
    // come up, and no thirteenth.
    for (int i = 0; i < 24; ++i) {
        const server::HttpResponse picture = get("/" + server.addPlayer().id + "/picture?width=5000&height=5000");
        // These are the first four bytes of every PNG file. The escape ends before the P, which is
        // no hexadecimal digit.
        ASSERT_TRUE(picture.body.starts_with("\x89PNG"));
        portraits.insert(picture.body);
    }
    EXPECT_EQ(portraits.size(), 12U);
}

TEST_F(Web, AnswersEachAddressAsItShould) {
    const std::string embed = "/quorvale/youtube/embed.php?url=";
    // An empty piece is found in any body, so those cases check the status alone. In the embed
    // cases the video's name comes from the end of the path or from "v", other parameters are
    // dropped, and a quotation mark is refused because it could break out of the page's markup.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"/quorvale/gettime.php", 200, platform::concat(kTestUnixStart, ':')},
        {"/quorvale/invite/", 200, "/quorvale/image.png"},
        {"/quorvale/group", 200, "Quorvale"},
        {"/quorvale/image.png", 200, "PNG"},
        {embed + platform::percentEncode("https://video.example/ab-C_1?si=x"), 200, "/embed/ab-C_1?"},
        {embed + platform::percentEncode("https://video.example/watch?v=abc&t=1"), 200, "/embed/abc?"},
        {embed + platform::percentEncode("https://video.example/\"onload=x"), 400, ""},
        {embed, 400, ""},
        {"/me?access_token=guess", 401, ""},
        {"/security/quorvale/encode-android.php?token=", 401, ""},
        {"/7/picture", 404, ""},
        {"/quorvale/../art/x.png", 404, ""},
        {"/login", 404, ""},
        {"/l/unknown", 404, ""},
    };
    for (const auto& [target, status, piece] : cases) {
        const server::HttpResponse response = get(target);
        EXPECT_EQ(response.status, status) << target;
        EXPECT_THAT(response.body, HasSubstr(piece)) << target;
    }
}

TEST_F(Web, AnInvitationComesBackFromItsLongAndItsShortLink) {
    const PlayerId ann = server.addPlayer().id;
    // The title tries to smuggle in markup and a second invitation. The id found later must still
    // be Ann's, and the page must show the tag escaped.
    const std::string long_link = cloud.buildLink({.title = "<script>&invitation=7", .invitation_id = ann});
    std::string short_link;
    cloud.shorten(long_link, *this, [&](const Result<std::string>& link) { short_link = *link; });
    server.clock().advance(0s);
    EXPECT_EQ(server.gateway().handleHttp({"POST", "/links/shorten?key=guess", long_link}).status, 400);
    // While the world can't be written, the same request may go through later.
    const std::string shorten = "/links/shorten?key=" + server::Settings{}.cloud_api_key;
    const std::string later_link = cloud.buildLink({.title = "Later", .invitation_id = ann});
    server.failWrites(true);
    // 503 says that the failure may pass, unlike the 400 for a wrong key.
    EXPECT_EQ(server.gateway().handleHttp({"POST", shorten, later_link}).status, 503);
    server.failWrites(false);
    // The short link was made before this restart and has to work after it.
    server.restart();

    const std::string nobodys_link = cloud.buildLink({.title = "Come", .invitation_id = "999999"});
    const std::string resolve = "/links/resolve?key=" + server::Settings{}.cloud_api_key;
    EXPECT_EQ(server.gateway().handleHttp({"POST", resolve, nobodys_link}).status, 404);

    std::vector<std::string> found;
    // Only the first two lead anywhere. The shortened code, the foreign address and the link from
    // an unknown player must not call back at all, hence just two results.
    for (const std::string& argument : {long_link, short_link, short_link.substr(0, short_link.size() - 1),
                                        std::string("https://a.example/b"), nobodys_link}) {
        cloud.findInvitation({"other", argument}, *this, [&](const std::string& id) { found.push_back(id); });
    }
    server.clock().advance(0s);
    EXPECT_THAT(found, ElementsAre(ann, ann));
    EXPECT_THAT(get(short_link.substr(short_link.find("/l/"))).body,
                testing::AllOf(HasSubstr("&lt;script&gt;"), Not(HasSubstr("<script>"))));
}

TEST_F(Web, APushPayloadKeepsTheOrderOfItsEntries) {
    // "z" is written before "a", so a parser that sorts its keys would swap the two. A text comes
    // without its quotation marks, an object as JSON.
    EXPECT_THAT(cloud.pushPayloadIn({"other", R"(push:{"z":"text","a":{"hash":"x"}})"}),
                testing::Optional(ElementsAre("text", R"({"hash":"x"})")));
    EXPECT_FALSE(cloud.pushPayloadIn({"push:", "push:[1]", "push:{", "{}"}));
}

}  // namespace
}  // namespace quorvale::test
