#pragma once

#include <string>
#include <string_view>

#include "common/records.h"

namespace quorvale::server {

// A paragraph of chat HTML: the sender's name as a link to their card, then what they typed, escaped and cut to length.
// A tag stands before the name.
std::string chatLineOf(const PlayerRecord& sender, std::string_view typed, std::string_view tag_html = "");

// Staff may write markup, but no link that would run a command in the game of whoever taps it.
std::string withoutEventLinks(std::string_view html);

}  // namespace quorvale::server
