/*
 * Dispatches messages to registered handlers and checks that a message is either applied with its
 * arguments converted or refused without a trace in the receipt.
 */
#include "common/router.h"

#include <gmock/gmock.h>

#include <cmath>

namespace quorvale::test {
namespace {

using platform::concat;
using platform::Message;

struct Till : platform::Owner {
    // Unread takes a number or a text alike. The gift may be missing, but if it is there it must
    // be a bool, so "yes" refuses the message.
    void pay(std::string& receipt, const std::string& item, Unread, std::int32_t price, std::optional<bool> gift) {
        receipt = concat(item, price, gift.value_or(false) ? " wrapped" : "");
    }
};

TEST(Router, AppliesAMessageOnlyIfEveryArgumentFits) {
    Router<std::string&> routes;
    Till till;
    routes.on("pay", till, &Till::pay);
    routes.envelope("shop").on("tip", till, [](std::string& receipt, double tip) { receipt = concat(tip); });

    // A whole double fits the integer price, so 5.0 becomes 5, but 5.5 does not fit, and
    // 4000000000 exceeds the 2147483647 of an int32_t. Surplus arguments are ignored.
    const std::pair<Message, std::string> cases[] = {
        {Message::of("pay", "cap", 0, 5), "cap5"},
        {Message::of("pay", "cap", "x", 5.0, true, "extra"), "cap5 wrapped"},
        {Message::of("pay", "cap", 0), ""},
        {Message::of("pay", "cap", 0, "5"), ""},
        {Message::of("pay", "cap", 0, 5.5), ""},
        {Message::of("pay", "cap", 0, 4000000000u), ""},
        {Message::of("pay", "cap", 0, 5, "yes"), ""},
        {Message::of("shop", "tip", 3), "3"},
        {Message::of("shop", "tip", std::nan("")), ""},
        {Message::of("shop"), ""},
        {Message::of("tip", 3), ""},
    };
    for (const auto& [message, expected] : cases) {
        std::string receipt;
        EXPECT_EQ(routes.dispatch(receipt, message), !expected.empty()) << message;
        EXPECT_EQ(receipt, expected) << message;
    }
}

}  // namespace
}  // namespace quorvale::test
