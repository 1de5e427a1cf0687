/*
 * Runs the game as a child process and plays it through xdotool, which finds the window by process
 * and title and clicks at points that FirstVisit::rehearse learnt in an off-screen run. A click
 * gives no reply, so logIn and enterLobby repeat theirs until a Witness, a second player on the
 * same server, sees the effect. awaitWorld has to read the game's greeting before server() can
 * have a value. The rest polls, with a limited number of tries, for a window, its frame, its saved
 * place or the end of a server.
 */
#include "support/real_window.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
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

// With kPause between them, 120 tries take at least a minute.
constexpr int kTries = 120;
constexpr auto kPause = 500ms;
constexpr auto kGreetingTime = 1500ms;
constexpr std::size_t kMostGreetings = 30;
// Also a minute: 6000 tries, 10 ms apart.
constexpr int kEndTries = 6000;
constexpr auto kEndPause = 10ms;

// Another player, who asks the server what has become of the game.
class Witness {
public:
    // Must be built before the login it is to see: the next account is taken to have the id after
    // the witness's own, so a witness with id 7 watches for 8. The count keeps the names of
    // several witnesses apart.
    explicit Witness(std::uint16_t port) : port_(port), socket_(port) {
        static int count = 0;
        const std::string name = concat("Witness ", ++count);
        // The login uses a connection of its own, since http reads until that is closed, while
        // socket_ stays open for the upgrade. The JSON body starts at the first brace behind the
        // header.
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
        // The witness joins no room itself, so it can't be the cause of one that is listed.
        return !wire::readRooms(ask(wire::ListRooms{std::string(roomTypeWord(type))})).empty();
    }

private:
    // One request at a time is under way, so they can all have the id 1. If the other side hangs
    // up, value() throws.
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
// The window may have opened smaller than at its usual 2 pixels a point, to leave others in view.
std::string click(Point point, double pixels_per_point) {
    // "%1" is the first window that the search before it found. At 1.5 pixels a point, the point
    // (100, 50) becomes "mousemove --window %1 150 75".
    return concat("mousemove --window %1 ", std::lround(point.x * pixels_per_point), ' ',
                  std::lround(point.y * pixels_per_point), " click --window 0 1 ");
}

std::string windowOf(const ChildProcess& game) {
    // Without --all, xdotool would take a window that fits either the process or the title.
    return concat("xdotool search --all --onlyvisible --pid ", game.id(), " --name '^Quorvale$'");
}

bool act(const ChildProcess& game, const std::string& action) {
    // Search, focus and action form one xdotool command, so the action can refer to the window
    // found. A failure, as when there is no window yet, gives false.
    return std::system(concat(windowOf(game), " windowfocus ", action).c_str()) == 0;
}

// What a command wrote, with no error.
std::string answerOf(const std::string& command) {
    FILE* const pipe = popen((command + " 2>/dev/null").c_str(), "r");
    // Callers look for a value in the text, so an empty answer just counts as not there yet.
    if (!pipe) return "";
    std::string text;
    char bytes[256];
    while (const std::size_t count = fread(bytes, 1, sizeof bytes, pipe)) text.append(bytes, count);
    pclose(pipe);
    return text;
}

// What comes too early does no harm, so it is simply done again until the server has seen its effect.
bool actUntil(const ChildProcess& game, const std::vector<std::string>& actions, const std::function<bool()>& done) {
    for (int tries = 0; tries < kTries; ++tries) {
        // The actions take turns: of two, the first runs at tries 0, 2, 4 and the second at 1, 3,
        // 5. The effect is looked for only after an action that got through, and after a pause for
        // the server to learn of it.
        const bool acted = act(game, actions[tries % actions.size()]);
        std::this_thread::sleep_for(kPause);
        if (acted && done()) return true;
    }
    return false;
}

bool isGreeting(const Player& player) {
    // If a tap at the toggle's centre would land outside the toggle's parent, something lies on
    // top of it.
    const Node& toggle = player.find("Show avatars");
    return !player.stage().root().hitTest(toggle.sceneBounds().centre())->isWithin(*toggle.parent()) ||
           player.has("Next");
}

// Evaluated before the base class ChildProcess is constructed, so the subreaper setting and the
// settings file are in place when the game starts.
std::vector<std::string> argumentsFor(const TemporaryFolder& data, std::uint16_t port, const std::string& profile) {
    // Servers that outlive the game that started them come to the test, which can then wait for their end.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // Written once, since another game may be reading it. Each witness signs up as a player does, and like every
    // player from this machine.
    const std::string settings = concat(R"({"server": {"port": )", port, R"(, "new_accounts_ipv4_at_once": 100}})");
    if (data.read("settings.json") != settings) data.write("settings.json", settings);
    std::vector<std::string> arguments{"--data", data.path()};
    if (!profile.empty()) arguments.insert(arguments.end(), {"--profile", profile});
    return arguments;
}

// The window may be smaller or larger than the canvas's points.
double pixelsPerPoint(const RealGame& game) {
    // Only the width is measured, so the window has to keep the canvas's proportions. One twice as
    // wide as the canvas gives 2.
    return game.windowPlace().width / platform::kCanvas.width;
}

bool logInUntil(const RealGame& game, const FirstVisit& visit, std::string_view name,
                const std::function<bool()>& done) {
    const double pixels_per_point = pixelsPerPoint(game);
    std::string keys;
    // xdotool takes key names separated by spaces, so "Mira" becomes "M i r a ". A letter is its
    // own key name, which many other characters are not.
    for (const char letter : name) keys += concat(letter, ' ');
    return actUntil(game,
                    {click(visit.log_in, pixels_per_point),
                     concat(click(visit.name, pixels_per_point), "key --window 0 ctrl+a ", keys, "Return")},
                    done);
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
    // Both points are taken while the notice is still open, then tapped in the order in which a
    // player needs them.
    visit.dismiss_notice = centre_of(player.find("Back"));
    visit.join = centre_of(player.findIn(player.find("quorvale"), "Join"));
    for (const Point point : {visit.dismiss_notice, visit.join}) {
        player.tapAt(point);
        player.advance(kGreetingTime);
    }

    // Goes on until no window covers the screen and the toggle for the avatars is gone. A close
    // button comes first, then the topmost button of a greeting, and the toggle itself only once
    // nothing lies over it.
    while (player.hub.windows.coverScreen() || player.has("Show avatars")) {
        const Node& control = player.has("close")  ? player.find("close")
                              : isGreeting(player) ? player.top<Button>()
                                                   : player.find("Show avatars");
        // Each point is kept in the order of the taps, because clickThrough replays the list
        // blindly. The time advanced after each tap is the same as the pause there.
        player.tapAt(visit.greetings.emplace_back(centre_of(control)));
        player.advance(kGreetingTime);
        // Stops a rehearsal that taps in circles: the 31st tap throws, with the text on the
        // screen.
        if (visit.greetings.size() > kMostGreetings) throw std::runtime_error("no way past:\n" + player.shownText());
    }
    return visit;
}

std::uint16_t freePort() {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Binding to port 0 lets the system choose, and getsockname writes its choice into the
    // address. Closing the socket then leaves the port for the game to bind.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    const bool bound = bind(descriptor, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(descriptor);
    if (!bound) throw std::runtime_error("no port is free");
    return ntohs(address.sin_port);
}

RealGame::RealGame(const TemporaryFolder& data, std::uint16_t port, const std::string& profile)
    : ChildProcess("quorvale", argumentsFor(data, port == 0 ? port = freePort() : port, profile)),
      profile_folder_(data.path() / (profile.empty() ? "profile" : "profile-" + profile)),
      port_(port) {}

bool RealGame::awaitWorld() {
    constexpr std::string_view kStarted = "Started the world at ";
    const std::string greeting = readLine();
    if (greeting == concat("Joining the world at http://127.0.0.1:", port_)) return false;
    if (!greeting.starts_with(concat(kStarted, "http://127.0.0.1:", port_, " (process "))) {
        throw std::runtime_error("the game said: " + greeting);
    }
    // The greeting ends in "(process 123)". What follows its last space is "123)", and stoi stops
    // at the bracket.
    server_ = std::stoi(greeting.substr(greeting.rfind(' ') + 1));
    return true;
}

bool RealGame::logIn(const FirstVisit& visit, std::string_view name) const {
    // Signs up before the first click, so that the account after its own is the game's.
    const Witness witness(port_);
    return logInUntil(*this, visit, name, [&] { return witness.seesANewAccount(); });
}

bool RealGame::logInToAWorldThatIsGone(const FirstVisit& visit, std::string_view name) const {
    return logInUntil(*this, visit, name, [this] {
        try {
            // The constructor throws while nothing answers at the port, so each try makes a new
            // witness. Success here means that a server takes logins again; the game's own account
            // isn't looked for.
            const Witness witness(port_);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    });
}

bool RealGame::enterLobby(const FirstVisit& visit) const {
    Witness witness(port_);
    const double scale = pixelsPerPoint(*this);
    // Neither click is known to have worked by itself, so both are repeated until the server lists
    // a room of all three types.
    return actUntil(*this, {click(visit.dismiss_notice, scale), click(visit.join, scale)}, [&] {
        return witness.seesAPlayerIn(RoomType::kLobby) && witness.seesAPlayerIn(RoomType::kMiniGame) &&
               witness.seesAPlayerIn(RoomType::kMarketplace);
    });
}

void RealGame::clickThrough(const std::vector<Point>& points) const {
    for (const Point point : points) {
        // Each point is clicked once, with no check of its effect, so this pause is what gives the
        // next screen time to come up.
        std::this_thread::sleep_for(kGreetingTime);
        if (!act(*this, click(point, pixelsPerPoint(*this)))) {
            throw std::runtime_error("the game's window has gone");
        }
    }
}

Rect RealGame::windowPlace() const {
    for (int tries = 0; tries < kTries; ++tries) {
        const std::string shown = answerOf(concat(windowOf(*this), " getwindowgeometry --shell"));
        // The answer has lines such as "WIDTH=800". A missing key gives -1, so a width above 0
        // shows that there is a window at all.
        const auto value = [&shown](const std::string& key) {
            const std::size_t at = shown.find(key + '=');
            return at == shown.npos ? -1 : std::stod(shown.substr(at + key.size() + 1));
        };
        if (value("WIDTH") > 0) return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
        std::this_thread::sleep_for(kPause);
    }
    throw std::runtime_error("the game's window doesn't show");
}

void RealGame::placeWindow(Rect place) const {
    // Called for its wait alone: it returns once the window shows and throws if it never does.
    windowPlace();
    if (!act(*this, concat("windowmove --sync %1 ", place.x, ' ', place.y, " windowsize --sync %1 ", place.width, ' ',
                           place.height))) {
        throw std::runtime_error("the game's window can't be moved");
    }
}

bool RealGame::windowKept(std::optional<Rect> place) const {
    for (int tries = 0; tries < kTries; ++tries) {
        std::ostringstream text;
        text << std::ifstream(profile_folder_ / "window.json").rdbuf();
        // A missing file or text that doesn't parse gives nothing and is read again at the next
        // try. A key that isn't there counts as -1.
        const std::optional<platform::Json> kept = platform::parseJson(text.str());
        if (kept && !place && kept->contains("width")) return true;
        if (kept && place && kept->value("x", -1.0) == place->x && kept->value("y", -1.0) == place->y &&
            kept->value("width", -1.0) == place->width && kept->value("height", -1.0) == place->height) {
            return true;
        }
        std::this_thread::sleep_for(kPause);
    }
    return false;
}

Rect RealGame::framedWindowPlace() const {
    for (int tries = 0; tries < kTries; ++tries) {
        // The window's id goes into the middle of two more commands, so there may be only one,
        // without its line break.
        std::string window = answerOf(concat(windowOf(*this), " | head -n 1"));
        window.erase(std::remove(window.begin(), window.end(), '\n'), window.end());
        const std::string shown = answerOf(concat("xwininfo -id ", window));
        const std::string extents = answerOf(concat("xprop -id ", window, " _NET_FRAME_EXTENTS"));
        const auto value = [&shown](const std::string& key) {
            const std::size_t at = shown.find(key + ':');
            return at == shown.npos ? -1 : std::stod(shown.substr(at + key.size() + 1));
        };
        double left = 0, right = 0, top = 0, bottom = 0;
        const std::size_t numbers = extents.find(" = ");
        // The extents come as left, right, top, bottom, and are missing until a window manager has
        // set them. With 1, 1, 20, 5 around a window of 800 by 600 at (101, 70), the framed place
        // is 802 by 625 at (100, 50).
        if (numbers != extents.npos &&
            std::sscanf(extents.c_str() + numbers + 3, "%lf, %lf, %lf, %lf", &left, &right, &top, &bottom) == 4 &&
            value("Width") > 0) {
            return {value("Absolute upper-left X") - left, value("Absolute upper-left Y") - top,
                    value("Width") + left + right, value("Height") + top + bottom};
        }
        std::this_thread::sleep_for(kPause);
    }
    throw std::runtime_error("the game's window has no frame");
}

WindowManager::WindowManager() : ChildProcess("/usr/bin/openbox", {}) {
    for (int tries = 0; tries < kTries; ++tries) {
        // A window manager that follows the EWMH standard sets this property on the root window
        // once it is in charge.
        if (answerOf("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos) return;
        std::this_thread::sleep_for(kPause);
    }
    throw std::runtime_error("the window manager doesn't start");
}

LeftServer::~LeftServer() {
    if (!ended_) end();
}

int LeftServer::end() {
    // Set first, so that the destructor doesn't signal the process again, whichever way this ends.
    // Its id could belong to another process by then.
    ended_ = true;
    kill(process_, SIGTERM);
    for (int tries = 0; tries < kEndTries; ++tries) {
        int status = 0;
        const pid_t ended = waitpid(process_, &status, WNOHANG);
        // A death by signal is reported as a shell does it: SIGTERM, which is 15, gives 143.
        if (ended == process_) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // waitpid fails for a process that isn't a child of the test. Signal 0 sends nothing and
        // only asks whether the process still exists, so the wait goes on until it doesn't.
        if (ended < 0 && kill(process_, 0) != 0) return -1;
        std::this_thread::sleep_for(kEndPause);
    }
    kill(process_, SIGKILL);
    throw std::runtime_error("the server doesn't end");
}

}  // namespace quorvale::test
