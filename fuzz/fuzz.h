#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quorvale::fuzz {

// Each program defines this, and includes this header once.
void tryInput(std::string_view input);

inline void require(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "not true: %s\n", claim);
    std::abort();
}

}  // namespace quorvale::fuzz

// NOLINTNEXTLINE: libFuzzer chooses the name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    quorvale::fuzz::tryInput({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
