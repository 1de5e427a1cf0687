#pragma once

#include <array>

#include "common/widgets/theme.h"

namespace quorvale {

// Three reels under a row of lights. They only act out a result that is known when they start.
class Reels : public Node {
public:
    static constexpr Size kSize{250, 116};
    static constexpr int kSpinFrames = 54;

    using Node::Node;

    // They stop one after the other: on three of a kind for a win, and never so for a loss.
    void spin(bool won);
    // Puts the lights back to idle.
    void dim() { light(theme::kSun); }

    // kSpinFrames after the start.
    Signal<> stopped;

protected:
    Rect contentBounds() const override { return {0, 0, kSize.width, kSize.height}; }
    void paint(platform::Painter& painter) const override;

private:
    struct Reel {
        double from = 0;  // In symbols.
        int to = 0;
    };

    void turn(bool won);
    void light(Color color);
    double positionOf(std::size_t reel) const;

    std::array<Reel, 3> reels_{{{0, 1}, {0, 0}, {0, 2}}};
    int frame_ = kSpinFrames;
    Color light_ = theme::kSun;
    Owner spinning_;
};

}  // namespace quorvale
