/*
 * Exercises scrolling widgets, a downloaded picture and windows through simulated presses, drags
 * and taps in a scene. fill() gives a list rows of fixed height, from which the expected offsets
 * follow: content height minus view height is how far a list can move. The offsets are negative
 * because the content moves up.
 */
#include <gmock/gmock.h>

#include "common/widgets/bar_scroll_list.h"
#include "common/widgets/touch_scroll_panel.h"
#include "common/widgets/url_picture.h"
#include "common/widgets/window.h"
#include "shell/windows.h"
#include "support/scene.h"
#include "support/temporary_folder.h"

#include <fstream>

namespace quorvale::test {
namespace {

constexpr Rect kView{100, 100, 200, 100};
constexpr double kRowPitch = 30;

// Without a counter the rows must not be tapped, as their handler writes through the pointer.
void fill(ScrollArea& list, int rows, int* taps = nullptr) {
    list.clear();
    for (int i = 0; i < rows; ++i) {
        list.content().add<Button>(Rect{0, i * kRowPitch, 150, kRowPitch}, "row").onTap([taps] { ++*taps; });
    }
    list.update();
}

std::string pngOfSize(Scene& scene, Size pixels) {
    const TemporaryFolder folder;
    const std::string path = folder.path() / "picture.png";
    scene.stage().snapshot(pixels)->savePng(path);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(DragScrollBar, ReportsEveryFrameUntilAReleaseAnywhere) {
    Scene scene;
    Node& window = scene.root().add();
    window.setScale(0.5);
    auto& bar = window.add<DragScrollBar>(Point{200, 200}, 200.0);
    std::vector<double> reported;
    bar.scrolled.connect(bar, [&](double fraction) { reported.push_back(fraction); });
    const Point grip = bar.handle().sceneBounds().centre();

    scene.press(bar.handle());
    for (const double distance : {0, 37, 300, -100}) {
        // The pointer is 250 to the side of the grip, yet still drags it. A distance of 37 is half
        // the travel at this scale, so 300 and -100 lie beyond the ends and are cut to 1 and 0.
        scene.hoverAt(grip + Point{250, distance});
        scene.advance(42ms);
    }
    scene.release();
    scene.advance(1s);

    EXPECT_THAT(reported, testing::ElementsAre(0, 0.5, 1, 0));
}

TEST(BarScrollList, ShowsItsBarOnlyForRowsThatDontFitAndSaysWhenEmpty) {
    Scene scene;
    auto& list = scene.root().add<BarScrollList>(kView, "Nobody here", BarScrolling{.tail = 15});
    fill(list, 10);
    scene.drag(list.bar().handle().sceneBounds().centre(), {300, 440});
    // Ten rows of 30 make 300; less the view's 100 and plus the tail of 15, the end lies at 215.
    EXPECT_EQ(list.content().y(), -(300 - 100 + 15));
    EXPECT_FALSE(scene.sees("Nobody here"));

    fill(list, 0);
    EXPECT_FALSE(list.bar().visible());
    EXPECT_EQ(list.content().y(), 0);
    EXPECT_TRUE(scene.sees("Nobody here"));
}

TEST(TouchScrollPanel, GlidesToItsEndAndTapsNoRowWhileDragged) {
    Scene scene;
    auto& list = scene.root().add<TouchScrollPanel>(kView, "");
    int taps = 0;
    fill(list, 6, &taps);

    scene.drag({150, 180}, {150, 130}, 60ms);
    EXPECT_EQ(list.content().y(), -50);
    scene.settle();
    // The finger moved 50, and the content glides on to its limit, 6 * 30 - 100 = 80.
    EXPECT_EQ(list.content().y(), -80);
    EXPECT_EQ(taps, 0);

    scene.tapAt({150, 150});
    EXPECT_EQ(taps, 1);
}

TEST(TouchScrollPanel, ItsMarkIsDraggedLikeAThumb) {
    Scene scene;
    auto& list = scene.root().add<TouchScrollPanel>(kView, "");
    int taps = 0;
    fill(list, 6, &taps);

    const Point mark{kView.right() + 3, kView.y + 10};
    // The drag is (100 - 30) / 2 = 35, half the mark's way, and moves the content by half of its
    // 80. Unlike a finger on the rows, pulling down moves the content up.
    scene.drag(mark, mark + Point{0, (kView.height - 30) / 2}, 60ms);
    scene.settle();
    EXPECT_EQ(list.content().y(), -40);
}

TEST(UrlPicture, ShowsOnlyTheLatestPictureAndNothingForABadOne) {
    Scene scene;
    scene.backend.setPage("/wide", pngOfSize(scene, {400, 200}));
    scene.backend.setPage("/tall", pngOfSize(scene, {10, 30}));
    scene.backend.setPage("/broken", "\x89PNG, but no more");
    auto& picture = scene.root().add<UrlPicture>();

    picture.loadPic("http://pictures.test/tall");
    // Requested without waiting for the first picture, so the tall one must not replace it later.
    picture.loadPic("http://pictures.test/wide");
    scene.settle();
    EXPECT_EQ(picture.bounds(), (Rect{0, 0, 100, 50}));

    for (const char* url : {"http://pictures.test/broken", "file:///wide"}) {
        picture.loadPic(url);
        scene.settle();
        EXPECT_FALSE(picture.hasPicture()) << url;
    }
}

TEST(Windows, ClosingAnOlderCopyLeavesTheNewerOneKnownAndOnTopOfTheShade) {
    Scene scene;
    scene.root().add<Button>(Rect{0, 0, 50, 30}, "Below");
    Windows windows(scene.root().add());
    Window& older = windows.open<Window>(WindowLayout{"Older", {200, 100}});
    Window& newer = windows.open<Window>(WindowLayout{"Newer", {200, 100}});
    EXPECT_EQ(windows.openOnce<Window>(WindowLayout{}), nullptr);

    older.close();
    EXPECT_EQ(windows.find<Window>(), &newer);
    // The shade still covers the button while one window is open, so the tap throws; the last line
    // shows that it goes with the newer window.
    EXPECT_ANY_THROW(scene.tap("Below"));

    newer.waiting().show();
    scene.tap("close");
    EXPECT_EQ(windows.find<Window>(), nullptr);
    scene.tap("Below");
}

}  // namespace
}  // namespace quorvale::test
