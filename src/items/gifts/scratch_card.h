#pragma once

#include "shell/app_root.h"

namespace quorvale {

// Three foil patches, of which the player may scratch one.
class ScratchCard : public Window {
public:
    explicit ScratchCard(AppRoot& hub);

    void close() override { shrinkAway({}, 0.3, 1s, Ease::kBackInOut); }
};

}  // namespace quorvale
