#pragma once

#include <functional>
#include <string>

#include "server/guild_book.h"

namespace quorvale::server {

// What the guild window and the guild card ask for.
class Guilds : public platform::Owner {
public:
    explicit Guilds(Realm& realm);

private:
    void found(Member& member, const std::string& name, const std::string& description, const std::string& acronym);
    void promote(Member& member, const std::string& member_id);
    void demote(Member& member, const std::string& member_id);
    void kick(Member& member, const std::string& member_id);
    void leave(Member& member, const std::string& answer);
    void disband(Member& member, const std::string& answer);
    void verify(Member& member);
    void describe(Member& member, const std::string& guild_id);
    void like(Member& member, const std::string& guild_id);

    // Runs `work` on the sender's guild as one transaction. Either its members hear of it, or the sender why not.
    void change(Member& member, const std::function<void(GuildRecord&)>& work);

    Realm& realm_;
    GuildBook& book_;
};

}  // namespace quorvale::server
