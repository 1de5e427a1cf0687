#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Reading the numbers in a file's own structure. The caller has checked that every byte read lies within `bytes`.
namespace quorvale::platform {

inline unsigned byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// `count` bytes from `at`, the first the most significant.
template <std::unsigned_integral Number = std::uint64_t>
Number bigEndian(std::string_view bytes, std::size_t at, int count) {
    Number value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

// `count` bytes from `at`, the first the least significant.
inline std::uint64_t littleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

}  // namespace quorvale::platform
