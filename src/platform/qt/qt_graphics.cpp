#include "platform/qt/qt_graphics.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_painter.h"
#include "platform/qt/qt_shaped_text.h"
#include "platform/qt/qt_values.h"
#include "platform/stage.h"

namespace quorvale::platform {
namespace {

constexpr int kFringePixels = 2;  // How far rounding may carry a picture beyond its bounds.
constexpr int kLargestDecodedSide = 2048;
constexpr qint64 kMostDecodedPixels = 2048 * 1024;
constexpr int kLargestKeptSide = 512;  // No loaded picture is shown larger.

const char* formatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return "png";
    if (bytes.starts_with("\xFF\xD8\xFF")) return "jpeg";
    return nullptr;
}

PictureCache& cacheOf(const Stage& stage) {
    return static_cast<QtGraphics&>(stage.device.graphics).cache();
}

Transform stretching(const Rect& area, const QSize& pixels) {
    const Point scale{pixels.width() / area.width, pixels.height() / area.height};
    return Transform::placing({-area.x * scale.x, -area.y * scale.y}, scale.x, scale.y);
}

QImage imageOf(Size pixels, QImage::Format format) {
    QImage image(static_cast<int>(pixels.width), static_cast<int>(pixels.height), format);
    image.fill(Qt::black);
    return image;
}

}  // namespace

QtGraphics::QtGraphics() : cache_(std::make_unique<PictureCache>()) {}

QtGraphics::~QtGraphics() = default;

std::shared_ptr<const Bitmap> QtGraphics::decode(std::string_view bytes, Size fit) {
    const char* const format = formatOf(bytes);
    if (!format) return nullptr;
    QBuffer buffer;
    buffer.setData(bytes.data(), static_cast<int>(bytes.size()));
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > kLargestDecodedSide ||
        qint64{size.width()} * size.height() > kMostDecodedPixels) {
        return nullptr;
    }
    // A JPEG is then decoded at that size at once.
    const auto side = [](double pixels) { return static_cast<int>(std::clamp(pixels, 1.0, double{kLargestKeptSide})); };
    const QSize bound(side(fit.width), side(fit.height));
    if (size.width() > bound.width() || size.height() > bound.height()) {
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    const QImage image = reader.read();
    if (image.isNull()) return nullptr;
    return std::make_shared<QtBitmap>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

std::shared_ptr<const ShapedText> QtGraphics::shape(const Paragraph& paragraph, const ShapeOptions& options) {
    return std::make_shared<QtShapedText>(paragraph, options);
}

std::shared_ptr<const Bitmap> QtGraphics::render(const Rect& area, Size pixels, Quality quality,
                                                 const std::function<void(Painter&)>& draw) {
    QImage image = imageOf(pixels, QImage::Format_RGB32);
    {
        QtPainter painter(image, image.rect(), stretching(area, image.size()), quality, *cache_);
        draw(painter);
    }
    return std::make_shared<QtBitmap>(std::move(image));
}

void QtGraphics::forgetLayer(std::uint64_t key) {
    for (const bool tinted : {false, true}) {
        for (const bool glowing : {false, true}) cache_->forget(layerPictureKey(key, tinted, glowing));
    }
}

QtSurface::QtSurface(Stage& stage, Size pixels)
    : stage_(stage), image_(std::make_unique<QImage>(imageOf(pixels, QImage::Format_RGB32))) {
    cacheOf(stage).fitTo(image_->size());
}

QtSurface::~QtSurface() = default;

Rect QtSurface::update() {
    Rect damage = stage_.takeDamage();
    if (std::exchange(blank_, false)) damage = kCanvas;
    if (damage.empty()) return damage;
    const Transform to_pixels = stretching(kCanvas, image_->size());
    const double pixel_side = 1 / std::min(to_pixels.a, to_pixels.d);
    damage = damage.grown(kFringePixels * pixel_side).intersected(kCanvas);
    QtPainter painter(*image_, toQt(to_pixels.map(damage)).toAlignedRect() & image_->rect(), to_pixels,
                      stage_.quality(), cacheOf(stage_));
    painter.drawBox(kCanvas, {kBlack});
    stage_.paint(painter, damage.grown((kFringePixels + 1) * pixel_side));
    return damage;
}

std::shared_ptr<const Bitmap> QtSurface::copy() const {
    return std::make_shared<QtBitmap>(image_->copy());
}

}  // namespace quorvale::platform
