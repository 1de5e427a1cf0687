#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/city_map.h"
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
    // A sketch is for seeing from afar: only the large pieces, as one picture.
    enum class Detail { kFull, kSketch };

    // A name that has no plan shows nothing. A backing fills each chunk first, also where the plan shows nothing, so
    // that a ground which lies over that colour is opaque to its very edge, and is copied rather than blended.
    Scenery(Stage& stage, std::string_view plan_name, Detail detail = Detail::kFull,
            std::optional<Color> backing = std::nullopt);

    void setHalo(std::optional<platform::Glow> halo);

protected:
    Rect contentBounds() const override;
    void paint(platform::Painter& painter) const override;

private:
    Rect bounds_;
    std::optional<platform::Path> silhouette_;
    std::optional<platform::Glow> halo_;
};

// The name of the plan of a map's ground.
std::string groundPlanOf(const CityMapRecord& record, bool is_interior);

}  // namespace quorvale
