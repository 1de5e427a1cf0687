/*
 * Measures how long the server takes to pass a move on to the other players of a lobby, how many
 * moves go astray, and how many cores that costs. The accounts are written into the world's file
 * before the server starts, and each Crowd then connects its players with the tokens from there.
 * While walking, a crowd notes when it sent each turn; a move that comes back names its player and
 * step, which lead to that time. The results are read only once the walking threads have ended.
 */
#include <poll.h>

#include <deque>
#include <stdexcept>
#include <thread>

#include "bench.h"
#include "common/messages/lobby.h"
#include "common/moves.h"
#include "platform/backend/wire.h"
#include "process_usage.h"
#include "program/places.h"
#include "support/raw_socket.h"
#include "support/server_process.h"
#include "support/test_server.h"

namespace quorvale::test {
namespace {

namespace wire = platform::wire;
using RealTime = std::chrono::steady_clock;

constexpr int kMovesPerSecond = 24;
constexpr int kSteps = 8 * kMovesPerSecond;
constexpr auto kStepTime = std::chrono::nanoseconds(1s) / kMovesPerSecond;
constexpr auto kPatience = 3s;
// Request 1 carries the credentials and the joins count on from 2, so this holds only while the
// mini-game room is joined first.
constexpr wire::Id kAvatarChannel = 2;
// A move says which step it is by its x.
constexpr int kFirstX = 100;

// Fills the world's file with a full crowd for every lobby, each with the role and the item that it asks for.
std::vector<std::vector<server::Login>> enrol(const std::filesystem::path& file) {
    platform::Clock clock(std::time(nullptr));
    const auto gateway = server::Gateway::open(clock, file.string(), 1);
    server::Realm& realm = (*gateway)->realm();
    std::vector<std::vector<server::Login>> crowds;
    const auto enrolled = realm.transact([&] {
        for (const Lobby& lobby : allLobbies()) {
            std::vector<server::Login>& crowd = crowds.emplace_back();
            while (std::ssize(crowd) < kLobbyLimit) {
                // noteMoves takes a player's place in the crowd from the distance to the first id,
                // so the ids of one crowd must follow each other without gaps.
                const PlayerId id =
                    crowd.emplace_back(realm.accounts.create(platform::concat("W", crowds.size(), 'x', crowd.size())))
                        .id;
                realm.players.update(id, [](PlayerRecord& record) { record.role = Role::kAdmin; });
                if (!lobby.items.empty())
                    realm.ledger.move(server::Account::mint("bench"), server::Account::of(id), lobby.items.front(), 1);
            }
        }
    });
    if (!enrolled) throw std::runtime_error(enrolled.error().text);
    return crowds;
}

// One lobby's players, on one thread. They take their steps in turn, spread evenly over each frame.
class Crowd {
public:
    Crowd(std::uint16_t port, const Lobby& lobby, std::vector<server::Login> logins) : logins_(std::move(logins)) {
        for (const server::Login& login : logins_) {
            wire::FrameWriter frame;
            frame.add(wire::Request{1, platform::Credentials{server::Settings().game_id, "public", login.token}});
            wire::Id channel = kAvatarChannel;
            for (const RoomType type : {RoomType::kMiniGame, RoomType::kLobby, RoomType::kMarketplace}) {
                frame.add(wire::Request{
                    channel++, platform::JoinRequest{roomIdOf(lobby.key, type), std::string(roomTypeWord(type))}});
            }
            RawSocket& socket = sockets_.emplace_back(port);
            socket.upgrade();
            socket.send(frame.take());
            socket.receive();
            // The same index stands for one player in logins_, sockets_ and watched_.
            watched_.push_back({socket.descriptor(), POLLIN});
        }
    }

    void walk() {
        const RealTime::time_point start = RealTime::now() + 1s;
        const std::size_t players = logins_.size();
        for (std::size_t turn = 0; turn < kSteps * players; ++turn) {
            // With 10 players, turn 25 is step 2 of player 5, due 2.5 step times (about 104 ms)
            // after the start. The first call also listens through the second before the start,
            // which clears away what the joins brought.
            listenUntil(start + kStepTime * turn / players);
            const std::size_t player = turn % players;
            const auto move = platform::Message::of(msg::kMove, logins_[player].id, moves::kWalkRight,
                                                    static_cast<double>(kFirstX + turn / players), moves::kFloorY);
            // Noted before sending, so that the delay includes the send and the entry exists
            // before anyone can hear the move.
            sent_at_.push_back(RealTime::now());
            sockets_[player].send(wire::frameOf(wire::RoomMessage{kAvatarChannel, move}));
        }
        // Late moves get up to 3 s more, in short turns because the count is looked at only
        // between them.
        for (const auto limit = RealTime::now() + kPatience; lost() > 0 && RealTime::now() < limit;)
            listenUntil(RealTime::now() + 10ms);
    }

    const std::vector<double>& delays() const { return delays_; }
    // Everyone but the sender should hear a move: 10 players with 1920 moves expect 17,280 delays.
    // Moves heard twice can bring this below 0.
    std::int64_t lost() const { return std::ssize(sent_at_) * (std::ssize(logins_) - 1) - std::ssize(delays_); }

private:
    void listenUntil(RealTime::time_point end) {
        // Data ends ppoll early, so the time left is worked out again each round. If the end has
        // already passed, it returns without listening, and a late walker catches up by sending.
        for (auto left = end - RealTime::now(); left > 0s; left = end - RealTime::now()) {
            const timespec wait{left / 1s, (left % 1s).count()};
            if (ppoll(watched_.data(), watched_.size(), &wait, nullptr) <= 0) continue;
            for (std::size_t i = 0; i < watched_.size(); ++i) {
                if (watched_[i].revents != 0) listenTo(sockets_[i]);
            }
        }
    }

    void listenTo(RawSocket& socket) {
        do {
            const RawSocket::Frame frame = socket.receive().value();
            if (frame.opcode == RawSocket::Opcode::kPing) socket.send(frame.payload, RawSocket::Opcode::kPong);
            noteMoves(frame.payload);
        } while (socket.hasUnread());
    }

    // Searched for rather than decoded: half a million moves a second would make this the slow end.
    void noteMoves(const std::string& frame) {
        constexpr std::string_view kBeforeSender = R"("Move","ssss",")";
        constexpr std::string_view kBeforeX = R"(","Right",")";
        const RealTime::time_point now = RealTime::now();
        const long first_id = std::stol(logins_.front().id);
        // A frame may hold several moves, which share one arrival time. With first id 100001 and
        // 10 players, a move from 100007 with x 103 is player 6 at step 3, sent at turn 36.
        // Skipping by the length of kBeforeX works because walk sends no other direction.
        for (std::size_t at = 0; (at = frame.find(kBeforeSender, at)) != frame.npos; ++at) {
            char* after_sender = nullptr;
            const long player = std::strtol(&frame[at + kBeforeSender.size()], &after_sender, 10) - first_id;
            const long step = std::strtol(after_sender + kBeforeX.size(), nullptr, 10) - kFirstX;
            const RealTime::time_point sent = sent_at_.at(step * logins_.size() + player);
            delays_.push_back(std::chrono::duration<double, std::milli>(now - sent).count());
        }
    }

    std::vector<server::Login> logins_;
    std::deque<RawSocket> sockets_;
    std::vector<pollfd> watched_;
    std::vector<RealTime::time_point> sent_at_;  // By turn.
    std::vector<double> delays_;
};

// The real server program over loopback, with all twelve lobbies full and everyone walking.
MEASURE(FullServer) {
    const TemporaryFolder data;
    const auto logins = enrol(Places::find(data.path().string())->world());
    const ServerProcess server(data.path());
    std::deque<Crowd> crowds;
    // The size is read before the new crowd is added, so each lobby gets the logins that enrol
    // made for it.
    for (const Lobby& lobby : allLobbies()) crowds.emplace_back(server.port(), lobby, logins[crowds.size()]);

    double cores = 0;
    {
        std::vector<std::jthread> walkers;
        for (Crowd& crowd : crowds) walkers.emplace_back([&crowd] { crowd.walk(); });
        // The steps run from about 1 s to 9 s after the threads start, so the 6 s measured from
        // here fall within them.
        std::this_thread::sleep_for(2s);
        cores = coresUsedOver(6s, server.id());
    }

    Times delays;
    std::int64_t lost = 0;
    for (const Crowd& crowd : crowds) {
        delays.samples.insert(delays.samples.end(), crowd.delays().begin(), crowd.delays().end());
        // Without abs, extra moves in one crowd could hide lost ones in another.
        lost += std::abs(crowd.lost());
    }
    report("relay_p99_ms", delays.p99(), 42);
    check("relay_moves_lost", lost, 0);
    report("server_cores", cores, 1);
}

}  // namespace
}  // namespace quorvale::test
