#pragma once

#include <vector>

#include "common/widgets/theme.h"

namespace quorvale {

// Two bursts of confetti over the screen, which remove themselves. Play it with Dialogs::celebrate.
class Celebration : public Node {
public:
    explicit Celebration(Stage& stage);

private:
    // Per frame.
    struct Flake {
        Node* node;
        Point speed;
        double spin;
    };

    void step();

    std::vector<Flake> flakes_;
    int frame_ = 1;
};

}  // namespace quorvale
