#pragma once

#include <vector>

#include "common/widgets/theme.h"

namespace quorvale::falling {

// The backdrop: the land far below, and the haze and wind that show how fast the fall is. Mere decoration.
class Sky : public Node {
public:
    explicit Sky(Stage& stage);

    // By this much at the figure's own depth; what is farther away moves less.
    void scroll(Point distance);

protected:
    Rect contentBounds() const override { return kCanvas; }
    void paint(platform::Painter& painter) const override;

private:
    struct Drifter {
        Point position;
        double nearness;
    };

    std::vector<Drifter> haze_;
    std::vector<Drifter> wind_;
    Point speed_;
};

// The drawing of a cloud, for a rectangle twice as wide as high. Any number names one.
Art cloudArt(int look);

}  // namespace quorvale::falling
