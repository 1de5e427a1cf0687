#include "platform/device/music_format.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/device/file_bytes.h"

namespace quorvale::platform {
namespace {

constexpr std::size_t kTagHeaderBytes = 10;
constexpr std::size_t kSignatureBytes = 12;

// FLAC: its metadata blocks.
constexpr std::size_t kFlacSignatureBytes = 4;
constexpr std::size_t kBlockHeaderBytes = 4;
constexpr unsigned kLastBlock = 0x80;
constexpr unsigned kBlockTypes = 0x7F;
constexpr unsigned kPadding = 1;
constexpr unsigned kBlankedBlocks[] = {4, 6};  // Comments, which may hold a picture, and a picture.

// MP4: its boxes.
constexpr std::size_t kBoxHeaderBytes = 8;
constexpr std::size_t kLongBoxHeaderBytes = 16;
constexpr int kDeepestBox = 8;
// An hour of sound needs a tenth of that. The media library holds several times as much while it reads it.
constexpr std::uint64_t kMostMovieHeaderBytes = 4 << 20;
constexpr std::string_view kCompressedMovie = "cmov";           // Inflated to whatever size it claims.
constexpr std::string_view kBlankedBoxes[] = {"covr", "ID32"};  // A picture, and ID3 tags, which may hold pictures.
constexpr std::string_view kContainers[] = {"moov", "trak", "mdia", "minf", "stbl", "udta", "meta",
                                            "ilst", "edts", "dinf", "moof", "traf", "mvex"};
constexpr std::size_t kFullBoxBytes = 4;  // The version and flags before the children of an ISO `meta`.

// Ogg: its pages.
constexpr std::size_t kPageHeaderBytes = 27;
constexpr std::size_t kPageSerial = 14;
constexpr std::size_t kPageSegments = 26;
// Comments that hold a picture, and a stream of FLAC, whose own blocks may.
constexpr std::string_view kPictureComments[] = {"metadata_block_picture=", "coverart="};
constexpr std::string_view kOggFlac = "\177flac";

// Some media libraries decode every picture that a file carries, on the thread that plays it, with no bound of time or
// memory: a FLAC file with a PNG as its cover once held the game for 17 s and took 4.6 GB.
constexpr std::string_view kBlank = "free";

// An ID3 header ends on the tag's size, in four bytes of seven bits.
std::size_t tagBytes(std::string_view file) {
    std::size_t size = 0;
    for (const char byte : file.substr(kTagHeaderBytes - 4, 4)) size = size << 7 | (byte & 0x7F);
    return kTagHeaderBytes + size;
}

bool startsWithFrame(std::string_view file) {
    return file[0] == '\xFF' && (file[1] & 0xE0) == 0xE0 && file[1] != '\xFE';  // FF FE begins a UTF-16 text.
}

// As far as the blocks reach.
void blankFlacPictures(std::string& file) {
    for (std::size_t at = kFlacSignatureBytes; file.size() - at >= kBlockHeaderBytes;) {
        const unsigned header = byteAt(file, at);
        const std::uint64_t length = bigEndian(file, at + 1, 3);
        if (length > file.size() - at - kBlockHeaderBytes) return;
        if (std::ranges::find(kBlankedBlocks, header & kBlockTypes) != std::end(kBlankedBlocks)) {
            file[at] = static_cast<char>((header & kLastBlock) | kPadding);
        }
        if (header & kLastBlock) return;
        at += kBlockHeaderBytes + length;
    }
}

// The boxes between `at` and `end`, and those within them.
bool blankMoviePictures(std::string& file, std::size_t at, std::size_t end, int depth) {
    while (end - at >= kBoxHeaderBytes) {
        std::uint64_t size = bigEndian(file, at, 4);
        std::size_t header = kBoxHeaderBytes;
        if (size == 1) {
            if (end - at < kLongBoxHeaderBytes) return false;
            size = bigEndian(file, at + kBoxHeaderBytes, 8);
            header = kLongBoxHeaderBytes;
        } else if (size == 0) {
            size = end - at;  // It runs to the end.
        }
        if (size < header) return false;
        const std::size_t box_end = at + std::min<std::uint64_t>(size, end - at);
        const std::string_view type = std::string_view(file).substr(at + 4, 4);
        if (type == kCompressedMovie || (type == "moov" && size > kMostMovieHeaderBytes)) return false;
        if (std::ranges::find(kBlankedBoxes, type) != std::end(kBlankedBoxes)) {
            file.replace(at + 4, 4, kBlank);
        } else if (std::ranges::find(kContainers, type) != std::end(kContainers) && depth < kDeepestBox) {
            std::size_t first = at + header;
            // QuickTime's `meta` has its children at once; the ISO one a version and flags first.
            if (type == "meta" && box_end - first >= kBoxHeaderBytes && file.compare(first + 4, 4, "hdlr") != 0) {
                first += kFullBoxBytes;
            }
            if (!blankMoviePictures(file, std::min(first, box_end), box_end, depth + 1)) return false;
        }
        if (size > end - at) break;
        at += size;
    }
    return true;
}

// A picture's comment may run across pages, but within one stream's pages it is whole.
bool oggHoldsPictures(std::string_view file) {
    std::map<std::uint64_t, std::string> streams;
    for (std::size_t at = 0; file.size() - at >= kPageHeaderBytes && file.substr(at, 4) == "OggS";) {
        const std::size_t segments = byteAt(file, at + kPageSegments);
        if (file.size() - at < kPageHeaderBytes + segments) break;
        std::size_t length = 0;
        for (std::size_t i = 0; i < segments; ++i) length += byteAt(file, at + kPageHeaderBytes + i);
        const std::size_t begin = at + kPageHeaderBytes + segments;
        std::string& stream = streams[littleEndian(file, at + kPageSerial, 4)];
        for (const char byte : file.substr(begin, length))
            stream += byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
        at = begin + length;
    }
    return std::ranges::any_of(streams, [](const auto& stream) {
        const std::string& text = stream.second;
        return text.starts_with(kOggFlac) || std::ranges::any_of(kPictureComments, [&](std::string_view comment) {
                   return text.find(comment) != text.npos;
               });
    });
}

}  // namespace

std::optional<std::string> plainAudioIn(std::string_view file) {
    while (file.starts_with("ID3") && file.size() >= kTagHeaderBytes) {
        file.remove_prefix(std::min(tagBytes(file), file.size()));
        // Some writers pad beyond the size that they state.
        file.remove_prefix(std::min(file.find_first_not_of('\0'), file.size()));
    }
    if (file.size() < kSignatureBytes) return std::nullopt;

    std::string audio(file);
    bool plain = false;
    if (startsWithFrame(file)) {
        plain = true;
    } else if (file.starts_with("OggS")) {
        plain = !oggHoldsPictures(file);
    } else if (file.starts_with("fLaC")) {
        blankFlacPictures(audio);
        plain = true;
    } else if (file.starts_with("RIFF") && file.substr(8, 4) == "WAVE") {
        plain = true;
    } else if (file[0] == '\0' && file.substr(4, 4) == "ftyp") {
        plain = blankMoviePictures(audio, 0, audio.size(), 0);
    }
    return plain ? std::optional(std::move(audio)) : std::nullopt;
}

}  // namespace quorvale::platform
