#pragma once

#include <optional>
#include <string_view>

#include "common/widgets/theme.h"

namespace quorvale {

// A drawing of any size from a plan in assets/city/: the ground, a room, a building. It is cut into square chunks, each
// of which becomes a picture only when it comes into view.
//
// A plan is {"bounds": rect, "pieces": [...]}, from the bottom up, with a "silhouette" of points if it is large and
// may glow. A rect is [x, y, width, height] in map points. A piece is one of
//     {"rect", "art", "palette"}                 a drawing from assets/art/city/
//     {"rect", "fill", "radius", "outline"}      a slab
//     {"points", "fill", "outline"}              a polygon
// "repeat": [columns, rows, step x, step y] makes a grid of a piece, and "what" is a note for the reader.
class Scenery : public Node {
public:
    // A name that has no plan shows nothing.
    Scenery(Stage& stage, std::string_view plan_name);

    void setHalo(std::optional<platform::Glow> halo);

protected:
    Rect contentBounds() const override;
    void paint(platform::Painter& painter) const override;

private:
    Rect bounds_;
    std::optional<platform::Path> silhouette_;
    std::optional<platform::Glow> halo_;
};

}  // namespace quorvale
