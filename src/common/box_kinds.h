#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvale {

// Something in the vault that the server opens into other items.
struct BoxKind {
    std::string_view word;  // Names the kind in messages.
    std::string_view item;
    std::string_view open_request;
    std::string_view second_item{};  // Mixing uses up two.

    template <typename HasItem>
    bool isHeld(const HasItem& has_item) const {
        return has_item(item) && (second_item.empty() || has_item(second_item));
    }
};

// In the order in which the game asks for them.
inline constexpr auto kBoxKinds = std::to_array<BoxKind>({
    {"legendarychest", "legendarychest", "legendarychest"},
    {"animepack", "animestarterpack", "unpackasp"},
    {"randomchest", "randomchest", "unpack"},
    {"blessedchest", "blessedchest", "unpack1"},
    {"chaoticwizardset", "chaoticwizardset", "unpackcw"},
    {"darkpack", "darkpack", "unpackdp"},
    {"blackpack", "blackpack", "unpackbp"},
    {"demonset", "demonset", "unpackds"},
    {"zset", "zset", "unpackzset"},
    {"darkfuturepack", "darkfuturepack", "unpackdf"},
    {"mixing", "legacymix", "mix", "helmetofsun"},
});

// Null for any other word.
inline const BoxKind* findBoxKind(std::string_view word) {
    const auto kind = std::ranges::find(kBoxKinds, word, &BoxKind::word);
    return kind == kBoxKinds.end() ? nullptr : &*kind;
}

}  // namespace quorvale
