#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace quorvale {

// A name and the colours chosen for it so far: one for its first character, then one for each further letter.
struct ColouredName {
    static constexpr std::size_t kShortest = 4;
    static constexpr std::size_t kLongest = 14;
    static constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ";

    std::string text;
    std::vector<platform::Color> colours;

    // The character that the next colour is for; nothing once the name is finished.
    std::optional<char> next() const;
    std::string html() const;

    // "Abcd:#FF0000;#00FF00;#0000FF;#FFFFFF".
    std::string format() const;
    // Nothing unless it is a finished name that the shop could have made.
    static std::optional<ColouredName> parse(std::string_view argument);
};

}  // namespace quorvale
