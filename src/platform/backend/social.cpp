/*
 * Logs players in by name at a server and keeps the resulting tokens in the local store. Logins
 * are filed under the server's address, so each server has a current one of its own. A login goes
 * from the server's answer into the store and only then to the caller; later calls read the token
 * back from there.
 */
#include "platform/backend/social.h"

#include "platform/backend/web_paths.h"
#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

// For each server, a list of its logins; the last is the current one.
constexpr std::string_view kStoreName = "logins";

const Error kUnreadable{"The server's answer makes no sense."};
const Error kNotSaved{"Your login can't be saved on this device."};

// Both fields are required; a login that lacks either counts as unreadable.
std::optional<AccessToken> readToken(const Json& login) {
    const auto token = textField(login, "access_token");
    const auto id = textField(login, "id");
    if (!token || !id) return std::nullopt;
    return AccessToken{*token, *id};
}

}  // namespace

Social::Social(Clock& clock, Network& network, LocalStore& store, std::string graph_url)
    : clock_(clock), network_(network), store_(store), graph_url_(std::move(graph_url)) {}

void Social::initialise(const std::string& app_id, const Owner& owner, std::function<void()> ready) {
    app_id_ = app_id;
    // `ready` is posted, so it runs after this call has returned.
    clock_.post(owner, std::move(ready));
}

std::optional<AccessToken> Social::currentToken() const {
    const Json stored = store_.read(kStoreName);
    const Json& logins = field(stored, graph_url_);
    if (!logins.is_array() || logins.empty()) return std::nullopt;
    // Just the last login is tried: if it can't be read, the result is empty even when earlier
    // ones are sound.
    return readToken(logins.back());
}

void Social::currentProfile(const Owner& owner, Reply<Profile> reply) {
    // Without a login the token is empty and the request is still made, so the outcome depends on
    // the server's answer.
    const std::string token = currentToken().value_or(AccessToken{}).token;
    const WebRequest request{concat(graph_url_, web_path::kProfile, "?access_token=", percentEncode(token))};
    network_.fetch(request, owner, [reply = std::move(reply)](const Result<std::string>& body) {
        if (!body) return reply(body.error());
        // An answer that isn't JSON becomes null, which has neither field, and so ends as
        // kUnreadable.
        const Json profile = parseJson(*body).value_or(Json());
        const auto id = textField(profile, "id");
        const auto name = textField(profile, "name");
        if (!id || !name) return reply(kUnreadable);
        reply(Profile{*id, *name});
    });
}

void Social::logIn(const std::string& name, const Owner& owner, Reply<AccessToken> reply) {
    const Callback<const Result<AccessToken>&> deliver(owner, std::move(reply));
    // Find out first: an account whose token is lost would keep the name for ever.
    if (!store_.write(kStoreName, store_.read(kStoreName))) {
        return clock_.post(owner, [deliver] { deliver(kNotSaved); });
    }
    const WebRequest request{concat(graph_url_, web_path::kLogIn), writeJson({{"name", name}, {"app_id", app_id_}})};
    // The token is kept even if whoever asked has gone.
    network_.fetch(request, logins_,
                   [this, deliver](const Result<std::string>& body) { deliver(body ? keep(*body) : body.error()); });
}

Result<AccessToken> Social::keep(const std::string& answer) {
    const Json login = parseJson(answer).value_or(Json());
    const auto token = readToken(login);
    if (!token) return kUnreadable;
    // The store is read anew, so the logins of other servers and the earlier ones of this server
    // are kept. With [x] stored, a login y gives [x, y], and currentToken then reads y.
    Json stored = store_.read(kStoreName);
    Json& logins = stored[graph_url_];
    if (!logins.is_array()) logins = Json::array();
    // The whole answer is stored, not just the two fields that readToken needs.
    logins.push_back(login);
    // A token that couldn't be stored is reported as an error, though the server has already
    // accepted the login.
    if (!store_.write(kStoreName, stored)) return kNotSaved;
    return *token;
}

}  // namespace quorvale::platform
