#pragma once

#include "simulation/caller.h"
#include "simulation/monkey.h"

namespace quorvale::test {

// A hostile client: it sends every message that the server handles, forged, and garbles frames and requests.
class Intruder {
public:
    Intruder(Troop& troop, const server::Login& login);

    // The server must be running.
    void act();

private:
    void forgeMessage();
    void forgeRequest();
    void forgeTask();
    void forgeWebRequest();

    Troop& troop_;
    platform::RandomSource& random_;
    Forger& forger_;
    Caller caller_;
};

}  // namespace quorvale::test
