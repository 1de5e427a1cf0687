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
    // Enforced by the transport, on what a peer has not read yet.
    std::size_t queued_bytes = 4 * 1024 * 1024;
    std::size_t rooms_per_connection = 16;
    int records_per_range = 100;
    platform::Duration sign_in_wait = 10s;

    Rate packets{300, 1500};
    Rate bytes{256 * 1024, 1024 * 1024};
    // By address, or by IPv6 /64.
    Rate new_accounts{1.0 / 60, 20};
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
    Limits limits;
};

}  // namespace quorvale::server
