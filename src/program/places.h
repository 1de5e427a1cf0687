#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/result.h"

namespace quorvale {

// Where the programs keep their files.
struct Places {
    // All in `data_folder` if one is named, otherwise in the user's XDG folders.
    static platform::Result<Places> find(const std::optional<std::string>& data_folder);

    std::filesystem::path world() const { return data / "world.sqlite"; }
    std::filesystem::path settingsFile() const { return config / "settings.json"; }

    std::filesystem::path data;
    std::filesystem::path config;
};

}  // namespace quorvale
