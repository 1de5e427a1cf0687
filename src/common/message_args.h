#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/message.h"

// Reads a message's arguments as the parameter types of a handler ask. A parameter may be:
//   std::string, bool      an argument of exactly that type
//   std::int32_t, uint32_t any number that is whole and in range
//   double                 any finite number
//   platform::Value        any argument
//   std::optional<T>       a T, or nothing if the message ends before it
//   Unread                 a position that is skipped, present or not
//   platform::Message      the whole message, for lists of varying length (it takes no position, so put it last)
// Arguments beyond the last parameter are ignored.
namespace quorvale {

struct Unread {};

bool readValue(const platform::Value& value, std::string& out);
bool readValue(const platform::Value& value, std::int32_t& out);
bool readValue(const platform::Value& value, std::uint32_t& out);
bool readValue(const platform::Value& value, double& out);
bool readValue(const platform::Value& value, bool& out);

template <typename T>
bool readArg(const platform::Message& message, std::size_t position, T& out) {
    return position < message.args.size() && readValue(message.args[position], out);
}

template <typename T>
bool readArg(const platform::Message& message, std::size_t position, std::optional<T>& out) {
    return position >= message.args.size() || readValue(message.args[position], out.emplace());
}

inline bool readArg(const platform::Message&, std::size_t, Unread&) {
    return true;
}

inline bool readArg(const platform::Message& message, std::size_t, platform::Message& out) {
    out = message;
    return true;
}

// Calls `handler` with the message's arguments as `Params`; if one doesn't fit, calls nothing and returns false.
template <typename... Params, typename Handler>
bool applyArgs(const platform::Message& message, Handler&& handler) {
    return [&]<std::size_t... kPositions>(std::index_sequence<kPositions...>) {
        [[maybe_unused]] std::tuple<std::remove_cvref_t<Params>...> values;
        if (!(readArg(message, kPositions, std::get<kPositions>(values)) && ...)) return false;
        handler(std::move(std::get<kPositions>(values))...);
        return true;
    }
    (std::index_sequence_for<Params...>{});
}

// How a parameter reads, as one letter: s text, i int32, u uint32, d number, b boolean, * anything.
template <typename T>
inline constexpr char kArgLetter = '*';
template <>
inline constexpr char kArgLetter<std::string> = 's';
template <>
inline constexpr char kArgLetter<std::int32_t> = 'i';
template <>
inline constexpr char kArgLetter<std::uint32_t> = 'u';
template <>
inline constexpr char kArgLetter<double> = 'd';
template <>
inline constexpr char kArgLetter<bool> = 'b';
template <typename T>
inline constexpr char kArgLetter<std::optional<T>> = kArgLetter<T>;

}  // namespace quorvale
