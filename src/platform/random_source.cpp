/*
 * Turns 64-bit draws into fractions and whole numbers. Both go through `next`, so a source that
 * overrides it changes them together.
 */
#include "platform/random_source.h"

namespace quorvale::platform {

double RandomSource::unit() {
    // A double holds 53 bits exactly. The largest result is 1 - 2^-53, so rounding never makes it
    // 1.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

std::int64_t RandomSource::integer(std::int64_t least, std::int64_t most) {
    // Unsigned, so that a wide range wraps instead of overflowing. The full 64-bit range wraps to
    // 0.
    const std::uint64_t count = static_cast<std::uint64_t>(most) - static_cast<std::uint64_t>(least) + 1;
    if (count == 0) return static_cast<std::int64_t>(next());
    // Draws below this would favour the low values.
    const std::uint64_t uneven = (0 - count) % count;
    // For a count of 6, 2^64 leaves a remainder of 4, so draws of 0 to 3 are thrown away.
    std::uint64_t draw = next();
    while (draw < uneven) draw = next();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(least) + draw % count);
}

// SplitMix64.
std::uint64_t RandomSource::next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

}  // namespace quorvale::platform
