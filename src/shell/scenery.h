#pragma once

#include "common/widgets/theme.h"

namespace quorvale {

// The town under its sky, over the whole canvas. Its ground is at y 350.
void addTown(Node& parent);
// The town at dusk, for a screen whose panel is what matters.
void addDimTown(Node& parent);

}  // namespace quorvale
