#include <poll.h>

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <stdexcept>
#include <thread>

#include "bench.h"
#include "common/default_settings.h"
#include "common/messages/lobby.h"
#include "common/messages/offers.h"
#include "common/messages/shell.h"
#include "common/router.h"
#include "common/shop_records.h"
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

std::vector<server::Login> enrol(const std::filesystem::path& file, int players = kPlayers) {
    platform::Clock clock(std::time(nullptr));
    const auto gateway = server::Gateway::open(clock, file.string(), 1);
    server::Realm& realm = (*gateway)->realm();
    std::vector<server::Login> logins;
    const auto enrolled = realm.transact([&] {
        while (std::ssize(logins) < players)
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
    // `headers` as for RawSocket::upgrade.
    Watcher(std::uint16_t port, const server::Login& login, std::string_view headers = "") : socket_(port) {
        socket_.upgrade(headers);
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

// Three accounts of one /64, with four connections each, that ask for one kind of request, each connection as often as
// its packets allow, and read all that comes back.
constexpr int kFloodAccounts = 3;
constexpr int kFloodConnections = 4;
constexpr int kPacketsPerFrame = 29;
constexpr auto kBetweenFrames = 100ms;
constexpr auto kFloodOfAKind = 2500ms;
// One lobby for each of an account's connections, since a player is in a room only once. The watchers are in the first.
constexpr std::array<std::string_view, kFloodConnections> kFloodLobbies{"quorvale", "dashlingner", "ebola", "dealer"};
// The channel of each type of room, which every flooding connection joins as it signs in.
constexpr std::array kFloodRooms{RoomType::kLobby, RoomType::kMiniGame, RoomType::kMarketplace, RoomType::kCity,
                                 RoomType::kTask};

wire::Id channelOf(RoomType type) {
    return static_cast<wire::Id>(std::ranges::find(kFloodRooms, type) - kFloodRooms.begin()) + 2;
}

// What a flooding connection asks with: its player, the player with the most trades, and the next of its request ids.
struct Asker {
    const server::Login& login;
    const PlayerId& trader;
    wire::Id next_id = 100;
};

// A kind of request of docs/protocol.md. A socket's adds one packet to a frame; a web request is sent by itself.
struct RequestKind {
    std::string name;
    std::function<void(wire::FrameWriter&, Asker&)> add;
    std::function<std::string(const server::Login&)> web_target;
    std::string web_method = "GET";
    std::string web_body;
};

wire::Request request(Asker& asker, wire::Request::Body body) {
    return {asker.next_id++, std::move(body)};
}

RequestKind socketRequest(std::string name, std::function<wire::Request::Body(const Asker&)> body) {
    return {std::move(name),
            [body](wire::FrameWriter& frame, Asker& asker) { frame.add(request(asker, body(asker))); }};
}

RequestKind load(std::string_view table, std::string_view key) {
    return socketRequest(platform::concat("load ", table, "/", key),
                         [table = std::string(table), key = std::string(key)](const Asker& asker) {
                             return wire::Load{table, key.empty() ? asker.login.id : key};
                         });
}

RequestKind webRequest(std::string method, std::function<std::string(const server::Login&)> target,
                       std::string body = "") {
    RequestKind kind{.web_target = std::move(target), .web_method = std::move(method), .web_body = std::move(body)};
    kind.name = platform::concat(kind.web_method, " ", kind.web_target(server::Login{.id = "ID", .token = "TOKEN"}));
    return kind;
}

// Every message that a room's rules take, with the sender's own id or the trader's, by turns, for each text, as likely
// as any to name something that is there, and 1 for each number.
std::vector<RequestKind> roomMessageKinds() {
    platform::Clock clock(0);
    const auto gateway = server::Gateway::open(clock, server::Gateway::kInMemory, 1);
    std::vector<RequestKind> kinds;
    for (const RoomType room : kFloodRooms) {
        for (const RouteShape& shape : (*gateway)->realm().rooms(room).routes.shapes()) {
            kinds.push_back({platform::concat(roomTypeWord(room), " ", platform::join(shape.words, " ")),
                             [room, shape](wire::FrameWriter& frame, Asker& asker) {
                                 platform::Message message{shape.words.front()};
                                 for (auto word = shape.words.begin() + 1; word != shape.words.end(); ++word) {
                                     message.args.emplace_back(*word);
                                 }
                                 const PlayerId& id = asker.next_id++ % 2 == 0 ? asker.login.id : asker.trader;
                                 for (const char letter : shape.args) {
                                     if (letter == 's') message.args.emplace_back(id);
                                     if (letter == 'b') message.args.emplace_back(true);
                                     if (letter == 'd') message.args.emplace_back(1.0);
                                     if (letter == 'i' || letter == 'u') message.args.emplace_back(1);
                                 }
                                 frame.add(wire::RoomMessage{channelOf(room), std::move(message)});
                             }});
        }
    }
    return kinds;
}

std::vector<RequestKind> requestKinds() {
    const std::string key(defaults::kCloudApiKey);
    std::vector<RequestKind> kinds = {
        socketRequest("auth", [](const Asker& asker) { return signIn(asker.login).body; }),
        socketRequest("join Lobby",
                      [](const Asker&) {
                          return platform::JoinRequest{"exchange", "Lobby"};
                      }),
        socketRequest("join TaskManager",
                      [](const Asker&) {
                          return platform::JoinRequest{
                              .room_type = "TaskManager",
                              .join_data = {{std::string(join_key::kTask), std::string(task::kCheckSignIn)}}};
                      }),
        socketRequest("rooms", [](const Asker&) { return wire::ListRooms{"Lobby"}; }),
        load(table::kPlayers, ""),
        load(table::kPlayers, table::kAllPlayersKey),
        load(table::kPlayers, kUniqueOwnersKey),
        load(table::kGame, table::kConfigKey),
        load(table::kGame, PaidCatalogRecord::kKey),
        load(table::kGame, "poll"),
        load(table::kEvents, table::kEventKey),
        load(table::kEvents, table::kOpenedTimesKey),
        load(table::kEvents, "lottery"),
        load(table::kEvents, "risky_reels"),
        load(table::kGuilds, "allGuilds"),
        load(table::kCities, "map"),
        load(table::kStorage, ""),
        socketRequest("range NaN/MyName",
                      [](const Asker&) {
                          return platform::RangeQuery{std::string(table::kPlayers), std::string(table::kNameIndex),
                                                      std::nullopt, kRecordsAsked};
                      }),
        socketRequest("range Auctions/highestbet",
                      [](const Asker&) {
                          return platform::RangeQuery{std::string(table::kAuctions),
                                                      std::string(table::kHighestBidIndex), std::nullopt,
                                                      kRecordsAsked};
                      }),
        socketRequest("vault", [](const Asker&) { return wire::LoadVault{}; }),
        socketRequest("player", [](const Asker&) { return wire::LoadPlayerObject{}; }),
        webRequest("GET", [](const server::Login&) { return std::string("/quorvale/gettime.php"); }),
        webRequest("GET", [](const server::Login& login) { return "/me?access_token=" + login.token; }),
        webRequest("GET", [](const server::Login& login) { return "/" + login.id + "/picture"; }),
        webRequest(
            "GET",
            [](const server::Login& login) { return "/security/quorvale/encode-android.php?token=" + login.token; }),
        webRequest("GET", [](const server::Login&) { return std::string("/quorvale/invite/"); }),
        webRequest("GET", [](const server::Login&) { return std::string("/quorvale/image.png"); }),
        webRequest(
            "GET",
            [](const server::Login&) { return std::string("/quorvale/youtube/embed.php?url=https://youtu.be/a"); }),
        webRequest("GET",
                   [](const server::Login& login) { return "/link?title=a&description=b&invitation=" + login.id; }),
        webRequest("GET", [](const server::Login&) { return std::string("/l/a"); }),
        webRequest(
            "POST", [](const server::Login&) { return std::string("/login"); }, R"({"name":"Flood"})"),
        webRequest(
            "POST", [key](const server::Login&) { return "/links/shorten?key=" + key; },
            "http://127.0.0.1:7350/link?title=a&description=b&invitation=100001"),
        webRequest(
            "POST", [key](const server::Login&) { return "/links/resolve?key=" + key; }, "http://127.0.0.1/l/a"),
    };
    std::ranges::move(roomMessageKinds(), std::back_inserter(kinds));
    return kinds;
}

// Takes whatever has come, answering pings, without waiting for more.
bool drain(RawSocket& socket) {
    pollfd ready{.fd = socket.descriptor(), .events = POLLIN};
    while (socket.hasUnread() || ::poll(&ready, 1, 0) > 0) {
        const auto frame = socket.receive();
        if (!frame) return false;
        if (frame->opcode == RawSocket::Opcode::kPing) socket.send(frame->payload, RawSocket::Opcode::kPong);
    }
    return true;
}

// The flood of one kind, from one /64, for as long as it lives.
class KindFlood {
public:
    KindFlood(std::uint16_t port, std::span<const server::Login> accounts, const PlayerId& trader,
              const std::string& block, const RequestKind& kind)
        : trader_(trader) {
        for (int account = 0; account < kFloodAccounts; ++account) {
            for (int connection = 0; connection < kFloodConnections; ++connection) {
                const std::string headers =
                    platform::concat("X-Forwarded-For: ", block, account + 1, ':', connection + 1, "\r\n");
                threads_.emplace_back([this, port, headers, &login = accounts[account], &kind,
                                       lobby = kFloodLobbies[connection]](const std::stop_token& stop) {
                    kind.web_target ? askTheWeb(stop, port, headers, login, kind)
                                    : askTheSocket(stop, port, headers, login, kind, lobby);
                });
            }
        }
    }

    int sent() const { return sent_; }

private:
    void askTheSocket(const std::stop_token& stop, std::uint16_t port, const std::string& headers,
                      const server::Login& login, const RequestKind& kind, std::string_view lobby) {
        while (!stop.stop_requested()) {
            try {
                RawSocket socket(port);
                socket.upgrade(headers);
                wire::FrameWriter frame;
                frame.add(signIn(login));
                for (const RoomType room : kFloodRooms) {
                    platform::JoinRequest join{.room_type = std::string(roomTypeWord(room))};
                    if (room == RoomType::kTask) {
                        join.join_data = {{std::string(join_key::kTask), std::string(task::kCheckBan)}};
                    } else {
                        join.room_id = roomIdOf(room == RoomType::kCity ? kNoLobby : lobby, room);
                    }
                    frame.add(wire::Request{channelOf(room), join});
                }
                socket.send(frame.take());
                Asker asker{login, trader_};
                while (!stop.stop_requested()) {
                    for (int packet = 0; packet < kPacketsPerFrame; ++packet) kind.add(frame, asker);
                    if (!socket.send(frame.take()) || !drain(socket)) break;
                    sent_ += kPacketsPerFrame;
                    std::this_thread::sleep_for(kBetweenFrames);
                }
            } catch (const std::runtime_error&) {
                // Turned away: it tries again.
            }
        }
    }

    void askTheWeb(const std::stop_token& stop, std::uint16_t port, const std::string& headers,
                   const server::Login& login, const RequestKind& kind) {
        const std::string target = kind.web_target(login);
        while (!stop.stop_requested()) {
            try {
                RawSocket(port).http(kind.web_method, target, kind.web_body, headers);
                ++sent_;
            } catch (const std::runtime_error&) {
                // Turned away: it tries again.
            }
        }
    }

    const PlayerId& trader_;
    std::atomic<int> sent_ = 0;
    std::vector<std::jthread> threads_;
};

// The real server behind a proxy, as docs/hosting.md has it, in a world of 150 players: while each kind of request in
// turn floods it from a /64 of its own, the watchers' chat and vault round trips. The worst kind's 99th percentile.
MEASURE(RequestFlood) {
    const TemporaryFolder data;
    const std::vector<RequestKind> kinds = requestKinds();
    const int players = static_cast<int>(kinds.size()) * kFloodAccounts + kWatchers + 1;
    const std::vector<server::Login> logins = enrol(Places::find(data.path().string())->world(), players);
    const ServerProcess server(data.path(), 0, {"--behind-proxy"});
    std::deque<Watcher> watchers;
    for (int watcher = 1; watcher <= kWatchers; ++watcher) {
        watchers.emplace_back(server.port(), logins[players - watcher], "X-Forwarded-For: 198.51.100.7\r\n");
    }

    double worst_p99 = 0;
    std::string worst_kind;
    for (std::size_t number = 0; number < kinds.size(); ++number) {
        // Three fresh accounts and a fresh /64 of a fresh /48, which start with all their allowances.
        const std::span<const server::Login> accounts(
            logins.begin() + 1 + static_cast<std::ptrdiff_t>(number) * kFloodAccounts, kFloodAccounts);
        Times round_trips;
        int sent = 0;
        {
            const KindFlood flood(server.port(), accounts, logins.front().id,
                                  platform::concat("2001:db8:", number + 1, "::"), kinds[number]);
            const RealTime::time_point end = RealTime::now() + kFloodOfAKind;
            for (std::size_t turn = 0; RealTime::now() < end; ++turn) {
                round_trips.samples.push_back(watchers[turn % watchers.size()].roundTripMs());
                std::this_thread::sleep_for(kBetweenRoundTrips);
            }
            sent = flood.sent();
        }
        if (sent == 0) throw std::runtime_error("the flood of " + kinds[number].name + " never began");
        if (round_trips.p99() > worst_p99) {
            worst_p99 = round_trips.p99();
            worst_kind = kinds[number].name;
        }
    }
    std::fprintf(stderr, "the worst of %zu kinds: %s\n", kinds.size(), worst_kind.c_str());
    report("request_flood_p99_ms", worst_p99, 50);
}

}  // namespace
}  // namespace quorvale::test
