/*
 * Finds packed files by path. The constructor indexes an archive once, and lookups return views
 * into it without copying, so its memory must outlive them. The free functions share one archive,
 * indexed on first use.
 */
#include "platform/assets.h"

#include <cstdint>
#include <cstring>

// Laid out by cmake/assets.cmake.
extern "C" const char kAssetArchive[];

namespace quorvale::platform {
namespace {

const AssetArchive& shared() {
    static const AssetArchive kShared(kAssetArchive);
    return kShared;
}

}  // namespace

AssetArchive::AssetArchive(const char* laid_out) {
    for (const char* at = laid_out; *at != '\0';) {
        // An entry is a path, a zero byte, a four-byte size and the contents; an empty path ends
        // the list. For "a.txt", 6 bytes are skipped to reach the size.
        const std::string_view path = at;
        at += path.size() + 1;
        std::uint32_t size = 0;
        // The size follows a path of any length, so it may be unaligned and has to be copied out.
        std::memcpy(&size, at, sizeof size);
        at += sizeof size;
        files_.emplace(path, std::string_view(at, size));
        at += size;
    }
}

std::optional<std::string_view> AssetArchive::find(std::string_view path) const {
    const auto found = files_.find(path);
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string_view> AssetArchive::pathsStartingWith(std::string_view prefix) const {
    std::vector<std::string_view> paths;
    // Sorting keeps paths with a common prefix together, so the first mismatch ends the search.
    for (auto file = files_.lower_bound(prefix); file != files_.end() && file->first.starts_with(prefix); ++file) {
        paths.push_back(file->first);
    }
    return paths;
}

std::optional<std::string_view> asset(std::string_view path) {
    return shared().find(path);
}

std::vector<std::string_view> assetsStartingWith(std::string_view prefix) {
    return shared().pathsStartingWith(prefix);
}

}  // namespace quorvale::platform
