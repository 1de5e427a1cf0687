/*
 * Turns a seed into a repeatable stream of numbers, held as a ring of 55 values. The constructor
 * fills and stirs the ring; each nextMax then replaces one value by its difference from another
 * and scales it to the bound.
 */
#include "games/random.h"

#include <cstdlib>
#include <stdexcept>

namespace quorvale {
namespace {

constexpr std::int32_t kModulus = 2147483647;
constexpr std::int64_t kSeedingConstant = 161803398;
constexpr int kSeedingStride = 21;
constexpr int kMixingPasses = 4;
constexpr int kMixingOffset = 30;
// Multiplied by; a division by the modulus would differ in the last bit.
constexpr double kInverseModulus = 4.656612875245797e-10;

// The difference wraps to 32 bits before its sign is tested.
std::int32_t subtract(std::int32_t from, std::int32_t value) {
    // A negative result is lifted by the modulus: 5 - 7 gives -2, stored as 2147483645.
    const auto difference = static_cast<std::int32_t>(std::int64_t{from} - value);
    return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

Random::Random(std::int32_t seed) {
    // Widened first, as the absolute value of the lowest 32-bit seed does not fit in 32 bits. A
    // seed and its negative give the same stream.
    auto previous = static_cast<std::int32_t>(kSeedingConstant - std::abs(std::int64_t{seed}));
    table_[kLast] = previous;
    std::int32_t next = 1;
    for (int i = 1; i < kLast; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill each place from 1 to 54
        // once.
        const std::int32_t stored = table_[kSeedingStride * i % kLast] = next;
        next = subtract(previous, next);
        previous = stored;
    }
    for (int pass = 0; pass < kMixingPasses; ++pass) {
        // Works in place, so later entries use values already changed in this pass; the order
        // matters.
        for (int n = 1; n <= kLast; ++n) table_[n] = subtract(table_[n], table_[1 + (n + kMixingOffset) % kLast]);
    }
}

std::int32_t Random::nextMax(std::int32_t max_value) {
    if (max_value < 0) throw std::invalid_argument("Random::nextMax: the bound is negative");
    // Runs from 1 to 55 and then back to 1, passing over element 0.
    inext_ = inext_ % kLast + 1;
    inextp_ = inextp_ % kLast + 1;
    table_[inext_] = subtract(table_[inext_], table_[inextp_]);
    const double sample = table_[inext_] * kInverseModulus;
    return static_cast<std::int32_t>(sample * max_value);
}

}  // namespace quorvale
