/*
 * Prints a message in the form of a call, with the kinds of its arguments visible, and narrows
 * wide integers to 32 bits.
 */
#include "platform/message.h"

#include <algorithm>

#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

// std::visit needs an overload that takes each alternative of Value. The suffixes keep the number
// types apart: 5 is signed and 5u is unsigned.
struct Literal {
    std::string operator()(const std::string& text) const { return concat('"', text, '"'); }
    std::string operator()(std::int32_t number) const { return concat(number); }
    std::string operator()(std::uint32_t number) const { return concat(number, 'u'); }
    std::string operator()(double number) const { return concat(number, 'd'); }
    std::string operator()(bool truth) const { return truth ? "true" : "false"; }
};

}  // namespace

// Clamps instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
std::int32_t toInt32(std::int64_t number) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, INT32_MIN, INT32_MAX));
}

std::ostream& operator<<(std::ostream& out, const Message& message) {
    std::vector<std::string> literals;
    for (const Value& value : message.args) literals.push_back(std::visit(Literal{}, value));
    return out << message.type << '(' << join(literals, ", ") << ')';
}

}  // namespace quorvale::platform
