#pragma once

#include <map>
#include <string>
#include <vector>

#include "simulation/forger.h"
#include "simulation/wiretap.h"
#include "support/game.h"

namespace quorvale::test {

// A base of Monkey, so that it is there before the game and outlives it.
struct TappedLine {
    Wiretap network;
};

// What all monkeys of a run share.
struct Troop {
    TestServer& server;
    Audit& audit;
    Traffic& traffic;
    Forger& forger;
    platform::RandomSource& random;
    // How often each control was tried, by its window's class and its label.
    std::map<std::string, int> tries;
    // How often any control was used in each window.
    std::map<std::string, int> stays;
    // A liking for each label, drawn when it is first seen: so that each run has features that it goes deep into.
    std::map<std::string, double> whims;
};

struct GameRoute {
    RoomType room;
    RouteShape shape;
};

// One run of the game, played at random through the pointer and the keyboard. It knows no feature: it finds what can be
// reached in the scene, and leans to what has been tried least and to buttons that agree.
class Monkey : public TappedLine, public Game {
public:
    Monkey(Troop& troop, const server::Login& login, Duration latency);
    ~Monkey();

    void act();
    // Every message that the game handles where it is.
    std::vector<GameRoute> routes() const;
    // Sends the game one forged message, as if from the server.
    void mislead(const GameRoute& route);
    // Misleads it once by each route, in any order, taking those out that are done. Stops and returns false if the
    // window or screen that it was on goes.
    bool endure(std::vector<GameRoute>& routes);
    void paint() const;
    // The class of what is foremost.
    std::string whereabouts() const;
    // Only starting the program again would help.
    bool isStuck() const;

private:
    struct Control {
        Ref<Node> node;
        std::string key;
        double weight = 1;
    };

    Routes& dispatcherOf(RoomType room) const;
    void collectControls(Node& scope, const std::string& window, std::vector<Control>& controls);
    double likingFor(const std::string& label, const std::string& window);
    void useControl();
    void fillIn(const Node& field);
    void useKeyboard();
    void flail();
    Point pointIn(const Rect& area);

    Troop& troop_;
    platform::RandomSource& random_;
    Duration last_in_room_;
};

}  // namespace quorvale::test
