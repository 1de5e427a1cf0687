#pragma once

#include <memory>
#include <string>

#include "platform/backend/client.h"
#include "platform/clock.h"
#include "platform/device/network.h"

namespace quorvale::platform {

class Link;

struct Credentials {
    std::string game_id;
    std::string connection_id;
    std::string access_token;
};

// Whether the address is https, or http on this machine.
bool keepsTokensPrivate(const std::string& url);

// The multiplayer backend: docs/protocol.md, spoken over one socket that is opened on demand and again after a loss.
class Backend {
public:
    // `server_url` is the server's http(s) address.
    Backend(Clock& clock, Network& network, std::string server_url);
    ~Backend();

    // From now on, a token is sent in the clear only to this machine, unless `trust_network`.
    void useSecureRequests(bool trust_network);

    // Signing in with another token ends the earlier sign-in: its rooms are lost and its clients fail.
    void authenticate(const Credentials& credentials, const Owner& owner, Reply<Client> reply);

private:
    friend class Client;

    std::shared_ptr<Link> link_;
};

}  // namespace quorvale::platform
