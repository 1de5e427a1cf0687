#include "server/one_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "platform/string_tools.h"

namespace quorvale::server {
namespace {

using platform::concat;

constexpr const char* kAttribute = "user.quorvale.path";

// Beside the byte by which a server keeps other servers off the file, and far from those that SQLite locks. A lock of
// the open file, not of the process. Whoever has the file open shares it; whoever takes it alone judges what the last
// opening left, and writes down its own path.
constexpr off_t kOpened = (off_t{1} << 62) + 1;

bool lock(int descriptor, short type, bool wait) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kOpened;
    lock.l_len = 1;
    while (fcntl(descriptor, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

std::string recordedPath(int descriptor) {
    char path[PATH_MAX];
    const ssize_t size = fgetxattr(descriptor, kAttribute, path, sizeof path);
    return size > 0 ? std::string(path, size) : "";
}

// Why no path is written on a file: its file system keeps no extended attributes, or whoever opened it wrote none.
std::string whyNoPathOn(int descriptor) {
    char path[PATH_MAX];
    const bool kept = fgetxattr(descriptor, kAttribute, path, sizeof path) >= 0 || errno != ENOTSUP;
    return kept ? "whoever opened it wrote down no path" : "this file system keeps no extended attributes";
}

// A journal that holds anything: one that a connection opened and left without writing is empty.
bool holdsAnything(const std::string& journal) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(journal, missing);
    return !missing && size > 0;
}

// The log of a world, or the journal by which a new one is made.
bool hasJournal(const std::string& file) {
    return holdsAnything(file + "-wal") || holdsAnything(file + "-journal");
}

bool leadsTo(const std::string& path, int descriptor) {
    struct stat by_path {};
    struct stat opened {};
    return stat(path.c_str(), &by_path) == 0 && fstat(descriptor, &opened) == 0 && by_path.st_dev == opened.st_dev &&
           by_path.st_ino == opened.st_ino;
}

// With the file to itself.
void judgeTheLastOpening(int descriptor, const std::string& path) {
    const std::string last = recordedPath(descriptor);
    // A path that leads elsewhere now, as after the world's folder was moved, has no bearing on this file.
    if (!last.empty() && last != path && leadsTo(last, descriptor)) {
        if (hasJournal(last)) {
            throw std::runtime_error(concat("its journal is beside ", last, ", the path to open it by"));
        }
        if (hasJournal(path)) {
            throw std::runtime_error(
                concat("the journal beside it is older than what was since written through ", last));
        }
    }
    // A world is made whole in its file before it has a log.
    struct stat opened {};
    if (fstat(descriptor, &opened) == 0 && opened.st_size == 0 && holdsAnything(path + "-wal")) {
        throw std::runtime_error("it is empty, yet a journal lies beside it");
    }
    // Where the file system keeps no attributes, the next opening finds nothing to judge.
    fsetxattr(descriptor, kAttribute, path.data(), path.size(), 0);
}

}  // namespace

std::unique_ptr<OnePath> OnePath::claim(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::runtime_error(std::strerror(errno));
    std::unique_ptr<OnePath> claimed(new OnePath(descriptor));
    // As SQLite finds the place of the journal.
    const std::string path = std::filesystem::canonical(file).string();
    claimed->journal_ = path + "-wal";
    for (std::string part : {claimed->journal_, path + "-shm"}) {
        if (!std::filesystem::exists(part)) claimed->missing_.push_back(std::move(part));
    }
    if (!lock(descriptor, F_WRLCK, false)) {
        // Another has it open: by the path that it wrote down, once it has.
        lock(descriptor, F_RDLCK, true);
        const std::string current = recordedPath(descriptor);
        if (current == path) return claimed;
        // Without a path written down: whoever opens it by this path keeps its journal's shared memory beside it.
        if (current.empty()) {
            if (std::filesystem::exists(path + "-shm")) return claimed;
            throw std::runtime_error(concat("it is open through another path, which can't be told because ",
                                            whyNoPathOn(descriptor),
                                            ": open it by the path that the server was given"));
        }
        // Unless the others have gone meanwhile.
        if (!lock(descriptor, F_WRLCK, false)) {
            throw std::runtime_error(concat("it is open through ", current, ", the path to open it by"));
        }
    }
    judgeTheLastOpening(descriptor, path);
    lock(descriptor, F_RDLCK, false);
    return claimed;
}

std::string OnePath::lastPathOf(const std::filesystem::path& file) {
    // By name: closing a descriptor of the file would drop the locks that the process holds on it.
    char path[PATH_MAX];
    const ssize_t size = getxattr(file.c_str(), kAttribute, path, sizeof path);
    return size > 0 ? std::string(path, size) : "";
}

void OnePath::leaveAsFound() {
    if (!lock(descriptor_, F_WRLCK, false) || holdsAnything(journal_)) return;
    for (const std::string& part : missing_) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
    }
}

OnePath::~OnePath() {
    ::close(descriptor_);
}

}  // namespace quorvale::server
