/*
 * Marks the tutorial as done in the player's record and emits `finished` only after that is
 * stored, so a repeated message finds the mark and does nothing more.
 */
#include "server/lobby/tutorial.h"

#include "common/messages/shell.h"

namespace quorvale::server {

Tutorial::Tutorial(Realm& realm) {
    realm.lobby.routes.on(msg::kTutorialFinished, *this, [this, &realm](Member& member) {
        const PlayerId& player = member.player();
        if (realm.players.find(player)->tutorial_done) return;
        const auto noted = realm.transact(
            [&] { realm.players.update(player, [](PlayerRecord& record) { record.tutorial_done = true; }); });
        if (!noted) return;
        realm.refresh(player);
        finished.emit(member);
    });
}

}  // namespace quorvale::server
