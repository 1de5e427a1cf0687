/*
 * Tests what lies below the game's rules: the ledger that moves coins and items, the store that
 * keeps records in a SQLite file, and the opening of that file. The ledger tests nest or fail
 * transactions and compare the balances afterwards. The file tests build damaged, foreign or
 * linked files in a temporary folder, try to open them, and check that a refusal gives its reason
 * and leaves the files alone. Much rests on when a store is closed, because SQLite then folds its
 * journal into the main file.
 */
#include <gmock/gmock.h>
#include <sys/xattr.h>

#include <set>

#include "platform/json.h"
#include "server/database.h"
#include "support/temporary_folder.h"
#include "support/test_server.h"

namespace quorvale::server {
namespace {

using test::TemporaryFolder;
using test::TestServer;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Ledger, ARefusedMoveUndoesTheWholeTransaction) {
    TestServer server;
    Realm& realm = server.realm();
    const Account ann = Account::of(server.addPlayer({.items = {{"cap", 2}}, .coins = 10}).id);
    const Account bob = Account::of(server.addPlayer().id);
    const auto before = server.holdings();
    // Each case follows a sound move of one cap in the same transaction. Ann's two caps are down
    // to one by then, which is why a further move of two is refused. INT64_MAX on top of her 10
    // coins would overflow, and 11 coins are too many even from Ann to herself.
    const struct {
        Account from, to;
        Asset asset;
        std::int64_t count;
    } cases[] = {
        {ann, bob, Currency::kCoins, 11},
        {ann, ann, Currency::kCoins, 11},
        {ann, bob, Currency::kCoins, 0},
        {bob, ann, Currency::kCoins, -5},
        {ann, bob, ItemCode("cap"), 2},
        {ann, bob, ItemCode("$coins"), 1},
        {ann, Account::of("7"), Currency::kCoins, 1},
        {ann, Account::storageOf("7"), ItemCode("cap"), 1},
        {Account::escrow("empty"), bob, Currency::kCoins, 1},
        {Account::mint("rule"), bob, ItemCode("nosuchitem"), 1},
        {Account::mint("rule"), ann, Currency::kCoins, INT64_MAX},
    };
    // The loop variable refers to the element itself, so its address less the start of the array
    // gives the number of the case for the failure message. With a copy that subtraction would
    // mean nothing.
    for (const auto& one : cases) {
        EXPECT_FALSE(realm.transact([&] {
            realm.ledger.move(ann, bob, ItemCode("cap"), 1);
            realm.ledger.move(one.from, one.to, one.asset, one.count);
        })) << "case "
            << &one - cases;
        // The first move would have been fine alone, so unchanged holdings show that it was undone
        // along with the second.
        EXPECT_EQ(server.holdings(), before);
    }
}

TEST(Ledger, TellsOfAnEmptiedVaultOnlyOnceThatIsCommitted) {
    TestServer server;
    Realm& realm = server.realm();
    const PlayerId ann = server.addPlayer({.items = {{"cap", 1}, {"sword", 1}, {"cool", 1}}}).id;
    std::vector<ItemCode> gone;
    realm.ledger.item_left_vault.connect(realm, [&](const PlayerId&, const ItemCode& item) { gone.push_back(item); });
    const auto store_away = [&](const ItemCode& item) {
        realm.ledger.move(Account::of(ann), Account::storageOf(ann), item, 1);
    };

    server.transact([&] {
        store_away("cap");
        // The refusal inside undoes the sword's move alone; the outer transaction goes on and
        // still commits the cap.
        EXPECT_FALSE(realm.transact([&] {
            store_away("sword");
            throw Refusal{"only the inner one is undone"};
        }));
        // Leaves the vault and comes back before the commit, so nobody is to be told that it left.
        store_away("cool");
        realm.ledger.move(Account::storageOf(ann), Account::of(ann), ItemCode("cool"), 1);
        // The outer transaction is still open, and news of a move that may yet be undone must not
        // get out.
        EXPECT_THAT(gone, ElementsAre());
    });

    EXPECT_THAT(gone, ElementsAre("cap"));
    EXPECT_THAT(realm.ledger.items(Account::of(ann)), ElementsAre(testing::Key("cool"), testing::Key("sword")));
    // Ann still owns the cap, for what lies in storage counts as hers.
    EXPECT_THAT(realm.ledger.ownersOf("cap"), ElementsAre(ann));
}

TEST(Store, KeepsRecordsAndCountersAcrossARestartAndBalancesOnlyInTheLedger) {
    TestServer server;
    const PlayerId ann = server.addPlayer({.coins = 5}).id;
    // Writes a balance into the record, past the ledger. After the restart the record must show
    // the ledger's 5 and not this 999.
    server.update(ann, [](PlayerRecord& record) { record.coins = 999; });
    server.transact([&] {
        // "b:1" and "a" lack the prefix "a:" that is asked for below, and "a:2" is erased in the
        // transaction that wrote it, so two of the five keys remain.
        for (const char* key : {"a:2", "a:é", "a:1", "b:1", "a"}) server.realm().store.put("t", key, {{"n", 1}});
        server.realm().store.erase("t", "a:2");
        server.realm().store.nextNumber("n");
    });
    server.restart();
    EXPECT_THAT(server.realm().store.keys("t", "a:"), ElementsAre("a:1", "a:é"));
    // The first number was drawn before the restart. Getting 2 here shows that the counter was
    // kept and that no number is given out twice.
    server.transact([&] { EXPECT_EQ(server.realm().store.nextNumber("n"), 2); });
    EXPECT_EQ(server.record(ann).coins, 5);
}

TEST(Store, RefusesAFileThatItCannotTrustAndLeavesItUntouched) {
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return (folder.path() / name).string(); };
    // The store returned is closed at the end of this statement, which leaves a sound world on
    // disk for the copies below.
    ASSERT_TRUE(Store::open(path("newer")));
    constexpr std::size_t kPage = 4096;
    // Overwrites bytes 8192 to 12287, the third page. The first page with SQLite's header stays
    // whole, so the file still passes for a database. The copy is made before the version is
    // raised, or it could be refused for that instead.
    folder.write("damaged", folder.read("newer").replace(2 * kPage, kPage, kPage, 'x'));
    folder.write("text", "Dear diary, this is no database.");
    Database(path("newer")).run("PRAGMA user_version = 99");
    Database(path("foreign")).run("CREATE TABLE recipes (name)");
    // As a world's file looks through another path than its journal's.
    Database(path("untabled")).run("PRAGMA journal_mode = WAL");

    const std::pair<const char*, const char*> cases[] = {{"newer", "newer version"},
                                                         {"damaged", "malformed"},
                                                         {"text", "not a database"},
                                                         {"foreign", "not a world"},
                                                         {"untabled", "not empty, yet it has no tables"}};
    // Lists the whole folder, so a journal or another file left behind by a refused opening is
    // noticed as well.
    const auto files = [&] {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) names.insert(file.path());
        return names;
    };
    for (const auto& [name, reason] : cases) {
        const std::string before = folder.read(name);
        const std::set<std::string> files_before = files();
        const auto opened = Store::open(path(name));
        ASSERT_FALSE(opened) << name;
        // The path is cut out of the message first, as a file name such as "newer" could otherwise
        // help to match the reason.
        EXPECT_THAT(platform::replaceAll(opened.error().text, path(name), ""), HasSubstr(reason));
        EXPECT_EQ(folder.read(name), before) << name;
        EXPECT_EQ(files(), files_before) << name;
    }
    // "text" is a plain file and can't serve as a folder, so this must come back as a failure too.
    EXPECT_FALSE(Store::open(path("text/world")));
}

TEST(Store, TheOperatorGrantsARoleBesideARunningServerAndNoTokenIsOnDisk) {
    const TemporaryFolder folder;
    const std::string path = folder.path() / "world";
    // Granting a role must not create a world where there is none, as a mistyped path would
    // otherwise leave one behind.
    EXPECT_FALSE(Gateway::grant(path, "1", Role::kVip));
    EXPECT_FALSE(std::filesystem::exists(path));

    platform::Clock clock;
    auto gateway = std::move(*Gateway::open(clock, path, 1));
    Realm& realm = gateway->realm();
    Login ann;
    ASSERT_TRUE(realm.transact([&] { ann = realm.accounts.create("Annabel"); }));
    EXPECT_TRUE(Gateway::grant(path, ann.id, Role::kVip));
    EXPECT_FALSE(Gateway::grant(path, "7", Role::kVip));
    // The running server sees the role without a restart, although it was written through a
    // separate opening of the file.
    EXPECT_EQ(realm.players.find(ann.id)->role, Role::kVip);

    // Closing the server brings the journal's contents into the main file, which is the one read
    // next. Finding the name there shows that the account has arrived, so the token's absence
    // means something.
    gateway.reset();
    EXPECT_THAT(folder.read("world"), testing::AllOf(HasSubstr("Annabel"), testing::Not(HasSubstr(ann.token))));
}

// As on a file system without extended attributes, or with an older server: nothing on the file says which path it
// is open by.
TEST(Store, TheOperatorIsToldWhatCantBeToldOfAFileThatSaysNoPath) {
    const TemporaryFolder folder;
    const std::filesystem::path world = folder.path() / "world";
    const std::filesystem::path hard = folder.path() / "hard";
    platform::Clock clock;
    auto gateway = std::move(*Gateway::open(clock, world.string(), 1));
    Realm& realm = gateway->realm();
    Login ann;
    ASSERT_TRUE(realm.transact([&] { ann = realm.accounts.create("Annabel"); }));
    std::filesystem::create_hard_link(world, hard);
    // Success also proves that the server had written the attribute, so this test needs a file
    // system that supports extended attributes.
    ASSERT_EQ(removexattr(world.c_str(), "user.quorvale.path"), 0);

    const auto refused = Gateway::grant(hard.string(), ann.id, Role::kVip);
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().text, HasSubstr("it is open through another path, which can't be told"));
    EXPECT_THAT(refused.error().text, HasSubstr("because whoever opened it wrote down no path"));
    for (const char* suffix : {"-wal", "-shm"}) EXPECT_FALSE(std::filesystem::exists(hard.string() + suffix));
    EXPECT_EQ(realm.players.find(ann.id)->role, Role::kNormal);

    // By the server's own path the grant goes through even without the attribute.
    EXPECT_TRUE(Gateway::grant(world.string(), ann.id, Role::kVip));
    EXPECT_EQ(realm.players.find(ann.id)->role, Role::kVip);
}

// The ASSERT leaves only this helper, which has to return void for it; the calling test records
// the failure and runs on.
void put(Store& store, std::string_view key) {
    ASSERT_TRUE(store.transact([&] { store.put("t", key, {{"n", 1}}); }));
}

// SQLite keeps the journal beside the path that the file was opened by.
TEST(Store, OpensAFileByOnePathAtATime) {
    const TemporaryFolder folder;
    const std::filesystem::path world = folder.path() / "world";
    const std::filesystem::path hard = folder.path() / "hard";
    const std::filesystem::path symbolic = folder.path() / "symbolic";
    auto store = std::move(*Store::open(world.string()));
    // A hard link is a second name for the same file. Opened by it, SQLite would look for the
    // journal beside that name and miss what the first opening has written.
    std::filesystem::create_hard_link(world, hard);
    std::filesystem::create_symlink(world, symbolic);
    put(*store, "a");

    const auto refused = Store::open(hard.string());
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().text, HasSubstr("it is open through " + std::filesystem::canonical(world).string()));
    for (const char* suffix : {"-wal", "-shm"}) EXPECT_FALSE(std::filesystem::exists(hard.string() + suffix));
    // A symbolic link leads to the same journal.
    auto linked = Store::open(symbolic.string());
    ASSERT_TRUE(linked);
    EXPECT_TRUE((*linked)->has("t", "a"));
    // Both openings have to be closed before the file may be opened by its other name, so this one
    // is given up as well as the first.
    linked->reset();
    store.reset();
    EXPECT_TRUE(Store::open(hard.string()));
}

TEST(Store, NeverOpensAFileBesideAJournalThatItCannotAccountFor) {
    const TemporaryFolder folder;
    std::string journal;  // Of the world as it was with one record.
    {
        auto store = std::move(*Store::open((folder.path() / "world").string()));
        put(*store, "a");
        // Read while the store is open, since closing it empties the journal into the file and
        // removes it.
        journal = folder.read("world-wal");
    }
    const std::string world = std::filesystem::canonical(folder.path() / "world").string();
    const std::string hard = (folder.path() / "hard").string();
    std::filesystem::create_hard_link(world, hard);
    folder.write("empty", "");
    const auto expect_refused = [&](const char* name, const std::string& reason) {
        const std::string before = folder.read(name);
        const auto opened = Store::open((folder.path() / name).string());
        ASSERT_FALSE(opened) << reason;
        EXPECT_THAT(opened.error().text, HasSubstr(reason));
        EXPECT_EQ(folder.read(name), before);
    };

    // As a crash leaves it: the newest pages may be in that journal alone.
    folder.write("world-wal", journal);
    expect_refused("hard", "its journal is beside " + world);
    // The store lives just for this statement: it opens the world by its own path, adds "b" and
    // closes again.
    put(**Store::open(world), "b");
    // Left beside the link before the file was written through the other path.
    folder.write("hard-wal", journal);
    expect_refused("hard", "the journal beside it is older than what was since written through " + world);
    folder.write("empty-wal", journal);
    expect_refused("empty", "it is empty, yet a journal lies beside it");

    // With the old journal gone the same name opens, and both records are there.
    std::filesystem::remove(hard + "-wal");
    const auto through_the_link = Store::open(hard);
    ASSERT_TRUE(through_the_link);
    EXPECT_THAT((*through_the_link)->keys("t"), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace quorvale::server
