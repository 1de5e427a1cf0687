#include "platform/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quorvale::platform {
namespace {

constexpr double kLegibleContrast = 3.5;
constexpr double kMiddleLuminance = 0.18;
constexpr int kBlendSteps = 10;

double luminance(Color color) {
    const auto linear = [](std::uint8_t channel) { return std::pow(channel / 255.0, 2.2); };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double contrast(Color one, Color other) {
    const auto [dark, light] = std::minmax({luminance(one), luminance(other)});
    return (light + 0.05) / (dark + 0.05);
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return std::nullopt;
    std::uint32_t hex = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    return rgb(hex);
}

std::string Color::text() const {
    char digits[8];
    std::snprintf(digits, sizeof digits, "#%02X%02X%02X", red, green, blue);
    return digits;
}

Color Color::mixed(Color other, double share) const {
    const auto mix = [share](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(share, 0.0, 1.0)));
    };
    return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
}

Color Color::legibleOn(Color ground) const {
    const Color extreme = luminance(ground) < kMiddleLuminance ? kWhite : kBlack;
    for (int step = 0; step < kBlendSteps; ++step) {
        const Color blend = mixed(extreme, static_cast<double>(step) / kBlendSteps);
        if (contrast(blend, ground) >= kLegibleContrast) return blend;
    }
    return extreme;
}

}  // namespace quorvale::platform
