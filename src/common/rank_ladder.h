#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace quorvale {

// A badge that is bought with green cash. It never brings a role.
struct Rank {
    std::string_view key;  // In a player's `ranks`.
    std::string_view title;
    std::int32_t badge = 0;
    std::int64_t price = 0;
    std::string_view item = "";     // Used up as well.
    std::string_view caption = "";  // Under its badge, if not the title.
};

inline constexpr std::array<Rank, 6> kRankLadder{{
    {"aot", "Attack on..", 134, 20'000, "", "Attack"},
    {"emblem", "Emblem", 132, 40'000},
    {"dj", "Dj", 125, 60'000},
    {"eventer", "Eventer", 124, 80'000},
    {"vip", "Vip", 122, 150'000},
    {"helper", "Helper", 126, 300'000, "teamkey"},
}};

// The first that is not owned; null once all are.
inline const Rank* nextRank(const std::set<std::string>& owned) {
    for (const Rank& rank : kRankLadder) {
        if (!owned.contains(std::string(rank.key))) return &rank;
    }
    return nullptr;
}

}  // namespace quorvale
