/*
 * Holds a poll's question, options and vote counts, and converts them from and to JSON.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json_fwd.h"

namespace quorvale {

// In table::kGame.
inline constexpr std::string_view kPollKey = "poll";

struct PollRecord {
    struct Option {
        std::int32_t id = 0;
        std::string text;
        std::string color;  // "#" and six hexadecimal digits.
        double votes = 0;
    };

    std::string question;
    std::vector<Option> options;
    // For the whole poll; kept apart from the options' own votes, so a change must update both.
    double votes = 0;

    static PollRecord parse(const platform::Json& record);
    platform::Json toJson() const;
};

}  // namespace quorvale
