#pragma once

#include "shell/app_root.h"

namespace quorvale {

// The ring that spreads from where a touch ended, and removes itself.
class ClickEffect : public Sprite {
public:
    explicit ClickEffect(Stage& stage);

private:
    void showFrame();

    int frame_ = 1;
};

// From now on every touch leaves one, except while the hub's ripple blocker is open.
void rippleOnTouch(AppRoot& hub);

}  // namespace quorvale
