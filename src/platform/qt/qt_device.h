#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/device/device.h"
#include "platform/device/file_store.h"

namespace quorvale::platform {

// The real machine. It needs Qt's application object and its event loop, and opens nothing before it is used.
class QtDevice {
public:
    struct Launch {
        std::filesystem::path data_folder;
        // Each has a local store and local channels of its own; empty for the default one.
        std::string profile;
        std::vector<std::string> arguments;
    };

    QtDevice(Clock& clock, Graphics& graphics, Launch launch);
    ~QtDevice();

    // Whatever uses it must be gone before this object goes.
    Device device();
    // Takes a local channel for a claim later; false if another copy of the program holds it.
    bool reserveChannel(std::string_view name);
    // The world's own servers, which a picture or a tune that a server names may reach though they lie on this machine
    // or its network.
    void setOwnServers(const std::vector<std::string>& urls);
    // The stores of the other profiles that have played from the same data folder.
    std::vector<FileStore> otherProfiles() const;

private:
    struct Members;
    std::unique_ptr<Members> members_;
};

}  // namespace quorvale::platform
