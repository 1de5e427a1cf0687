#pragma once

#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvale::platform {

// One argument of a message. It keeps its type on the wire, a real number to the last bit.
using Value = std::variant<std::string, std::int32_t, std::uint32_t, double, bool>;

inline Value toValue(Value value) {
    return value;
}

template <typename Text>
requires std::convertible_to<const Text&, std::string_view> Value toValue(const Text& text) {
    return std::string(std::string_view(text));
}

// What a game and a room say to each other: a type word and positional arguments.
struct Message {
    std::string type;
    std::vector<Value> args;

    // A 64-bit integer doesn't compile: say which of the wire's types it is to be.
    template <typename... Args>
    static Message of(std::string_view type, const Args&... args) {
        return {std::string(type), {toValue(args)...}};
    }

    bool operator==(const Message&) const = default;
};

// The nearest number that a 32-bit argument can carry.
std::int32_t toInt32(std::int64_t number);

std::ostream& operator<<(std::ostream& out, const Message& message);

}  // namespace quorvale::platform
