/*
 * Turns the platform's own colours, points, rectangles, transforms and UTF-8 text into Qt's, all
 * under one overloaded name. The text is copied into the QString, so the view may end afterwards.
 */
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

namespace quorvale::platform {

inline QColor toQt(Color color) {
    return {color.red, color.green, color.blue, color.alpha};
}
inline QPointF toQt(Point point) {
    return {point.x, point.y};
}
inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
inline QTransform toQt(const Transform& t) {
    return {t.a, t.b, t.c, t.d, t.tx, t.ty};
}
inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

}  // namespace quorvale::platform
