#pragma once

#include <optional>
#include <string>

#include "platform/backend/client.h"
#include "platform/clock.h"
#include "platform/device/local_store.h"
#include "platform/device/network.h"

namespace quorvale::platform {

struct AccessToken {
    std::string token;
    std::string user_id;
};

struct Profile {
    std::string id;
    std::string name;
};

// The social network, for which our own server stands in. The device keeps one token per server.
class Social {
public:
    Social(Clock& clock, Network& network, LocalStore& store, std::string graph_url);

    void initialise(const std::string& app_id, const Owner& owner, std::function<void()> ready);

    std::optional<AccessToken> currentToken() const;
    void currentProfile(const Owner& owner, Reply<Profile> reply);

    // Makes a new account under that name. Its token becomes the current one; an earlier token is set aside, not lost.
    void logIn(const std::string& name, const Owner& owner, Reply<AccessToken> reply);

private:
    Result<AccessToken> keep(const std::string& answer);

    Clock& clock_;
    Network& network_;
    LocalStore& store_;
    std::string graph_url_;
    std::string app_id_;
    Owner logins_;
};

}  // namespace quorvale::platform
