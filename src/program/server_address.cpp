/*
 * The port starts at its default, which stays if the file or the key is missing.
 */
#include "program/server_address.h"

#include "program/settings_file.h"

namespace quorvale {

platform::Result<std::uint16_t> loadServerPort(const Places& places) {
    std::uint16_t port = kDefaultPort;
    const auto applied = applySettings(places.settingsFile(), "server", {{"port", &port}}, OtherSettings::kAnothers);
    if (!applied) return applied.error();
    return port;
}

}  // namespace quorvale
