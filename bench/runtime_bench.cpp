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
constexpr int kCrowd = 44;
constexpr double kGroundY = 348;
constexpr double kStride = 6;
constexpr Grid kMenu{{12, 360, 576, 84}, 5};

void addScenery(Node& root) {
    root.add<Box>(kCanvas, BoxStyle{.fill = theme::kSkyTop, .fill_bottom = theme::kSkyBottom});
    root.add<Box>(Rect{0, kGroundY, kCanvas.width, kCanvas.height - kGroundY}, BoxStyle{theme::kPanel});
    for (int i = 0; i < 5; ++i) root.add<Button>(kMenu.cell(i), platform::concat("Button ", i), theme::kSky);
}

void addWalker(Node& root, int number) {
    platform::RandomSource& random = root.stage().random;
    Node& walker = root.addAt({random.real(0, kCanvas.width), kGroundY});
    walker.setAlpha(0.5);
    walker.add<TextField>(Rect{-40, -108, 80, 16}, theme::kOnPaper.centred(), platform::concat("Walker ", number));
    auto& figure = walker.add<StickFigure>(randomOutfit(random));
    figure.showPose(number % 2 == 0 ? AvatarPose::kRunRight : AvatarPose::kRunLeft);
    walker.onFrame([&] {
        if (walker.x() < 0) figure.showPose(AvatarPose::kRunRight);
        if (walker.x() > kCanvas.width) figure.showPose(AvatarPose::kRunLeft);
        walker.setX(walker.x() + (figure.facing() == Facing::kRight ? kStride : -kStride));
    });
}

MEASURE(StillScene) {
    Scene scene;
    addScenery(scene.root());
    scene.root().add<Window>(WindowLayout{"Nothing moves", {400, 300}});
    scene.root().add<StickFigure>(randomOutfit(scene.stage().random));
    FrameTimer timer(scene.stage());
    int repaints = 0;
    for (int i = 0; i < kFrames; ++i) repaints += !timer.runFrame().empty();
    report("still_scene_repaints", repaints, 0);
}

// The painter by itself, without the lobby's logic.
MEASURE(Crowd) {
    Scene scene;
    addScenery(scene.root());
    for (int i = 0; i < kCrowd; ++i) addWalker(scene.root(), i);
    const Times frames = FrameTimer(scene.stage()).time(kFrames);
    report("crowd_paint_ratio", frames.median() / bareBlitsMs(), 5);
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
