/*
 * Builds what the server starts from: a host description with defaults, in which the operator's
 * settings file may replace single values. A table ties each key of the file to the address of one
 * field, and applySettings gets it in one call, so a new setting needs only a new row. If that
 * call fails, the caller gets its error in place of the settings. Afterwards the public URL is
 * brought to one form, with no slash at its end.
 */
#include "app/server/host_settings.h"

#include "program/settings_file.h"

namespace quorvale {

platform::Result<server::HostSettings> loadHostSettings(const Places& places) {
    // Only the database path is given here; the other fields start from the defaults in their own
    // declarations.
    server::HostSettings host{.database = places.world()};
    // A reference, like limits below, so writing through either changes host itself. With copies,
    // the values from the file would be missing from what is returned.
    server::Settings& gateway = host.gateway;
    server::Limits& limits = gateway.limits;
    // Keys and fields do not always share a name: "work_by_48_at_once" fills work_by_site.burst.
    // Similar keys can also land in different objects: connections_per_player goes to the
    // gateway's limits, connections_per_address to the host's sockets.
    const auto applied = applySettings(places.settingsFile(), "server",
                                       {
                                           {"port", &host.port},
                                           {"public_url", &gateway.public_url},
                                           {"game_id", &gateway.game_id},
                                           {"cloud_api_key", &gateway.cloud_api_key},
                                           {"video_host", &gateway.video_host},
                                           {"video_link_prefix", &gateway.video_link_prefix},
                                           {"voice_developer_key", &gateway.voice_developer_key},
                                           {"new_account_hold_minutes", &gateway.new_account_hold_minutes},
                                           {"play_time_prize_minutes", &gateway.play_time_prize_minutes},
                                           {"new_accounts_at_once", &gateway.limits.new_accounts.burst},
                                           {"new_accounts_per_second", &gateway.limits.new_accounts.per_second},
                                           {"connections_per_player", &limits.connections_per_player},
                                           {"signing_in_per_address", &limits.signing_in_per_address},
                                           {"signing_in_per_48", &limits.signing_in_per_48},
                                           {"connections_per_address", &host.sockets.connections_per_address},
                                           {"connections_per_48", &host.sockets.connections_per_48},
                                           {"records_by_player_at_once", &limits.records_by_player.burst},
                                           {"records_by_player_per_second", &limits.records_by_player.per_second},
                                           {"records_by_address_at_once", &limits.records_by_address.burst},
                                           {"records_by_address_per_second", &limits.records_by_address.per_second},
                                           {"work_by_player_at_once", &limits.work_by_player.burst},
                                           {"work_by_player_per_second", &limits.work_by_player.per_second},
                                           {"work_by_address_at_once", &limits.work_by_address.burst},
                                           {"work_by_address_per_second", &limits.work_by_address.per_second},
                                           {"work_by_48_at_once", &limits.work_by_site.burst},
                                           {"work_by_48_per_second", &limits.work_by_site.per_second},
                                           {"unsent_bytes_in_all", &limits.queued_bytes_in_all},
                                           {"new_accounts_48_at_once", &gateway.limits.new_accounts_48.burst},
                                           {"new_accounts_48_per_second", &gateway.limits.new_accounts_48.per_second},
                                           {"new_accounts_ipv4_at_once", &limits.new_accounts_ipv4.burst},
                                           {"new_accounts_ipv4_per_second", &limits.new_accounts_ipv4.per_second},
                                       });
    if (!applied) return applied.error();
    while (gateway.public_url.ends_with('/')) gateway.public_url.pop_back();
    // A URL ending in "//" has lost both slashes by now, in two turns of the loop. One made of
    // slashes alone ends up empty, which also stops the loop.
    return host;
}

}  // namespace quorvale
