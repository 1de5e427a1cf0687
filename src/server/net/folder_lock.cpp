/*
 * Holds a folder by an flock on its own descriptor, taken without waiting and let go when the
 * destructor closes it.
 */
#include "server/net/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace quorvale::server {

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool FolderLock::take(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Close-on-exec, or a program started from here would share the lock and could outlast this
    // server with it.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace quorvale::server
