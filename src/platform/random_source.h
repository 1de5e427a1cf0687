#pragma once

#include <cstdint>
#include <iterator>

namespace quorvale::platform {

// The chance behind everything but secrets. The same seed gives the same draws on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    // From 0 up to, but not including, 1.
    double unit();
    double real(double from, double below) { return from + unit() * (below - from); }
    // Both ends included, every value equally likely.
    std::int64_t integer(std::int64_t least, std::int64_t most);
    bool chance(double probability) { return unit() < probability; }

    // The list must not be empty.
    template <typename List>
    auto& pick(List& list) {
        return *std::next(std::begin(list), integer(0, std::ssize(list) - 1));
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace quorvale::platform
