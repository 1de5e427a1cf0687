#pragma once

#include <string>
#include <utility>
#include <variant>

namespace quorvale::platform {

struct Error {
    enum class Kind {
        kFailed,       // The other side, or a rule, said no.
        kUnreachable,  // No answer came.
        kBadToken,     // The server doesn't know the access token.
        kNotFound,
    };

    std::string text;  // Fit to show to a player; never holds a token.
    Kind kind = Kind::kFailed;
};

// A value, or why there is none. Result<> carries only success: `return {};`.
template <typename T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : content_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : content_(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return content_.index() == 0; }
    T& operator*() { return std::get<0>(content_); }
    const T& operator*() const { return std::get<0>(content_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Error& error() const { return std::get<1>(content_); }

private:
    std::variant<T, Error> content_;
};

}  // namespace quorvale::platform
