#include "support/real_window.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/backend/wire.h"
#include "platform/string_tools.h"
#include "support/raw_socket.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

namespace wire = platform::wire;
using platform::concat;

constexpr double kPixelsPerPoint = 2;
constexpr int kTries = 120;
constexpr auto kPause = 500ms;
constexpr auto kGreetingTime = 1500ms;
constexpr std::size_t kMostGreetings = 30;

// Another player, who asks the server what has become of the game.
class Witness {
public:
    explicit Witness(std::uint16_t port) : port_(port), socket_(port) {
        static int count = 0;
        const std::string name = concat("Witness ", ++count);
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

bool act(const ChildProcess& game, const std::string& action) {
    const std::string in_window =
        concat("xdotool search --all --onlyvisible --pid ", game.id(), " --name '^Quorvale$' windowfocus ");
    return std::system((in_window + action).c_str()) == 0;
}

// What comes too early does no harm, so it is simply done again until the server has seen its effect.
bool actUntil(const ChildProcess& game, const std::vector<std::string>& actions, const std::function<bool()>& done) {
    for (int tries = 0; tries < kTries; ++tries) {
        const bool acted = act(game, actions[tries % actions.size()]);
        std::this_thread::sleep_for(kPause);
        if (acted && done()) return true;
    }
    return false;
}

bool isGreeting(const Player& player) {
    const Node& toggle = player.find("Show avatars");
    return !player.stage().root().hitTest(toggle.sceneBounds().centre())->isWithin(*toggle.parent()) ||
           player.has("Next");
}

std::vector<std::string> argumentsFor(const TemporaryFolder& data, std::uint16_t port) {
    data.write("settings.json", concat(R"({"server": {"port": )", port, "}}"));
    return {"--data", data.path()};
}

}  // namespace

FirstVisit FirstVisit::rehearse() {
    World world;
    Player& player = world.device();
    const auto centre_of = [](const Node& control) { return control.sceneBounds().centre(); };
    FirstVisit visit;
    player.launch();
    player.settle();
    visit.log_in = centre_of(player.find("Log in"));
    player.tapAt(visit.log_in);
    player.settle();
    visit.name = centre_of(player.find("Your name"));
    player.type("Your name", "Mira");
    player.hitKey(platform::Key::kEnter);
    player.settle();
    visit.dismiss_notice = centre_of(player.find("Back"));
    visit.join = centre_of(player.findIn(player.find("quorvale"), "Join"));
    for (const Point point : {visit.dismiss_notice, visit.join}) {
        player.tapAt(point);
        player.advance(kGreetingTime);
    }

    while (player.hub.windows.coverScreen() || player.has("Show avatars")) {
        const Node& control = player.has("close")  ? player.find("close")
                              : isGreeting(player) ? player.top<Button>()
                                                   : player.find("Show avatars");
        player.tapAt(visit.greetings.emplace_back(centre_of(control)));
        player.advance(kGreetingTime);
        if (visit.greetings.size() > kMostGreetings) throw std::runtime_error("no way past:\n" + player.shownText());
    }
    return visit;
}

HostingGame::HostingGame(const TemporaryFolder& data, std::uint16_t port)
    : ChildProcess("quorvale", argumentsFor(data, port)) {
    const std::string greeting = readLine();
    if (!greeting.starts_with("Hosting the world at ")) throw std::runtime_error("the game said: " + greeting);
    port_ = static_cast<std::uint16_t>(std::stoi(greeting.substr(greeting.rfind(':') + 1)));
}

bool HostingGame::logIn(const FirstVisit& visit) const {
    const Witness witness(port_);
    return actUntil(*this, {click(visit.log_in), click(visit.name) + "key --window 0 ctrl+a M i r a Return"},
                    [&] { return witness.seesANewAccount(); });
}

bool HostingGame::enterLobby(const FirstVisit& visit) const {
    Witness witness(port_);
    return actUntil(*this, {click(visit.dismiss_notice), click(visit.join)}, [&] {
        return witness.seesAPlayerIn(RoomType::kLobby) && witness.seesAPlayerIn(RoomType::kMiniGame) &&
               witness.seesAPlayerIn(RoomType::kMarketplace);
    });
}

void HostingGame::clickThrough(const std::vector<Point>& points) const {
    for (const Point point : points) {
        std::this_thread::sleep_for(kGreetingTime);
        if (!act(*this, click(point))) throw std::runtime_error("the game's window has gone");
    }
}

}  // namespace quorvale::test
