#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quorvale::server {

// Keeps every program that opens a world's file on one path to it. SQLite keeps the journal beside the path that the
// file was opened by, after its symbolic links, so that a second path, by a hard link, would be a second writer that
// neither sees the other nor is seen. The path in use is written on the file itself, which every link shares, in an
// extended attribute. Where the file system has none, a file that is open is taken to be open by the same path only if
// the journal's shared memory lies beside it.
class OnePath {
public:
    // Makes the file, empty, if it is missing. Throws std::runtime_error, in one line and with nothing written, if
    // another path to the file is in use now, or if a journal beside one path may be older than what was written
    // through another.
    static std::unique_ptr<OnePath> claim(const std::filesystem::path& file);
    // The path by which the file was last opened, its links resolved; empty if none is known.
    static std::string lastPathOf(const std::filesystem::path& file);

    // After the database was opened and refused, and has been closed: takes away the journal files, still empty, that
    // opening it left, unless another has the file open.
    void leaveAsFound();

    OnePath(const OnePath&) = delete;
    OnePath& operator=(const OnePath&) = delete;
    // Only once the database is closed: closing a descriptor of the file drops the locks that SQLite holds on it in
    // this process.
    ~OnePath();

private:
    explicit OnePath(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
    std::string journal_;
    // The journal's files that were missing when the claim was made.
    std::vector<std::string> missing_;
};

}  // namespace quorvale::server
