/*
 * Draws the town across the canvas, plain or under a shade.
 */
#include "shell/scenery.h"

namespace quorvale {

void addTown(Node& parent) {
    parent.add<Sprite>(kCanvas, Art{"shell/town"});
}

void addDimTown(Node& parent) {
    addTown(parent);
    parent.add<Box>(kCanvas, BoxStyle{theme::kShade});
}

}  // namespace quorvale
