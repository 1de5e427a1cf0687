/*
 * Shows a level as a coloured shield with either a number or an emblem on it. The constructor
 * builds the shield, the emblem and the number once, and setLevel() then recolours them and
 * decides which of the two lies on the shield. Levels below level::kFirstEmblem take their colour
 * from a tier table, the others take colour and picture from the emblem table.
 */
#include "common/widgets/level_badge.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/levels.h"

namespace quorvale {
namespace {

constexpr double kEmblemShare = 0.56;
constexpr double kNumberShare = 0.42;
constexpr double kSmallestNumber = 9;
constexpr double kFaceRise = 0.04;  // The shield's point draws its middle down.

constexpr Color kRose = Color::rgb(0xFF8FC2);

// Level 19 is still silver, level 20 is bronze, and level 45 gives 45 / 20 = 2, which is mint. Six
// tiers reach up to level 119, so level::kFirstEmblem must not exceed 120 unless a tier is added.
constexpr std::int32_t kLevelsPerTier = 20;
constexpr std::array kTiers{theme::kSilver, theme::kBronze, theme::kMint, theme::kSky, kRose, theme::kSun};

struct Emblem {
    const char* art;
    Color color;
};

// Indexed by the level's distance from level::kFirstEmblem, so the rows must keep the order of the
// level numbers. A row too few would leave a null art name at the end.
constexpr std::array<Emblem, level::kLast - level::kFirstEmblem + 1> kEmblems{{
    {"star", theme::kSky},      // The team
    {"star", theme::kCoral},    // and its lead.
    {"crown", theme::kRare},    // Vip.
    {"heart", kRose},           //
    {"flag", theme::kCoral},    // Eventer.
    {"note", kRose},            // Dj.
    {"heart", theme::kMint},    // Helper.
    {"code", theme::kRow},      // Developer.
    {"check", theme::kMint},    // Trusted.
    {"check", theme::kRare},    //
    {"crown", theme::kCoral},   //
    {"star", theme::kRare},     //
    {"gem", theme::kSky},       // Emblem.
    {"gem", theme::kRare},      //
    {"swords", theme::kCoral},  // The first rank for sale.
}};

Rect faceRect(double size, double share) {
    return Rect::centred({size * share, size * share}, {0, -size * kFaceRise});
}

TextStyle numberStyle(double size) {
    return theme::kOnPaper.sized(std::max(size * kNumberShare, kSmallestNumber)).bolded().centred();
}

}  // namespace

LevelBadge::LevelBadge(Stage& stage, double size, std::int32_t level)
    : Node(stage),
      shield_(add<Sprite>(Rect::centred({size, size}), Art{})),
      emblem_(add<Sprite>(faceRect(size, kEmblemShare), Art{})),
      number_(add<TextField>(faceRect(size, 1), numberStyle(size))) {
    setLevel(level);
}

void LevelBadge::setLevel(std::int32_t level) {
    // Keeps the index into the emblem table in range. level() then reports the first level as
    // well, not the one that was asked for.
    level_ = level >= level::kFirst && level <= level::kLast ? level : level::kFirst;
    const bool counted = level_ < level::kFirstEmblem;
    number_.setVisible(counted);
    emblem_.setVisible(!counted);
    if (counted) {
        shield_.setArt({"badges/shield", {kTiers[level_ / kLevelsPerTier]}});
        number_.setText(std::to_string(level_));
        return;
    }
    const Emblem& emblem = kEmblems[level_ - level::kFirstEmblem];
    shield_.setArt({"badges/shield", {emblem.color}});
    emblem_.setArt({std::string("badges/") + emblem.art, {theme::kPaper}});
}

}  // namespace quorvale
