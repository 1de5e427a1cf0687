#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/feature_set.h"
#include "common/lobbies.h"
#include "common/messages/shell.h"
#include "common/widgets/theme.h"
#include "platform/backend/client.h"
#include "shell/config.h"
#include "shell/dialogs.h"
#include "shell/openers.h"
#include "shell/records.h"
#include "shell/routes.h"
#include "shell/settings.h"
#include "shell/windows.h"

namespace quorvale::platform {
class Cloud;
class InputField;
}  // namespace quorvale::platform

namespace quorvale {

struct Shell;

enum class Screen { kMain, kBanned, kLoginError, kCityLost, kAlreadyOpen, kLostConnection, kMarketRoom };

struct Identity {
    PlayerId player_id;
    std::string social_name;
    std::string access_token;
    std::string admin_word;
};

struct Connections {
    platform::Client first_client;
    platform::Client second_client;
    // Each is replaced by the next join, and kept, closed, until then.
    platform::Connection lobby_connection;
    platform::Connection minigame_connection;
    platform::Connection marketplace_connection;
    std::string room_joined{kNoLobby};
    // From an invitation link, until the lobby has answered it.
    std::string invitation_id;
};

// Where features put what is not a window, from the bottom up. The first five show only on the main screen.
struct Layers {
    Node& backdrop;
    Node& board;     // The code event.
    Node& controls;  // The bars at the top and the bottom.
    Node& avatars;
    Node& panel;        // The lobby side panel.
    Node& overlays;     // The shell's own: screens, login, loading, room list, tutorial.
    Node& full_screen;  // The falling game, the market city.
    Node& windows;
    Node& effects;  // Above everything, and transparent to the pointer.
};

// What features listen to, so that the shell need not know them.
struct HubEvents {
    // At launch and after each visit to the market city: features go back to their start-up values.
    Signal<> started_up;
    Signal<Screen> screen_changed;
    // The three joins of a lobby have been asked for.
    Signal<> lobby_joining;
    // The lobby connection is in place and "start" has been sent.
    Signal<> lobby_joined;
    Signal<> marketplace_joined;
    // By the leave button, a failed join or the market city; just before the connections close.
    Signal<> lobby_left;
    // In the id check after a lobby join, while the auto-unpack switch is on.
    Signal<> unpack_held_boxes;
};

// What the shell asks of features, which fill it when they are installed, and of the program that runs it.
struct HubHooks {
    // The field that the soft keyboard's mirror copies from and pastes into.
    Ref<platform::InputField> chat_input;
    // While this window is open, a touch leaves no ripple.
    Ref<Node> ripple_blocker;
    // For a world on this machine: starts its server again, or joins the one that another game has started meanwhile,
    // as the game's start does. It answers once the server answers; an error of kind kUnreachable says that a server
    // holds the world but doesn't answer.
    std::function<void(const Owner& owner, platform::Reply<std::monostate> reply)> start_world;
};

// The hub. It owns the state that features share, and knows no feature.
class AppRoot : public Owner {
    // First, since the clients below are made from it.
    std::unique_ptr<platform::Backend> backend_;

public:
    AppRoot(Stage& stage, Config config);
    ~AppRoot();

    // Call once, after the features are installed.
    void launch();

    // Builds a feature as Feature(hub, args...) and keeps it for the whole run.
    template <typename Feature, typename... Args>
    Feature& install(Args&&... args) {
        return features_.add<Feature>(*this, std::forward<Args>(args)...);
    }
    template <typename Feature>
    Feature& feature() const {
        return features_.get<Feature>();
    }

    Screen screen() const;
    // Runs the screen's entry, unless it is shown already.
    void showScreen(Screen screen);
    // The way back from the market city, once its screen has been removed: start-up, sign-in, the remembered lobby.
    void closeMarketRoom();
    // How the lobby's or the city's room was lost, just before the screen that follows: a room that the server closed
    // says that the server still runs.
    void noteLoss(platform::Connection::Loss loss);
    // What the final screen that shows says happened, as HTML: its title and the cause. Empty while none shows.
    std::string finalSummary() const;

    // Create-joins a fresh task room on that client; its replies go to task_routes. `failed` runs if the join fails.
    void callTask(const platform::Client& client, std::string_view task, platform::Fields arguments, bool visible,
                  platform::Callback<> failed = {});

    // The overlay that covers the whole main screen while something loads.
    Node& loadingOverlay() const;
    platform::Cloud& cloud() const;
    // The shell's own workings, which no feature needs.
    Shell& shell() const { return *shell_; }

    Stage& stage;
    const platform::Device& device;
    const Config config;

    Layers layers;
    Windows windows;
    Dialogs dialogs;
    HubEvents events;
    Openers openers;
    HubHooks hooks;

    Routes lobby_routes;
    Routes minigame_routes;
    Routes marketplace_routes;
    Routes task_routes;

    Identity identity;
    Connections net;
    Records records;
    Settings settings;

private:
    std::unique_ptr<Shell> shell_;
    FeatureSet features_;
};

}  // namespace quorvale
