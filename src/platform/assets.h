#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

// Files under assets/, which are compiled into the program. Paths are relative to that folder.
namespace quorvale::platform {

// One archive of them, as cmake/assets.cmake lays it out.
class AssetArchive {
public:
    explicit AssetArchive(const char* laid_out);

    std::optional<std::string_view> find(std::string_view path) const;
    // In alphabetical order.
    std::vector<std::string_view> pathsStartingWith(std::string_view prefix) const;

private:
    std::map<std::string_view, std::string_view> files_;
};

// Those that every program carries: all but the server's own.
std::optional<std::string_view> asset(std::string_view path);
// In alphabetical order.
std::vector<std::string_view> assetsStartingWith(std::string_view prefix);

}  // namespace quorvale::platform
