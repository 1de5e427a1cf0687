#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/ids.h"

namespace quorvale {

// A row of the online list, as it travels: its four fields joined by ";".
struct OnlinePlayerEntry {
    PlayerId id{};
    std::string name{};  // HTML.
    std::int32_t level = 0;
    ItemCode skin{};

    // A piece that is missing or unreadable keeps its default.
    static OnlinePlayerEntry parse(std::string_view text);
    // Leaves out any ";" of the name, which would shift the rest.
    std::string format() const;

    bool operator==(const OnlinePlayerEntry&) const = default;
};

}  // namespace quorvale
