#include "support/game.h"

#include <stdexcept>

#include "app/install_features.h"
#include "platform/json.h"
#include "shell/alert_box.h"
#include "shell/confirm_menu.h"
#include "shell/features_menu.h"
#include "shell/lobby_market_chooser.h"
#include "shell/shell.h"
#include "support/test_server.h"

namespace quorvale::test {
namespace {

constexpr Duration kLoginScreenTime = 3s;
constexpr Duration kRoomListClosing = 250ms;

}  // namespace

struct Game::Rig {
    Rig(platform::Clock& clock, platform::Network& network, std::uint64_t seed, const Config& config)
        : device(clock), stage(clock, device.on(network), seed), hub(stage, config) {}

    FakeDevice device;
    Stage stage;
    AppRoot hub;
    bool launched = false;
};

Game::Game(platform::Clock& clock, platform::Network& network, std::uint64_t seed)
    : Game(clock, network, seed, Config::forServer(kTestServerUrl)) {}

Game::Game(platform::Clock& clock, platform::Network& network, std::uint64_t seed, const Config& config)
    : Game(std::make_unique<Rig>(clock, network, seed, config)) {}

Game::Game(std::unique_ptr<Rig> rig) : Driver(rig->stage), rig_(std::move(rig)), device(rig_->device), hub(rig_->hub) {
    installFeatures(hub);
}

Game::~Game() = default;

void Game::storeLogin(const PlayerId& player, const std::string& token) const {
    const platform::Json login{{"id", player}, {"access_token", token}};
    device.store.write("logins", {{hub.config.graph_url, platform::Json::array({login})}});
}

void Game::launch() const {
    rig_->launched = true;
    hub.launch();
    advance(kLoginScreenTime);
}

void Game::enterLobby(const Visit& visit) const {
    if (!rig_->launched) launch();
    hub.shell().lobby.joinRooms(std::string(visit.lobby));
    advance(kRoomListClosing);
    if (!hub.net.lobby_connection.connected()) throw std::runtime_error("no lobby was joined:\n" + shownText());
    if (visit.avatars_shown && hub.settings.avatarsHidden()) hub.settings.toggleAvatars();
    if (!visit.keep_greetings) hub.windows.removeAll();
    advance({});
}

std::string Game::dismissAlert() const {
    const AlertBox* box = hub.windows.find<AlertBox>();
    if (!box) return "";
    const std::string text = box->text();
    tapIn(*box, "OK");
    return text;
}

std::string Game::answer(std::string_view button) const {
    const ConfirmMenu& menu = top<ConfirmMenu>();
    const std::string question = menu.text();
    tapIn(menu, button);
    settle();
    return question;
}

void Game::openFeature(std::string_view entry) const {
    tapIn(hub.layers.controls, "More");
    tapIn(top<FeaturesMenu>(), entry);
    settle();
}

void Game::openShop(std::string_view shop) const {
    tap("Shop");
    tap(shop);
    settle();
}

void Game::meet(std::string_view place) const {
    tapIn(hub.layers.controls, "Meet");
    tapIn(top<LobbyMarketChooser>(), place);
    tap("Accept");
    settle();
}

}  // namespace quorvale::test
