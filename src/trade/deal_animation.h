#pragma once

#include "common/widgets/theme.h"

namespace quorvale {

// The seal on a finished trade. It plays once at the canvas centre and removes itself:
//     hub.layers.effects.add<DealAnimation>();
class DealAnimation : public Node {
public:
    static constexpr int kFrames = 26;

    explicit DealAnimation(Stage& stage);
};

}  // namespace quorvale
