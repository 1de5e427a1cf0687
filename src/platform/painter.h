#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace quorvale::platform {

class Bitmap;
class ShapedText;

// A rectangle with round corners. The outline lies inside it.
struct BoxStyle {
    Color fill;
    double radius = 0;
    Color outline;
    double outline_width = 0;
    std::optional<Color> fill_bottom;  // Makes the fill a vertical gradient.

    bool operator==(const BoxStyle&) const = default;
};

// The drawing assets/art/<name>.svg, with the palette's colours in place of its $1 to $9.
// A name that has no drawing draws nothing.
struct Art {
    std::string name;
    std::vector<Color> palette;

    bool operator==(const Art&) const = default;
};

// Straight and curved lines, with round ends and joins.
class Path {
public:
    enum class Verb { kMove, kLine, kCurve, kEllipse, kClose };
    struct Step {
        Verb verb;
        Point point;
        Point second;  // A curve's control point, an ellipse's radii.
    };

    Path& moveTo(Point point) { return append({Verb::kMove, point}); }
    Path& lineTo(Point point) { return append({Verb::kLine, point}); }
    Path& curveTo(Point control, Point point) { return append({Verb::kCurve, point, control}); }
    Path& ellipse(Point centre, Point radii) { return append({Verb::kEllipse, centre, radii}); }
    Path& close() { return append({Verb::kClose}); }

    const std::vector<Step>& steps() const { return steps_; }

private:
    Path& append(Step step) {
        steps_.push_back(step);
        return *this;
    }

    std::vector<Step> steps_;
};

struct PathStyle {
    Color fill;
    Color stroke;
    double stroke_width = 0;
};

// Each of red, green and blue becomes channel * multiplier + offset, within 0 to 255.
struct Tint {
    double multiplier = 1;
    std::array<double, 3> offset{};

    static Tint solid(Color color) { return {0, {1.0 * color.red, 1.0 * color.green, 1.0 * color.blue}}; }
    bool operator==(const Tint&) const = default;
};

// A halo around everything drawn.
struct Glow {
    Color color;
    double radius = 0;

    bool operator==(const Glow&) const = default;
};

// Drawing that is kept as one picture. It is drawn anew only for another revision, size or effect.
struct Layer {
    std::uint64_t key = 0;  // Whatever has the same key and revision must look the same: hash what decides the look.
    std::uint64_t revision = 0;
    Rect bounds;  // Of the drawing; a glow reaches beyond it.
    std::optional<Tint> tint;
    std::optional<Glow> glow;
};

// What nodes draw with. Boxes, art, text and layers come from cached pictures; a path is drawn live, so put it in a
// layer if it is shown for long.
class Painter {
public:
    virtual ~Painter() = default;

    // Until the matching pop, draws through this transform and opacity as well.
    virtual void push(const Transform& transform, double alpha = 1) = 0;
    virtual void pop() = 0;
    // Until the next pop, draws only inside the rectangle.
    virtual void clip(const Rect& rect) = 0;

    // Until the next pop, the scale is on its way to another: pictures are stretched rather than drawn anew.
    virtual void approximate() = 0;

    virtual void drawBox(const Rect& rect, const BoxStyle& style) = 0;
    // Stretched to the rectangle.
    virtual void drawArt(const Rect& rect, const Art& art) = 0;
    virtual void drawBitmap(const Rect& rect, const Bitmap& bitmap, double corner_radius = 0) = 0;
    virtual void drawText(Point top_left, const ShapedText& text) = 0;
    virtual void drawPath(const Path& path, const PathStyle& style) = 0;
    virtual void drawLayer(const Layer& layer, const std::function<void(Painter&)>& draw) = 0;
};

}  // namespace quorvale::platform
