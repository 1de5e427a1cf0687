/*
 * Runs the real gateway on a virtual clock and gives tests direct access to its world. Changes go
 * through transact, which turns a failed transaction into an exception. The world lives in memory
 * until the first stop copies it to a file, and each later start opens that file. The clock, the
 * settings and the seed belong to the test server, so they outlive the gateway that stop destroys.
 */
#include "support/test_server.h"

#include <chrono>
#include <stdexcept>

#include "server/bundle.h"
#include "server/database.h"

namespace quorvale::test {
namespace {

using server::Account;
using server::Currency;

// What tests hand out is moved from this mint, so holdings() has entries for it beside those of
// the players.
constexpr std::string_view kMint = "test";
constexpr const char* kWorldFile = "world.db";

// A to Z, then AA, AB and so on: some windows take names of letters only.
std::string lettersOf(int number) {
    constexpr int kLetters = 26;
    // The - 1 is there because AA follows Z without a zero digit: 26 gives lettersOf(0) and 'A',
    // so "AA"; 701 gives "ZZ" and 702 "AAA".
    return (number < kLetters ? "" : lettersOf(number / kLetters - 1)) + static_cast<char>('A' + number % kLetters);
}

}  // namespace

server::Settings testSettings() {
    constexpr server::Rate kUnbounded{1e12, 1e12};
    server::Settings settings{.public_url = kTestServerUrl};
    server::Limits& limits = settings.limits;
    limits.packets = limits.bytes = limits.new_accounts = limits.new_accounts_48 = limits.short_links = kUnbounded;
    limits.new_accounts_ipv4 = kUnbounded;
    limits.records_by_player = limits.records_by_address = kUnbounded;
    limits.work_by_player = limits.work_by_address = limits.work_by_site = kUnbounded;
    return settings;
}

TestServer::TestServer(server::Settings settings, std::optional<std::uint64_t> seed)
    : settings_(std::move(settings)), seed_(seed) {
    start();
}

TestServer::~TestServer() {
    // The gateway goes first, so whoever hears the signal already finds running() false.
    gateway_.reset();
    stopped.emit();
}

server::Login TestServer::addPlayer(const NewPlayer& player) {
    const server::Bundle goods{{{Currency::kCoins, player.coins},
                                {Currency::kGreenCash, player.green_cash},
                                {Currency::kPremiumCash, player.premium_cash},
                                {Currency::kCasinoTokens, player.casino_tokens}},
                               player.items};
    server::Login login;
    transact([&] {
        // The counter moves only for players without a name, so named ones leave no gaps in the
        // letters.
        login = realm().accounts.create(player.name.empty() ? "Player " + lettersOf(unnamed_players_++) : player.name);
        goods.move(realm().ledger, Account::mint(kMint), Account::of(login.id));
        realm().players.update(login.id, [&](PlayerRecord& record) {
            record.role = player.role;
            record.tutorial_done = player.tutorial_done;
        });
    });
    return login;
}

void TestServer::give(const PlayerId& player, const server::Asset& asset, std::int64_t count) {
    transact([&] { realm().ledger.move(Account::mint(kMint), Account::of(player), asset, count); });
}

void TestServer::update(const PlayerId& player, const std::function<void(PlayerRecord&)>& change) {
    transact([&] { realm().players.update(player, change); });
}

void TestServer::transact(const std::function<void()>& work) {
    if (const auto done = realm().transact(work); !done) throw std::runtime_error(done.error().text);
}

PlayerRecord TestServer::record(const PlayerId& player) {
    return realm().players.find(player).value();
}

std::int64_t TestServer::count(const PlayerId& player, const ItemCode& item) {
    return realm().ledger.count(Account::of(player), item);
}

std::map<std::string, std::int64_t> TestServer::holdings() {
    std::map<std::string, std::int64_t> all;
    for (const auto& row :
         realm().store.database().rows("SELECT kind || '/' || holder || '/' || asset, count FROM holdings")) {
        all[row[0]] = std::stoll(row[1]);
    }
    return all;
}

void TestServer::failWrites(bool fail) {
    realm().store.database().run(fail ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
}

void TestServer::stop() {
    // Only the first stop copies: the database in memory would vanish with the gateway, so this
    // has to come before the reset. After that the world is already in the file. Writes are turned
    // on again first, in case a test has made them fail.
    if (!folder_) {
        folder_.emplace();
        failWrites(false);
        realm().store.database().rows("VACUUM INTO ?", {(folder_->path() / kWorldFile).string()});
    }
    gateway_.reset();
    stopped.emit();
}

void TestServer::shutDown() {
    // Closing comes before the copy in stop, so that what the rules write down now is in it.
    gateway_->close();
    stop();
}

void TestServer::start() {
    const std::string database =
        !folder_ ? std::string(server::Gateway::kInMemory) : (folder_->path() / kWorldFile).string();
    auto opened = server::Gateway::open(clock_, database, seed_, settings_);
    // Each start gets the next seed, 1, then 2 and so on, so a restart doesn't repeat the same
    // chance, yet a whole run can be repeated.
    if (seed_) ++*seed_;
    if (!opened) throw std::runtime_error(opened.error().text);
    gateway_ = std::move(*opened);
    // The server's work is timed by the test's own clock, so that a slower machine, or one under the sanitizers, is
    // charged no more for the same requests. A test of the charging gives a clock of its own.
    gateway_->timeWorkBy([this] { return std::chrono::nanoseconds(clock_.now()); });
}

void TestServer::restart() {
    stop();
    start();
}

}  // namespace quorvale::test
