/*
 * Draws random words and secrets from OpenSSL and writes 32-byte values as 64 hexadecimal digits;
 * a failed draw throws instead of returning unfilled bytes.
 */
#include "server/secrets.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace quorvale::server {
namespace {

using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string hexadecimal(const Bytes& bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The high half comes first: 0xA7 gives "a7", and 0x05 keeps its zero as "05".
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

}  // namespace

std::string newSecret() {
    Bytes bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system has no randomness");
    return hexadecimal(bytes);
}

std::uint64_t SecureRandom::next() {
    // True at the first call and again at the 33rd. If filling throws, used_ stays at 32, so the
    // next call tries again.
    if (used_ == words_.size()) {
        if (RAND_bytes(reinterpret_cast<unsigned char*>(words_.data()), sizeof(words_)) != 1) {
            throw std::runtime_error("the system has no randomness");
        }
        used_ = 0;
    }
    return std::exchange(words_[used_++], 0);
}

std::string digestOf(std::string_view text) {
    Bytes bytes;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), bytes.data());
    return hexadecimal(bytes);
}

}  // namespace quorvale::server
