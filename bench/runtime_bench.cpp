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

// A lobby's chat on a screen of its own, which grows a line at a time.
class GrowingChat {
public:
    // `serial` numbers the lines of every chat, so that no line finds its picture already made.
    explicit GrowingChat(int& serial) : serial_(serial), chat_(addChat(scene_.root())), timer_(scene_.stage()) {}

    void addLine() {
        chat_.appendHtml(platform::concat("<font color='#FFC53D'><a href='event:card#1'>Mira</a>:</font> this is line ",
                                          ++serial_, ", and who wants to trade a cap?<br>"));
        ++lines_;
        chat_.scrollToEnd();
        timer_.runFrame();
    }
    void growTo(int count) {
        while (lines_ < count) addLine();
    }
    void clear() {
        chat_.setText("");
        lines_ = 0;
    }

private:
    static TextField& addChat(Node& root) {
        addScenery(root);
        return root.add<TextField>(Rect{20, 40, 360, 280}, theme::kBody.paragraphs());
    }

    int& serial_;
    Scene scene_;
    TextField& chat_;
    FrameTimer timer_;
    int lines_ = 0;
};

MEASURE(ChatGrowth) {
    constexpr int kSampled = 60;  // One line alone is too noisy, so those around it are timed too.
    int serial = 100'000;
    GrowingChat early(serial), late(serial);
    late.growTo(10'000 - kSampled / 2);
    // While the picture cache fills, a line also pays for fresh memory, which would flatter the ratio.
    early.growTo(2000);
    early.clear();
    early.growTo(100 - kSampled / 2);

    // In turns, so that whatever else the machine does weighs on both alike.
    Times early_times, late_times;
    for (int i = 0; i < kSampled; ++i) {
        early_times.samples.push_back(millisecondsOf([&] { early.addLine(); }));
        late_times.samples.push_back(millisecondsOf([&] { late.addLine(); }));
    }
    report("chat_growth_ratio", late_times.median() / early_times.median(), 1.5);
}

}  // namespace
}  // namespace quorvale::test
