/*
 * Chooses the data and config folders from a named folder or the environment, without creating
 * either. Each XDG variable is tried before its default below HOME.
 */
#include "program/places.h"

#include <cstdlib>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

// XDG has a relative path ignored.
std::optional<fs::path> folderIn(const char* variable) {
    // Unset, empty and relative values all count as not given, for HOME too.
    const char* value = std::getenv(variable);
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

std::optional<fs::path> xdgFolder(const char* variable, const char* below_home) {
    if (const auto named = folderIn(variable)) return *named / "quorvale";
    if (const auto home = folderIn("HOME")) return *home / below_home / "quorvale";
    return std::nullopt;
}

}  // namespace

platform::Result<Places> Places::find(const std::optional<std::string>& data_folder) {
    // Made absolute, so that a later change of the working directory doesn't move it.
    if (data_folder) return Places{fs::absolute(*data_folder), fs::absolute(*data_folder)};

    const auto data = xdgFolder("XDG_DATA_HOME", ".local/share");
    const auto config = xdgFolder("XDG_CONFIG_HOME", ".config");
    if (!data || !config) return platform::Error{"HOME is not set: name a folder with --data"};
    return Places{*data, *config};
}

}  // namespace quorvale
