#include "platform/device/music_format.h"

#include <algorithm>

namespace quorvale::platform {
namespace {

constexpr std::size_t kTagHeaderBytes = 10;
constexpr std::size_t kSignatureBytes = 12;

// An ID3 header ends on the tag's size, in four bytes of seven bits.
std::size_t tagBytes(std::string_view file) {
    std::size_t size = 0;
    for (const char byte : file.substr(kTagHeaderBytes - 4, 4)) size = size << 7 | (byte & 0x7F);
    return kTagHeaderBytes + size;
}

bool startsWithFrame(std::string_view file) {
    return file[0] == '\xFF' && (file[1] & 0xE0) == 0xE0 && file[1] != '\xFE';  // FF FE begins a UTF-16 text.
}

}  // namespace

std::optional<std::string_view> plainAudioIn(std::string_view file) {
    while (file.starts_with("ID3") && file.size() >= kTagHeaderBytes) {
        file.remove_prefix(std::min(tagBytes(file), file.size()));
        // Some writers pad beyond the size that they state.
        file.remove_prefix(std::min(file.find_first_not_of('\0'), file.size()));
    }
    if (file.size() < kSignatureBytes) return std::nullopt;

    const bool known = startsWithFrame(file) || file.starts_with("OggS") || file.starts_with("fLaC") ||
                       (file.starts_with("RIFF") && file.substr(8, 4) == "WAVE") ||
                       (file[0] == '\0' && file.substr(4, 4) == "ftyp");
    return known ? std::optional(file) : std::nullopt;
}

}  // namespace quorvale::platform
