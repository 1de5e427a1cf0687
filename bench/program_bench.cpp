#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench.h"
#include "process_usage.h"
#include "support/real_window.h"

namespace quorvale::test {
namespace {

constexpr int kStarts = 7;
constexpr auto kRest = 8s;  // Until the last sound and pop-up have gone.
constexpr auto kIdleTime = 10s;
constexpr auto kPatience = 20s;

// An X display whose screen is a file, so that a frame counts as shown when its pixels are.
class Display {
public:
    Display()
        : server_("/usr/bin/Xvfb", {"-displayfd", "1", "-screen", "0", "1400x1000x24", "-dpi", "96", "-noreset",
                                    "-fbdir", folder_.path()}) {
        setenv("DISPLAY", (':' + server_.readLine()).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    ~Display() { server_.stop(SIGTERM); }

    void waitUntilBlankIs(bool blank) const {
        const auto limit = std::chrono::steady_clock::now() + kPatience;
        while (isBlank() != blank) {
            if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("the screen doesn't change");
            std::this_thread::sleep_for(1ms);
        }
    }

private:
    // Looks at a few pixels in the upper middle of the screen, which the window covers wherever it opens.
    bool isBlank() const {
        constexpr std::streamoff kFromEnd = 4 * (1400 * 700 + 700);
        std::string pixels(64, '\0');
        std::ifstream(folder_.path() / "Xvfb_screen0", std::ios::binary)
            .seekg(-kFromEnd, std::ios::end)
            .read(pixels.data(), pixels.size());
        return pixels.find_first_not_of('\0') == pixels.npos;
    }

    TemporaryFolder folder_;
    ChildProcess server_;
};

// The real game and the server that it starts, each time with a new world to make.
MEASURE(RealProgram) {
    const FirstVisit visit = FirstVisit::rehearse();
    const Display display;
    Times starts;
    for (int i = 0; i < kStarts; ++i) {
        const TemporaryFolder data;
        std::optional<RealGame> game;
        display.waitUntilBlankIs(true);
        starts.samples.push_back(millisecondsOf([&] {
            game.emplace(data);
            if (!game->awaitWorld()) throw std::runtime_error("the game found a world where there was none");
            display.waitUntilBlankIs(false);
        }));
        game->stop(SIGKILL);
        LeftServer(*game->server()).end();
    }
    report("first_frame_ms", starts.median(), 300);

    const TemporaryFolder data;
    RealGame game(data);
    if (!game.awaitWorld()) throw std::runtime_error("the game found a world where there was none");
    const LeftServer server(*game.server());
    if (!game.logIn(visit) || !game.enterLobby(visit)) throw std::runtime_error("the game reached no lobby");
    game.clickThrough(visit.greetings);
    std::this_thread::sleep_for(kRest);
    const double game_cores = coresUsedOver(kIdleTime, game.id());
    report("idle_cpu_percent", 100 * (game_cores + coresUsedOver(kIdleTime, *game.server())), 1);
    report("resident_mb", residentMegabytes({game.id(), *game.server()}), 90);
}

}  // namespace
}  // namespace quorvale::test
