#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace quorvale {

// Who uses the world in a folder, told by locks on one file there. The system lets a lock go when its process ends,
// however it ends, so nothing is left to tidy up.
//
// A game on this machine holds a share of the world for as long as it runs, from before it looks for a server. A
// server that ends takes the whole world first, unless a game holds a share then, and keeps it until its process has
// gone: a game that comes meanwhile waits for that, then starts a server of its own. One that ends for want of players
// ends only if it could take it.
class WorldUsers {
public:
    // Makes the folder and the file if they are missing. Null if it can't.
    static std::unique_ptr<WorldUsers> open(const std::filesystem::path& folder);

    WorldUsers(const WorldUsers&) = delete;
    WorldUsers& operator=(const WorldUsers&) = delete;
    ~WorldUsers();

    // For a game: waits while a server is closing the world, then keeps a share of it until this object goes.
    bool play();
    // The process of the server that runs the world, if one does.
    std::optional<pid_t> server() const;

    // For a server, for as long as this object lives. False if another already runs the world.
    bool serve();
    // Whether a game on this machine holds a share.
    bool isPlayed() const;
    // Keeps the games to come waiting, unless one plays now; until this object goes.
    bool keepGamesOut();

private:
    explicit WorldUsers(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace quorvale
