#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere. A byte that is not part of a valid sequence counts as one character.
namespace quorvale::platform {

// The shortest text that reads back as the same number; whole numbers have no decimal point.
std::string numberText(double number);

namespace detail {
inline void appendTo(std::string& text, std::string_view piece) {
    text += piece;
}
inline void appendTo(std::string& text, char piece) {
    text += piece;
}
inline void appendTo(std::string& text, double piece) {
    text += numberText(piece);
}
void appendTo(std::string& text, std::integral auto piece) {
    text += std::to_string(piece);
}
}  // namespace detail

// Texts, characters and numbers, one after the other.
template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    (detail::appendTo(text, pieces), ...);
    return text;
}

// Keeps empty pieces: "" gives one, "a;" gives two.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view trim(std::string_view text);
bool contains(std::string_view text, std::string_view piece);
// These two change ASCII letters only, so that keys made with them stay as they were stored.
std::string lowerCase(std::string_view text);
std::string capitalised(std::string_view text);
// By Unicode's rules, for text that is shown: "Zoé Straße" is "ZOÉ STRASSE".
std::string upperCase(std::string_view text);

// The whole text must be the number. Nothing on overflow, and nothing for infinity or NaN.
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<double> parseNumber(std::string_view text);
// Digits only; a number above `most`, however long, reads as `most`.
std::optional<std::int64_t> parseAmount(std::string_view digits, std::int64_t most = INT64_MAX);

// Invalid bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);

// Makes text stand for itself inside HTML, attribute values included.
std::string escapeHtml(std::string_view text);
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);
std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

// Whether the address is http or https: the only kind that is ever opened or loaded.
bool isWebUrl(std::string_view url);

}  // namespace quorvale::platform
