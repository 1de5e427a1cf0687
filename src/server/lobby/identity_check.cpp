#include "server/lobby/identity_check.h"

#include "common/messages/shell.h"

namespace quorvale::server {

IdentityCheck::IdentityCheck(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kCheckRecordId, *this, &IdentityCheck::check);
    realm.lobby.routes.on(msg::kCheckId, *this, [this](Member& member, const PlayerId& social, const PlayerId& own) {
        check(member, social);
        check(member, own);
    });
}

void IdentityCheck::check(Member& member, const PlayerId& claimed) {
    if (claimed != member.player() || realm_.players.find(claimed)->isBanned()) member.close();
}

}  // namespace quorvale::server
