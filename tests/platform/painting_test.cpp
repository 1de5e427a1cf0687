/*
 * Compares pixels painted in different ways that ought to look the same: partial repaints against
 * full ones, and cached layers against direct drawing. Other tests count how often layers are
 * drawn, feed extreme numbers to the transforms, and check which picture files are decoded and at
 * what size. The comparisons allow a small difference in colour, and the partial repaint test
 * applies its changes one after another to a single scene, so each step starts from what the
 * earlier ones left.
 */
#include <gmock/gmock.h>

#include <limits>

#include "common/widgets/stick_figure.h"
#include "common/widgets/window.h"
#include "platform/assets.h"
#include "platform/qt/qt_graphics.h"
#include "server/own_assets.h"
#include "support/scene.h"
#include "support/temporary_folder.h"

namespace quorvale::test {
namespace {

using platform::Bitmap;
using platform::Painter;

constexpr Rect kSquare{0, 0, 40, 40};
constexpr BoxStyle kRed{Color::rgb(0xFF0000)};
constexpr Size kCanvasPixels = kCanvas.size();

// Qt's resampling rounds a little differently from one starting pixel to another.
constexpr int kResamplingNoise = 12;

// Walks over the size of the first bitmap, so the second must be at least as large. The
// differences of red, green and blue are added up, and the first pixel above the tolerance ends
// the comparison with its place in the message.
testing::AssertionResult lookAlike(const Bitmap& one, const Bitmap& other) {
    for (int y = 0; y < one.size().height; ++y) {
        for (int x = 0; x < one.size().width; ++x) {
            const Color a = one.colorAt(x, y);
            const Color b = other.colorAt(x, y);
            if (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > kResamplingNoise) {
                return testing::AssertionFailure() << a.text() << " and " << b.text() << " at " << x << ", " << y;
            }
        }
    }
    return testing::AssertionSuccess();
}

// The parameter is the size of the surface in pixels, so the same changes are checked at different
// scales.
class DamagePainting : public testing::TestWithParam<Size> {};

TEST_P(DamagePainting, GivesThePixelsOfAFullRepaint) {
    Scene scene;
    Node& root = scene.root();
    root.add<Box>(Rect{0, 0, 600, 250}, BoxStyle{.fill = theme::kSkyTop, .fill_bottom = theme::kSkyBottom});
    auto& window = root.add<Window>(WindowLayout{.title = "Title", .size = {201, 151}, .modal = false});
    auto& text = window.body().add<TextField>(Rect{10.3, 50, 150, 40}, theme::kBody.paragraphs(), "Some text");
    // Fractional places put edges between pixels, where a repaint area rounded too tightly would
    // leave traces of the old picture.
    auto& figure = root.addAt<StickFigure>({180.4, 300.7});
    Node& group = root.addAt({60.2, 230.6});
    group.add<Box>(kSquare, theme::kPaperBox);
    Box& inner = group.add<Box>(kSquare.moved({20.3, 10}), kRed);

    // The order matters: "standing" stops the run begun before it, "inside a layer" needs the
    // group already cached, and "stopped half way" interrupts the growing window.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"text",
         [&] {
             text.appendHtml("<br><i>jumps</i> off<br>the end");
             text.scrollToEnd();
         }},
        {"running",
         [&] {
             figure.showPose(AvatarPose::kRunLeft);
             figure.tween({.x = 230.1}, 1s);
         }},
        {"standing",
         [&] {
             figure.showPose(AvatarPose::kStandRight);
             figure.stopTweens();
         }},
        {"over bare canvas",
         [&] {
             group.setY(330.6);
             group.setCached(true);
         }},
        {"inside a layer", [&] { inner.setX(33.3); }},
        {"effects",
         [&] {
             group.setGlow(platform::Glow{theme::kSun, 6});
             inner.setTint(platform::Tint{0.5});
         }},
        {"inside a glow", [&] { inner.setY(-70); }},
        {"mask",
         [&] {
             group.setMask(Rect{10, -50, 60, 70});
             group.setAlpha(0.5);
         }},
        {"turning", [&] { group.setRotation(30); }},
        {"growing", [&] { window.tween({.scale = 1.6}, 1s, Ease::kLinear); }},
        {"stopped half way", [&] { window.stopTweens(); }},
        {"stacking", [&] { figure.placeBelow(window); }},
        {"gone",
         [&] {
             group.remove();
             figure.hide();
         }},
    };
    platform::QtSurface surface(scene.stage(), GetParam());
    // This first update paints the starting scene, so that those in the loop only have a change to
    // deal with.
    surface.update();
    for (const auto& [what, change] : changes) {
        change();
        // Three frames of 42ms make 126ms, so a tween of one second is still under way when the
        // pixels are compared.
        for (int frame = 0; frame < 3; ++frame) {
            scene.advance(42ms);
            // The update returns the area it repainted. The whole canvas would make the comparison
            // below pass without testing anything.
            EXPECT_NE(surface.update(), kCanvas) << what;
        }
        // The surface has gathered partial repaints since the start, while the snapshot draws the
        // scene afresh. The test stops at a mismatch, since stale pixels could also spoil the
        // later steps.
        ASSERT_TRUE(lookAlike(*surface.copy(), *scene.stage().snapshot(GetParam()))) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(SmallAndStretched, DamagePainting, testing::Values(Size{300, 225}, Size{811, 467}));

TEST(Painting, ALayerLooksLikeWhatItHoldsWhicheverWayItFaces) {
    Scene scene;
    Node& group = scene.root().addAt({300, 200});
    group.add<Box>(kSquare.moved({-90, -60}), theme::kPaperBox);
    group.add<Sprite>(kSquare.moved({20, 30}), Art{"icons/bolt"});
    group.add<Box>(Rect{-3, 0, 11, 7}, kRed);

    // Negative scales mirror the group, and the last pair also stretches it unevenly, so a layer
    // stored in one orientation would show up here.
    for (const Point scale : {Point{1, 1}, Point{-1, 1}, Point{-2, -1}}) {
        group.setScaleX(scale.x);
        group.setScaleY(scale.y);
        // The round before left the group cached, so this has to be turned off to get a direct
        // drawing to compare with.
        group.setCached(false);
        const auto direct = scene.stage().snapshot(kCanvasPixels);
        group.setCached(true);
        EXPECT_TRUE(lookAlike(*direct, *scene.stage().snapshot(kCanvasPixels))) << scale.x << ", " << scale.y;
    }
}

TEST(Painting, KeepsTheStridesOfACrowdThatWalksBothWays) {
    constexpr int kStrides = 44 * kRunPhases;
    Scene scene;
    int drawings = 0;
    const auto draw_figure = [&](Painter& layer) {
        ++drawings;
        layer.drawBox({30, 0, 20, 90}, kRed);
    };
    scene.stage().device.graphics.render(kCanvas, {1200, 900}, platform::Quality::kHigh, [&](Painter& painter) {
        // The same layers are shown facing one way, then the other, then the first way again.
        for (const double facing : {1, -1, 1}) {
            painter.push(platform::Transform::placing({300, 200}, facing));
            // Inverting the counter gives each layer a key of its own.
            for (std::uint64_t i = 0; i < kStrides; ++i) painter.drawLayer({~i, 0, {0, 0, 80, 90}}, draw_figure);
            painter.pop();
        }
    });
    // One drawing for each key over three passes means that a mirrored layer is reused and that
    // none is dropped to make room for another.
    EXPECT_EQ(drawings, kStrides);
}

TEST(Painting, SurvivesAbsurdPlacesAndSizes) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    Scene scene;
    Node& group = scene.root().add();
    group.add<Box>(kSquare, theme::kPaperBox);
    group.add<TextField>(kSquare, theme::kBody, "text");
    group.add<StickFigure>().setGlow(platform::Glow{theme::kSun, 4});
    // This box is added after the group and outside it, so it lies on top and its corner must stay
    // red whatever becomes of the group.
    scene.root().add<Box>(kSquare, kRed);

    // Infinity times zero gives a NaN, so the list ends with a value that compares equal to
    // nothing.
    for (const double value : {0.0, 1e-300, 300.0, 1e5, -1e12, 1e300, kInfinity, kInfinity * 0}) {
        // Each setter is put back to 1 before the next one runs, so a failure points to a single
        // property.
        for (const auto set : {&Node::setX, &Node::setScale, &Node::setScaleY, &Node::setRotation}) {
            (group.*set)(value);
            EXPECT_EQ(scene.stage().snapshot({60, 45})->colorAt(1, 1), kRed.fill) << value;
            (group.*set)(1);
        }
    }
}

TEST(Pictures, AreDecodedOnlyIfWholeAndOfBoundedSizeAtTheSizeShown) {
    Scene scene;
    platform::Graphics& graphics = scene.stage().device.graphics;
    const TemporaryFolder folder;
    // Paints the canvas red at the given number of pixels and returns the bytes of the saved PNG.
    // Each call overwrites the same file in the temporary folder.
    const auto png_of = [&](Size pixels) {
        graphics.render(kCanvas, pixels, {}, [](Painter& painter) { painter.drawBox(kCanvas, kRed); })
            ->savePng(folder.path() / "picture.png");
        return folder.read("picture.png");
    };

    const auto large = graphics.decode(png_of({2000, 100}), {4000, 4000});
    ASSERT_TRUE(large);
    // The room offered is larger than the picture, so the limit of 512 comes from the decoder
    // itself.
    EXPECT_LE(large->size().width, 512);
    EXPECT_EQ(large->colorAt(5, 5), kRed.fill);
    // A square picture keeps its shape and takes the smaller side of the room: 60 out of 120 by
    // 60, and 30 out of 30 by 900.
    for (const auto& [fit, decoded] : {std::pair<Size, Size>{{120, 60}, {60, 60}}, {{30, 900}, {30, 30}}}) {
        const auto shown = graphics.decode(png_of({400, 400}), fit);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->size(), decoded);
    }

    const std::string whole(server::ownAsset("web/portrait_0.png").value());
    // The wide picture has only 9,000 pixels and fails by its width alone, whereas 4,200 by 4,200
    // makes 17,640,000 pixels with much shorter sides. The half file still begins like a whole
    // picture, so a good start is not enough.
    const std::pair<std::string_view, std::string> refused[] = {
        {"nothing", ""},
        {"too wide", png_of({9000, 1})},
        {"too many pixels", png_of({4200, 4200})},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"no JPEG after all", "\xFF\xD8\xFF" + whole},
        {"a drawing", std::string(platform::asset("art/icons/bolt.svg").value())},
    };
    for (const auto& [what, bytes] : refused) EXPECT_FALSE(graphics.decode(bytes, {100, 100})) << what;
}

}  // namespace
}  // namespace quorvale::test
