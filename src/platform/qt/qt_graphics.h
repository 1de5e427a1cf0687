#pragma once

#include <memory>

#include "platform/graphics.h"

class QImage;

namespace quorvale::platform {

class PictureCache;
class Stage;

// Needs a QtApplication.
class QtGraphics : public Graphics {
public:
    QtGraphics();
    ~QtGraphics() override;

    std::shared_ptr<const Bitmap> decode(std::string_view bytes, Size fit) override;
    std::shared_ptr<const ShapedText> shape(const Paragraph& paragraph, const ShapeOptions& options) override;
    std::shared_ptr<const Bitmap> render(const Rect& area, Size pixels, Quality quality,
                                         const std::function<void(Painter&)>& draw) override;
    void forgetLayer(std::uint64_t key) override;

    PictureCache& cache() { return *cache_; }

private:
    std::unique_ptr<PictureCache> cache_;
};

// A stage's picture, kept from frame to frame so that only what changed is painted again.
class QtSurface {
public:
    // The stage's graphics must be QtGraphics.
    QtSurface(Stage& stage, Size pixels);
    ~QtSurface();

    // Returns the part of the canvas that was painted.
    Rect update();

    const QImage& image() const { return *image_; }
    std::shared_ptr<const Bitmap> copy() const;

private:
    Stage& stage_;
    std::unique_ptr<QImage> image_;
    bool blank_ = true;
};

}  // namespace quorvale::platform
