/*
 * Signs a player in over a shared Link and turns the server's answer into a Client, which later
 * sends its requests over that same Link.
 */
#include "platform/backend/backend.h"

#include "platform/backend/link.h"

namespace quorvale::platform {

Backend::Backend(Clock& clock, Network& network, std::string server_url)
    : link_(std::make_shared<Link>(clock, network, std::move(server_url))) {}

Backend::~Backend() = default;

void Backend::useSecureRequests(bool trust_network) {
    link_->refuseClearText(!trust_network);
}

void Backend::authenticate(const Credentials& credentials, const Owner& owner, Reply<Client> reply) {
    const Callback<const Result<Client>&> deliver(owner, std::move(reply));
    // The state keeps the token that was asked with, since Link refuses requests whose token is
    // not the latest. It gets its user id once the answer is in.
    const Client::State asked{link_, credentials.access_token};
    link_->authenticate(credentials, [deliver, asked](wire::Id, const Result<Json>& answer) {
        if (!answer) return deliver(answer.error());
        const auto state = std::make_shared<Client::State>(asked);
        state->user_id = wire::readUserId(*answer);
        deliver(Client(state));
    });
}

}  // namespace quorvale::platform
