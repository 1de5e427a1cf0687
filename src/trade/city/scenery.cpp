/*
 * Reads a JSON plan into a list of pieces and cuts its area into Chunk nodes that paint them. The
 * constructor does all the reading; afterwards the chunks share the one list and only read it. A
 * piece across a border is painted by each chunk it overlaps. The halo of a plan with a silhouette
 * is painted by Scenery itself, so changing it leaves the chunks alone.
 */
#include "trade/city/scenery.h"

#include <algorithm>
#include <array>
#include <variant>

#include "platform/assets.h"
#include "platform/hash.h"
#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::Json;
using platform::Path;

constexpr double kChunkSize = 160;
// Neighbours overlap, so that no seam shows at any scale.
constexpr double kOverlap = 1;
constexpr double kOutlineWidth = 2;
// What a sketch leaves out.
constexpr double kSmallestSketched = 40;
constexpr int kMostSketchedRepeats = 24;

struct Shape {
    Path path;
    platform::PathStyle style;
};

struct Piece {
    Rect rect;
    std::variant<Shape, Art> look;
    std::array<int, 4> repeat;
};

// Each curve takes the corner itself as its first point and ends where the next side begins. With
// a radius of 0 both points are the corner, which leaves a plain rectangle.
Path outlineOf(const Rect& rect, double radius) {
    const double left = rect.x;
    const double top = rect.y;
    const double right = rect.right();
    const double bottom = rect.bottom();
    Path path;
    path.moveTo({left + radius, top});
    path.lineTo({right - radius, top}).curveTo({right, top}, {right, top + radius});
    path.lineTo({right, bottom - radius}).curveTo({right, bottom}, {right - radius, bottom});
    path.lineTo({left + radius, bottom}).curveTo({left, bottom}, {left, bottom - radius});
    path.lineTo({left, top + radius}).curveTo({left, top}, {left + radius, top});
    return path.close();
}

Rect readRect(const Json& rect) {
    const auto [x, y, width, height] = rect.get<std::array<double, 4>>();
    return {x, y, width, height};
}

Color readColor(const std::string& text) {
    return Color::parse(text).value_or(platform::kClear);
}

Path readPolygon(const Json& points) {
    Path path;
    for (const Json& pair : points) {
        const Point point{pair.at(0).get<double>(), pair.at(1).get<double>()};
        path.steps().empty() ? path.moveTo(point) : path.lineTo(point);
    }
    return path.close();
}

// A polygon counts as reaching over the whole plan.
Piece readPiece(const Json& piece, const Rect& plan_bounds) {
    const bool is_polygon = piece.contains("points");
    // The overlap test in paintPiece() and the size test in isFine() use this rect, so a polygon
    // is measured by the plan and not by its own points.
    const Rect rect = is_polygon ? plan_bounds : readRect(piece.at("rect"));
    const auto repeat = piece.value("repeat", std::array{1, 1, 0, 0});
    if (const auto name = platform::textField(piece, "art")) {
        Art art{"city/" + *name};
        for (const std::string& color : platform::textsField(piece, "palette")) art.palette.push_back(readColor(color));
        return {rect, art, repeat};
    }
    const auto outline = platform::textField(piece, "outline");
    const Shape shape{is_polygon ? readPolygon(piece.at("points")) : outlineOf(rect, piece.value("radius", 0.0)),
                      {readColor(piece.at("fill")), readColor(outline.value_or("")), outline ? kOutlineWidth : 0}};
    return {rect, shape, repeat};
}

// Repeats run from the piece's own place: {3, 2, 50, 40} puts copies at x offsets 0, 50 and 100
// and y offsets 0 and 40, six in all. A count of 0 draws nothing.
void paintPiece(platform::Painter& painter, const Piece& piece, const Rect& area) {
    const auto [columns, rows, step_x, step_y] = piece.repeat;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Point offset{1.0 * column * step_x, 1.0 * row * step_y};
            // A stroke straddles its path, so a copy just outside the area can still show part of
            // its outline inside it. Skipping comes before push(), which keeps push() and pop()
            // paired.
            if (!piece.rect.moved(offset).grown(kOutlineWidth).overlaps(area)) continue;
            painter.push(platform::Transform::placing(offset));
            if (const Shape* shape = std::get_if<Shape>(&piece.look)) {
                painter.drawPath(shape->path, shape->style);
            } else {
                painter.drawArt(piece.rect, std::get<Art>(piece.look));
            }
            painter.pop();
        }
    }
}

// A slab of 200 by 30 goes for its short side, and a grid of 5 by 5 for its 25 copies; 24 copies
// of 40 by 40 stay.
bool isFine(const Piece& piece) {
    return std::min(piece.rect.width, piece.rect.height) < kSmallestSketched ||
           piece.repeat[0] * piece.repeat[1] > kMostSketchedRepeats;
}

// The same chunk of the same plan is one picture, however often it stands on the map.
class Chunk : public Node {
public:
    // The key holds name, corner and backing but neither size nor pieces, so the same name and
    // corner must mean the same content.
    Chunk(Stage& stage, std::string_view plan_name, Rect area, std::shared_ptr<const std::vector<Piece>> pieces,
          std::optional<Color> backing)
        : Node(stage),
          layer_{.key = platform::Hash().add(plan_name, area.x, area.y, backing.value_or(platform::kClear)).value(),
                 .bounds = area},
          pieces_(std::move(pieces)),
          backing_(backing) {}

protected:
    Rect contentBounds() const override { return layer_.bounds; }

    void paint(platform::Painter& painter) const override {
        painter.drawLayer(layer_, [this](platform::Painter& picture) {
            // The picture reaches a little past the area, to whole pixels.
            if (backing_) picture.drawBox(layer_.bounds.grown(kOverlap + 1), {*backing_});
            for (const Piece& piece : *pieces_) paintPiece(picture, piece, layer_.bounds);
        });
    }

private:
    platform::Layer layer_;
    std::shared_ptr<const std::vector<Piece>> pieces_;
    std::optional<Color> backing_;
};

}  // namespace

Scenery::Scenery(Stage& stage, std::string_view plan_name, Detail detail, std::optional<Color> backing) : Node(stage) {
    // The suffix also reaches the layer key. A sketch starts at the same corner as the first full
    // chunk, and without the suffix both would have one key.
    const std::string name = platform::concat(plan_name, detail == Detail::kSketch ? " sketch" : "");
    setName(name);
    const auto text = platform::asset(platform::concat("city/", plan_name, ".json"));
    if (!text) return;
    const Json plan = Json::parse(*text);
    // Read before the pieces, since polygons take these bounds as their rect.
    bounds_ = readRect(plan.at("bounds"));
    if (plan.contains("silhouette")) silhouette_ = readPolygon(plan.at("silhouette"));

    const auto pieces = std::make_shared<std::vector<Piece>>();
    for (const Json& piece : plan.at("pieces")) pieces->push_back(readPiece(piece, bounds_));
    if (detail == Detail::kSketch) {
        std::erase_if(*pieces, isFine);
        add<Chunk>(name, bounds_, pieces, backing);
        return;
    }
    // A plan of 400 by 200 from 0, 0 gets 3 columns and 2 rows. With the overlap the second column
    // runs from 159 to 321, and the last from 319 to 400, where the bounds clip it.
    for (int row = 0; row * kChunkSize < bounds_.height; ++row) {
        for (int column = 0; column * kChunkSize < bounds_.width; ++column) {
            const Rect square{bounds_.x + column * kChunkSize, bounds_.y + row * kChunkSize, kChunkSize, kChunkSize};
            add<Chunk>(name, square.grown(kOverlap).intersected(bounds_), pieces, backing);
        }
    }
}

// A true glow needs the whole drawing as one picture, which for a building takes many frames to make.
void Scenery::setHalo(std::optional<platform::Glow> halo) {
    if (!silhouette_) return setGlow(halo);
    halo_ = halo;
    invalidate();
}

// The wider stroke in paint() is twice the radius and centred on the silhouette, so it reaches one
// radius outwards: a radius of 10 gives strokes of 20 and 12.5.
Rect Scenery::contentBounds() const {
    return halo_ ? bounds_.grown(halo_->radius) : bounds_;
}

void Scenery::paint(platform::Painter& painter) const {
    // setHalo() sets halo_ only when there is a silhouette, so past this line there is one to
    // draw.
    if (!halo_) return;
    painter.drawPath(*silhouette_, {.stroke = halo_->color.faded(0.4), .stroke_width = 2 * halo_->radius});
    painter.drawPath(*silhouette_, {.stroke = halo_->color, .stroke_width = 1.25 * halo_->radius});
}

std::string groundPlanOf(const CityMapRecord& record, bool is_interior) {
    return is_interior ? platform::concat("interior_", record.interior) : "streets";
}

}  // namespace quorvale
