/*
 * Provides small value types for positions, areas and affine transforms. A rectangle is kept as a
 * corner and a size, and its far edges are derived from them; empty() decides what counts as no
 * area, and intersected, overlaps and united rely on it. A Transform maps a point directly but a
 * rectangle to its upright bounds, so mapping a rectangle there and back through the inverse can
 * give a larger one.
 */
#pragma once

#include <algorithm>
#include <numbers>
#include <optional>

// Lengths are canvas points, y grows downwards, and angles are degrees, clockwise.
namespace quorvale::platform {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect centred(Size size, Point centre = {}) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }
    // The corners may come in any order: (8, 2) and (3, 6) give x 3, y 2, width 5 and height 4, so
    // the size doesn't turn negative.
    static constexpr Rect between(Point a, Point b) {
        const Point corner{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {corner.x, corner.y, std::max(a.x, b.x) - corner.x, std::max(a.y, b.y) - corner.y};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    // Written as a negation so that a NaN size counts as empty, as zero and negative ones do.
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    // A negative margin shrinks it.
    constexpr Rect grown(double margin) const {
        // Shrinking by more than half the width leaves a negative width, which empty() reports: 10
        // wide with a margin of -6 becomes -2.
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    constexpr bool contains(Point point) const {
        // The right and bottom edges are outside, so a point on the border between two adjoining
        // rectangles belongs to just one of them.
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    constexpr bool overlaps(const Rect& other) const { return !intersected(other).empty(); }

    constexpr Rect intersected(const Rect& other) const {
        const Point corner{std::max(x, other.x), std::max(y, other.y)};
        // For rectangles that lie apart the difference is negative: 0 to 10 and 15 to 20 give 10 -
        // 15 = -5, and the result is then the zero rectangle.
        const Rect common{corner.x, corner.y, std::min(right(), other.right()) - corner.x,
                          std::min(bottom(), other.bottom()) - corner.y};
        return common.empty() ? Rect{} : common;
    }
    // An empty rectangle adds nothing.
    constexpr Rect united(const Rect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    bool operator==(const Rect&) const = default;
};

constexpr double radiansOf(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    // Scales, then rotates, then moves.
    static Transform placing(Point position, double scale_x = 1, double scale_y = 1, double rotation = 0);

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // The upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;
    // Applies `inner` first.
    Transform operator*(const Transform& inner) const;
    std::optional<Transform> inverted() const;
};

inline constexpr Rect kCanvas{0, 0, 600, 450};

}  // namespace quorvale::platform
