#pragma once

#include "program/places.h"
#include "server/net/host.h"

namespace quorvale {

// The server's defaults, with the "server" section of the settings file over them.
platform::Result<server::HostSettings> loadHostSettings(const Places& places);

}  // namespace quorvale
