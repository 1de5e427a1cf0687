#pragma once

#include <string_view>
#include <vector>

#include "support/game.h"
#include "support/scripted_backend.h"
#include "support/test_server.h"

namespace quorvale::test {

// A base of ScriptedGame, so that it is there before the game and outlives it.
struct Script {
    platform::Clock clock{kTestUnixStart};
    ScriptedBackend backend{clock};
};

// One game against a scripted backend: for what is sent, in which order, and what a reply does.
//
//     ScriptedGame game({.items = {{"rename", 1}}});
//     game.openFeature("Rename");
//     ...
//     EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(Message::of("rename", "Bea")));
//     game.receive(RoomType::kLobby, "Alert", "Done!");
//     EXPECT_EQ(game.dismissAlert(), "Done!");
class ScriptedGame : public Script, public Game {
public:
    enum class Start { kLoggedIn, kFirstRun };

    // In a lobby, with nothing sent yet. The player is "Ann", 100001, unless named.
    explicit ScriptedGame(const NewPlayer& player = {}, const Visit& visit = {});
    // Not launched: set up `backend` and `device`, then call launch or enterLobby.
    explicit ScriptedGame(Start start);
    ScriptedGame(Start start, const Config& config);

    // The message has been handled when this returns.
    template <typename... Args>
    void receive(RoomType room, std::string_view type, const Args&... args) {
        receive(room, platform::Message::of(type, args...));
    }
    void receive(RoomType room, const platform::Message& message);
    // Makes the game read the records and the vault of `backend` again. What that sends is not kept for takeSent.
    void refresh();

    // What the game has sent in that room since the last call.
    std::vector<platform::Message> takeSent(RoomType room);
};

}  // namespace quorvale::test
