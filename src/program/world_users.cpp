#include "program/world_users.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quorvale {
namespace {

// The byte that games share, and the one that the server holds. Locks of a process, so closing any other descriptor
// of the file would drop them: it is opened once.
constexpr off_t kPlayed = 0;
constexpr off_t kServed = 1;

struct flock lockOf(short type, off_t byte) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return lock;
}

bool take(int descriptor, short type, off_t byte, bool wait) {
    struct flock lock = lockOf(type, byte);
    while (fcntl(descriptor, wait ? F_SETLKW : F_SETLK, &lock) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// Who would stand in the way of a lock, without taking it.
std::optional<pid_t> holderOf(int descriptor, short type, off_t byte) {
    struct flock lock = lockOf(type, byte);
    if (fcntl(descriptor, F_GETLK, &lock) != 0 || lock.l_type == F_UNLCK) return std::nullopt;
    return lock.l_pid;
}

}  // namespace

std::unique_ptr<WorldUsers> WorldUsers::open(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int descriptor = ::open((folder / "world.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) return nullptr;
    return std::unique_ptr<WorldUsers>(new WorldUsers(descriptor));
}

WorldUsers::~WorldUsers() {
    ::close(descriptor_);
}

bool WorldUsers::play() {
    return take(descriptor_, F_RDLCK, kPlayed, true);
}

std::optional<pid_t> WorldUsers::server() const {
    return holderOf(descriptor_, F_WRLCK, kServed);
}

bool WorldUsers::serve() {
    return take(descriptor_, F_WRLCK, kServed, false);
}

bool WorldUsers::isPlayed() const {
    return holderOf(descriptor_, F_WRLCK, kPlayed).has_value();
}

bool WorldUsers::keepGamesOut() {
    return take(descriptor_, F_WRLCK, kPlayed, false);
}

}  // namespace quorvale
