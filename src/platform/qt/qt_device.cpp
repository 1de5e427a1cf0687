/*
 * Builds the network, sound, desktop, store and channels as one bundle and hands them out together
 * as a Device. A profile's name decides its folder, which holds both its store and its channels.
 * The search for other profiles goes by the same naming, so the two must change together.
 */
#include "platform/qt/qt_device.h"

#include <system_error>

#include "platform/device/file_store.h"
#include "platform/qt/qt_audio.h"
#include "platform/qt/qt_channels.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_network.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

// No name gives "profile", and "second" gives "profile-second". The hyphen keeps a named profile
// out of the default one's folder.
std::filesystem::path profileFolder(const QtDevice::Launch& launch) {
    return launch.data_folder / (launch.profile.empty() ? "profile" : "profile-" + percentEncode(launch.profile));
}

}  // namespace

// Built in the order of declaration and destroyed in reverse, so the network is there before the
// audio that is given it, and goes after it. Only the arguments are moved out of launch, whose
// folder and profile are still read afterwards.
struct QtDevice::Members {
    Members(Clock& clock, Graphics& shared_graphics, Launch launch)
        : graphics(shared_graphics),
          network(clock),
          audio(clock, network),
          desktop(clock, std::move(launch.arguments)),
          data_folder(launch.data_folder),
          profile_folder(profileFolder(launch)),
          store(profileFolder(launch)),
          channels(clock, profileFolder(launch) / "channels") {}

    Graphics& graphics;
    QtNetwork network;
    QtAudio audio;
    QtDesktop desktop;
    std::filesystem::path data_folder;
    std::filesystem::path profile_folder;
    FileStore store;
    QtChannels channels;
};

QtDevice::QtDevice(Clock& clock, Graphics& graphics, Launch launch)
    : members_(std::make_unique<Members>(clock, graphics, std::move(launch))) {}

QtDevice::~QtDevice() = default;

Device QtDevice::device() {
    Members& all = *members_;
    return {all.graphics, all.network, all.audio, all.desktop, all.store, all.channels};
}

bool QtDevice::reserveChannel(std::string_view name) {
    return members_->channels.reserve(name);
}

void QtDevice::setOwnServers(const std::vector<std::string>& urls) {
    members_->network.setOwnServers(urls);
}

std::vector<FileStore> QtDevice::otherProfiles() const {
    std::vector<FileStore> others;
    std::error_code error;
    // With the error code, a data folder that can't be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(members_->data_folder, error)) {
        const std::string name = entry.path().filename().string();
        // Both paths are made from the same data_folder, so comparing them as text is enough to
        // leave out the profile in use.
        if ((name == "profile" || name.starts_with("profile-")) && entry.path() != members_->profile_folder &&
            entry.is_directory(error)) {
            others.emplace_back(entry.path());
        }
    }
    return others;
}

}  // namespace quorvale::platform
