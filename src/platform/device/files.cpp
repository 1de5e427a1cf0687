/*
 * Closes owned descriptors, and makes a folder's whole path before opening it.
 */
#include "platform/device/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale::platform {

Descriptor::~Descriptor() {
    if (number_ >= 0) ::close(number_);
}

Descriptor openPrivateFolder(const std::filesystem::path& folder) {
    std::filesystem::path made;
    // For a/b it tries a, then a/b. Failures, as for steps that exist, are passed over.
    for (const std::filesystem::path& step : folder) ::mkdir((made /= step).c_str(), S_IRWXU);
    return Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace quorvale::platform
