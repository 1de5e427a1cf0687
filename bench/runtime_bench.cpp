#include "bench.h"
#include "common/widgets/layout.h"
#include "common/widgets/stick_figure.h"
#include "common/widgets/window.h"
#include "platform/string_tools.h"
#include "support/item_samples.h"
#include "support/scene.h"

namespace quorvale::test {
namespace {

constexpr int kFrames = 480;
constexpr double kGroundY = 348;
constexpr Grid kMenu{{12, 360, 576, 84}, 5};

void addScenery(Node& root) {
    root.add<Box>(kCanvas, BoxStyle{.fill = theme::kSkyTop, .fill_bottom = theme::kSkyBottom});
    root.add<Box>(Rect{0, kGroundY, kCanvas.width, kCanvas.height - kGroundY}, BoxStyle{theme::kPanel});
    for (int i = 0; i < 5; ++i) root.add<Button>(kMenu.cell(i), platform::concat("Button ", i), theme::kSky);
}

MEASURE(StillScene) {
    Scene scene;
    addScenery(scene.root());
    scene.root().add<Window>(WindowLayout{"Nothing moves", {400, 300}});
    scene.root().add<StickFigure>(randomOutfit(scene.stage().random));
    FrameTimer timer(scene.stage());
    int repaints = 0;
    for (int i = 0; i < kFrames; ++i) repaints += !timer.runFrame().empty();
    check("still_scene_repaints", repaints, 0);
}

MEASURE(ChatGrowth) {
    constexpr int kSampled = 60;  // One line alone is too noisy, so those around it are timed too.
    Scene scene;
    addScenery(scene.root());
    auto& chat = scene.root().add<TextField>(Rect{20, 40, 360, 280}, theme::kBody.paragraphs());
    FrameTimer timer(scene.stage());
    int lines = 0;
    int serial = 100'000;  // So that no line finds its picture already made.
    const auto add_line = [&] {
        chat.appendHtml(platform::concat("<font color='#FFC53D'><a href='event:card#1'>Mira</a>:</font> this is line ",
                                         ++serial, ", and who wants to trade a cap?<br>"));
        ++lines;
        chat.scrollToEnd();
        timer.runFrame();
    };
    const auto cost_around = [&](int line) {
        while (lines < line - kSampled / 2) add_line();
        return timesOf(kSampled, add_line).median();
    };
    // While the picture cache fills, a line also pays for fresh memory, which would flatter the ratio.
    cost_around(2000);
    chat.setText("");
    lines = 0;

    const double early = cost_around(100);
    report("chat_growth_ratio", cost_around(10'000) / early, 1.5);
}

}  // namespace
}  // namespace quorvale::test
