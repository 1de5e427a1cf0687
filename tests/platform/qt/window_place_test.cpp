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

TEST(WindowPlace, AnotherWindowOpensBesideTheOthersOrStepsDownAndAcrossSmallerSoThatEveryTitleShows) {
    const Size frame = kLikelyFrame.around({1200, 900});
    const Rect full_hd{0, 0, 1920, 1080};
    const Rect first{352, 66, frame.width, frame.height};
    const Rect second{416, 130, frame.width, frame.height};
    // The first windows on the smaller screens fill their height.
    const Rect laptop{0, 0, 1366, 768};
    const Rect laptop_first{195, 0, 976, 768};
    const Rect laptop_second{259, 64, 890, 704};
    const Rect netbook{0, 0, 1024, 600};
    const Rect netbook_first{136, 0, 752, 600};
    const Rect netbook_second{200, 64, 666, 536};
    const struct {
        Rect room;
        std::vector<Rect> others;
        Rect spot;
    } cases[] = {
        {full_hd, {}, first},
        {full_hd, {first}, second},
        {full_hd, {first, second}, {480, 194, 1133, 886}},
        {{0, 0, 3840, 2160}, {{1312, 606, frame.width, frame.height}}, {2536, 606, frame.width, frame.height}},
        // Beside a window that was left at the edge, where the middle is free.
        {{1920, 0, 1920, 1080}, {first}, {2272, 66, frame.width, frame.height}},
        {laptop, {}, laptop_first},
        {laptop, {laptop_first}, laptop_second},
        {laptop, {laptop_first, laptop_second}, {323, 128, 805, 640}},
        {netbook, {}, netbook_first},
        {netbook, {netbook_first}, netbook_second},
        {netbook, {netbook_first, netbook_second}, {264, 128, 581, 472}},
        // A window left at the right edge: the next one steps down from it and stays on the screen.
        {netbook, {{272, 0, 752, 600}}, {336, 64, 666, 536}},
        // A small one left low at the right, from which no step fits: the next one steps from the room's corner.
        {netbook, {{700, 400, 316, 200}}, {192, 192, 496, 408}},
    };
    for (const auto& one : cases) {
        const Rect spot = freeSpot(one.room, kLikelyFrame, one.others);
        EXPECT_EQ(spot, one.spot) << spot.x << ',' << spot.y << ' ' << spot.width << " x " << spot.height;
        EXPECT_TRUE(spot.x >= one.room.x && spot.y >= one.room.y && spot.right() <= one.room.right() &&
                    spot.bottom() <= one.room.bottom());
        const Size inside = kLikelyFrame.within(spot.size());
        EXPECT_NEAR(inside.width * 3, inside.height * 4, 4) << "keeps the canvas's shape to the pixel";
        for (const Rect& other : one.others) {
            EXPECT_FALSE(spot.overlaps({other.x, other.y, other.width, kLikelyFrame.top}))
                << "covers the title of the window at " << other.x << ',' << other.y;
        }
    }
}

}  // namespace
}  // namespace quorvale::platform
