#pragma once

#include "common/widgets/theme.h"

namespace quorvale {

// A rainbow of swatches from pale to dark, over a row of greys. Each swatch is named by its colour's text.
class ColourPalette : public Node {
public:
    ColourPalette(Stage& stage, Rect rect);

    Signal<Color> picked;
};

}  // namespace quorvale
