#pragma once

#include <filesystem>

namespace quorvale::server {

// Keeps other servers out of a folder, until this object or its process ends.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Makes the folder if it is missing. False only if another holds it: any other trouble with the folder is for
    // whoever writes there to report.
    bool take(const std::filesystem::path& folder);

private:
    int descriptor_ = -1;
};

}  // namespace quorvale::server
