#include "platform/device/music_format.h"

#include <algorithm>
#include <cstdint>

namespace quorvale::platform {
namespace {

constexpr std::size_t kTagHeaderBytes = 10;
constexpr std::size_t kSignatureBytes = 12;
constexpr std::size_t kBoxHeaderBytes = 8;
constexpr std::size_t kLongBoxHeaderBytes = 16;
// An hour of sound needs a tenth of that. The media library holds several times as much while it reads it.
constexpr std::uint64_t kMostMovieHeaderBytes = 4 << 20;
// What the media library would inflate, however large it said it was: a compressed movie header, and ID3 tags, whose
// frames may be compressed.
constexpr std::string_view kInflatedBoxes[] = {"cmov", "ID32"};

// An ID3 header ends on the tag's size, in four bytes of seven bits.
std::size_t tagBytes(std::string_view file) {
    std::size_t size = 0;
    for (const char byte : file.substr(kTagHeaderBytes - 4, 4)) size = size << 7 | (byte & 0x7F);
    return kTagHeaderBytes + size;
}

bool startsWithFrame(std::string_view file) {
    return file[0] == '\xFF' && (file[1] & 0xE0) == 0xE0 && file[1] != '\xFE';  // FF FE begins a UTF-16 text.
}

std::uint64_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The boxes of an MP4 file, as far as they reach, hold no movie header that is larger than the bound or that carries
// something inflated.
bool hasPlainMovie(std::string_view file) {
    std::size_t at = 0;
    while (file.size() - at >= kBoxHeaderBytes) {
        std::uint64_t size = bigEndian(file, at, 4);
        std::size_t header = kBoxHeaderBytes;
        if (size == 1) {
            if (file.size() - at < kLongBoxHeaderBytes) return false;
            size = bigEndian(file, at + kBoxHeaderBytes, 8);
            header = kLongBoxHeaderBytes;
        } else if (size == 0) {
            size = file.size() - at;  // It runs to the end.
        }
        if (size < header) return false;
        const std::string_view box = file.substr(at, std::min<std::uint64_t>(size, file.size() - at));
        if (box.substr(4, 4) == "moov") {
            if (size > kMostMovieHeaderBytes) return false;
            for (const std::string_view inflated : kInflatedBoxes) {
                if (box.find(inflated, header) != box.npos) return false;
            }
        }
        if (size > file.size() - at) break;
        at += size;
    }
    return true;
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
                       (file[0] == '\0' && file.substr(4, 4) == "ftyp" && hasPlainMovie(file));
    return known ? std::optional(file) : std::nullopt;
}

}  // namespace quorvale::platform
