/*
 * Decodes picture files, shapes text and paints with Qt. A file is judged by its outline before a
 * decoder sees it, and decoding is then bounded in time, memory and size. QtSurface keeps one
 * image of a stage and repaints only the damaged part at each update. Surfaces and off-screen
 * renderings paint with the same PictureCache, which QtGraphics owns and a surface finds through
 * its stage.
 */
#include "platform/qt/qt_graphics.h"

#include <QIODevice>
#include <QImageReader>
#include <chrono>

#include "platform/device/picture_format.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_painter.h"
#include "platform/qt/qt_shaped_text.h"
#include "platform/qt/qt_values.h"
#include "platform/stage.h"

namespace quorvale::platform {
namespace {

constexpr int kFringePixels = 2;  // How far rounding may carry a picture beyond its bounds.
constexpr int kLargestDecodedSide = 8192;
// Qt's own limit is set in MiB, so the constructor shifts this back by 20 and passes 64.
constexpr std::size_t kMostDecodingBytes = 64 << 20;
constexpr auto kLongestDecoding = std::chrono::seconds(4);
constexpr int kLargestKeptSide = 512;  // No loaded picture is shown larger.

// Fails to read once its time is up, so that a decoder gives up at its next read. Not a QBuffer, which decoders read
// from its memory, all at once.
class TimedReader : public QIODevice {
public:
    // Only views the bytes, which must outlive the reader. The time runs from here.
    explicit TimedReader(std::string_view bytes)
        : deadline_(std::chrono::steady_clock::now() + kLongestDecoding), bytes_(bytes) {
        // Unbuffered, so that reads come straight to readData(), where the time is checked, and Qt
        // doesn't read ahead.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool late() const { return std::chrono::steady_clock::now() > deadline_; }
    qint64 size() const override { return static_cast<qint64>(bytes_.size()); }

protected:
    qint64 readData(char* data, qint64 most) override {
        if (late()) return -1;
        // The start is held to the size because substr() throws beyond it; at the end this reads
        // nothing. With 10 bytes, position 8 and most 4, it copies 2 and returns 2.
        const std::string_view read =
            bytes_.substr(std::min(static_cast<std::size_t>(pos()), bytes_.size()), static_cast<std::size_t>(most));
        std::ranges::copy(read, data);
        return static_cast<qint64>(read.size());
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::chrono::steady_clock::time_point deadline_;
    std::string_view bytes_;
};

PictureCache& cacheOf(const Stage& stage) {
    return static_cast<QtGraphics&>(stage.device.graphics).cache();
}

// Maps the area's top left corner to pixel (0, 0). An area of 200 by 100 at (100, 50) on 400 by
// 200 pixels gets a scale of 2 and an offset of (-200, -100). The area must have a width and a
// height.
Transform stretching(const Rect& area, const QSize& pixels) {
    const Point scale{pixels.width() / area.width, pixels.height() / area.height};
    return Transform::placing({-area.x * scale.x, -area.y * scale.y}, scale.x, scale.y);
}

QImage imageOf(Size pixels, QImage::Format format) {
    QImage image(static_cast<int>(pixels.width), static_cast<int>(pixels.height), format);
    // A new QImage holds whatever was in its memory.
    image.fill(Qt::black);
    return image;
}

}  // namespace

QtGraphics::QtGraphics() : cache_(std::make_unique<PictureCache>()) {
    // Of the pixels that a decoder holds, in case it should hold more than the outline of its file said.
    QImageReader::setAllocationLimit(static_cast<int>(kMostDecodingBytes >> 20));
}

QtGraphics::~QtGraphics() = default;

std::shared_ptr<const Bitmap> QtGraphics::decode(std::string_view bytes, Size fit) {
    const std::optional<PictureOutline> outline = outlinePicture(bytes);
    if (!outline || std::max(outline->width, outline->height) > kLargestDecodedSide ||
        outline->decoding_bytes > kMostDecodingBytes) {
        return nullptr;
    }
    TimedReader file(outline->decodable);
    QImageReader reader(&file, outline->format == PictureFormat::kPng ? "png" : "jpeg");
    // Otherwise Qt could choose another decoder from the content than the one named above.
    reader.setAutoDetectImageFormat(false);
    // A JPEG is then decoded at that size at once.
    const QSize size(outline->width, outline->height);
    const auto side = [](double pixels) { return static_cast<int>(std::clamp(pixels, 1.0, double{kLargestKeptSide})); };
    const QSize bound(side(fit.width), side(fit.height));
    // Pictures are only made smaller: 2000 by 1000 within 512 by 512 becomes 512 by 256, while 100
    // by 50 stays. A 1000 by 1 strip within 100 by 100 would get a height of 0, which expandedTo()
    // raises to 1.
    if (size.width() > bound.width() || size.height() > bound.height()) {
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    const QImage image = reader.read();
    // A decoder may still return a partly filled image when its reads fail, so the time is checked
    // once more.
    if (image.isNull() || file.late()) return nullptr;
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
    // The scope above has ended the painter, so nothing paints on the image any more when it is
    // moved.
    return std::make_shared<QtBitmap>(std::move(image));
}

void QtGraphics::forgetLayer(std::uint64_t key) {
    // A layer can be cached under four keys, one for each pairing of the two flags.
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
    // The first update paints the whole canvas. The stage's damage is taken before this, so it
    // isn't left over for the next update.
    if (std::exchange(blank_, false)) damage = kCanvas;
    if (damage.empty()) return damage;
    const Transform to_pixels = stretching(kCanvas, image_->size());
    // The side of a pixel in canvas units, by the smaller scale so that it is enough both ways:
    // scales of 0.5 and 1 give 2, and a fringe of 4 units.
    const double pixel_side = 1 / std::min(to_pixels.a, to_pixels.d);
    damage = damage.grown(kFringePixels * pixel_side).intersected(kCanvas);
    {
        // Painting is clipped to whole pixels, rounded outwards and kept within the image.
        QtPainter painter(*image_, toQt(to_pixels.map(damage)).toAlignedRect() & image_->rect(), to_pixels,
                          stage_.quality(), cacheOf(stage_));
        painter.fillBehind(kBlack);
        // Wider than the damage by three pixels: two because a neighbour's picture may reach in by
        // the fringe, and one because the clip was rounded outwards. Otherwise a neighbour could
        // be missing from the rim that was just cleared.
        stage_.paint(painter, damage.grown((kFringePixels + 1) * pixel_side));
    }
    cacheOf(stage_).endFrame();
    return damage;
}

std::shared_ptr<const Bitmap> QtSurface::copy() const {
    // A deep copy, which shares no pixels with the image that the next update paints over.
    return std::make_shared<QtBitmap>(image_->copy());
}

}  // namespace quorvale::platform
