#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/string_tools.h"

namespace quorvale::server {

// A name as HTML shows it: no blank at either end, and one between words.
inline std::string singleSpaced(std::string_view text) {
    std::vector<std::string> words = platform::split(text, ' ');
    std::erase(words, "");
    return platform::join(words, " ");
}

}  // namespace quorvale::server
