#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale::platform {

enum class PictureFormat { kPng, kJpeg };

// What a PNG or JPEG file says of itself, read before it is decoded, and what of it decoding needs.
struct PictureOutline {
    // A progressive JPEG needs a dozen; each one more is another pass over every block of the picture.
    static constexpr int kMostScans = 64;
    // All text, colour profiles and other side chunks of a PNG together, before they are inflated; an animation's
    // frames are left out, and so never decoded.
    static constexpr std::size_t kMostSideBytes = 8 << 10;

    PictureFormat format{};
    int width = 0;
    int height = 0;
    // The most that decoding it at full size may hold.
    std::size_t decoding_bytes = 0;
    // The file less what doesn't change its pixels: a PNG's side chunks, which its decoder would inflate and keep.
    std::string decodable;
};

// Nothing for any other file, a damaged or cut one, and one whose structure is out of line: a JPEG of more scans or a
// PNG of more side bytes than the bounds above.
std::optional<PictureOutline> outlinePicture(std::string_view file);

}  // namespace quorvale::platform
