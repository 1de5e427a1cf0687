#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/catalogue.h"
#include "common/levels.h"

namespace quorvale {

struct Achievement {
    std::string_view id;  // Also the name of its picture.
    std::string_view title;
    std::int32_t coins = 0;
    std::string_view description;
    std::int32_t xp = 0;

    // What a game calls it when it reports it.
    constexpr std::string_view reportWord() const { return id == "donator_o" ? "donator" : id; }
};

inline constexpr auto kAchievements = std::to_array<Achievement>({
    {"tailhopchallenge", "Tailspiner", 500, "Play 100 Round In Tailspin"},
    {"heyteam", "Hey Team!", 50, "Meet One Of Quorvale Team"},
    {"unique", "Unique!", 300, "Own A Limited Edition Item"},
    {"eventmaker", "Event Maker!", 100, "Make An Event In Quorvale"},
    {"powerbooster", "Power Booster!", 100, "Use power boost"},
    {"pet_o", "Pet Owner!", 200, "Own atleast 1 pet"},
    {"heydev", "Hey Dev!", 1000, "Meet One Of Quorvale Developer"},
    {"heytrusted", "Hey Trusted!", 20, "Meet One Trusted Players in Quorvale"},
    {"blacklist_o", "Blacklist Owner!", 300, "Own atleast 1 Blacklist Item"},
    {"donator_o", "Donator", 100, "Donate 100+ people"},
    {"premium_o", "Premium Member!", 20, "Be a Premium member"},
});

// Earned by owning any item of a list.
struct OwnerAchievement {
    ItemList list;
    std::string_view id;
};

inline constexpr auto kOwnerAchievements = std::to_array<OwnerAchievement>({
    {ItemList::kPets, "pet_o"},
    {ItemList::kBlackList, "blacklist_o"},
    {ItemList::kPremium, "premium_o"},
    {ItemList::kUniques, "unique"},
});

// Earned by being in a lobby with a player of a level, who may be oneself.
struct MeetingAchievement {
    std::int32_t level;
    std::string_view id;

    bool operator==(const MeetingAchievement&) const = default;
};

inline constexpr auto kMeetingAchievements = std::to_array<MeetingAchievement>({
    {level::kTeam, "heyteam"},
    {level::kTeamLead, "heyteam"},
    {level::kDeveloper, "heydev"},
    {level::kTrusted, "heytrusted"},
});

}  // namespace quorvale
