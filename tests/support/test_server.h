#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/gateway.h"
#include "server/realm.h"
#include "support/temporary_folder.h"

namespace quorvale::test {

// 2026-09-21 14:13:20 UTC, a Monday.
inline constexpr std::int64_t kTestUnixStart = 1'790'000'000;
// The test networks answer at any host; this is the one that the server puts into its links.
inline constexpr const char* kTestServerUrl = "http://127.0.0.1:7350";

// A player who owns exactly this, and no starter kit.
struct NewPlayer {
    std::string name;  // "" for "Player A", "Player B" and so on.
    Role role = Role::kNormal;
    std::map<ItemCode, std::int64_t> items;
    std::int64_t coins = 0;
    std::int64_t green_cash = 0;
    std::int64_t premium_cash = 0;
    std::int64_t casino_tokens = 0;
    bool tutorial_done = true;
};

// The defaults, but no rate is bounded, since a test may do much while no time passes.
server::Settings testSettings();

// The real server with all its rules, in memory and on a virtual clock. Its helpers throw if they fail.
// See bot.h for a player to go with it.
class TestServer {
public:
    // Without a seed, its chance is the one that a server for players has.
    explicit TestServer(server::Settings settings = testSettings(), std::optional<std::uint64_t> seed = 1);
    ~TestServer();

    platform::Clock& clock() { return clock_; }
    server::Gateway& gateway() { return *gateway_; }
    server::Realm& realm() { return gateway_->realm(); }

    server::Login addPlayer(const NewPlayer& player = {});
    // These change the world behind the games' backs: nobody is sent a "refresh".
    void give(const PlayerId& player, const server::Asset& asset, std::int64_t count = 1);
    void update(const PlayerId& player, const std::function<void(PlayerRecord&)>& change);
    void transact(const std::function<void()>& work);

    PlayerRecord record(const PlayerId& player);
    std::int64_t count(const PlayerId& player, const ItemCode& item);
    // The whole ledger, by "vault/100001/cap", "mint/coin shop/$coins" and the like: to show that nothing moved.
    std::map<std::string, std::int64_t> holdings();

    // While set, every write to the database fails, as on a full disk.
    void failWrites(bool fail);

    // As a crash does: what was committed is kept, no rule hears of a leave, and every socket is lost.
    void stop();
    // As a clean stop does: the rules write down what they hold, and then the world stops as above.
    void shutDown();
    void start();
    void restart();
    bool running() const { return gateway_ != nullptr; }

    platform::Signal<> stopped;

private:
    platform::Clock clock_{kTestUnixStart};
    server::Settings settings_;
    std::optional<std::uint64_t> seed_;  // The next start's.
    int unnamed_players_ = 0;
    std::optional<TemporaryFolder> folder_;  // Where the world is kept from the first stop on.
    std::unique_ptr<server::Gateway> gateway_;
};

}  // namespace quorvale::test
