#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/result.h"

namespace quorvale {

// A key of the settings file, and the variable that it overrides.
struct Setting {
    std::string_view key;
    std::variant<std::string*, double*, std::uint16_t*, std::size_t*> target;
};

// Whether the keys of a section that a reader doesn't name are slips, or another program's to read.
enum class OtherSettings { kSlips, kAnothers };

// Applies one section of the file, which need not exist. A slip in it is an error, so that it doesn't go unnoticed;
// the error names no value, since some are keys. docs/settings.md describes the file.
platform::Result<> applySettings(const std::filesystem::path& file, std::string_view section,
                                 std::initializer_list<Setting> settings, OtherSettings others = OtherSettings::kSlips);

}  // namespace quorvale
