#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/owner.h"

namespace quorvale::platform {

struct ChannelCall {
    std::string method;
    std::vector<std::string> arguments;
};

// Named endpoints through which programs of one user and profile call each other on this device.
class LocalChannels {
public:
    virtual ~LocalChannels() = default;

    // False if a running program holds the name. The claim lasts until this program ends.
    virtual bool claim(std::string_view name, Callback<const ChannelCall&> receiver) = 0;
    // Lost without a word if nobody holds the name.
    virtual void call(std::string_view name, const ChannelCall& call) = 0;
};

}  // namespace quorvale::platform
