#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale::server {

// How a name without markup looks, by Unicode's table of characters that are taken for one another. Two names look
// alike when they have a look in common: "Alice", "alice", "AIice" and "Аlice" with a Cyrillic А all do.
std::vector<std::string> looksOf(std::string_view plain_name);

// Why a new name would mislead whatever others are called: it mixes alphabets as "Аlice" does, or reads as one of
// the words that the game shows as its own. Nothing if it doesn't.
std::optional<std::string> whyMisleading(std::string_view plain_name);

}  // namespace quorvale::server
