/*
 * Splits a row at ";" and pads it to four pieces so that each index exists, and joins the fields
 * in that same order with the name stripped.
 */
#include "common/online_player_entry.h"

#include "platform/message.h"
#include "platform/string_tools.h"

namespace quorvale {

OnlinePlayerEntry OnlinePlayerEntry::parse(std::string_view text) {
    std::vector<std::string> pieces = platform::split(text, ';');
    pieces.resize(4);
    return {pieces[0], pieces[1], platform::toInt32(platform::parseInteger(pieces[2]).value_or(0)), pieces[3]};
}

std::string OnlinePlayerEntry::format() const {
    return platform::concat(id, ';', platform::replaceAll(name, ";", ""), ';', level, ';', skin);
}

}  // namespace quorvale
