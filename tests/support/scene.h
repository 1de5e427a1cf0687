#pragma once

#include "support/driver.h"
#include "support/fake_device.h"
#include "support/scripted_backend.h"

namespace quorvale::test {

// A base of Scene, so that it is there before the Driver.
struct SceneParts {
    platform::Clock clock;
    FakeDevice device{clock};
    ScriptedBackend backend{clock};
    Stage own_stage{clock, device.on(backend), 1};
};

// An empty stage with no game on it, for a widget by itself.
struct Scene : SceneParts, Driver {
    Scene() : Driver(own_stage) {}

    Node& root() const { return own_stage.root(); }
};

}  // namespace quorvale::test
