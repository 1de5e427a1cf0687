#pragma once

#include <map>
#include <optional>
#include <string>

#include "server/guild_book.h"

namespace quorvale::server {

// The one way into a guild: its leader or vice invites a player who is in a lobby, and they accept in time.
class GuildInvitations : public platform::Owner {
public:
    explicit GuildInvitations(Realm& realm);

private:
    struct Invitation {
        PlayerId inviter;
        PlayerId invitee;
        std::string guild_id;
        platform::Duration ends{};
        bool rejected = false;  // Kept until it ends, so that nobody is pestered.
    };

    void invite(Member& member, const std::string& answer, const PlayerId& invitee);
    std::optional<std::string> whyNotInvited(const PlayerId& inviter, const PlayerId& invitee) const;
    void accept(Member& member, const std::string& id);
    void reject(Member& member, const std::string& id);
    // Null unless it is this member's to answer.
    Invitation* findLive(const Member& member, const std::string& id);

    Realm& realm_;
    GuildBook& book_;
    std::map<std::string, Invitation> invitations_;
    std::int64_t last_id_ = 0;
};

}  // namespace quorvale::server
