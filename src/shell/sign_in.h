#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/social.h"
#include "shell/app_root.h"

namespace quorvale {

class LoginScreen;

// The road from the login screen to the room list. Each step is the reply to the one before:
//   social token, first backend sign-in, configuration, verification, "checkDB", own record (see RecordLoader),
//   name check while the record has no name, second backend sign-in, vault, room list or the remembered lobby.
// A step that fails says so and brings the login screen back. On a world of this machine, a step that finds no server
// starts it again and goes on from the latest of the social login, the profile and the first backend sign-in.
class SignIn : public Owner {
public:
    SignIn(AppRoot& hub, platform::Backend& backend, LoginScreen& login_screen);

    void begin();
    // From the first backend sign-in on, with the token of the last time.
    void resumeSignIn();
    // The next sign-in ends in this lobby, and none from now on shows a notice.
    void rememberLobby(std::string key);

    // The own record has been applied for the first time.
    void continueWithRecord();
    void checkName();
    // `what` is the step in words for the player.
    void fail(std::string_view what, const platform::Error& error);

    void authenticate(const Owner& owner, platform::Reply<platform::Client> reply);
    // Asks the social network for one field of the token's owner.
    void askProfile(std::string_view key, const Owner& owner, platform::Reply<std::string> reply);

    bool firstDone() const { return progress_.first_done; }
    bool secondDone() const { return progress_.second_done; }

private:
    struct Progress {
        bool first_done = false;
        bool second_done = false;
        int nameless_passes = 0;
    };

    void onSocialInit();
    void loadProfile();
    void toLogin();
    void logIn(const std::string& name);
    void fetchProfileField(std::string_view query, std::string_view key, const Owner& owner,
                           platform::Reply<std::string> reply);
    void signInFirst();
    void onFirstSignIn(const platform::Client& client);
    void onConfigLoaded(const platform::Json& record);
    void onVerificationLoaded(const std::string& verification);
    void awaitCheck(const platform::Connection& room);
    void onChecked(const PlayerId& key, std::string title, std::string text, std::string reward_title,
                   std::string reward_text, std::string image_url, bool close_only);
    void signInSecond();
    void onSecondSignIn(const platform::Client& client);
    void finish();

    void tryAgain();
    // Ends what the road has under way. False unless the main screen shows, which alone goes on.
    bool startOver();
    // Whether it has taken the failure over: the world is on this machine, and its server is gone.
    bool bringWorldBack(const platform::Error& error);
    void showLoginScreen();
    void hideLoginScreen();
    void stop(const std::string& text, bool token_rejected = false);
    // A reply that goes on with `next`, or fails the road.
    template <typename T>
    platform::Reply<T> step(std::string_view what, std::function<void(const T&)> next);

    AppRoot& hub_;
    platform::Backend& backend_;
    LoginScreen& login_screen_;
    platform::AccessToken token_;
    Progress progress_;
    bool visited_market_ = false;
    std::optional<std::string> remembered_lobby_;
    // Where the road goes on once the world's server is back; each start of it is tried once.
    std::function<void()> resume_;
    bool world_started_ = false;
    platform::Connection check_room_;
    Owner road_;
    Owner awaiting_check_;
};

}  // namespace quorvale
