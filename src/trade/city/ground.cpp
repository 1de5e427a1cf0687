/*
 * Reads a JSON plan into one flat list of pieces, then cuts the plan's bounds into chunks that
 * paint the pieces reaching into them. The list is constant and shared by the chunks, so it lives
 * on for their painting after showPlan has returned. Its order is the drawing order: later pieces
 * cover earlier ones.
 */
#include "trade/city/ground.h"

#include <array>
#include <utility>
#include <variant>

#include "platform/assets.h"
#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::Json;

constexpr double kChunkSize = 160;
// Neighbours overlap, so that no seam shows at any scale.
constexpr double kOverlap = 1;
constexpr double kOutlineWidth = 2;

struct Slab {
    platform::PathStyle style;
    double radius = 0;
};

struct Piece {
    Rect rect;
    std::variant<Slab, Art> look;
};

Rect readRect(const Json& rect) {
    const auto [x, y, width, height] = rect.get<std::array<double, 4>>();
    return {x, y, width, height};
}

// Text that doesn't parse as a colour gives clear instead of an error.
Color readColor(const std::string& text) {
    return Color::parse(text).value_or(platform::kClear);
}

// An "art" wins if a piece also has a "fill"; the "fill" is required only without one.
std::variant<Slab, Art> readLook(const Json& piece) {
    if (const auto name = platform::textField(piece, "art")) {
        Art art{"city/" + *name};
        for (const std::string& color : platform::textsField(piece, "palette")) art.palette.push_back(readColor(color));
        return art;
    }
    const auto outline = platform::textField(piece, "outline");
    return Slab{{readColor(piece.at("fill")), readColor(outline.value_or("")), outline ? kOutlineWidth : 0},
                piece.value("radius", 0.0)};
}

std::vector<Piece> readPieces(const Json& plan) {
    std::vector<Piece> pieces;
    for (const Json& piece : plan.at("pieces")) {
        // The first copy is read once, and the grid is made from it row by row. A piece at (10,
        // 20) with "repeat" [3, 2, 40, 50] gives x of 10, 50 and 90 at y 20, then the same at y
        // 70. No columns or no rows give no piece.
        const Piece first{readRect(piece.at("rect")), readLook(piece)};
        const auto [columns, rows, step_x, step_y] = piece.value("repeat", std::array{1, 1, 0, 0});
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                pieces.push_back({first.rect.moved({1.0 * column * step_x, 1.0 * row * step_y}), first.look});
            }
        }
    }
    return pieces;
}

// Runs clockwise from the top edge, bending each corner towards the point where the straight sides
// would meet. The radius must not exceed half the shorter side, or the straight edges would run
// backwards.
platform::Path outlineOf(const Rect& rect, double radius) {
    const double left = rect.x;
    const double top = rect.y;
    const double right = rect.right();
    const double bottom = rect.bottom();
    platform::Path path;
    path.moveTo({left + radius, top});
    path.lineTo({right - radius, top}).curveTo({right, top}, {right, top + radius});
    path.lineTo({right, bottom - radius}).curveTo({right, bottom}, {right - radius, bottom});
    path.lineTo({left + radius, bottom}).curveTo({left, bottom}, {left, bottom - radius});
    path.lineTo({left, top + radius}).curveTo({left, top}, {left + radius, top});
    return path.close();
}

class Chunk : public Node {
public:
    Chunk(Stage& stage, Rect area, std::shared_ptr<const std::vector<Piece>> pieces)
        : Node(stage), area_(area), pieces_(std::move(pieces)) {
        // A piece that lies across several chunks is painted by each of them, and the mask cuts it
        // to this one's share.
        setMask(area);
        setCached(true);
    }

protected:
    Rect contentBounds() const override { return area_; }

    void paint(platform::Painter& painter) const override {
        // A slab just outside the area can still reach in with its outline.
        const Rect reach = area_.grown(kOutlineWidth);
        for (const Piece& piece : *pieces_) {
            if (!piece.rect.overlaps(reach)) continue;
            if (const Slab* slab = std::get_if<Slab>(&piece.look)) {
                painter.drawPath(outlineOf(piece.rect, slab->radius), slab->style);
            } else {
                painter.drawArt(piece.rect, std::get<Art>(piece.look));
            }
        }
    }

private:
    Rect area_;
    std::shared_ptr<const std::vector<Piece>> pieces_;
};

}  // namespace

void Ground::showPlan(std::string_view name) {
    removeChildren();
    setName(std::string(name));
    const auto text = platform::asset(platform::concat("city/", name, ".json"));
    if (!text) return;
    const Json plan = Json::parse(*text);
    const auto pieces = std::make_shared<const std::vector<Piece>>(readPieces(plan));
    const Rect bounds = readRect(plan.at("bounds"));
    // Bounds 400 wide get columns at 0, 160 and 320, the last cut off at the edge.
    for (int row = 0; row * kChunkSize < bounds.height; ++row) {
        for (int column = 0; column * kChunkSize < bounds.width; ++column) {
            const Rect square{bounds.x + column * kChunkSize, bounds.y + row * kChunkSize, kChunkSize, kChunkSize};
            add<Chunk>(square.grown(kOverlap).intersected(bounds), pieces);
        }
    }
}

}  // namespace quorvale
