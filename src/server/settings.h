#pragma once

#include <cstddef>
#include <string>

#include "common/default_settings.h"
#include "platform/clock.h"

namespace quorvale::server {

// Allows `burst` at once, and `per_second` in the long run.
struct Rate {
    double per_second = 0;
    double burst = 0;
};

// What one connection or one address may ask of the server.
struct Limits {
    std::size_t frame_bytes = 64 * 1024;
    std::size_t http_body_bytes = 8 * 1024;
    // Enforced by the transport, on what a peer has not read yet, and on what all of them together have not.
    std::size_t queued_bytes = 4 * 1024 * 1024;
    std::size_t queued_bytes_in_all = 256 * 1024 * 1024;
    std::size_t rooms_per_connection = 16;
    // A game holds one; the rest are for a second device, or a connection that is lost but not yet noticed. The
    // oldest gives way.
    std::size_t connections_per_player = 4;
    // Of connections that have not signed in yet, by address or /64, and by /48.
    std::size_t signing_in_per_address = 16;
    std::size_t signing_in_per_48 = 64;
    // No window of the game asks for more.
    int records_per_range = 50;
    platform::Duration sign_in_wait = 10s;

    // The records of ranges read, by player and by address or /64, whichever connection they are read through.
    Rate records_by_player{200, 1000};
    Rate records_by_address{400, 2000};
    // The server's own time, in seconds, that requests of every kind take, whichever connection they come through: by
    // player, by address or IPv6 /64, and by IPv6 /48. A request is served while some is left, and charged what it
    // took. A game's sign-in takes a few milliseconds of it, and a slow machine's several times as many; what one of
    // them takes at once, the others wait for.
    Rate work_by_player{0.05, 0.1};
    Rate work_by_address{0.1, 0.1};
    Rate work_by_site{0.2, 0.2};

    Rate packets{300, 1500};
    Rate bytes{256 * 1024, 1024 * 1024};
    // By IPv6 /64: a household's few a day. By IPv6 /48, which holds 65,536 of those. And by IPv4 address, which a
    // school or a carrier shares among many: tens a day.
    Rate new_accounts{4.0 / (24 * 60 * 60), 4};
    Rate new_accounts_48{16.0 / (24 * 60 * 60), 16};
    Rate new_accounts_ipv4{40.0 / (24 * 60 * 60), 40};
    Rate short_links{1.0 / 10, 30};
};

struct Settings {
    // The address under which players reach the server; invitation links begin with it.
    std::string public_url = "http://127.0.0.1:7350";
    std::string game_id = "quorvale";
    // What a game must name to have links shortened and resolved.
    std::string cloud_api_key{defaults::kCloudApiKey};
    // The host whose player the video page embeds.
    std::string video_host = "www.youtube.com";
    // How that host's short links begin. No other link is shared with a lobby.
    std::string video_link_prefix{defaults::kVideoLinkPrefix};
    // What a game must name to use the voice relay.
    std::string voice_developer_key{defaults::kVoiceDeveloperKey};
    // How long a new account spends in lobbies before it may pass anything on to another player.
    std::size_t new_account_hold_minutes = 120;
    // How long a player must have spent in lobbies in a week to win one of its prizes for play time.
    std::size_t play_time_prize_minutes = 600;
    Limits limits;
};

}  // namespace quorvale::server
