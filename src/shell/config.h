#pragma once

#include <string>

#include "common/default_settings.h"

namespace quorvale {

// The deployment's settings; docs/settings.md explains each. Addresses have no trailing slash.
struct Config {
    std::string server_url;
    std::string web_url;      // The maker's web server.
    std::string graph_url;    // The social network's web API.
    std::string link_domain;  // Where invitation links point.
    std::string group_page_url;
    bool trust_network = false;  // Allows http and ws away from this machine.
    // The world's server runs on this machine, started by this game or another copy: if it goes, it has stopped.
    bool local_world = false;

    std::string game_id = "cXVvcnZhbGU=";  // Base64.
    std::string social_app_id = "quorvale";
    std::string application_id = "games.quorvale";
    std::string cloud_api_key{defaults::kCloudApiKey};
    std::string player_word = "crane";
    std::string staff_word = "loam";
    std::string video_link_prefix{defaults::kVideoLinkPrefix};
    std::string voice_developer_key{defaults::kVoiceDeveloperKey};

    // Every service at the one server, which is how our own server is run.
    static Config forServer(const std::string& url) { return {url, url, url, url, url + "/quorvale/group"}; }
};

}  // namespace quorvale
