#pragma once

#include <string>
#include <vector>

#include "server/guild_book.h"
#include "support/test_server.h"

namespace quorvale::test {

// A guild that the first of the members leads, made behind the games' backs.
inline void addGuild(TestServer& server, GuildRecord guild, const std::vector<PlayerId>& members) {
    guild.leader = userIdOf(members.front());
    server.transact([&] {
        for (const PlayerId& member : members) server.realm().rule<server::GuildBook>().addMember(guild, member);
    });
}

}  // namespace quorvale::test
