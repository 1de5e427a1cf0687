// The real program in a real window, played with xdotool. It needs an X display of its own: see tools/window-test.

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/backend/wire.h"
#include "platform/string_tools.h"
#include "support/child_process.h"
#include "support/raw_socket.h"
#include "support/temporary_folder.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

namespace wire = platform::wire;
using platform::concat;
using testing::StartsWith;

constexpr double kPixelsPerPoint = 2;
constexpr int kTries = 120;
constexpr auto kPause = 500ms;

struct Controls {
    Point log_in;
    Point name;
    Point dismiss_notice;
    Point join;
};

// Plays the same way off screen, to learn where the controls are.
Controls rehearse() {
    World world;
    Player& player = world.device();
    const auto centre_of = [](const Node& control) { return control.sceneBounds().centre(); };
    Controls controls;
    player.launch();
    player.settle();
    controls.log_in = centre_of(player.find("Log in"));
    player.tapAt(controls.log_in);
    player.settle();
    controls.name = centre_of(player.find("Your name"));
    player.type("Your name", "Mira");
    player.hitKey(platform::Key::kEnter);
    player.settle();
    controls.dismiss_notice = centre_of(player.find("Back"));
    controls.join = centre_of(player.findIn(player.find("quorvale"), "Join"));
    return controls;
}

// Another player, who asks the server what has become of the game.
class Witness {
public:
    Witness(std::uint16_t port, std::string_view name) : port_(port), socket_(port) {
        const std::string answer = RawSocket(port).http("POST", "/login", platform::writeJson({{"name", name}}));
        const platform::Json login = platform::Json::parse(answer.substr(answer.find('{')));
        next_id_ = std::stoll(login.at("id").get<std::string>()) + 1;
        socket_.upgrade();
        ask(platform::Credentials{server::Settings().game_id, "public", login.at("access_token")});
    }

    bool seesANewAccount() const {
        return RawSocket(port_).http("GET", concat('/', next_id_, "/picture")).starts_with("HTTP/1.1 200");
    }

    bool seesAPlayerIn(RoomType type) {
        return !wire::readRooms(ask(wire::ListRooms{std::string(roomTypeWord(type))})).empty();
    }

private:
    platform::Json ask(wire::Request::Body request) {
        socket_.send(wire::frameOf(wire::Request{1, std::move(request)}));
        RawSocket::Frame frame = socket_.receive().value();
        while (frame.opcode == RawSocket::Opcode::kPing) frame = socket_.receive().value();
        return *std::get<wire::Answer>(wire::decodeFrame(frame.payload).value().front()).result;
    }

    std::uint16_t port_;
    RawSocket socket_;
    std::int64_t next_id_ = 0;
};

// "--window 0" asks for the events of a real mouse or keyboard, in place of ones sent to the window.
std::string click(Point point) {
    return concat("mousemove --window %1 ", std::lround(point.x * kPixelsPerPoint), ' ',
                  std::lround(point.y * kPixelsPerPoint), " click --window 0 1 ");
}

// What comes too early does no harm, so it is simply done again until the server has seen its effect.
bool actUntil(const ChildProcess& game, const std::vector<std::string>& actions, const std::function<bool()>& done) {
    const std::string in_window =
        concat("xdotool search --all --onlyvisible --pid ", game.id(), " --name '^Quorvale$' windowfocus ");
    for (int tries = 0; tries < kTries; ++tries) {
        const std::string& action = actions[tries % actions.size()];
        const bool acted = std::system((in_window + action).c_str()) == 0;
        std::this_thread::sleep_for(kPause);
        if (acted && done()) return true;
    }
    return false;
}

TEST(RealWindow, LeadsFromTheFirstLoginIntoALobbyAndBackInWithoutAsking) {
    const Controls controls = rehearse();
    const TemporaryFolder data;
    data.write("settings.json", R"({"server": {"port": 0}})");
    const std::vector<std::string> arguments{"--data", data.path()};

    ChildProcess first_run("quorvale", arguments);
    const std::string greeting = first_run.readLine();
    ASSERT_THAT(greeting, StartsWith("Hosting the world at "));
    const auto port = static_cast<std::uint16_t>(std::stoi(greeting.substr(greeting.rfind(':') + 1)));
    Witness witness(port, "Witness");

    ASSERT_TRUE(actUntil(first_run,
                         {click(controls.log_in), click(controls.name) + "key --window 0 ctrl+a M i r a Return"},
                         [&] { return witness.seesANewAccount(); }));
    EXPECT_FALSE(witness.seesAPlayerIn(RoomType::kLobby));
    const std::vector into_lobby{click(controls.dismiss_notice), click(controls.join)};
    ASSERT_TRUE(actUntil(first_run, into_lobby, [&] {
        return witness.seesAPlayerIn(RoomType::kLobby) && witness.seesAPlayerIn(RoomType::kMiniGame) &&
               witness.seesAPlayerIn(RoomType::kMarketplace);
    }));

    // A second player's game finds the port taken, and joins.
    data.write("settings.json", concat(R"({"server": {"port": )", port, "}}"));
    ChildProcess second_player("quorvale", {"--data", data.path(), "--profile", "second"});
    EXPECT_EQ(second_player.readLine(), concat("Joining the world at http://127.0.0.1:", port));
    second_player.stop(SIGKILL);
    EXPECT_EQ(first_run.stop(SIGKILL).exit_code, 128 + SIGKILL) << "the game had ended by itself";

    ChildProcess next_day("quorvale", arguments);
    ASSERT_EQ(next_day.readLine(), greeting);
    Witness later_witness(port, "Later witness");
    EXPECT_TRUE(actUntil(next_day, into_lobby, [&] { return later_witness.seesAPlayerIn(RoomType::kLobby); }));
}

}  // namespace
}  // namespace quorvale::test
