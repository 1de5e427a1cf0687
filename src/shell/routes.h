#pragma once

#include <string_view>
#include <utility>

#include "common/router.h"
#include "shell/windows.h"

namespace quorvale {

// The dispatcher of one of the game's connections. Features add their routes when they are installed.
class Routes : public Router<> {
public:
    explicit Routes(Windows& windows) : windows_(windows) {}

    // To the newest open window of that class; dropped while none is open.
    template <typename Target, typename... Params>
    void toWindow(std::string_view type, void (Target::*method)(Params...)) {
        add<Params...>(type, owner_, [this, method](auto&&... args) {
            if (Target* window = windows_.find<Target>()) (window->*method)(std::move(args)...);
        });
    }

private:
    Windows& windows_;
    Owner owner_;
};

}  // namespace quorvale
