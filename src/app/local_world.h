#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

#include "program/places.h"
#include "program/world_users.h"

namespace quorvale {

// The world on this machine, as a game that names no server plays it.
struct LocalWorld {
    std::uint16_t port = 0;
    std::string url;
    // Keeps the server from ending for want of players, for as long as the game runs.
    std::unique_ptr<WorldUsers> users;
};

// Holds a share of the world in `places`, which keeps a server that ends from taking it meanwhile.
platform::Result<LocalWorld> playLocalWorld(const Places& places);

// Joins the server that runs the world, or starts quorvale-server, from the folder of this program, as a process of its
// own: it outlives the game, and ends a while after its last player has gone. `data_folder` is the game's --data.
// Returns the server once it answers. `known` is the server that answered last, if one did: one that still holds the
// world but only listens has hung, and that is an error of kind kUnreachable at once, as is a server that is stopped.
//
// The server takes the port, so that games which start together can't disagree: a game whose server finds it taken
// joins the one that took it.
platform::Result<pid_t> startOrJoin(const LocalWorld& world, const Places& places,
                                    const std::optional<std::string>& data_folder,
                                    std::optional<pid_t> known = std::nullopt);

// The address at which the world in `places` is served on this machine, whether or not a server runs.
platform::Result<std::string> localWorldUrl(const Places& places);

}  // namespace quorvale
