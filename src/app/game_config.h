#pragma once

#include "program/places.h"
#include "shell/config.h"

namespace quorvale {

// The game's defaults, with the "game" section of the settings file over them. An address that it doesn't name is
// left empty.
platform::Result<Config> loadGameConfig(const Places& places);

// Leads the addresses that are still empty to `server_url`. An error if one is no web address, or if a token would
// travel to it in the clear over a network that is not trusted.
platform::Result<> completeAddresses(Config& config);

}  // namespace quorvale
