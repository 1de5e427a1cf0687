#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/ids.h"
#include "platform/json_fwd.h"

namespace quorvale {

inline constexpr std::array<std::int32_t, 5> kSlotMultipliers{2, 3, 5, 15, 50};

// The slot machine's two last winners, in the events table.
struct ReelsWinnersRecord {
    static constexpr std::string_view kKey = "risky_reels";

    struct Winner {
        std::string name;  // HTML.
        PlayerId id;
        std::string amount;
    };

    std::array<std::optional<Winner>, 2> winners;  // The latest first.

    static ReelsWinnersRecord parse(const platform::Json& record);
    platform::Json toJson() const;
};

}  // namespace quorvale
