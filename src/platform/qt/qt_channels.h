#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/device/files.h"
#include "platform/device/local_channels.h"

namespace quorvale::platform {

// A claim is a lock on a file, which the system releases however the program ends; calls are datagrams to a socket
// beside it. Both lie in a folder that only its owner can enter.
class QtChannels : public LocalChannels {
public:
    QtChannels(Clock& clock, std::filesystem::path folder);
    ~QtChannels() override;

    // Takes the name's lock now, for a claim later in this program. False if a running program holds it.
    bool reserve(std::string_view name);
    bool claim(std::string_view name, Callback<const ChannelCall&> receiver) override;
    void call(std::string_view name, const ChannelCall& call) override;

private:
    class Claim;

    Clock& clock_;
    std::filesystem::path folder_;
    std::map<std::string, Descriptor, std::less<>> reserved_;
    std::vector<std::unique_ptr<Claim>> claims_;
};

}  // namespace quorvale::platform
