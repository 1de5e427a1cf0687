/*
 * Builds the game's configuration in two steps. First the settings file is laid over a default
 * Config; then, once the caller has put in its own server address and network trust, empty
 * addresses are filled in and each one is checked. The second step reads both of those fields, so
 * they must be set before it.
 */
#include "app/game_config.h"

#include "platform/backend/backend.h"
#include "platform/string_tools.h"
#include "program/settings_file.h"

namespace quorvale {
namespace {

using platform::concat;
using platform::Error;

struct Address {
    // A pointer to member, so that one entry names the same field both in the caller's config and
    // in the one that forServer returns.
    std::string Config::*url;
    bool gets_tokens;
};

// The server's comes first, since the others follow from it.
constexpr Address kAddresses[] = {
    {&Config::server_url, true},   {&Config::web_url, true},         {&Config::graph_url, true},
    {&Config::link_domain, false}, {&Config::group_page_url, false},
};

}  // namespace

platform::Result<Config> loadGameConfig(const Places& places) {
    Config config;
    const auto applied = applySettings(places.settingsFile(), "game",
                                       {
                                           {"server_url", &config.server_url},
                                           {"web_url", &config.web_url},
                                           {"graph_url", &config.graph_url},
                                           {"link_domain", &config.link_domain},
                                           {"group_page_url", &config.group_page_url},
                                           {"game_id", &config.game_id},
                                           {"social_app_id", &config.social_app_id},
                                           {"application_id", &config.application_id},
                                           {"cloud_api_key", &config.cloud_api_key},
                                           {"player_word", &config.player_word},
                                           {"staff_word", &config.staff_word},
                                           {"video_link_prefix", &config.video_link_prefix},
                                           {"voice_developer_key", &config.voice_developer_key},
                                       });
    if (!applied) return applied.error();
    return config;
}

platform::Result<> completeAddresses(Config& config) {
    for (const Address& address : kAddresses) {
        std::string& url = config.*address.url;
        // When the later entries get here, server_url has passed its checks and lost its trailing
        // slashes, so they derive from the tidied form. An address that is already set is kept.
        if (url.empty()) url = Config::forServer(config.server_url).*address.url;
        if (!platform::isWebUrl(url)) return Error{concat("'", url, "' is not an http or https address")};
        while (url.ends_with('/')) url.pop_back();
        // The link domain and the group page are marked as getting no tokens, so plain http passes
        // for them.
        if (address.gets_tokens && !config.trust_network && !platform::keepsTokensPrivate(url)) {
            return Error{concat(url, " is not encrypted: use https, or --insecure on a network that you trust")};
        }
    }
    return {};
}

}  // namespace quorvale
