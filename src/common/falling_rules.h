#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What both the falling game and the server that checks it must know.
namespace quorvale::falling {

inline constexpr int kFrameRate = 20;
inline constexpr int kJumpFrame = 119;  // Of the flight before every single-player run.
inline constexpr int kAdrenalineFrames = 200;
inline constexpr int kAdrenalineScore = 3;  // A frame; otherwise 1.
inline constexpr int kNearMissBonus = 10;
inline constexpr std::int32_t kDuelPoints = 30;
inline constexpr std::size_t kLongestChatLine = 100;

enum class PowerUp { kBombWave, kSlowMotion, kAdrenaline };

struct PowerUpInfo {
    PowerUp kind;
    std::string_view code;  // On the wire.
    std::string_view item;
    char key;
};

inline constexpr std::array kPowerUps{
    PowerUpInfo{PowerUp::kBombWave, "bw", "bombwave", 'B'},
    PowerUpInfo{PowerUp::kSlowMotion, "sm", "slowmotion", 'N'},
    PowerUpInfo{PowerUp::kAdrenaline, "adl", "adrenaline", 'M'},
};

constexpr const PowerUpInfo& infoOf(PowerUp kind) {
    return kPowerUps[static_cast<std::size_t>(kind)];
}

// Null for an unknown code.
const PowerUpInfo* findPowerUp(std::string_view code);

// What the obstacle timer is set to. It counts down past zero, so the next obstacle comes two frames later than this.
int obstacleDelay(int score);

// No run of that many frames has a higher total, even with adrenaline and a near miss of every box.
std::int64_t highestTotal(std::int64_t frames);

}  // namespace quorvale::falling
