/*
 * Draws boxes, SVG art, images and paths through a QPainter, and recolours finished pictures in
 * place. Rectangles and paths are in the painter's own coordinates, under whatever transform it
 * has. Boxes, images and paths each set the pen and the brush they need and leave them set, so
 * nothing may rely on those afterwards. The tint works directly on pixels, which must be 32 bits
 * wide with premultiplied alpha; the glow uses it to make its silhouette.
 */
#include "platform/qt/vector_drawing.h"

#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "platform/assets.h"
#include "platform/qt/qt_values.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

constexpr int kGlowDirections = 12;
constexpr Color kMissingPaletteColor = Color::rgb(0x808080);

// Replaces "$1" to "$9" by the palette's first to ninth colour. With two colours in the palette,
// "$3" becomes the grey; a "$" before anything else stays as it is. Only one digit is read, so
// "$12" is the first colour followed by a 2.
QByteArray withPalette(std::string_view svg, const std::vector<Color>& palette) {
    QByteArray colored;
    for (std::size_t i = 0; i < svg.size(); ++i) {
        if (svg[i] == '$' && i + 1 < svg.size() && svg[i + 1] >= '1' && svg[i + 1] <= '9') {
            const std::size_t index = svg[++i] - '1';
            colored += (index < palette.size() ? palette[index] : kMissingPaletteColor).text().c_str();
        } else {
            colored += svg[i];
        }
    }
    return colored;
}

QBrush fillOf(const Rect& rect, const BoxStyle& style) {
    // The gradient spans the whole box, outline included, and not just the part inside.
    if (!style.fill_bottom) return toQt(style.fill);
    QLinearGradient gradient(0, rect.y, 0, rect.bottom());
    gradient.setColorAt(0, toQt(style.fill));
    gradient.setColorAt(1, toQt(*style.fill_bottom));
    return gradient;
}

}  // namespace

void paintBox(QPainter& painter, const Rect& rect, const BoxStyle& style) {
    // A pen paints half its width to either side of the line, so the line moves inwards by that
    // half to keep the outline within `rect`. With a radius of 10 and an outline of 4 the line's
    // radius is 8, and the outer edge is back at 10. A radius that falls below zero gives square
    // corners.
    const Rect middle = rect.grown(-style.outline_width / 2);
    const double radius = std::min({style.radius - style.outline_width / 2, middle.width / 2, middle.height / 2});
    const QPen pen(toQt(style.outline), style.outline_width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(style.outline_width > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(fillOf(rect, style));
    painter.drawRoundedRect(toQt(middle), radius, radius);
}

void paintArt(QPainter& painter, const Rect& rect, const Art& art) {
    const auto svg = asset(concat("art/", art.name, ".svg"));
    // A name without a drawing paints nothing.
    if (svg) QSvgRenderer(withPalette(*svg, art.palette)).render(&painter, toQt(rect));
}

void paintImage(QPainter& painter, const Rect& rect, const QImage& image, double corner_radius) {
    // Scaled beforehand, since a brush only samples and would make a reduced picture grainy.
    const QSize pixels = painter.transform().mapRect(toQt(rect)).size().toSize();
    // Only ever reduced here: 400 by 300 shown on 100 by 50 pixels is scaled to that, but on 800
    // by 600 it keeps its size and the brush enlarges it. At least one pixel remains each way, as
    // the sizes are divided by below.
    const QImage fitted = image.scaled(pixels.boundedTo(image.size()).expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    QBrush brush(fitted);
    // A brush starts at the painter's origin and repeats, so it is moved to the corner and
    // stretched to cover `rect` exactly once.
    brush.setTransform(
        toQt(Transform::placing(rect.topLeft(), rect.width / fitted.width(), rect.height / fitted.height())));
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(toQt(rect), corner_radius, corner_radius);
}

void paintPath(QPainter& painter, const Path& path, const PathStyle& style) {
    QPainterPath outline;
    // Parts that overlap and run the same way stay filled, where Qt's default rule would leave a
    // hole.
    outline.setFillRule(Qt::WindingFill);
    for (const Path::Step& step : path.steps()) {
        switch (step.verb) {
            case Path::Verb::kMove: outline.moveTo(toQt(step.point)); break;
            case Path::Verb::kLine: outline.lineTo(toQt(step.point)); break;
            // For a curve `second` is the control point and `point` the end; for an ellipse they
            // are the radii and the centre.
            case Path::Verb::kCurve: outline.quadTo(toQt(step.second), toQt(step.point)); break;
            case Path::Verb::kEllipse: outline.addEllipse(toQt(step.point), step.second.x, step.second.y); break;
            case Path::Verb::kClose: outline.closeSubpath(); break;
        }
    }
    const QPen pen(toQt(style.stroke), style.stroke_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(style.stroke_width > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(style.fill.alpha > 0 ? QBrush(toQt(style.fill)) : QBrush());
    painter.drawPath(outline);
}

void applyTint(QImage& picture, const Tint& tint) {
    // In whole 65536ths. The channels are premultiplied, so the offsets and the ceiling are too.
    const auto fixed = [](double factor) {
        // Rounded up, since the shift below rounds down: an offset of 100 at full alpha would
        // otherwise come out as 99. The limit of 32 keeps the sum of both products, at most about
        // 1.07 billion, within an int.
        return static_cast<int>(std::ceil(std::clamp(factor, -32.0, 32.0) * 65536));
    };
    const int multiplier = fixed(tint.multiplier);
    const int red = fixed(tint.offset[0] / 255);
    const int green = fixed(tint.offset[1] / 255);
    const int blue = fixed(tint.offset[2] / 255);
    // Asking for the bits detaches the picture from any copy that shares them. Rows of 32-bit
    // pixels have no padding, so all can be walked as one run.
    auto* pixel = reinterpret_cast<QRgb*>(picture.bits());
    for (const QRgb* const end = pixel + picture.width() * picture.height(); pixel != end; ++pixel) {
        if (*pixel == 0) continue;
        const int alpha = qAlpha(*pixel);
        const auto tinted = [&](int channel, int offset) {
            // No channel may exceed alpha when premultiplied. With alpha 128, a channel of 64, a
            // multiplier of 1 and an offset of 51, this is 64 + 25.6, cut to 89.
            return std::clamp((channel * multiplier + offset * alpha) >> 16, 0, alpha);
        };
        *pixel = qRgba(tinted(qRed(*pixel), red), tinted(qGreen(*pixel), green), tinted(qBlue(*pixel), blue), alpha);
    }
}

// The silhouette, stamped in two rings behind the picture: strong near the edge and faint further out.
void applyGlow(QImage& picture, Color color, double radius_in_pixels) {
    // Copied before the painter starts, so that the stamps show the bare picture and not the glow
    // so far.
    QImage silhouette = picture.copy();
    applyTint(silhouette, Tint::solid(color));
    QPainter painter(&picture);
    // Each stamp goes beneath all that is there already, so the picture stays on top and the inner
    // ring, drawn first, covers the outer.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    for (const auto& [reach, opacity] : {std::pair(0.55, 0.6), std::pair(1.0, 0.12)}) {
        painter.setOpacity(opacity * color.alpha / 255);
        for (int i = 0; i < kGlowDirections; ++i) {
            const double angle = 2 * std::numbers::pi * i / kGlowDirections;
            // For a radius of 10 the rings lie 5.5 and 10 pixels out, with stamps 30 degrees
            // apart, rounded to whole pixels.
            painter.drawImage((QPointF(std::cos(angle), std::sin(angle)) * radius_in_pixels * reach).toPoint(),
                              silhouette);
        }
    }
}

}  // namespace quorvale::platform
