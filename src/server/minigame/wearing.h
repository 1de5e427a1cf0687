#pragma once

#include "server/realm.h"
#include "server/wardrobe.h"

namespace quorvale::server {

// The inventory's requests: what is worn, putting on and taking off.
class Wearing : public platform::Owner {
public:
    explicit Wearing(Realm& realm);

private:
    void wear(Member& member, Unread, const ItemCode& code);
    void unwear(Member& member, Unread, const ItemCode& code);
    void changeOutfit(Member& member, const std::function<void()>& change);
    void sendOutfit(Member& member, std::string_view type) const;

    Realm& realm_;
    Wardrobe& wardrobe_;
};

}  // namespace quorvale::server
