/*
 * Ties a game to a scripted backend: a test sets the backend's records, pushes messages in and
 * takes out what the game sent. What the backend says arrives only when the clock advances, so the
 * helpers advance it by zero to let it through.
 */
#include "support/scripted_game.h"

#include <utility>

namespace quorvale::test {

ScriptedGame::ScriptedGame(Start start) : ScriptedGame(start, Config::forServer(kTestServerUrl)) {}

ScriptedGame::ScriptedGame(Start start, const Config& config) : Game(clock, backend, 1, config) {
    if (start == Start::kLoggedIn) storeLogin(backend.player.id, backend.token);
}

ScriptedGame::ScriptedGame(const NewPlayer& player, const Visit& visit) : ScriptedGame(Start::kLoggedIn) {
    PlayerRecord& record = backend.player;
    if (!player.name.empty()) record.name = record.first_name = player.name;
    record.role = player.role;
    record.tutorial_done = player.tutorial_done;
    record.coins = player.coins;
    // Green cash stands both in the record and in the vault, so the two are set together.
    record.green_cash = backend.vault.coins = player.green_cash;
    record.premium_cash = player.premium_cash;
    record.casino_tokens = player.casino_tokens;
    backend.vault.items.insert(player.items.begin(), player.items.end());
    enterLobby(visit);
    backend.sent.clear();
}

void ScriptedGame::receive(RoomType room, const platform::Message& message) {
    backend.push(room, message);
    advance({});
}

void ScriptedGame::refresh() {
    advance({});
    // Copied after the first advance, so what was already on its way counts as sent, and only the
    // reload's own messages are dropped.
    const MessageLog before = backend.sent;
    hub.records.refreshRecords();
    advance({});
    backend.sent = before;
}

std::vector<platform::Message> ScriptedGame::takeSent(RoomType room) {
    advance({});
    const MessageLog sent = std::exchange(backend.sent, {});
    // Entries of the other rooms go back in their order, for a later call to take.
    for (const MessageLog::Entry& entry : sent.all()) {
        if (entry.room != room) backend.sent.add(entry.room, entry.message);
    }
    return sent.in(room);
}

}  // namespace quorvale::test
