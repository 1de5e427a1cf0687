/*
 * Builds the state that features share and passes screen, task and cloud calls on to the Shell.
 * The scene holds one node for the main screen, with five layers in it, and four more layers
 * beside that node.
 */
#include "shell/app_root.h"

#include "shell/loading_overlay.h"
#include "shell/shell.h"
#include "shell/start_up.h"

namespace quorvale {
namespace {

Layers addLayers(Node& scene) {
    Node& main_screen = scene.add();
    // A braced list is evaluated from left to right, so the nodes are added in the order of the
    // fields of Layers.
    const Layers layers{main_screen.add(), main_screen.add(), main_screen.add(), main_screen.add(), main_screen.add(),
                        scene.add(),       scene.add(),       scene.add(),       scene.add()};
    layers.effects.setPointerEnabled(false);
    return layers;
}

}  // namespace

// Members are initialised in the order of their declaration: backend_ reads the parameter's
// server_url before the parameter is moved into the member, and the clients, windows and dialogs
// find what they refer to already made.
AppRoot::AppRoot(Stage& stage, Config config)
    : backend_(std::make_unique<platform::Backend>(stage.clock, stage.device.network, config.server_url)),
      stage(stage),
      device(stage.device),
      config(std::move(config)),
      layers(addLayers(stage.root().add())),
      windows(layers.windows),
      dialogs(windows),
      lobby_routes(windows),
      minigame_routes(windows),
      marketplace_routes(windows),
      task_routes(windows),
      net{platform::Client(*backend_), platform::Client(*backend_)},
      records(*this),
      settings(*this),
      shell_(std::make_unique<Shell>(*this, *backend_)) {}

AppRoot::~AppRoot() {
    // The parent of this layer is the scene node itself, so all nine layers go while the hub's
    // members still exist.
    layers.windows.parent()->remove();
}

void AppRoot::launch() {
    startUpAtLaunch(*this);
}

Screen AppRoot::screen() const {
    return shell_->screens.current();
}

void AppRoot::showScreen(Screen screen) {
    shell_->screens.show(screen);
}

void AppRoot::closeMarketRoom() {
    showScreen(Screen::kMain);
}

void AppRoot::noteLoss(platform::Connection::Loss loss) {
    shell_->screens.noteLoss(loss);
}

std::string AppRoot::finalSummary() const {
    return shell_->screens.finalSummary();
}

void AppRoot::callTask(const platform::Client& client, std::string_view task, platform::Fields arguments, bool visible,
                       platform::Callback<> failed) {
    shell_->tasks.call(client, task, std::move(arguments), visible, *this, [failed](const auto& room) {
        if (!room) failed();
    });
}

Node& AppRoot::loadingOverlay() const {
    return shell_->loading_overlay;
}

platform::Cloud& AppRoot::cloud() const {
    return shell_->cloud;
}

}  // namespace quorvale
