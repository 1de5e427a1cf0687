/*
 * Draws boxes, art, bitmaps, text and layers by rasterising each into a cached picture and copying
 * that, while paths, plain upright boxes and things too large to keep are painted directly. A
 * stack of states carries transform, alpha and clip. A drawing call tests whether it reaches the
 * clip, finds or makes its picture, then calls prepare, which brings the one shared QPainter in
 * line with the top state. A backdrop colour is held back until something see-through is about to
 * be drawn, and the destructor paints what is left of it, so fillBehind has to come before the
 * drawing.
 */
#include "platform/qt/qt_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/hash.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_shaped_text.h"
#include "platform/qt/qt_values.h"
#include "platform/qt/vector_drawing.h"

namespace quorvale::platform {
namespace {

constexpr double kMostSmoothedAtLowQuality = 100'000;  // In pixels.
constexpr double kMostDrawnInBands = 100'000;
constexpr int kBandRows = 90;
// Positions are held within this many pixels of the origin, which leaves an int ample room for
// sums.
constexpr double kFarthestPixel = 1e6;
constexpr double kRoundingNoise = 0.01;
constexpr double kScaleSteps = 4096;  // Scales closer than one of these share their pictures.
constexpr double kBoxBand = 24;
constexpr double kCapSlack = 2;  // More than a picture is ever moved to sit on whole pixels.
// How far a picture may be enlarged before one of twice the scale is used instead.
constexpr double kFairStretch = 1.25;
// These hints hold between drawings: whoever turns one off sets them again before returning.
constexpr QPainter::RenderHints kSmooth = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

// The lengths that one unit along x and along y take in pixels, without sign. A mirrored a of -2
// gives 2, and a quarter turn with b = 1 and c = -1 gives 1 and 1. Anything under half a step
// rounds to 0, which drawCached has to catch.
Point scaleOf(const Transform& transform) {
    const auto steady = [](double scale) { return std::round(scale * kScaleSteps) / kScaleSteps; };
    if (isUpright(transform)) return {steady(std::abs(transform.a)), steady(std::abs(transform.d))};
    return {steady(std::hypot(transform.a, transform.b)), steady(std::hypot(transform.c, transform.d))};
}

// Halves go up whatever the sign and the rounding noise, so that things that move together keep their distance.
int nearestPixel(double position) {
    // Written as a negation so that a NaN, which fails every comparison, is caught here too and
    // never reaches the cast.
    if (!(std::abs(position) < kFarthestPixel))
        return static_cast<int>(position < 0 ? -kFarthestPixel : kFarthestPixel);
    // Both 2.5 and 2.495 give 3, and -0.5 gives 0, where std::round would give -1.
    return static_cast<int>(std::floor(position + 0.5 + kRoundingNoise));
}

// Such a picture shows no steps at its edges when it is turned.
bool hasClearRim(const QImage& picture) {
    const int last_row = picture.height() - 1;
    const int last_column = picture.width() - 1;
    for (int y = 0; y <= last_row; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // The top and bottom rows are read in full, the others at their first and last pixel
        // alone. The minimum of 1 keeps a picture one column wide from looping for ever on a step
        // of 0.
        const int step = y == 0 || y == last_row ? 1 : std::max(last_column, 1);
        for (int x = 0; x <= last_column; x += step) {
            if (row[x] != 0) return false;
        }
    }
    return true;
}

// Rounds up, but forgives noise: 20.005 stays 20 while 20.2 becomes 21.
double wholePixels(double length) {
    return std::ceil(length - kRoundingNoise);
}

QRect nearestPixels(const Rect& rect) {
    const QPoint corner(nearestPixel(rect.x), nearestPixel(rect.y));
    return {corner, QSize(nearestPixel(rect.right()) - corner.x(), nearestPixel(rect.bottom()) - corner.y())};
}

// The rectangle, grown to whole pixels of that scale and by one more: rounding may carry what it holds that far.
Rect onPixelGrid(const Rect& rect, Point scale) {
    // At a scale of 2, a side from 1.3 to 4.1 covers pixels 2.6 to 8.2, which grow to 1 and 10, so
    // it becomes 0.5 to 5. The scale must not be 0.
    return Rect::between(
        {(std::floor(rect.x * scale.x) - 1) / scale.x, (std::floor(rect.y * scale.y) - 1) / scale.y},
        {(std::ceil(rect.right() * scale.x) + 1) / scale.x, (std::ceil(rect.bottom() * scale.y) + 1) / scale.y});
}

Rect boundsOf(const Path& path, const PathStyle& style) {
    // A whole stroke width on each side, though a stroke reaches half of it past the line, leaves
    // room for corners; at least 1 keeps a straight line's bounds from being empty.
    const double reach = std::max(style.stroke_width, 1.0);
    Rect all;
    for (const auto& [verb, point, second] : path.steps()) {
        if (verb == Path::Verb::kClose) continue;
        const Rect around = verb == Path::Verb::kEllipse
                                ? Rect::between(point - second, point + second)
                                : Rect::between(point, verb == Path::Verb::kCurve ? second : point);
        all = all.united(around.grown(reach));
    }
    return all;
}

}  // namespace

// The bottom state holds the whole area to paint, and fillBehind and fillBackdrop read it from
// there, so it must never be popped.
QtPainter::QtPainter(QImage& target, const QRect& pixels, const Transform& to_pixels, Quality quality,
                     PictureCache& cache)
    : painter_(&target),
      quality_(quality),
      cache_(cache),
      base_scale_(scaleOf(to_pixels)),
      states_{{to_pixels, 1, pixels}} {
    painter_.setRenderHints(kSmooth);
}

QtPainter::~QtPainter() {
    fillBackdrop();
}

void QtPainter::fillBehind(Color color) {
    backdrop_ = toQt(color);
    uncovered_ = states_.front().clip;
}

// Paints over whatever lies in the uncovered region, so it must run before anything see-through is
// drawn there. It works in target pixels under the bottom state's clip and leaves transform, clip
// and opacity changed; prepare sets all three again afterwards.
void QtPainter::fillBackdrop() {
    if (!backdrop_) return;
    painter_.resetTransform();
    painter_.setClipRect(applied_clip_ = states_.front().clip);
    painter_.setOpacity(1);
    for (const QRect& rect : uncovered_) painter_.fillRect(rect, *backdrop_);
    backdrop_.reset();
    uncovered_ = {};
}

// The new transform applies before the outer one, and alphas multiply: 0.5 inside 0.5 draws at
// 0.25. Clip and approximation are inherited, and what is changed on the copy ends with its pop.
void QtPainter::push(const Transform& transform, double alpha) {
    State inner = state();
    inner.to_pixels = inner.to_pixels * transform;
    inner.alpha *= alpha;
    states_.push_back(inner);
}

void QtPainter::pop() {
    states_.pop_back();
}

void QtPainter::clip(const Rect& rect) {
    // A clip can only shrink until the next pop.
    state().clip &= nearestPixels(state().to_pixels.map(rect));
}

// Also false for anything not finite, or so far out that Qt's integers would not hold it.
bool QtPainter::reaches(const Rect& rect) {
    const Rect pixels = state().to_pixels.map(rect);
    const double extent = std::abs(pixels.x) + std::abs(pixels.y) + pixels.width + pixels.height;
    // The margin of two pixels keeps things whose ink or rounding may carry them just inside the
    // clip.
    return extent < kFarthestPixel && !pixels.empty() && nearestPixels(pixels.grown(2)).intersects(state().clip);
}

// A changing scale is served by the canvas's own scale, or that doubled, since those pictures exist or soon will.
Point QtPainter::pictureScale() {
    const Point exact = scaleOf(state().to_pixels);
    if (!state().approximate) return exact;
    const double relative = std::max(exact.x / base_scale_.x, exact.y / base_scale_.y);
    // Up to 1.25 times the canvas's scale its own pictures serve, from there up to 2.5 times the
    // doubled ones, then those at four times. So 1.2 gives 1, 1.3 gives 2 and 2.6 gives 4;
    // anything smaller than the canvas's scale also gives 1.
    return base_scale_ * std::exp2(std::max(std::ceil(std::log2(relative / kFairStretch)), 0.0));
}

// Has to precede painting through painter_. The backdrop is settled first, because filling it
// disturbs the clip and transform that are set below.
void QtPainter::prepare(const Transform& transform, const QRect& covered) {
    if (backdrop_) {
        // With nothing opaque to come, the colour must be there already to show through. An opaque
        // drawing merely takes its pixels off the region, and once none are left the backdrop is
        // dropped unpainted.
        if (covered.isEmpty() || state().alpha < 1) {
            fillBackdrop();
        } else if (uncovered_ -= covered & state().clip; uncovered_.isEmpty()) {
            backdrop_.reset();
        }
    }
    if (applied_clip_ != state().clip) {
        painter_.resetTransform();
        painter_.setClipRect(applied_clip_ = state().clip);
    }
    if (const QTransform wanted = toQt(transform); wanted != painter_.transform()) painter_.setTransform(wanted);
    painter_.setOpacity(state().alpha);
}

// Qt hands anything of 96 rows or more to its pool of threads, and waking those costs more than a small picture does.
void QtPainter::drawInBands(const QImage& picture, const Transform& to_pixels) {
    const Rect extent = to_pixels.map(Rect{0, 0, 1.0 * picture.width(), 1.0 * picture.height()});
    // Grown by a pixel for what smoothing spreads past the edge.
    const QRect area = nearestPixels(extent.grown(1)) & state().clip;
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        painter_.resetTransform();
        // An area of 200 rows is drawn as 90, 90 and 20. Recording the narrowed clip makes the
        // next prepare notice it and put the state's own back.
        painter_.setClipRect(applied_clip_ = QRect(area.left(), top, area.width(), kBandRows) & area);
        painter_.setTransform(toQt(to_pixels));
        painter_.drawImage(0, 0, picture);
    }
}

void QtPainter::drawResampled(const QImage& picture, const Transform& to_pixels) {
    prepare(to_pixels);
    // The eye forgives rough pixels in something large that is growing or shrinking.
    const bool is_rough = state().approximate && quality_ == Quality::kLow &&
                          picture.width() * picture.height() > kMostSmoothedAtLowQuality;
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, !is_rough);
    const bool is_small = picture.width() * picture.height() <= kMostDrawnInBands;
    // Without antialiasing a turned picture has jagged edges, unless its outermost pixels are
    // transparent. The rim is read for small pictures alone, as the large ones would not be drawn
    // in bands anyway.
    const bool is_plain = isUpright(to_pixels) || (is_small && hasClearRim(picture));
    painter_.setRenderHint(QPainter::Antialiasing, !is_plain);
    if (is_plain && is_small) {
        drawInBands(picture, to_pixels);
    } else {
        painter_.drawImage(0, 0, picture);
    }
    painter_.setRenderHints(kSmooth);
}

// True also when there is nothing to show, since the caller paints directly on false. The steps
// depend on their order: fix the size in whole pixels, settle the scale that fits it, derive the
// key from both, then find or make the picture and place it.
template <typename Rasterise>
bool QtPainter::drawCached(const Subject& subject, const Rasterise& rasterise) {
    if (!reaches(subject.rect)) return true;
    const Transform to_pixels = state().to_pixels;
    // Neither turned nor changing in scale, so picture pixels can land one to one on target
    // pixels.
    const bool is_copy = isUpright(to_pixels) && !state().approximate;

    Point scale = pictureScale();
    // The grid below divides by the scale.
    if (scale.x == 0 || scale.y == 0) return true;
    const Rect rect = subject.kind == Kind::kShape ? subject.rect : onPixelGrid(subject.rect, scale);
    const Size pixels{wholePixels(rect.width * scale.x), wholePixels(rect.height * scale.y)};
    if (pixels.width < 1 || pixels.height < 1) return true;
    if (!cache_.accepts(pixels.width * pixels.height)) return false;
    // A shape 10.3 wide at a scale of 2 needs 20.6 pixels, gets 21, and is drawn at 21 / 10.3, so
    // it fills its picture to the edge.
    if (subject.kind == Kind::kShape) scale = {pixels.width / rect.width, pixels.height / rect.height};
    // A small layer is kept facing one way only, and turned round as it is unpacked.
    const bool may_pack = subject.is_worth_packing && pixels.width * pixels.height <= KeptPicture::kMostPackedPixels;
    const bool is_turned_round = is_copy && may_pack && to_pixels.a < 0;
    // A mirrored subject is normally rasterised mirrored, with a negative scale, so that its copy
    // needs no transform. One that may be packed keeps a positive x scale and leaves the turning
    // to the cache.
    if (is_copy)
        scale = {may_pack ? scale.x : std::copysign(scale.x, to_pixels.a), std::copysign(scale.y, to_pixels.d)};
    // The corner that lands on the picture's pixel 0, 0. For x from 10 to 30 at a scale of -2 it
    // is 30: that maps to 0, and 10 maps to 40.
    const Point corner{scale.x < 0 ? rect.right() : rect.x, scale.y < 0 ? rect.bottom() : rect.y};
    const Transform to_picture = Transform::placing({-corner.x * scale.x, -corner.y * scale.y}, scale.x, scale.y);

    // Size and signed scale are part of the key, so mirrored and resized pictures stay apart. The
    // revision is handed over beside it.
    const std::uint64_t key = Hash().add(subject.key, pixels.width, pixels.height, scale.x, scale.y).value();
    const KeptPicture* picture = cache_.find(key, subject.revision);
    if (!picture) {
        QImage fresh(static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                     QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds arbitrary memory.
        fresh.fill(Qt::transparent);
        rasterise(fresh, to_picture);
        // Rasterising a layer can keep further pictures in this same cache, so the pointer is
        // taken after that is done.
        picture = &cache_.keep(subject.key, key, subject.revision, {std::move(fresh), may_pack});
    }

    if (is_copy) {
        // With a negative a the right edge of the rectangle is the leftmost on the target, and a
        // picture turned round in unpacking starts there.
        const Point at = to_pixels.map(Point{is_turned_round ? rect.right() : corner.x, corner.y});
        const QPoint pixel(nearestPixel(at.x), nearestPixel(at.y));
        const QImage image = cache_.image(key, *picture, is_turned_round);
        // This format has no alpha, so such an image covers its whole rectangle.
        prepare({}, image.format() == QImage::Format_RGB32 ? QRect(pixel, image.size()) : QRect());
        // Asked to smooth, Qt gives up its fast copy and hands even a small picture to a pool of threads.
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.drawImage(pixel, image);
        painter_.setRenderHints(kSmooth);
    } else {
        // From picture pixels back to the subject's units, then on to the target.
        drawResampled(cache_.image(key, *picture, false), to_pixels * to_picture.inverted().value_or(Transform{}));
    }
    return true;
}

// The paint callback works in the caller's units and may run on a cached picture's painter or on
// painter_ itself.
template <typename Paint>
void QtPainter::drawVector(const Subject& subject, const Paint& paint) {
    const bool drawn = drawCached(subject, [&](QImage& picture, const Transform& to_picture) {
        QPainter painter(&picture);
        painter.setRenderHints(kSmooth);
        painter.setTransform(toQt(to_picture));
        paint(painter);
    });
    if (drawn) return;
    prepare(state().to_pixels);
    // The callback may change the painter, as the scaling of text does, and applied_clip_ must
    // stay true for the next prepare.
    painter_.save();
    paint(painter_);
    painter_.restore();
}

void QtPainter::drawBox(const Rect& rect, const BoxStyle& style) {
    if (style.radius == 0 && style.outline_width == 0 && !style.fill_bottom && isUpright(state().to_pixels)) {
        if (!reaches(rect)) return;
        // As large as its picture would be: it keeps its size as it moves, and meets a neighbour in another layer.
        const Rect pixels = state().to_pixels.map(rect);
        const QRect area(nearestPixel(pixels.x), nearestPixel(pixels.y), static_cast<int>(wholePixels(pixels.width)),
                         static_cast<int>(wholePixels(pixels.height)));
        const QColor fill = toQt(style.fill);
        prepare({}, fill.alpha() == 255 ? area : QRect());
        painter_.fillRect(area, fill);
        return;
    }
    const double cap = std::max(style.radius, style.outline_width) + kCapSlack;
    // Taller than two samples of drawBoxInBands. With a radius of 10 the cap is 12, a sample 48
    // and the limit 96, so the sample that comes back through here is not split again.
    const bool is_tall = rect.height > 2 * (2 * cap + kBoxBand) && rect.height <= kCanvas.height;
    if (is_tall && !style.fill_bottom && isUpright(state().to_pixels)) return drawBoxInBands(rect, style, cap);

    Hash hash;
    // The position is left out, so a box that moves keeps its picture. The leading letter keeps
    // boxes, art and bitmaps apart.
    hash.add('b', rect.width, rect.height, style.fill, style.fill_bottom.value_or(style.fill), style.radius,
             style.outline, style.outline_width);
    drawVector({hash.value(), 0, rect, Kind::kShape}, [&](QPainter& painter) { paintBox(painter, rect, style); });
}

// Between its two caps a box is the same all the way down, so a window needs a picture of only a short one.
void QtPainter::drawBoxInBands(const Rect& rect, const BoxStyle& style, double cap) {
    const Rect sample{rect.x, rect.y, rect.width, 2 * cap + kBoxBand};
    const Rect around = rect.grown(kCapSlack);
    // Draws the sample box with its top at sample_y, showing just the strip from top to bottom.
    // The push is there so that the clip can be undone.
    const auto draw_between = [&](double top, double bottom, double sample_y) {
        push({}, 1);
        clip(Rect::between({around.x, top}, {around.right(), bottom}));
        drawBox({sample.x, sample_y, sample.width, sample.height}, style);
        pop();
    };
    const double lower_cap = rect.bottom() - cap;
    draw_between(around.y, rect.y + cap, rect.y);
    // For a box from 0 to 200 with a cap of 12, strips run 12 to 36, 36 to 60 and so on to 188.
    // Shifting the sample up by the cap puts its straight middle in the strip.
    for (double y = rect.y + cap; y < lower_cap; y += kBoxBand)
        draw_between(y, std::min(y + kBoxBand, lower_cap), y - cap);
    draw_between(lower_cap, around.bottom(), rect.bottom() - sample.height);
}

void QtPainter::drawArt(const Rect& rect, const Art& art) {
    Hash hash;
    hash.add('a', art.name);
    for (const Color color : art.palette) hash.add(color);
    drawVector({hash.value(), 0, rect, Kind::kShape}, [&](QPainter& painter) { paintArt(painter, rect, art); });
}

void QtPainter::drawBitmap(const Rect& rect, const Bitmap& bitmap, double corner_radius) {
    const QImage& image = static_cast<const QtBitmap&>(bitmap).image();
    drawVector({Hash().add('p', image.cacheKey(), corner_radius).value(), 0, rect, Kind::kShape},
               [&](QPainter& painter) { paintImage(painter, rect, image, corner_radius); });
}

void QtPainter::drawText(Point top_left, const ShapedText& text) {
    const auto& shaped = static_cast<const QtShapedText&>(text);
    if (text.size().width <= 0) return;
    // The ink bounds count from the text's own corner, so the origin is moved there and the key
    // needs no position.
    push(Transform::placing(top_left), 1);
    drawVector({shaped.key(), 0, shaped.inkBounds(), Kind::kExact}, [&](QPainter& painter) { shaped.draw(painter); });
    pop();
}

// Paths are painted afresh each time and keep no picture.
void QtPainter::drawPath(const Path& path, const PathStyle& style) {
    if (!reaches(boundsOf(path, style))) return;
    prepare(state().to_pixels);
    paintPath(painter_, path, style);
}

void QtPainter::drawLayer(const Layer& layer, const std::function<void(Painter&)>& draw) {
    Hash look;
    // The picture's key has the size but not the place, and other bounds of the same size would
    // hold other content.
    look.add(layer.revision, layer.bounds.x, layer.bounds.y);
    if (layer.tint)
        look.add(layer.tint->multiplier, layer.tint->offset[0], layer.tint->offset[1], layer.tint->offset[2]);
    if (layer.glow) look.add(layer.glow->color, layer.glow->radius);
    const std::uint64_t key = layerPictureKey(layer.key, layer.tint.has_value(), layer.glow.has_value());
    const Rect rect = layer.glow ? layer.bounds.grown(layer.glow->radius) : layer.bounds;

    // A tint lies over things that move, so its picture seldom lasts.
    const Subject subject{key, look.value(), rect, Kind::kExact, !layer.tint};
    const bool drawn = drawCached(subject, [&](QImage& picture, const Transform& to_picture) {
        {
            // It starts at full alpha, so the layer's own alpha applies once, to the finished
            // picture, and overlapping parts do not show through one another. The braces end this
            // painter, and with it its hold on the image, before the tint and glow change the
            // pixels.
            QtPainter inner(picture, picture.rect(), to_picture, quality_, cache_);
            draw(inner);
        }
        if (layer.tint) applyTint(picture, *layer.tint);
        // The glow comes after the tint and keeps its own colour; its radius is turned into
        // picture pixels.
        if (layer.glow) applyGlow(picture, layer.glow->color, layer.glow->radius * scaleOf(to_picture).x);
    });
    if (!drawn) draw(*this);
}

}  // namespace quorvale::platform
