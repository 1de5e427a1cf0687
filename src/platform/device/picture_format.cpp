#include "platform/device/picture_format.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/device/file_bytes.h"

namespace quorvale::platform {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};
constexpr std::size_t kChunkFrameBytes = 12;  // Length, type and check sum.
constexpr std::size_t kHeaderBytes = 13;
constexpr int kWidestDepth = 16;
constexpr std::size_t kDecodedPixelBytes = 4;
constexpr std::size_t kWideDecodedPixelBytes = 8;
constexpr std::size_t kCoefficientBytes = 2;  // Per pixel and component, while a JPEG of several scans is gathered.
constexpr int kLargestSide = 65535;
// Samples per pixel, by colour type: grey, -, RGB, palette, grey and alpha, -, RGBA.
constexpr int kPngSamples[] = {1, 0, 3, 1, 2, 0, 4};
constexpr std::string_view kAnimation[] = {"acTL", "fcTL", "fdAT"};  // The frames of an animated PNG after its first.
// Compressed image data may be a little larger than the filtered rows, never a great deal larger.
constexpr std::size_t kImageDataSlackBytes = 64 << 10;

// Markers of a JPEG.
constexpr unsigned kStartOfImage = 0xD8;
constexpr unsigned kEndOfImage = 0xD9;
constexpr unsigned kStartOfScan = 0xDA;
constexpr unsigned kFirstRestart = 0xD0;
constexpr unsigned kLastRestart = 0xD7;
constexpr unsigned kTemporary = 0x01;
constexpr unsigned kStuffed = 0x00;
constexpr unsigned kFill = 0xFF;
constexpr unsigned kFirstFrame = 0xC0;
constexpr unsigned kLastFrame = 0xCF;
constexpr unsigned kNotFrames[] = {0xC4, 0xC8, 0xCC};  // Huffman tables, a reserved one, arithmetic conditioning.
// Baseline, extended and progressive, with Huffman or arithmetic coding: the frames that the decoder reads.
constexpr unsigned kDecodedFrames[] = {0xC0, 0xC1, 0xC2, 0xC9, 0xCA};
constexpr unsigned kProgressiveFrames[] = {0xC2, 0xCA};
constexpr std::size_t kFrameBytes = 6;  // Precision, height, width, components.

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isOneOf(unsigned marker, std::span<const unsigned> markers) {
    return std::ranges::find(markers, marker) != markers.end();
}

bool hasSides(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

std::optional<PictureOutline> outlinePng(std::string_view file) {
    PictureOutline outline{.format = PictureFormat::kPng};
    outline.decodable = file.substr(0, kPngSignature.size());
    std::size_t at = kPngSignature.size();
    std::size_t side_bytes = 0;
    std::size_t data_bytes = 0;
    std::size_t row_bytes = 0;
    for (bool first = true;; first = false) {
        if (file.size() - at < kChunkFrameBytes) return std::nullopt;
        const std::uint32_t length = bigEndian<std::uint32_t>(file, at, 4);
        if (length > file.size() - at - kChunkFrameBytes) return std::nullopt;
        const std::string_view type = file.substr(at + 4, 4);
        if (!std::ranges::all_of(type, isLetter) || first != (type == "IHDR")) return std::nullopt;
        const std::string_view chunk = file.substr(at, kChunkFrameBytes + length);
        const std::string_view data = chunk.substr(8, length);
        at += chunk.size();

        const bool critical = type[0] <= 'Z';
        if (std::ranges::find(kAnimation, type) != std::end(kAnimation)) continue;  // Only its first picture is shown.
        if (!critical) {
            side_bytes += length;
            if (side_bytes > PictureOutline::kMostSideBytes) return std::nullopt;
            // Transparency is the one side chunk that changes the pixels.
            if (type != "tRNS") continue;
        } else if (type == "IHDR") {
            if (length != kHeaderBytes) return std::nullopt;
            const std::uint32_t width = bigEndian<std::uint32_t>(data, 0, 4);
            const std::uint32_t height = bigEndian<std::uint32_t>(data, 4, 4);
            if (!hasSides(width, height)) return std::nullopt;
            outline.width = static_cast<int>(width);
            outline.height = static_cast<int>(height);
            const unsigned depth = byteAt(data, 8);
            const unsigned colour = byteAt(data, 9);
            if (depth == 0 || depth > kWidestDepth || colour >= std::size(kPngSamples) || kPngSamples[colour] == 0) {
                return std::nullopt;
            }
            row_bytes = 1 + (std::size_t{width} * kPngSamples[colour] * depth + 7) / 8;  // With its filter's byte.
            outline.decoding_bytes =
                std::size_t{width} * height * (depth == kWidestDepth ? kWideDecodedPixelBytes : kDecodedPixelBytes);
        } else if (type == "IDAT") {
            data_bytes += length;
        } else if (type != "PLTE" && type != "IEND") {
            return std::nullopt;  // A chunk that the decoder would need and can't know.
        }
        outline.decodable += chunk;
        if (type == "IEND") break;
    }
    // Data beyond the rows would still be inflated, to no end.
    const std::size_t rows_bytes = row_bytes * static_cast<unsigned>(outline.height);
    if (data_bytes == 0 || data_bytes > rows_bytes + rows_bytes / 8 + kImageDataSlackBytes) return std::nullopt;
    return outline;
}

// Where the entropy-coded data that begins at `at` ends: at the next marker that is no restart.
std::size_t endOfScan(std::string_view file, std::size_t at) {
    for (;;) {
        at = file.find('\xFF', at);
        if (at == file.npos || at + 1 == file.size()) return file.npos;
        const unsigned next = byteAt(file, at + 1);
        if (next == kFill) {
            at += 1;
        } else if (next == kStuffed || (next >= kFirstRestart && next <= kLastRestart)) {
            at += 2;
        } else {
            return at;
        }
    }
}

std::optional<PictureOutline> outlineJpeg(std::string_view file) {
    PictureOutline outline{.format = PictureFormat::kJpeg};
    std::size_t at = 2;  // After the start of the image.
    int scans = 0;
    unsigned frame = 0;
    std::size_t components = 0;
    for (;;) {
        if (at >= file.size() || byteAt(file, at) != kFill) return std::nullopt;
        while (at < file.size() && byteAt(file, at) == kFill) ++at;
        if (at == file.size()) return std::nullopt;
        const unsigned marker = byteAt(file, at++);
        if (marker == kEndOfImage) break;
        if (marker == kStuffed || marker == kTemporary || marker == kStartOfImage ||
            (marker >= kFirstRestart && marker <= kLastRestart) || file.size() - at < 2) {
            return std::nullopt;
        }
        const std::uint32_t length = bigEndian<std::uint32_t>(file, at, 2);
        if (length < 2 || length > file.size() - at) return std::nullopt;
        const std::string_view segment = file.substr(at + 2, length - 2);
        at += length;

        if (marker >= kFirstFrame && marker <= kLastFrame && !isOneOf(marker, kNotFrames)) {
            if (frame != 0 || !isOneOf(marker, kDecodedFrames) || segment.size() < kFrameBytes) return std::nullopt;
            frame = marker;
            const std::uint32_t height = bigEndian<std::uint32_t>(segment, 1, 2);
            const std::uint32_t width = bigEndian<std::uint32_t>(segment, 3, 2);
            components = byteAt(segment, 5);
            if (!hasSides(width, height) || components == 0) return std::nullopt;
            outline.width = static_cast<int>(width);
            outline.height = static_cast<int>(height);
        } else if (marker == kStartOfScan) {
            if (frame == 0 || ++scans > PictureOutline::kMostScans) return std::nullopt;
            at = endOfScan(file, at);
            if (at == file.npos) return std::nullopt;
        }
    }
    if (scans == 0) return std::nullopt;
    const std::size_t pixels = std::size_t{static_cast<unsigned>(outline.width)} * outline.height;
    // With more than one scan, every coefficient of the picture is held until the last has come.
    const bool gathered = scans > 1 || isOneOf(frame, kProgressiveFrames);
    outline.decoding_bytes = pixels * (kDecodedPixelBytes + (gathered ? components * kCoefficientBytes : 0));
    outline.decodable = file.substr(0, at);
    return outline;
}

}  // namespace

std::optional<PictureOutline> outlinePicture(std::string_view file) {
    if (file.starts_with(kPngSignature)) return outlinePng(file);
    if (file.starts_with("\xFF\xD8\xFF")) return outlineJpeg(file);
    return std::nullopt;
}

}  // namespace quorvale::platform
