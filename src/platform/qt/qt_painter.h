#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <optional>
#include <vector>

#include "platform/graphics.h"
#include "platform/qt/picture_cache.h"

namespace quorvale::platform {

// Paints into an image, by copying cached pictures onto whole pixels wherever it can.
class QtPainter : public Painter {
public:
    // Touches only `pixels` of the target.
    QtPainter(QImage& target, const QRect& pixels, const Transform& to_pixels, Quality quality, PictureCache& cache);
    ~QtPainter() override;

    // Gives every pixel that nothing opaque covers that colour, as if it had been painted first.
    void fillBehind(Color color);

    void push(const Transform& transform, double alpha) override;
    void pop() override;
    void clip(const Rect& rect) override;
    void approximate() override { state().approximate = true; }

    void drawBox(const Rect& rect, const BoxStyle& style) override;
    void drawArt(const Rect& rect, const Art& art) override;
    void drawBitmap(const Rect& rect, const Bitmap& bitmap, double corner_radius) override;
    void drawText(Point top_left, const ShapedText& text) override;
    void drawPath(const Path& path, const PathStyle& style) override;
    void drawLayer(const Layer& layer, const std::function<void(Painter&)>& draw) override;

private:
    struct State {
        Transform to_pixels;
        double alpha = 1;
        QRect clip;
        bool approximate = false;
    };

    enum class Kind {
        kShape,  // Stretched to its picture's whole pixels, so that neighbours meet.
        kExact,  // At its exact scale, from a whole pixel: what a layer holds then lies where it would by itself.
    };

    // Something to keep a picture of.
    struct Subject {
        std::uint64_t key;
        std::uint64_t revision;
        Rect rect;
        Kind kind;
        bool is_worth_packing = false;
    };

    State& state() { return states_.back(); }
    void drawBoxInBands(const Rect& rect, const BoxStyle& style, double cap);
    bool reaches(const Rect& rect);
    Point pictureScale();
    // `covered` is what the drawing that follows paints over with opaque pixels, if it does.
    void prepare(const Transform& transform, const QRect& covered = {});
    void fillBackdrop();
    void drawInBands(const QImage& picture, const Transform& to_pixels);
    void drawResampled(const QImage& picture, const Transform& to_pixels);

    // Returns false, and draws nothing, if the picture would be too large to keep.
    template <typename Rasterise>
    bool drawCached(const Subject& subject, const Rasterise& rasterise);
    template <typename Paint>
    void drawVector(const Subject& subject, const Paint& paint);

    QPainter painter_;
    Quality quality_;
    PictureCache& cache_;
    Point base_scale_;
    QRect applied_clip_;
    std::vector<State> states_;
    // Filled in only once something would show through, since a scene mostly hides it.
    std::optional<QColor> backdrop_;
    QRegion uncovered_;
};

}  // namespace quorvale::platform
