/*
 * Builds a panel at the pointer with a row for each option. A tap reports the row's action and
 * closes the menu; straying too far closes it without a choice.
 */
#include "trade/city/option_menu.h"

#include <algorithm>

#include "common/widgets/button.h"

namespace quorvale {
namespace {

constexpr double kWidth = 130;
constexpr double kRowHeight = 25;
constexpr Rect kFace{3, 2, kWidth - 6, kRowHeight - 4};
constexpr Rect kLabel{12, 0, kWidth - 24, kRowHeight};
// How far the pointer may stray.
constexpr double kHoverMargin = 10;

}  // namespace

OptionMenu::OptionMenu(Stage& stage, Point pointer, const std::vector<ObjectOption>& options,
                       const std::function<void(ObjectAction)>& choose)
    : Node(stage) {
    const Rect panel{0, 0, kWidth, kRowHeight * static_cast<double>(options.size())};
    // Shifted left or up where it would leave the canvas: three options make it 75 high, so it
    // starts at least 75 above the bottom.
    setPosition({std::min(kCanvas.width - panel.width, pointer.x), std::min(kCanvas.height - panel.height, pointer.y)});
    add<Box>(panel, BoxStyle{theme::kPanel, 8, theme::kInk, theme::kOutline});

    double y = 0;
    for (const ObjectOption& option : options) {
        Node& row = addAt(Point{0, y});
        row.setHitArea(Rect{0, 0, kWidth, kRowHeight});
        Box& face = row.add<Box>(kFace, BoxStyle{theme::kRow, 6});
        row.add<TextField>(kLabel, theme::kStrong, option.label);
        // Captured by value, since the constructor's arguments may be gone by the time of a tap.
        makeTappable(row, face, [this, choose, action = option.action] {
            choose(action);
            // Last, because the running callback belongs to a row of this menu.
            remove();
        });
        y += kRowHeight;
    }

    stage.input.pointer_moved.connect(*this, [this, panel](Point point) {
        if (!panel.grown(kHoverMargin).contains(fromScene(point))) remove();
    });
}

}  // namespace quorvale
