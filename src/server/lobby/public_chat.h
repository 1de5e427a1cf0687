#pragma once

#include <string>

#include "server/chat_cooldown.h"
#include "server/realm.h"

namespace quorvale::server {

// A lobby's chat lines, its smileys and its shared videos.
class PublicChat : public platform::Owner {
public:
    explicit PublicChat(Realm& realm);

private:
    void say(Member& member, Unread claimed_name, const std::string& typed);
    void shareVideo(Member& member, const std::string& link);

    Realm& realm_;
    ChatCooldown cooldown_;
    Allowances videos_;  // By player.
};

}  // namespace quorvale::server
