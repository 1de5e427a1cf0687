#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "platform/string_tools.h"

// How tools/soak makes the tests of this folder long, and learns how far they got.
namespace quorvale::test {

using Tally = std::map<std::string, std::int64_t>;

// A number from the environment.
inline std::int64_t setting(const char* name, std::int64_t otherwise) {
    const char* text = std::getenv(name);
    return text ? platform::parseInteger(text).value() : otherwise;
}

inline void report(const Tally& tally) {
    if (!setting("QUORVALE_REPORT", 0)) return;
    for (const auto& [what, count] : tally) std::cout << "reached\t" << count << '\t' << what << '\n';
}

}  // namespace quorvale::test
