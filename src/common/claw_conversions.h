#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvale {

// Claws from the vault become fewer, better claws in the storage, and a bonus of premium cash.
struct ClawConversion {
    static constexpr std::string_view kClaws = "claws";
    static constexpr std::int64_t kYield = 100;

    std::string_view word;  // Names it in the request.
    std::int64_t claws;
    int tier;
    std::string_view result;
    std::int64_t bonus;
};

inline constexpr auto kClawConversions = std::to_array<ClawConversion>({
    {"c_1", 200, 1, "tier1claws", 2},
    {"c_2", 300, 2, "tier2claws", 3},
});

}  // namespace quorvale
