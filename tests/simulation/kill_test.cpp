#include <gmock/gmock.h>

#include <csignal>
#include <list>
#include <thread>

#include "common/messages/offers.h"
#include "platform/backend/wire.h"
#include "program/places.h"
#include "server/database.h"
#include "server/trade_log.h"
#include "simulation/soak.h"
#include "support/raw_socket.h"
#include "support/server_process.h"
#include "support/test_server.h"

namespace quorvale::test {
namespace {

namespace wire = platform::wire;
namespace word = msg::offer;
using server::Account;
using server::Currency;

constexpr int kPairs = 6;
constexpr std::int64_t kStock = 100'000;
// Every trade is a cap for these.
constexpr std::int32_t kCoins = 7;
constexpr std::int32_t kGreenCash = 3;
constexpr std::int32_t kAfros = 2;

// A player in the marketplace of the real server.
class Trader {
public:
    Trader(std::uint16_t port, const server::Login& login) : socket_(port) {
        socket_.upgrade();
        const platform::JoinRequest join{roomIdOf("quorvale", RoomType::kMarketplace),
                                         std::string(roomTypeWord(RoomType::kMarketplace))};
        socket_.send(wire::frameOf(wire::Request{1, platform::Credentials{"quorvale", "public", login.token}}));
        socket_.send(wire::frameOf(wire::Request{kChannel, join}));
    }

    template <typename... Args>
    void say(std::string_view command, const Args&... args) {
        socket_.send(
            wire::frameOf(wire::RoomMessage{kChannel, platform::Message::of(word::kAction, command, args...)}));
    }

    // False if the server has gone before saying it.
    bool hears(std::string_view text) {
        while (const auto frame = socket_.receive()) {
            if (platform::contains(frame->payload, platform::concat('"', text))) return true;
        }
        return false;
    }

private:
    static constexpr wire::Id kChannel = 2;

    RawSocket socket_;
};

struct Pair {
    server::Login seller;
    server::Login buyer;
    std::int64_t trades = 0;
};

// A trade that lacks only the buyer's last word.
struct Deal {
    Deal(std::uint16_t port, const Pair& pair) : seller(port, pair.seller), buyer(port, pair.buyer) {
        seller.say(word::kMake, "cap");
        EXPECT_TRUE(seller.hears(pair.seller.id + "||"));
        buyer.say(word::kJoin, pair.seller.id);
        buyer.say(word::kSetItems, "afro", std::to_string(kAfros), "1", "afro", std::to_string(kAfros));
        buyer.say(word::kSetCoins, kCoins);
        buyer.say(word::kSetGreenCash, kGreenCash);
        buyer.say(word::kLock);
        EXPECT_TRUE(seller.hears(word::kLock));
        seller.say(word::kAccept);
        seller.say(word::kVerifyOk);
        EXPECT_TRUE(buyer.hears(word::kVerifying));
    }

    // Waits until that is said, or the server has gone.
    bool reportedDone() { return done = done || seller.hears(word::kDone) || buyer.hears(word::kDone); }

    Trader seller;
    Trader buyer;
    bool done = false;
};

std::vector<Pair> foundWorld(const std::filesystem::path& file) {
    TestServer server;
    std::vector<Pair> pairs;
    for (int count = 0; count < kPairs; ++count) {
        pairs.push_back({server.addPlayer({.items = {{"cap", kStock}}}),
                         server.addPlayer({.items = {{"afro", kStock}}, .coins = kStock, .green_cash = kStock})});
    }
    server.realm().store.database().rows("VACUUM INTO ?", {file.string()});
    return pairs;
}

// How many trades the pair has made, having checked that both sides and both logs agree on it.
std::int64_t wholeTradesOf(const Pair& pair, server::Store& store) {
    const server::Ledger ledger(store);
    const Account seller = Account::of(pair.seller.id);
    const Account buyer = Account::of(pair.buyer.id);
    const std::int64_t trades = ledger.count(buyer, ItemCode("cap"));
    EXPECT_EQ(ledger.count(seller, ItemCode("cap")), kStock - trades);
    for (const auto& [asset, price] : std::initializer_list<std::pair<server::Asset, std::int64_t>>{
             {ItemCode("afro"), kAfros}, {Currency::kCoins, kCoins}, {Currency::kGreenCash, kGreenCash}}) {
        EXPECT_EQ(ledger.count(seller, asset), trades * price);
        EXPECT_EQ(ledger.count(buyer, asset), kStock - trades * price);
    }
    EXPECT_EQ(std::ssize(server::latestTradesOf(store, pair.seller.id, kStock)), trades);
    EXPECT_EQ(std::ssize(server::latestTradesOf(store, pair.buyer.id, kStock)), trades);
    return trades;
}

TEST(KilledServer, KeepsEachTradeWholeOrNotAtAllAndLosesNoneThatItReported) {
    const TemporaryFolder folder;
    const std::filesystem::path file = Places::find(folder.path().string())->world();
    std::vector<Pair> pairs = foundWorld(file);
    platform::RandomSource random(setting("QUORVALE_SEED", 1));
    Tally outcomes;
    // Follows the speed of the machine, so that about half of the trades get through.
    double longest_wait = 0.005;

    std::optional<ServerProcess> server(folder.path());
    for (auto kills = setting("QUORVALE_KILLS", 4); kills > 0 && !HasFailure(); --kills) {
        std::list<Deal> deals;
        for (const Pair& pair : pairs) deals.emplace_back(server->port(), pair);
        for (Deal& deal : deals) deal.buyer.say(word::kVerifyOk);
        // Every other kill comes the moment that a trade is reported.
        if (kills % 2 == 0) {
            ASSERT_TRUE(deals.front().reportedDone());
        } else {
            std::this_thread::sleep_for(platform::fromSeconds(random.real(0, longest_wait)));
        }
        ASSERT_EQ(server->stop(SIGKILL).exit_code, 128 + SIGKILL);
        ++outcomes["kills"];

        server.emplace(folder.path());
        const auto store = server::Store::open(file.string());
        ASSERT_TRUE(store);
        auto deal = deals.begin();
        for (Pair& pair : pairs) {
            const bool reported = deal->reportedDone();
            const std::int64_t before = std::exchange(pair.trades, wholeTradesOf(pair, **store));
            const std::int64_t made = pair.trades - before;
            EXPECT_TRUE(made == 1 || (made == 0 && !reported)) << made << " made; reported: " << reported;
            ++outcomes[reported ? "trades reported before a kill"
                       : made   ? "trades made but not reported before a kill"
                                : "trades undone by a kill"];
            if (kills % 2 != 0) longest_wait *= made ? 0.95 : 1.05;
            ++deal;
        }
    }
    report(outcomes);
}

}  // namespace
}  // namespace quorvale::test
