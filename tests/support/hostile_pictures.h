#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Pictures made byte by byte, as a server that means harm could make them.
namespace quorvale::test {

// A grey progressive JPEG of `width` x `height` (multiples of 8): a scan of the first coefficients, then `ac_scans`
// scans of the same others. Each of these takes a few bytes, and the decoder a pass over every block.
std::string progressiveJpeg(int width, int height, int ac_scans);

// A grey PNG of 1 x 1 pixel, whose pixel follows `chunks` compressed text chunks that each inflate to about
// `text_bytes`: 1 byte in about a thousand.
std::string pngWithTexts(int chunks, std::size_t text_bytes);

// The PNG with one more chunk before its end.
std::string withChunk(std::string png, std::string_view type, std::string_view data);

}  // namespace quorvale::test
