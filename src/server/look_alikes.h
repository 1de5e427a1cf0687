#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale::server {

// How a name without markup looks, by Unicode's table of characters that are taken for one another and by the
// letters that the game's font draws alike, whatever the case of each. Two names look alike when they have a look in
// common: "Alice", "ALICE", "AIice", "Аlice" with a Cyrillic А and "Аӏісе" all in Cyrillic all do. Neither blanks nor
// the marks that sit on letters part a look: "Bo b" looks like "Bob".
std::vector<std::string> looksOf(std::string_view plain_name);

// What the looks depend on. Looks kept from another rule or other Unicode data are to be worked out anew.
std::string lookRule();

// Why a new name would mislead whatever others are called: it has a letter that no language writes with, as the
// phonetic small capital in "Aʟice" is, mixes alphabets as "Аlice" does, puts a mark on a letter of another alphabet,
// or reads as one of the game's own words or the staff's (whyOwnWord). Nothing if it doesn't.
std::optional<std::string> whyMisleading(std::string_view plain_name);

// Why a name, or a guild's acronym that stands before names, would read as one of the words that the game shows as its
// own or that stand for its staff, such as "Quorvale Team" or "Mod", blanks, punctuation and accents aside. `what` is
// the word for it in the refusal.
std::optional<std::string> whyOwnWord(std::string_view plain_text, std::string_view what);

}  // namespace quorvale::server
