#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

// The real program in a real window, played with xdotool. It needs an X display of its own.
namespace quorvale::test {

// Where the controls of a first visit are, learnt by playing it off screen.
struct FirstVisit {
    static FirstVisit rehearse();

    platform::Point log_in;
    platform::Point name;
    platform::Point dismiss_notice;
    platform::Point join;
    // Through the gift, the tutorial and the first chests, to a lobby with nothing open and the avatars shown.
    std::vector<platform::Point> greetings;
};

// A port on loopback at which nothing listens just now.
std::uint16_t freePort();

// The real game, on the world in `data` at a port of its own. Whatever ends it, a server that it started is left
// running; so that the test can end it too, such servers become children of the test.
class RealGame : public ChildProcess {
public:
    // Port 0 picks one that is free. The world's settings file is written for it.
    explicit RealGame(const TemporaryFolder& data, std::uint16_t port = 0, const std::string& profile = "");

    // Until the game has joined or started the world's server; true if it started it.
    bool awaitWorld();
    std::uint16_t port() const { return port_; }
    // The server that this game started, if it did and said so.
    std::optional<pid_t> server() const { return server_; }

    // Each returns whether the server has seen it happen.
    // With a name of letters alone.
    bool logIn(const FirstVisit& visit, std::string_view name = "Mira") const;
    // The same while the world's server is gone, until one answers at the game's port again.
    bool logInToAWorldThatIsGone(const FirstVisit& visit, std::string_view name = "Mira") const;
    bool enterLobby(const FirstVisit& visit) const;

    void clickThrough(const std::vector<platform::Point>& points) const;

    // In pixels of the screen, once the window shows.
    platform::Rect windowPlace() const;
    void placeWindow(platform::Rect place) const;
    // Whether the game has kept that place, or with none any place, with its profile's settings.
    bool windowKept(std::optional<platform::Rect> place = std::nullopt) const;
    // With the frame that a window manager has drawn around it.
    platform::Rect framedWindowPlace() const;

private:
    std::filesystem::path profile_folder_;
    std::uint16_t port_ = 0;
    std::optional<pid_t> server_;
};

// A window manager on the display, for as long as this object lives.
class WindowManager : public ChildProcess {
public:
    // Returns once it manages the display.
    WindowManager();
};

// A server that a game started, which may outlive it. It is ended with SIGTERM when this object goes.
class LeftServer {
public:
    explicit LeftServer(pid_t process) : process_(process) {}
    LeftServer(const LeftServer&) = delete;
    LeftServer& operator=(const LeftServer&) = delete;
    ~LeftServer();

    // SIGTERM, and its exit code once it has gone; -1 if that can't be known, since it wasn't reparented to the test.
    int end();

private:
    pid_t process_;
    bool ended_ = false;
};

}  // namespace quorvale::test
