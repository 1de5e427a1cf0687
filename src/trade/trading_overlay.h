#pragma once

#include "common/widgets/theme.h"

namespace quorvale {

// Covers the whole canvas while the server exchanges. It places itself at the canvas centre; its maker removes it, and
// if the answer never comes, it goes by itself.
class TradingOverlay : public Node {
public:
    explicit TradingOverlay(Stage& stage);
};

}  // namespace quorvale
