#pragma once

#include "platform/qt/qt_graphics.h"
#include "support/driver.h"
#include "support/fake_device.h"
#include "support/scripted_backend.h"

namespace quorvale::test {

// What a Scene stands on; a base of its own so that it is made before the Driver.
struct SceneParts {
    SceneParts();

    platform::Clock clock;
    FakeDevice device;
    ScriptedBackend backend;
    Stage own_stage;
};

// An empty stage with no game on it, for a widget by itself.
struct Scene : SceneParts, Driver {
    Scene() : Driver(own_stage) {}

    Node& root() const { return own_stage.root(); }
};

}  // namespace quorvale::test
