#include <gmock/gmock.h>

#include "platform/qt/window_place.h"

namespace quorvale::platform {
namespace {

TEST(WindowPlace, AFirstWindowKeepsTheCanvasShapeAndFitsTheRoomFrameAndAll) {
    const struct {
        Size room;
        Size inside;
    } cases[] = {
        {{1920, 1080}, {1200, 900}}, {{3840, 2160}, {1200, 900}}, {{1366, 768}, {960, 720}},
        {{1280, 720}, {896, 672}},   {{1024, 600}, {736, 552}},
    };
    for (const auto& one : cases) {
        const Size inside = openingSize(one.room, kLikelyFrame);
        EXPECT_EQ(inside, one.inside);
        const Size frame = kLikelyFrame.around(inside);
        EXPECT_TRUE(frame.width <= one.room.width && frame.height <= one.room.height);
        EXPECT_EQ(inside.width * 3, inside.height * 4);
    }
}

TEST(WindowPlace, AnotherWindowOpensBesideTheOthersOrOffsetSoThatTheirTitlesShow) {
    const Size frame = kLikelyFrame.around({1200, 900});
    const Rect full_hd{0, 0, 1920, 1080};
    const Rect first{352, 66, frame.width, frame.height};
    const Rect second{416, 130, frame.width, frame.height};
    const struct {
        Rect room;
        std::vector<Rect> others;
        Point spot;
    } cases[] = {
        {full_hd, {}, first.topLeft()},
        {full_hd, {first}, second.topLeft()},
        {full_hd, {first, second}, {288, 2}},
        {{0, 0, 3840, 2160}, {{1312, 606, frame.width, frame.height}}, {2536, 606}},
        // Beside a window that was left at the edge, where the middle is free.
        {{1920, 0, 1920, 1080}, {first}, {2272, 66}},
    };
    for (const auto& one : cases) {
        const Point spot = freeSpot(frame, one.room, one.others);
        EXPECT_EQ(spot, one.spot);
        EXPECT_TRUE(spot.x >= one.room.x && spot.y >= one.room.y && spot.x + frame.width <= one.room.right() &&
                    spot.y + frame.height <= one.room.bottom());
    }
}

}  // namespace
}  // namespace quorvale::platform
