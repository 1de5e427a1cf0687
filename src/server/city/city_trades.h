#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/item_lists.h"
#include "server/realm.h"

namespace quorvale::server {

// Face-to-face trades. The items stay in their vaults until the swap, so a trade that ends early has nothing to undo.
// A game shows its own changes at once and can't take a lock back: whatever can't stand ends the trade for both.
class CityTrades : public platform::Owner {
public:
    explicit CityTrades(Realm& realm);

private:
    void make(Member& member, const std::string& list);
    void join(Member& member, const std::string& seller_id);
    void list(Member& member);
    void add(Member& member, const std::string& list);
    void remove(Member& member, const std::string& list);
    void lock(Member& member);
    void accept(Member& member);
    void leave(Member& member);
    void chat(Member& member, Unread claimed_name, const std::string& text);

    // `sign` is 1 or -1; `word` tells the partner.
    void change(Member& member, const std::string& list, int sign, std::string_view word);
    // Takes the member out of their trade, if any, and tells only the others.
    void withdraw(Member& member);
    std::optional<std::string> whyNotOffered(const Member& member, const std::optional<ItemCounts>& items) const;

    Realm& realm_;
};

}  // namespace quorvale::server
