#pragma once

#include <functional>

#include "common/widgets/window.h"

namespace quorvale {

// What a player agrees to on the way to other players.
class RulesPanel : public Window {
public:
    RulesPanel(Stage& stage, std::function<void()> accepted);
};

}  // namespace quorvale
