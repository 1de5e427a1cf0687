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

// Joins the server that runs the world in `places`, or starts quorvale-server, from the folder of this program, as a
// process of its own: it outlives the game, and ends a while after its last player has gone. `data_folder` is the
// game's --data. Returns once the server answers.
//
// The server takes the port, so that games which start together can't disagree: a game whose server finds it taken
// joins the one that took it.
platform::Result<LocalWorld> startOrJoin(const Places& places, const std::optional<std::string>& data_folder);

// For a game that plays the world already, once its server has gone: starts it again, or joins the one that another
// game has started meanwhile, at the same address. Returns once the server answers.
platform::Result<std::monostate> startAgain(const LocalWorld& world, const Places& places,
                                            const std::optional<std::string>& data_folder);

// The address at which the world in `places` is served on this machine, whether or not a server runs.
platform::Result<std::string> localWorldUrl(const Places& places);

}  // namespace quorvale
