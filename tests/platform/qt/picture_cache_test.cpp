#include "platform/qt/picture_cache.h"

#include <gmock/gmock.h>

namespace quorvale::test {
namespace {

// A packed picture is unpacked once for the frames that show it, and never outlives its revision.
TEST(Painting, ShowsAPackedPictureAsItWasLastKept) {
    constexpr std::uint64_t kKey = 10;
    const auto dot_at = [](int x) {
        QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
        picture.fill(0);
        picture.setPixel(x, 7, qRgba(0, 0, 128, 128));
        picture.setPixel(x + 1, 7, qRgba(255, 0, 0, 255));
        return picture;
    };
    platform::PictureCache cache;
    for (const int x : {3, 30, 12}) {
        const QImage picture = dot_at(x);
        cache.keep(1, kKey, x, platform::KeptPicture(picture, true));
        const platform::KeptPicture* kept = cache.find(kKey, x);
        ASSERT_TRUE(kept && kept->isPacked());
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(cache.image(kKey, *kept, false), picture) << x;
            EXPECT_EQ(cache.image(kKey, *kept, true), picture.mirrored(true, false)) << x;
            if (frame > 0) cache.endFrame();
        }
    }
}

// Figures in the same shoes face both ways and run through ten phases, each drawn every tenth frame: none of them is
// unpacked again at every frame, and what is no longer drawn is let go.
TEST(Painting, UnpacksAPackedPictureOnceEachWayRoundWhileItIsDrawnEveryFewFrames) {
    constexpr std::uint64_t kKey = 10;
    QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(0);
    picture.setPixel(3, 7, qRgba(255, 0, 0, 255));
    platform::PictureCache cache;
    const platform::KeptPicture& kept = cache.keep(1, kKey, 0, platform::KeptPicture(picture, true));
    ASSERT_TRUE(kept.isPacked());
    const qint64 as_kept = cache.image(kKey, kept, false).cacheKey();
    const qint64 turned_round = cache.image(kKey, kept, true).cacheKey();
    for (int frame = 1; frame <= 40; ++frame) {
        cache.endFrame();
        if (frame % 10 != 0) continue;
        EXPECT_EQ(cache.image(kKey, kept, false).cacheKey(), as_kept) << frame;
        EXPECT_EQ(cache.image(kKey, kept, true).cacheKey(), turned_round) << frame;
    }
    for (int frame = 0; frame < 20; ++frame) cache.endFrame();
    EXPECT_NE(cache.image(kKey, kept, false).cacheKey(), as_kept);
}

}  // namespace
}  // namespace quorvale::test
