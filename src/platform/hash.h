/*
 * Mixes values one after another into a 64-bit state, so the same parts in another order generally
 * give another key.
 */
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/color.h"

namespace quorvale::platform {

// Folds whatever decides a look into the key of its cached picture.
class Hash {
public:
    template <typename... Parts>
    Hash& add(const Parts&... parts) {
        ((value_ = (std::rotl(value_, 23) ^ bitsOf(parts)) * 0x9E3779B97F4A7C15, value_ ^= value_ >> 29), ...);
        return *this;
    }

    std::uint64_t value() const { return value_; }

private:
    static std::uint64_t bitsOf(std::integral auto number) { return static_cast<std::uint64_t>(number); }
    // The bit pattern counts, so 0.0 and -0.0 differ.
    static std::uint64_t bitsOf(double number) { return std::bit_cast<std::uint64_t>(number); }
    static std::uint64_t bitsOf(Color color) { return std::bit_cast<std::uint32_t>(color); }
    // std::hash only promises equal results within one run of the program, so a key with text in
    // it must not be kept for a later run.
    static std::uint64_t bitsOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

    std::uint64_t value_ = 0x243F6A8885A308D3;
};

}  // namespace quorvale::platform
