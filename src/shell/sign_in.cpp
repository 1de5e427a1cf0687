/*
 * Takes the player from a social token to the room list as a chain of asynchronous replies, each
 * starting the next. Most requests belong to road_, so cancelling it cuts the chain wherever it
 * stands. A failure goes first to bringWorldBack(), which may restart a local server and run
 * resume_; otherwise it is shown to the player, as a rule through stop(), which also resets the
 * progress. The chain leaves this class for the server's check and for the player's record, and
 * comes back through onChecked() and continueWithRecord().
 */
#include "shell/sign_in.h"

#include "common/tables.h"
#include "platform/backend/web_paths.h"
#include "platform/json.h"
#include "shell/login_prompt.h"
#include "shell/login_screen.h"
#include "shell/room_table.h"
#include "shell/shell.h"
#include "shell/top_bar.h"

namespace quorvale {
namespace {

using platform::Client;
using platform::concat;
using platform::Connection;
using platform::Error;
using platform::Json;
using platform::percentEncode;
using platform::Result;

constexpr std::string_view kVerificationPath = "/security/quorvale/encode-android.php?token=";
constexpr const char* kConnectionId = "public";
constexpr std::int32_t kVersion = 6;
constexpr int kMusicLoops = 99;

constexpr Duration kLoginScreenTime = 3s;
constexpr Duration kCheckWait = 20s;
constexpr Duration kNameCheckPause = 2s;
constexpr int kMostNameChecks = 5;

constexpr std::string_view kCheckFailed = "Your account could not be checked";
constexpr const char* kNoName = "Error Getting Name";

bool rejectsToken(const Error& error) {
    return error.kind == Error::Kind::kBadToken;
}

// A server elsewhere may be back in a while; one on this machine is started by the game.
std::string withAdvice(const Error& error) {
    return error.kind == Error::Kind::kUnreachable ? concat(error.text, " Try again later.") : error.text;
}

}  // namespace

SignIn::SignIn(AppRoot& hub, platform::Backend& backend, LoginScreen& login_screen)
    : hub_(hub), backend_(backend), login_screen_(login_screen) {
    login_screen.login_tapped.connect(*this, [this] { toLogin(); });
    login_screen.retry_tapped.connect(*this, [this] { tryAgain(); });
    // The verdict of the check comes as a routed message, not as the reply to a request.
    hub.task_routes.on(msg::kSignInChecked, *this, &SignIn::onChecked);
    hub.events.started_up.connect(*this, [this] {
        road_.cancelAll();
        progress_ = {};
        world_started_ = false;
    });
}

// Wraps `next` so that it runs only on success, while an error goes to fail() under the name
// `what`. The closure keeps `what` as a view, so it must outlive the request; the callers pass
// literals and constants.
template <typename T>
platform::Reply<T> SignIn::step(std::string_view what, std::function<void(const T&)> next) {
    return [this, what, next = std::move(next)](const Result<T>& result) {
        if (!result) return fail(what, result.error());
        next(*result);
    };
}

// ---- The social token ----

void SignIn::begin() {
    hub_.shell().social.initialise(hub_.config.social_app_id, road_, [this] { onSocialInit(); });
}

void SignIn::onSocialInit() {
    // Without a token the road waits here until the player taps login.
    if (!hub_.shell().social.currentToken()) {
        return hub_.stage.clock.after(road_, kLoginScreenTime, [this] { login_screen_.offer({.login = true}); });
    }
    loadProfile();
    // The timer belongs to road_. If the profile fails within the 3 seconds, stop() cancels it,
    // and the login screen that stop() shows isn't hidden again.
    hub_.stage.clock.after(road_, kLoginScreenTime, [this] { hideLoginScreen(); });
}

void SignIn::loadProfile() {
    // Set before the request, so that a restart after its failure comes back to this step and not
    // to an earlier one.
    resume_ = [this] { loadProfile(); };
    platform::Social& social = hub_.shell().social;
    token_ = social.currentToken().value_or(platform::AccessToken{});
    // An empty token counts as rejected, so the player is offered a new login and not just a
    // retry.
    if (token_.token.empty()) return stop("Failed to get profile!", true);
    social.currentProfile(road_,
                          step<platform::Profile>("Your profile could not be loaded", [this](const auto& profile) {
                              hub_.identity.social_name = profile.name;
                              // Has to precede signInFirst(), which copies the id into the
                              // identity.
                              token_.user_id = profile.id;
                              signInFirst();
                          }));
}

void SignIn::toLogin() {
    hideLoginScreen();
    LoginPrompt& prompt = hub_.windows.open<LoginPrompt>();
    prompt.named.connect(*this, [this](const std::string& name) { logIn(name); });
    prompt.cancelled.connect(*this, [this] { showLoginScreen(); });
}

void SignIn::logIn(const std::string& name) {
    // The name is captured by value, so a restarted server gets the same login without a second
    // prompt.
    resume_ = [this, name] { logIn(name); };
    hub_.shell().social.logIn(name, road_, [this](const Result<platform::AccessToken>& token) {
        if (!token) {
            if (bringWorldBack(token.error())) return;
            showLoginScreen();
            return hub_.dialogs.alert("login error: " + platform::escapeHtml(withAdvice(token.error())));
        }
        // The token is the current one from now on.
        resume_ = [this] { loadProfile(); };
        token_ = *token;
        if (token_.token.empty()) return stop("Failed to login!", true);
        fetchProfileField("fields=name&", "name", road_,
                          step<std::string>("Your profile could not be loaded", [this](const std::string& social_name) {
                              hub_.identity.social_name = social_name;
                              signInFirst();
                          }));
    });
}

void SignIn::askProfile(std::string_view key, const Owner& owner, platform::Reply<std::string> reply) {
    fetchProfileField("", key, owner, std::move(reply));
}

// `query` is empty or ends in '&', because the token parameter follows it directly: "fields=name&"
// gives "?fields=name&access_token=" and the encoded token. `key` is kept as a view until the
// answer comes, so it must outlive the request.
void SignIn::fetchProfileField(std::string_view query, std::string_view key, const Owner& owner,
                               platform::Reply<std::string> reply) {
    const std::string url = concat(hub_.config.graph_url, platform::web_path::kProfile, '?', query,
                                   "access_token=", percentEncode(token_.token));
    hub_.device.network.fetch({url}, owner, [key, reply = std::move(reply)](const Result<std::string>& body) {
        if (!body) return reply(body.error());
        // A body that doesn't parse becomes an empty Json, so it ends in the same error as an
        // answer without the field.
        const auto text = platform::textField(platform::parseJson(*body).value_or(Json()), key);
        if (!text) return reply(Error{concat("The answer has no ", key, '.')});
        reply(*text);
    });
}

// ---- The first backend sign-in ----

void SignIn::resumeSignIn() {
    hideLoginScreen();
    signInFirst();
}

void SignIn::rememberLobby(std::string key) {
    visited_market_ = true;
    remembered_lobby_ = std::move(key);
}

void SignIn::authenticate(const Owner& owner, platform::Reply<Client> reply) {
    const std::string game_id = platform::base64Decode(hub_.config.game_id).value_or("");
    backend_.authenticate({game_id, kConnectionId, hub_.identity.access_token}, owner, std::move(reply));
}

void SignIn::signInFirst() {
    resume_ = [this] { signInFirst(); };
    // authenticate() reads the token from the identity, not from token_, so it is copied first.
    // The second sign-in uses the same copy.
    hub_.identity.access_token = token_.token;
    // Provisional: onFirstSignIn() replaces it with the id that the backend gives.
    hub_.identity.player_id = token_.user_id;
    hub_.shell().top_bar.showId();
    backend_.useSecureRequests(hub_.config.trust_network);
    authenticate(road_, [this](const Result<Client>& client) {
        if (client) return onFirstSignIn(*client);
        if (bringWorldBack(client.error())) return;
        stop(withAdvice(client.error()), rejectsToken(client.error()));
        login_screen_.showInvalidIdNotice();
    });
}

void SignIn::onFirstSignIn(const Client& client) {
    hub_.net.first_client = client;
    hub_.identity.player_id = playerIdOf(client.connectUserId());
    // Set before the configuration arrives, so firstDone() says nothing about config_record.
    progress_.first_done = true;
    client.loadPlayerObject();
    client.load(
        table::kGame, table::kConfigKey, road_,
        step<Json>("The game's configuration could not be loaded", std::bind_front(&SignIn::onConfigLoaded, this)));
}

void SignIn::onConfigLoaded(const Json& record) {
    hub_.records.config_record = ConfigRecord::parse(record);
    const std::string& music = hub_.records.config_record.music_link;
    if (!music.empty()) hub_.device.audio.playMusic(music, kMusicLoops);
    // The body of the answer is passed on unread, as a join argument of the sign-in check.
    hub_.device.network.fetch(
        {concat(hub_.config.web_url, kVerificationPath, percentEncode(token_.token))}, road_,
        step<std::string>("Your login could not be verified", std::bind_front(&SignIn::onVerificationLoaded, this)));
}

void SignIn::onVerificationLoaded(const std::string& verification) {
    // A notice that was never shown has left the last such room open, and the server allows only so many.
    check_room_.disconnect();
    platform::Fields arguments{{std::string(join_key::kVerification), verification},
                               {std::string(join_key::kSocialName), hub_.identity.social_name},
                               {std::string(join_key::kIsAndroid), true},
                               {std::string(join_key::kVersion), kVersion}};
    hub_.shell().tasks.call(hub_.net.first_client, task::kCheckSignIn, std::move(arguments), false, road_,
                            step<Connection>(kCheckFailed, std::bind_front(&SignIn::awaitCheck, this)));
}

// Getting into the room is not yet the verdict, which comes to onChecked(). Until then the loss of
// the room or 20 seconds without an answer ends the wait. Both hang on awaiting_check_, apart from
// road_, so onChecked() can call them off without cutting the rest of the chain.
void SignIn::awaitCheck(const Connection& room) {
    check_room_ = room;
    const auto give_up = [this] { fail(kCheckFailed, {"The server gave no answer."}); };
    room.onLost(awaiting_check_, [this, give_up](Connection::Loss loss) {
        if (loss == Connection::Loss::kClosedByServer) return give_up();
        // Other losses are marked kUnreachable, the kind for which bringWorldBack() starts a local
        // server again.
        fail(kCheckFailed, {"The server can't be reached.", Error::Kind::kUnreachable});
    });
    hub_.stage.clock.after(awaiting_check_, kCheckWait, give_up);
}

void SignIn::onChecked(const PlayerId& key, std::string title, std::string text, std::string reward_title,
                       std::string reward_text, std::string image_url, bool close_only) {
    // The timer would otherwise fail the sign-in 20 seconds after the join, although the answer
    // has come.
    awaiting_check_.cancelAll();
    // The road goes on from here whatever becomes of the notice; the returns below only decide
    // about the room and the notice.
    hub_.shell().record_loader.loadAtSignIn(key, road_);
    if (close_only) return check_room_.disconnect();
    if (visited_market_) return;
    hub_.openers.sign_in_notice({std::move(title), std::move(text), std::move(reward_title), std::move(reward_text),
                                 std::move(image_url), check_room_});
}

// ---- The second backend sign-in ----

void SignIn::continueWithRecord() {
    const std::optional<std::string>& name = hub_.records.player_record.name;
    // A missing name and kUnregisteredName both lead through checkName(). Any other name goes
    // straight to the second sign-in.
    if (name && name != kUnregisteredName) return signInSecond();
    checkName();
}

void SignIn::checkName() {
    // The name itself is not used: success is enough to go on, and record.name is left as it is.
    askProfile("name", road_, [this](const Result<std::string>& name) {
        if (!name && bringWorldBack(name.error())) return;
        if (!name) return stop(kNoName, rejectsToken(name.error()));
        signInSecond();
    });
}

void SignIn::signInSecond() {
    authenticate(road_, [this](const Result<Client>& client) {
        if (!client && bringWorldBack(client.error())) return;
        if (!client) return stop(withAdvice(client.error()), rejectsToken(client.error()));
        onSecondSignIn(*client);
    });
}

void SignIn::onSecondSignIn(const Client& client) {
    const PlayerRecord& record = hub_.records.player_record;
    // The screen or the ban may have changed while the reply was under way. The road then ends
    // here without a message.
    if (hub_.screen() != Screen::kMain || record.isBanned()) return;
    hub_.net.second_client = client;
    hub_.shell().record_loader.loadEventRecord(client);
    // Nameless passes come through here again, so the flag keeps this load to the first pass since
    // progress_ was last reset.
    if (!std::exchange(progress_.second_done, true)) {
        // The game has no use for this record, but a server may count the runs by it.
        client.load(table::kEvents, table::kOpenedTimesKey, road_, [](const auto&) {});
    }
    hub_.shell().intake.redeemPendingCode();

    // The record is read anew on each pass, so a name that has been filled in meanwhile ends the
    // waiting. Here only a missing name counts: a record with kUnregisteredName goes on to the
    // vault.
    if (record.name) {
        progress_.nameless_passes = 0;
        client.refreshVault(road_, step<std::monostate>("Your items could not be loaded", [this](auto) { finish(); }));
    } else if (++progress_.nameless_passes < kMostNameChecks) {
        // Passes 1 to 4 each wait 2 seconds and try again, and the fifth stops: about 8 seconds in
        // all, plus the time of the requests.
        hub_.stage.clock.after(road_, kNameCheckPause, [this] { checkName(); });
    } else {
        stop(kNoName);
    }
}

void SignIn::finish() {
    // The road has reached its end, so a later loss of the local server may start it once more.
    world_started_ = false;
    // The exchange empties the memory, so the lobby is used once and the next sign-in opens the
    // room table again.
    if (const auto lobby = std::exchange(remembered_lobby_, std::nullopt)) return hub_.shell().lobby.loadRoom(*lobby);
    hub_.shell().room_table.open();
}

// ---- Failure ----

void SignIn::fail(std::string_view what, const Error& error) {
    if (bringWorldBack(error)) return;
    // For a room lost during the check this reads "Your account could not be checked. The server
    // can't be reached. Try again later."
    stop(concat(what, ". ", withAdvice(error)), rejectsToken(error));
}

bool SignIn::startOver() {
    road_.cancelAll();
    awaiting_check_.cancelAll();
    progress_ = {};
    // The requests and the progress are dropped on any screen; only the lobby, the room table and
    // the record loader are left alone when another screen shows.
    if (hub_.screen() != Screen::kMain) return false;
    hub_.shell().lobby.abandon();
    hub_.shell().room_table.close();
    hub_.shell().record_loader.startOver();
    return true;
}

bool SignIn::bringWorldBack(const Error& error) {
    // All three are needed: a world on this machine, an error that means its server is gone, and a
    // hook that can start it.
    if (!hub_.config.local_world || error.kind != Error::Kind::kUnreachable || !hub_.hooks.start_world) return false;
    // Nothing is restarted on another screen, but the failure still counts as taken over, so that
    // callers show no alert of their own.
    if (!startOver()) return true;
    const auto lost = [this](Connection::Loss loss = Connection::Loss::kSocketLost) {
        hub_.noteLoss(loss);
        hub_.showScreen(Screen::kLostConnection);
    };
    // A server that goes again at once would be started for ever.
    if (std::exchange(world_started_, true)) {
        lost();
        return true;
    }
    platform::logWarning("the world's server can't be reached, so it is started again: ", error.text);
    hideLoginScreen();
    // Must come after startOver(), which cancels road_ and would drop this reply as well.
    hub_.hooks.start_world(road_, [this, lost](const Result<std::monostate>& started) {
        if (!started) {
            platform::logWarning("the world's server didn't start again: ", started.error().text);
            // A server that still holds the world, but answers nothing, has hung.
            return lost(started.error().kind == Error::Kind::kUnreachable ? Connection::Loss::kServerSilent
                                                                          : Connection::Loss::kSocketLost);
        }
        // A copy, since the step that it runs sets the next one.
        const std::function<void()> resume = resume_;
        // After a failed vault load, for example, this is signInFirst(): the steps from there on
        // are repeated, in keeping with the progress that startOver() has cleared.
        resume();
    });
    return true;
}

// The stored token is the player's account: a new login is only offered, and only if the server won't have the token.
void SignIn::stop(const std::string& text, bool token_rejected) {
    // Cleared even if another screen shows, so that a retry by the player may start the local
    // server again.
    world_started_ = false;
    if (!startOver()) return;
    login_screen_.offer({.login = token_rejected, .retry = true});
    showLoginScreen();
    // The text can hold words from an error, so it is escaped before the dialog gets it.
    hub_.dialogs.alert(platform::escapeHtml(text));
}

// Whichever step failed, a retry begins at the profile, which reads the current social token
// again.
void SignIn::tryAgain() {
    hideLoginScreen();
    loadProfile();
}

// The login screen and the loading overlay take turns: this and hideLoginScreen() switch both
// together.
void SignIn::showLoginScreen() {
    login_screen_.show();
    hub_.loadingOverlay().hide();
}

void SignIn::hideLoginScreen() {
    login_screen_.hide();
    hub_.loadingOverlay().show();
}

}  // namespace quorvale
