#pragma once

#include <cstdint>
#include <string>

#include "common/message_args.h"
#include "common/widgets/window.h"

namespace quorvale {

class AppRoot;

// What anyone may see of a guild, and its likes.
class GuildCard : public Window {
public:
    GuildCard(AppRoot& hub, const std::string& guild_id);

    void fill(const std::string& guild_id, const std::string& description, Unread, const std::string& grand_master,
              Unread, Unread, const std::string& master, std::int32_t likes, bool liked);
    // After the player's own like.
    void showLikes(std::int32_t likes) { setLikes(likes, true); }

private:
    void setLikes(std::int32_t likes, bool liked);

    TextField* name_;
    TextField* description_;
    TextField* grand_master_;
    TextField* master_;
    TextField* likes_;
    Node* liked_mark_;
};

}  // namespace quorvale
