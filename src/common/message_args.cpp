/*
 * Numbers all pass through the double overload: the integer overloads read a double first, then
 * demand a whole value in range. Text and booleans must match their type exactly.
 */
#include "common/message_args.h"

#include <cmath>
#include <limits>

namespace quorvale {
namespace {

using platform::Value;

template <typename T>
bool readExactly(const Value& value, T& out) {
    const T* held = std::get_if<T>(&value);
    if (held) out = *held;
    return held != nullptr;
}

template <typename Integer>
bool readWhole(const Value& value, Integer& out) {
    using Limits = std::numeric_limits<Integer>;
    double number = 0;
    if (!readValue(value, number) || number != std::trunc(number)) return false;
    // Comes before the cast, which is undefined for a value out of range. A double holds 32-bit
    // limits exactly, so for uint32 4294967295 passes, while 4294967296 and -1 fail.
    if (number < Limits::min() || number > Limits::max()) return false;
    out = static_cast<Integer>(number);
    return true;
}

}  // namespace

bool readValue(const Value& value, std::string& out) {
    return readExactly(value, out);
}
bool readValue(const Value& value, bool& out) {
    return readExactly(value, out);
}
bool readValue(const Value& value, std::int32_t& out) {
    return readWhole(value, out);
}
bool readValue(const Value& value, std::uint32_t& out) {
    return readWhole(value, out);
}

bool readValue(const Value& value, double& out) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        out = *number;
    } else if (const auto* natural = std::get_if<std::uint32_t>(&value)) {
        out = *natural;
    } else if (!readExactly(value, out)) {
        return false;
    }
    // An infinity or NaN is refused only here, when out has already been written.
    return std::isfinite(out);
}

}  // namespace quorvale
