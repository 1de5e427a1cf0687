#pragma once

#include "shell/app_root.h"

namespace quorvale {

// The features that have no button on the main screen. Choosing one closes the menu.
class FeaturesMenu : public Window {
public:
    explicit FeaturesMenu(AppRoot& hub);

private:
    void choose(const Opener<>& opener);

    AppRoot& hub_;
};

}  // namespace quorvale
