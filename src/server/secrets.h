#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/random_source.h"

namespace quorvale::server {

// Chance that no number of its draws foretells: each comes from the system's secure generator, which seeds itself.
class SecureRandom final : public platform::RandomSource {
public:
    SecureRandom() = default;

private:
    std::uint64_t next() override;

    // Drawn a batch at a time; a word is used once.
    std::array<std::uint64_t, 32> words_{};
    std::size_t used_ = words_.size();
};

// 256 bits from the system's own randomness, never from the world's seed, as hexadecimal digits.
std::string newSecret();
// SHA-256, as hexadecimal digits.
std::string digestOf(std::string_view text);

}  // namespace quorvale::server
