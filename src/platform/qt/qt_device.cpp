#include "platform/qt/qt_device.h"

#include "platform/device/file_store.h"
#include "platform/qt/qt_audio.h"
#include "platform/qt/qt_channels.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_network.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

std::filesystem::path profileFolder(const QtDevice::Launch& launch) {
    return launch.data_folder / (launch.profile.empty() ? "profile" : "profile-" + percentEncode(launch.profile));
}

}  // namespace

struct QtDevice::Members {
    Members(Clock& clock, Graphics& shared_graphics, Launch launch)
        : graphics(shared_graphics),
          network(clock),
          audio(clock, network),
          desktop(clock, std::move(launch.arguments)),
          store(profileFolder(launch)),
          channels(clock, profileFolder(launch) / "channels") {}

    Graphics& graphics;
    QtNetwork network;
    QtAudio audio;
    QtDesktop desktop;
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

}  // namespace quorvale::platform
