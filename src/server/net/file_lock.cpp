#include "server/net/file_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quorvale::server {
namespace {

// Far from the bytes that the database locks, so that neither stands in the other's way. A lock of the open file,
// not of the process: closing this descriptor alone lets it go.
constexpr off_t kHeld = off_t{1} << 62;

}  // namespace

FileLock::~FileLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool FileLock::take(const std::filesystem::path& file) {
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) return true;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kHeld;
    lock.l_len = 1;
    while (fcntl(descriptor_, F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR) return errno != EAGAIN && errno != EACCES;
    }
    return true;
}

}  // namespace quorvale::server
