/*
 * Helpers that take text apart, convert it and put it together. Letter and digit tests know ASCII
 * only, while `upperCase` leaves the work to ICU. Decoding, counting and cutting share
 * `takeCharacter`, so they agree on what one character is, even in damaged UTF-8. The parsers
 * share `parseWhole` and return no value, rather than throw, for a text that doesn't fit.
 */
#include "platform/string_tools.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quorvale::platform {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr char32_t kReplacement = 0xFFFD;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

template <typename Number, typename... Base>
std::optional<Number> parseWhole(std::string_view text, Base... base) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    // "12a" stops early and is refused, as are an empty text, a leading blank and a leading plus.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    constexpr std::array<char32_t, 4> kSmallestOfLength = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes before the checks. A damaged sequence thus gives one replacement for
    // that byte, and the next call starts at the byte after it, so callers' loops always move on.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < following) return kReplacement;
    // The mask keeps the lead's own bits: 0x0F with two bytes following. E2 82 AC goes from 0x2 to
    // 0x82 to 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    const bool is_surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses a character written longer than it needs: C0 80 would give 0, but two bytes must
    // hold at least 0x80.
    if (character < kSmallestOfLength[following] || character > 0x10FFFF || is_surrogate) return kReplacement;
    text.remove_prefix(following);
    return character;
}

}  // namespace

std::string numberText(double number) {
    constexpr double kLargestWrittenOut = 1e21;
    std::array<char, 32> digits;
    const bool is_whole = number == std::trunc(number) && std::abs(number) < kLargestWrittenOut;
    // Adding 0.0 turns -0 into 0. Fixed form keeps 1e20 from being written with an exponent, and
    // its 21 digits and a sign fit the array. Fractions get the shortest text that reads back as
    // the same number.
    const auto written = is_whole ? std::to_chars(digits.begin(), digits.end(), number + 0.0, std::chars_format::fixed)
                                  : std::to_chars(digits.begin(), digits.end(), number);
    return {digits.begin(), written.ptr};
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // There is one piece more than there are separators: "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty piece.
    for (std::size_t cut; (cut = text.find(separator)) != text.npos; text.remove_prefix(cut + 1)) {
        pieces.emplace_back(text.substr(0, cut));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not texts, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would be found at 0 forever, so it replaces nothing. What was put in is not
    // searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (isUpper(c)) c += 'a' - 'A';
    }
    return lower;
}

std::string upperCase(std::string_view text) {
    // Goes through ICU because the length may change: "ß" becomes "SS".
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    // The same for every player, wherever their device thinks it is.
    unicode.toUpper(icu::Locale::getRoot());
    std::string upper;
    return unicode.toUTF8String(upper);
}

std::string capitalised(std::string_view text) {
    std::string capital(text);
    if (!capital.empty() && isLower(capital.front())) capital.front() -= 'a' - 'A';
    return capital;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // The parser also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> parseAmount(std::string_view digits, std::int64_t most) {
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
    // With digits alone, only a number too large for 64 bits can fail, and it counts as `most`.
    // For a limit of 500, both "900" and a text of thirty nines give 500.
    return std::min(parseInteger(digits).value_or(most), most);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> kLeadOfLength = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The lead takes the top bits and each following byte the next six: 0x20AC has two
        // following and becomes E2 82 AC.
        text += static_cast<char>(kLeadOfLength[following] | character >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return text;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeCharacter(rest);
    // Copies the original bytes up to where `rest` begins, so a damaged one is kept as it was and
    // no whole character is cut in two.
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string escapeHtml(std::string_view text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            case '\'': html += "&apos;"; break;
            default: html += c;
        }
    }
    return html;
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isDigit(c) || isUpper(c) || isLower(c) || contains("-._~", {&c, 1})) {
            encoded += c;
        } else {
            // The masks keep the index within 0 to 15 even where `char` is signed and the byte
            // negative. "é" is two bytes and becomes "%C3%A9".
            encoded += {'%', kHexDigits[c >> 4 & 0xF], kHexDigits[c & 0xF]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape that is cut short or isn't hexadecimal stays as it is. Decoded bytes aren't
        // read again: "%2541" gives "%41".
        const bool is_escape = text[i] == '%' && i + 2 < text.size();
        const auto byte = is_escape ? parseWhole<unsigned char>(text.substr(i + 1, 2), 16) : std::nullopt;
        decoded += byte ? static_cast<char>(*byte) : text[i];
        if (byte) i += 2;
    }
    return decoded;
}

std::string base64Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        // Older bits drop off the top, which does no harm: only the lowest `held` are still to be
        // written.
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (held += 8; held >= 6; held -= 6) text += kBase64Digits[bits >> (held - 6) & 0x3F];
    }
    // Fills the last digit up with zero bits. "M" is 01001101: 010011 gives "T", the left-over 01
    // becomes 010000 for "Q", and padding makes it "TQ==".
    if (held > 0) text += kBase64Digits[bits << (6 - held) & 0x3F];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> base64Decode(std::string_view text) {
    while (text.ends_with('=')) text.remove_suffix(1);
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    for (const char digit : text) {
        const std::size_t value = kBase64Digits.find(digit);
        // Blanks, line breaks and an equals sign before the end fail the whole text.
        if (value == kBase64Digits.npos) return std::nullopt;
        bits = bits << 6 | value;
        held += 6;
        // Takes the upper eight of the held bits and keeps the rest for the next byte. Bits left
        // at the end are dropped: "TQ" gives "M" and leaves four.
        if (held >= 8) bytes += static_cast<char>(bits >> (held -= 8));
    }
    return bytes;
}

bool isWebUrl(std::string_view url) {
    const std::string start = lowerCase(url.substr(0, std::string_view("https://").size()));
    return start.starts_with("http://") || start.starts_with("https://");
}

}  // namespace quorvale::platform
