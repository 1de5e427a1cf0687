#include <ctime>
#include <future>
#include <random>

#include "app/game_config.h"
#include "app/install_features.h"
#include "app/local_world.h"
#include "platform/log.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_device.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_graphics.h"
#include "platform/qt/qt_window.h"
#include "platform/stage.h"
#include "platform/string_tools.h"
#include "program/command_line.h"
#include "shell/app_root.h"
#include "shell/intake.h"

namespace quorvale {
namespace {

using platform::QtApplication;

constexpr Option kProfile{"--profile", "NAME", "play as somebody else, with a login and settings of their own"};
constexpr Option kData{"--data", "DIR", "keep all files in DIR"};
constexpr Option kServer{"--server", "URL", "join the server at this address"};
constexpr Option kInsecure{"--insecure", "", "allow http away from this machine, on a network that you trust"};

const Program kGame{
    .name = "quorvale",
    .forms = {"[OPTION]... [INVITATION_LINK | push:JSON]"},
    .about = "Plays Quorvale. With no server named, it joins the world on this machine, or starts its server.",
    .options = {kProfile, kData, kServer, kInsecure},
};

// Starts or joins the world on this machine for the game, away from its thread: a large world takes a while to open,
// and a server that hangs may never answer.
class WorldStarter : public platform::Owner {
public:
    WorldStarter(platform::Clock& clock, const LocalWorld& world, const Places& places,
                 std::optional<std::string> data_folder)
        : clock_(clock), world_(world), places_(places), data_folder_(std::move(data_folder)) {}

    // Unless it is under way already.
    void begin() {
        if (starting_.valid()) return;
        starting_ = std::async(std::launch::async,
                               [this, known = known_] { return startOrJoin(world_, places_, data_folder_, known); });
        clock_.every(*this, kLookAgain, [this] {
            if (starting_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) finish();
        });
    }

    // Whether what has begun ends within that time; if so, its outcome, which is handed to nobody else.
    std::optional<platform::Result<pid_t>> awaitFor(std::chrono::milliseconds time) {
        if (starting_.wait_for(time) != std::future_status::ready) return std::nullopt;
        cancelAll();
        return take();
    }

    // The hub's hook.
    void start(const platform::Owner& owner, platform::Reply<std::monostate> reply) {
        waiting_.emplace_back(owner, std::move(reply));
        begin();
    }

    // For the outcome of what begins before anybody waits for it.
    std::function<void(const platform::Result<pid_t>&)> settled;

private:
    static constexpr Duration kLookAgain = 50ms;

    platform::Result<pid_t> take() {
        platform::Result<pid_t> started = starting_.get();
        if (started) known_ = *started;
        return started;
    }

    void finish() {
        cancelAll();
        const platform::Result<pid_t> started = take();
        const auto waiting = std::exchange(waiting_, {});
        if (waiting.empty() && settled) std::exchange(settled, {})(started);
        const platform::Result<std::monostate> outcome =
            started ? platform::Result<std::monostate>(std::monostate{}) : started.error();
        for (const auto& reply : waiting) reply(outcome);
    }

    platform::Clock& clock_;
    const LocalWorld& world_;
    const Places& places_;
    const std::optional<std::string> data_folder_;
    std::optional<pid_t> known_;
    std::future<platform::Result<pid_t>> starting_;
    std::vector<platform::Callback<const platform::Result<std::monostate>&>> waiting_;
};

// A world that answers within this is played as soon as the window opens; one that doesn't is waited for in the window.
constexpr std::chrono::milliseconds kPromptWorld{1500};

int run(const CommandLine& line) {
    const auto places = Places::find(line.value(kData));
    if (!places) return kGame.fail(places.error().text);
    auto config = loadGameConfig(*places);
    if (!config) return kGame.fail(config.error().text);
    config->server_url = line.value(kServer).value_or(config->server_url);
    config->trust_network = line.has(kInsecure);

    const bool server_named = !config->server_url.empty();
    if (server_named) {
        if (const auto complete = completeAddresses(*config); !complete) return kGame.refuse(complete.error().text);
    }

    // Before the world is touched, since this ends the process if there is no display.
    const QtApplication application(QtApplication::Display::kReal);
    platform::Clock clock(std::time(nullptr));
    platform::QtEventLoop loop(clock);
    platform::QtGraphics graphics;
    platform::QtDevice device(clock, graphics,
                              {places->data, line.value(kProfile).value_or(""), std::vector(line.operands)});
    // A copy that finds its profile open only says so, and hands its arguments on: it needs no world of its own.
    const bool another_copy = !device.reserveChannel(Intake::kOwnChannel);

    platform::Result<LocalWorld> world;
    std::optional<WorldStarter> starter;
    std::optional<platform::Result<pid_t>> started;
    if (!server_named) {
        if (another_copy) {
            const auto url = localWorldUrl(*places);
            if (!url) return kGame.fail(url.error().text);
            config->server_url = *url;
        } else {
            world = playLocalWorld(*places);
            if (!world) return kGame.fail(world.error().text);
            starter.emplace(clock, *world, *places, line.value(kData));
            starter->begin();
            // A server that can't start is said on the terminal; one that runs but doesn't answer, in the window.
            started = starter->awaitFor(kPromptWorld);
            if (started && !*started && started->error().kind != platform::Error::Kind::kUnreachable) {
                return kGame.fail(started->error().text);
            }
            config->server_url = world->url;
        }
        config->local_world = true;
        if (const auto complete = completeAddresses(*config); !complete) return kGame.refuse(complete.error().text);
    }

    device.setOwnServers({config->server_url, config->web_url, config->graph_url});
    platform::Stage stage(clock, device.device(), std::random_device()());
    AppRoot hub(stage, std::move(*config));
    if (starter) hub.hooks.start_world = std::bind_front(&WorldStarter::start, &*starter);
    // The login screen says "Loading…" until the world answers, or the final screen says why it doesn't.
    const auto launch = [&hub](const platform::Result<pid_t>& world_started) {
        hub.launch();
        if (world_started) return;
        platform::logWarning("the world can't be played: ", world_started.error().text);
        hub.noteLoss(world_started.error().kind == platform::Error::Kind::kUnreachable
                         ? platform::Connection::Loss::kServerSilent
                         : platform::Connection::Loss::kSocketLost);
        hub.showScreen(Screen::kLostConnection);
    };
    installFeatures(hub);
    const platform::QtWindow window(stage, device.otherProfiles(), another_copy);
    if (starter && !started) {
        starter->settled = launch;
    } else {
        launch(started.value_or(pid_t{}));
    }
    return loop.run();
}

}  // namespace
}  // namespace quorvale

int main(int argc, char** argv) {
    return quorvale::run(quorvale::kGame.parseOrExit(argc, argv));
}
