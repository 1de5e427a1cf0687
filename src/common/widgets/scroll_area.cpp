/*
 * Sets up a masked window with a movable content node inside, and a note for when that node has no
 * children.
 */
#include "common/widgets/scroll_area.h"

namespace quorvale {
namespace {

// The mask and the hit area stay on the outer node, so they keep still while the inner one, which
// is returned, scrolls.
Node& addMaskedContent(Node& area, Size size) {
    const Rect view{0, 0, size.width, size.height};
    Node& window = area.add();
    window.setMask(view);
    window.setHitArea(view);
    return window.add();
}

}  // namespace

ScrollArea::ScrollArea(Stage& stage, Rect view, std::string_view empty_text)
    : Node(stage),
      view_size_(view.size()),
      content_(addMaskedContent(*this, view.size())),
      empty_note_(add<TextField>(Rect{0, 0, view.width, view.height}.grown(-theme::kGap),
                                 theme::kBody.colored(theme::kMuted).centred().block(), empty_text)) {
    setPosition(view.topLeft());
    empty_note_.hide();
}

void ScrollArea::update() {
    empty_note_.setVisible(content_.children().empty());
}

void ScrollArea::clear() {
    content_.removeChildren();
    update();
    // Must follow update(), which has just shown the note for the emptied content.
    empty_note_.hide();
}

}  // namespace quorvale
