#pragma once

#include "common/widgets/theme.h"

namespace quorvale {

// A dark well with rays of light from its middle, to show something precious in front of.
class Spotlight : public Node {
public:
    Spotlight(Stage& stage, Rect rect, Color light);

    // The rays flare up, turn for some seconds and come to rest.
    void turn();

private:
    Sprite* rays_;
};

}  // namespace quorvale
