#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/rich_text.h"

// Our own small reader of HTML: font (color, size), b, i, u, a, img, br, p and entities. Anything else, broken markup
// too, gives as much text as it can.
namespace quorvale::platform {

// Goes on in the last paragraph; there is at least one afterwards. A tag that is left open ends with this piece.
// A piece longer than a few screens is cut, and ends with "…": returns how many of its bytes were read.
std::size_t readHtml(std::string_view html, std::vector<Paragraph>& paragraphs);

// The text that the HTML shows, with "\n" between its lines.
std::string plainTextOf(std::string_view html);
std::string plainTextOf(const std::vector<Paragraph>& paragraphs);

}  // namespace quorvale::platform
