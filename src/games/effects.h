#pragma once

#include <string_view>
#include <vector>

#include "common/widgets/theme.h"

// What the falling game shows for a moment. None of it touches the course or its generator.
namespace quorvale::falling {

// A figure that has come apart, and the trail of stars that its pieces leave.
class DeathBurst : public Node {
public:
    DeathBurst(Stage& stage, Color gear);

protected:
    Rect contentBounds() const override;
    void paint(platform::Painter& painter) const override;

private:
    struct Piece {
        Point position;
        double angle;
        double speed;
    };

    void scatter();

    Color gear_;
    std::vector<Piece> pieces_;
    std::vector<Point> stars_;
    double turn_ = 0;
    Owner moving_;
};

// Swells, fades and removes itself.
class Explosion : public Node {
public:
    Explosion(Stage& stage, double diameter);
};

// A word on a coloured tag, which floats off and removes itself.
class Cheer : public Node {
public:
    Cheer(Stage& stage, std::string_view text, Color color);
};

}  // namespace quorvale::falling
