#pragma once

#include <cstdint>
#include <iterator>

namespace quorvale::platform {

// The chance behind everything but secrets. The same seed gives the same draws on every machine. Its draws can be
// foreseen from a few of them: chance that must not be, such as the server's, comes from a source that overrides
// `next`.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;
    virtual ~RandomSource() = default;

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

protected:
    RandomSource() = default;

    // 64 bits, each equally likely to be 0 or 1.
    virtual std::uint64_t next();

private:
    std::uint64_t state_ = 0;
};

}  // namespace quorvale::platform
