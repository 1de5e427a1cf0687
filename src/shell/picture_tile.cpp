/*
 * Builds menu buttons, each a picture above a caption, and the recoloured drawings that go on
 * them.
 */
#include "shell/picture_tile.h"

#include "common/widgets/button.h"

namespace quorvale {
namespace {

constexpr double kCaptionHeight = 22;
constexpr double kPictureInset = 3;
constexpr double kShade = 0.25;
constexpr double kTint = 0.5;

}  // namespace

Art paintedIn(std::string name, Color color, Color trim) {
    // Shade and tint are mixed from the main colour; the trim is used as given.
    return {std::move(name), {color, trim, color.mixed(theme::kInk, kShade), color.mixed(platform::kWhite, kTint)}};
}

void addPictureTile(Node& parent, Rect rect, Art picture, std::string_view caption, std::function<void()> action) {
    Box& tile = parent.add<Box>(rect, theme::kRowBox);
    const Rect line{rect.x, rect.bottom() - kCaptionHeight, rect.width, kCaptionHeight};
    const Rect ground = Rect::between(rect.grown(-theme::kGap).topLeft(), {rect.right() - theme::kGap, line.y});
    // The square picture takes its side from the height alone, so a narrow tile would let it stick
    // out sideways.
    const double side = ground.height - 2 * kPictureInset;
    tile.add<Box>(ground, theme::kPaperBox);
    tile.add<Sprite>(Rect::centred({side, side}, ground.centre()), std::move(picture));
    tile.add<TextField>(line, theme::kBody.bolded().centred(), caption);
    makeTappable(tile, tile, std::move(action));
}

}  // namespace quorvale
