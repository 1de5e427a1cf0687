#pragma once

#include <array>
#include <cstdint>

namespace quorvale {

// The generator behind the falling game's course: Knuth's subtractive method. Two duelling games see the same course
// only if this gives the same values on both, so not a bit of it may change.
class Random {
public:
    explicit Random(std::int32_t seed);

    // From 0 to max_value - 1; 0 for 0, which still takes a value. Throws std::invalid_argument if it is negative.
    std::int32_t nextMax(std::int32_t max_value);

private:
    static constexpr int kLast = 55;

    std::array<std::int32_t, kLast + 1> table_{};  // Element 0 is not used.
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace quorvale
