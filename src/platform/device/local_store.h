#pragma once

#include <string_view>

#include "platform/json_fwd.h"

namespace quorvale::platform {

// Named JSON objects kept on the device, for one profile, readable only by their owner.
class LocalStore {
public:
    virtual ~LocalStore() = default;

    // An empty object if there is none, or if it was corrupt and has been set aside.
    virtual Json read(std::string_view name) = 0;
    // Whole or not at all. Returns whether it was written.
    virtual bool write(std::string_view name, const Json& object) = 0;
};

}  // namespace quorvale::platform
