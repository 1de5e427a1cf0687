#pragma once

#include <QImage>
#include <QPainter>

#include "platform/painter.h"

// The slow, exact drawing from which the cached pictures are made.
namespace quorvale::platform {

void paintBox(QPainter& painter, const Rect& rect, const BoxStyle& style);
void paintArt(QPainter& painter, const Rect& rect, const Art& art);
void paintImage(QPainter& painter, const Rect& rect, const QImage& image, double corner_radius);
void paintPath(QPainter& painter, const Path& path, const PathStyle& style);

void applyTint(QImage& picture, const Tint& tint);
// The picture must have that much room around what it shows.
void applyGlow(QImage& picture, Color color, double radius_in_pixels);

}  // namespace quorvale::platform
