#include <poll.h>

#include <atomic>
#include <deque>
#include <stdexcept>
#include <thread>

#include "bench.h"
#include "common/messages/lobby.h"
#include "common/messages/offers.h"
#include "common/tables.h"
#include "platform/backend/wire.h"
#include "program/places.h"
#include "server/trade_log.h"
#include "support/raw_socket.h"
#include "support/server_process.h"
#include "support/test_server.h"

namespace quorvale::test {
namespace {

namespace wire = platform::wire;
using RealTime = std::chrono::steady_clock;

constexpr int kPlayers = 150;
constexpr int kWatchers = 4;
constexpr auto kFlood = 10s;
constexpr auto kBetweenRoundTrips = 10ms;
// Just over the chat's own pace for a player.
constexpr auto kBetweenChatLines = 3100ms;
// As many reads as a frame holds, each for as many records as a range may be asked for and more.
constexpr int kReadsPerFrame = 600;
constexpr int kRecordsAsked = 100;
constexpr auto kBetweenBursts = 50ms;
// The trades of the player who reads their own log: one with each other player, then back and forth with one.
constexpr int kTradesOfTheReader = 2000;

std::vector<server::Login> enrol(const std::filesystem::path& file) {
    platform::Clock clock(std::time(nullptr));
    const auto gateway = server::Gateway::open(clock, file.string(), 1);
    server::Realm& realm = (*gateway)->realm();
    std::vector<server::Login> logins;
    const auto enrolled = realm.transact([&] {
        while (std::ssize(logins) < kPlayers)
            logins.push_back(realm.accounts.create(platform::concat("F", logins.size())));
    });
    if (!enrolled) throw std::runtime_error(enrolled.error().text);
    const PlayerId& reader = logins.front().id;
    const PlayerId& partner = logins.back().id;
    const auto traded = realm.transact([&] {
        realm.ledger.move(server::Account::mint("bench"), server::Account::of(reader), ItemCode("cap"), 1);
        realm.ledger.move(server::Account::mint("bench"), server::Account::of(partner), server::Currency::kCoins,
                          kTradesOfTheReader);
        for (int trade = 0; trade < kTradesOfTheReader; ++trade) {
            const bool sells = trade % 2 == 0;
            server::swapAndLog(realm, {sells ? reader : partner, {{"cap", 1}}}, {sells ? partner : reader, {}, 1});
        }
    });
    if (!traded) throw std::runtime_error(traded.error().text);
    return logins;
}

wire::Request signIn(const server::Login& login) {
    return {1, platform::Credentials{server::Settings().game_id, "public", login.token}};
}

// Waits for a text frame that holds `text`, answering pings on the way.
void awaitText(RawSocket& socket, std::string_view text) {
    for (auto frame = socket.receive(); frame; frame = socket.receive()) {
        if (frame->opcode == RawSocket::Opcode::kPing) socket.send(frame->payload, RawSocket::Opcode::kPong);
        if (frame->opcode == RawSocket::Opcode::kText && platform::contains(frame->payload, text)) return;
    }
    throw std::runtime_error("the connection ended");
}

// One player in a lobby, who asks for the vault or says a line and times the answer.
class Watcher {
public:
    Watcher(std::uint16_t port, const server::Login& login) : socket_(port) {
        socket_.upgrade();
        wire::FrameWriter frame;
        frame.add(signIn(login)).add(wire::Request{2, platform::JoinRequest{"quorvale", "Lobby"}});
        socket_.send(frame.take());
        awaitText(socket_, R"({"id":2,"ok":{}})");
    }

    double roundTripMs() {
        const RealTime::time_point start = RealTime::now();
        if (start - last_line_ >= kBetweenChatLines) {
            last_line_ = start;
            const std::string line = platform::concat("line ", ++lines_);
            socket_.send(wire::frameOf(wire::RoomMessage{2, platform::Message::of(msg::kChat, "", line)}));
            awaitText(socket_, line);
        } else {
            ++last_id_;
            socket_.send(wire::frameOf(wire::Request{last_id_, wire::LoadVault{}}));
            awaitText(socket_, platform::concat(R"({"id":)", last_id_, ','));
        }
        return std::chrono::duration<double, std::milli>(RealTime::now() - start).count();
    }

private:
    RawSocket socket_;
    RealTime::time_point last_line_{};
    int lines_ = 0;
    wire::Id last_id_ = 2;
};

// As many reads of the players' records as a frame holds.
std::string rangeReads() {
    wire::FrameWriter frame;
    for (wire::Id id = 3; id < 3 + kReadsPerFrame; ++id) {
        frame.add(wire::Request{id, platform::RangeQuery{std::string(table::kPlayers), std::string(table::kNameIndex),
                                                         std::nullopt, kRecordsAsked}});
    }
    return frame.take();
}

// As many asks for the reader's own trade log, in the lobby that the sign-in joins on channel 2.
std::string tradeLogReads() {
    wire::FrameWriter frame;
    for (int read = 0; read < kReadsPerFrame; ++read) {
        frame.add(wire::RoomMessage{2, platform::Message::of(msg::kTradeLog)});
    }
    return frame.take();
}

// One player who reads as hard as the server lets it, and connects again whenever it is put out, to start with a
// fresh connection's allowance.
class Flood {
public:
    Flood(std::uint16_t port, const server::Login& login, std::string reads)
        : thread_([this, port, login, reads = std::move(reads)](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  try {
                      RawSocket socket(port);
                      socket.upgrade();
                      wire::FrameWriter frame;
                      frame.add(signIn(login)).add(wire::Request{2, platform::JoinRequest{"quorvale", "Lobby"}});
                      socket.send(frame.take());
                      while (!stop.stop_requested() && socket.send(reads)) {
                          ++bursts_;
                          std::this_thread::sleep_for(kBetweenBursts);
                      }
                  } catch (const std::runtime_error&) {
                      // Turned away: it tries again.
                  }
              }
          }) {}

    int bursts() const { return bursts_; }

private:
    std::atomic<int> bursts_ = 0;
    std::jthread thread_;
};

// The real server program, with its own limits, while one player of a world of 150 reads as hard as it may: the
// others' round trips in the lobby, and the web page that tells the time.
void measureFlood(const std::string& reads, const std::string& figure) {
    const TemporaryFolder data;
    const std::vector<server::Login> logins = enrol(Places::find(data.path().string())->world());
    const ServerProcess server(data.path());
    std::deque<Watcher> watchers;
    for (int watcher = 1; watcher <= kWatchers; ++watcher) watchers.emplace_back(server.port(), logins[watcher]);

    Times round_trips;
    int bursts = 0;
    {
        const Flood flood(server.port(), logins.front(), reads);
        const RealTime::time_point end = RealTime::now() + kFlood;
        for (std::size_t turn = 0; RealTime::now() < end; ++turn) {
            round_trips.samples.push_back(watchers[turn % watchers.size()].roundTripMs());
            if (turn % kWatchers == 0) {
                round_trips.samples.push_back(
                    millisecondsOf([&server] { RawSocket(server.port()).http("GET", "/quorvale/gettime.php"); }));
            }
            std::this_thread::sleep_for(kBetweenRoundTrips);
        }
        bursts = flood.bursts();
    }
    if (bursts == 0) throw std::runtime_error("the flood never began");
    report(figure, round_trips.p99(), 50);
}

MEASURE(ReadFlood) {
    measureFlood(rangeReads(), "read_flood_p99_ms");
}

// The same with the reader's own trade log, of thousands of trades.
MEASURE(TradeLogFlood) {
    measureFlood(tradeLogReads(), "trade_log_flood_p99_ms");
}

}  // namespace
}  // namespace quorvale::test
