/*
 * Builds, combines, inverts and applies the affine transforms that carry points and rectangles
 * from one coordinate system to another.
 */
#include "platform/geometry.h"

#include <cmath>

namespace quorvale::platform {

Transform Transform::placing(Point position, double scale_x, double scale_y, double rotation) {
    if (rotation == 0) return {scale_x, 0, 0, scale_y, position.x, position.y};
    const double radians = radiansOf(rotation);
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y, position.x, position.y};
}

Rect Transform::map(const Rect& rect) const {
    if (rect.empty()) return {};
    // The centre maps to the centre, and absolute factors give the extent at any rotation: a 10 by
    // 4 rectangle turned by 90 degrees becomes 4 by 10.
    const Size size{std::abs(a) * rect.width + std::abs(c) * rect.height,
                    std::abs(b) * rect.width + std::abs(d) * rect.height};
    return Rect::centred(size, map(rect.centre()));
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner offset goes through the outer transform, and map adds the outer offset once.
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

std::optional<Transform> Transform::inverted() const {
    const double determinant = a * d - b * c;
    // Zero, subnormal, infinite and NaN determinants are all refused, so a transform with a scale
    // of 0 has no inverse.
    if (!std::isnormal(determinant)) return std::nullopt;
    return Transform{d / determinant,
                     -b / determinant,
                     -c / determinant,
                     a / determinant,
                     (c * ty - d * tx) / determinant,
                     (b * tx - a * ty) / determinant};
}

}  // namespace quorvale::platform
