#pragma once

#include <filesystem>

namespace quorvale::server {

// Keeps other servers off a file, whichever path or link leads them to it, until this object or its process ends.
//
// The system's record locks of a process on a file go when that process closes any descriptor of the file, as the
// database's own locks would: this object is to go only after the database has been closed.
class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Makes the file, empty, if it is missing. False only if another holds it: any other trouble with the file is
    // for whoever opens it next to report.
    bool take(const std::filesystem::path& file);

private:
    int descriptor_ = -1;
};

}  // namespace quorvale::server
