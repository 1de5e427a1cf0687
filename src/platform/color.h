#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale::platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    static constexpr Color rgb(std::uint32_t hex) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), 255};
    }
    // "#" and six hexadecimal digits.
    static std::optional<Color> parse(std::string_view text);
    // "#RRGGBB", in capitals.
    std::string text() const;

    constexpr Color faded(double opacity) const {
        return {red, green, blue, static_cast<std::uint8_t>(alpha * opacity)};
    }
    // 0 is this colour, 1 the other.
    Color mixed(Color other, double share) const;
    // This colour, lightened or darkened just enough to be read on that ground.
    Color legibleOn(Color ground) const;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kClear{};
inline constexpr Color kWhite = Color::rgb(0xFFFFFF);
inline constexpr Color kBlack = Color::rgb(0x000000);

}  // namespace quorvale::platform
