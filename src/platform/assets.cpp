#include "platform/assets.h"

#include <cstdint>
#include <cstring>
#include <map>

// Laid out by cmake/assets.cmake.
extern "C" const char kAssetArchive[];

namespace quorvale::platform {
namespace {

using Index = std::map<std::string_view, std::string_view>;

Index readArchive() {
    Index files;
    for (const char* at = kAssetArchive; *at != '\0';) {
        const std::string_view path = at;
        at += path.size() + 1;
        std::uint32_t size = 0;
        std::memcpy(&size, at, sizeof size);
        at += sizeof size;
        files.emplace(path, std::string_view(at, size));
        at += size;
    }
    return files;
}

const Index& files() {
    static const Index kFiles = readArchive();
    return kFiles;
}

}  // namespace

std::optional<std::string_view> asset(std::string_view path) {
    const auto found = files().find(path);
    if (found == files().end()) return std::nullopt;
    return found->second;
}

std::vector<std::string_view> assetsStartingWith(std::string_view prefix) {
    std::vector<std::string_view> paths;
    for (auto file = files().lower_bound(prefix); file != files().end() && file->first.starts_with(prefix); ++file) {
        paths.push_back(file->first);
    }
    return paths;
}

}  // namespace quorvale::platform
