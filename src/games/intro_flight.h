#pragma once

#include "games/figure.h"

namespace quorvale::falling {

// The aircraft from which the figure jumps. It rests on its first frame until it is played.
class IntroFlight : public Node {
public:
    explicit IntroFlight(Stage& stage);

    void playFrom(int frame);
    // Call once a frame.
    void step();
    // How the sky seems to move past.
    Point drift() const;

    // At kJumpFrame, where it stops and hides.
    Signal<> jumped;

private:
    void pose();

    Node& aircraft_;
    Sprite& propeller_;
    Figure& jumper_;
    Box& count_badge_;
    TextField& count_;
    int frame_ = 1;
    bool playing_ = false;
};

}  // namespace quorvale::falling
