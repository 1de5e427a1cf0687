#pragma once

#include <cstdint>
#include <string>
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

// A game that hosts its own world. It has said at which port when the constructor returns.
class HostingGame : public ChildProcess {
public:
    // Port 0 takes any that is free.
    explicit HostingGame(const TemporaryFolder& data, std::uint16_t port = 0);

    std::uint16_t port() const { return port_; }

    // Each returns whether the server has seen it happen.
    bool logIn(const FirstVisit& visit) const;
    bool enterLobby(const FirstVisit& visit) const;

    void clickThrough(const std::vector<platform::Point>& points) const;

private:
    std::uint16_t port_ = 0;
};

}  // namespace quorvale::test
