/*
 * Checks the nesting of a text, parses it without exceptions and reads typed fields from the
 * result. The typed readers go through field, which returns a shared null for a missing key, so
 * absent, null and mistyped values all end in the same empty answer.
 */
#include "platform/json.h"

#include <cmath>
#include <limits>

namespace quorvale::platform {
namespace {

// Copying and writing a value recurse, so depth is bounded where a value enters the program.
constexpr int kMaxDepth = 32;
// This is 2^53: beyond it a double can no longer hold every whole number.
constexpr double kLargestExactInteger = 9007199254740992.0;

// Counts open brackets outside strings in one pass, without recursion: 32 levels pass and the 33rd
// fails. Whether the brackets match is left to the parser.
bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped character, so that an escaped quote doesn't end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (nestsTooDeeply(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& field(const Json& object, std::string_view key) {
    static const Json kAbsent;
    // find returns end() for a value that is no object, so arrays and numbers need no check of
    // their own.
    const auto found = object.find(key);
    return found == object.end() ? kAbsent : *found;
}

std::optional<std::string> textField(const Json& object, std::string_view key) {
    const Json& value = field(object, key);
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<std::int64_t> integerField(const Json& object, std::string_view key) {
    const Json& value = field(object, key);
    // is_number_integer is also true for unsigned values, and one above the signed range would
    // wrap to a negative number.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    const auto number = numberField(object, key);
    // A number written as 3.0 is accepted as 3, while 3.5 and 1e300 give nothing.
    if (!number || *number != std::trunc(*number) || std::abs(*number) > kLargestExactInteger) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<double> numberField(const Json& object, std::string_view key) {
    const Json& value = field(object, key);
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

std::optional<bool> boolField(const Json& object, std::string_view key) {
    const Json& value = field(object, key);
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::vector<std::string> textsField(const Json& object, std::string_view key) {
    std::vector<std::string> texts;
    const Json& list = field(object, key);
    if (!list.is_array()) return texts;
    for (const Json& element : list) {
        if (element.is_string()) texts.push_back(element.get<std::string>());
    }
    return texts;
}

}  // namespace quorvale::platform
