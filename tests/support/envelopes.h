#pragma once

#include <string_view>

#include "platform/message.h"

// Messages that carry their real word as the first argument.
namespace quorvale::test {

// Of an offer trade.
template <typename... Args>
platform::Message action(std::string_view command, const Args&... args) {
    return platform::Message::of("action", command, args...);
}

// Of a trade in the market city.
template <typename... Args>
platform::Message trade(const Args&... args) {
    return platform::Message::of("trade", args...);
}

}  // namespace quorvale::test
