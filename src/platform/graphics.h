#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/painter.h"
#include "platform/text/rich_text.h"

namespace quorvale::platform {

enum class Quality { kLow, kMedium, kHigh };

// A picture in pixels.
class Bitmap {
public:
    virtual ~Bitmap() = default;

    virtual Size size() const = 0;
    virtual Color colorAt(int x, int y) const = 0;
    virtual bool savePng(const std::string& path) const = 0;
};

// The device's drawing and text engine.
class Graphics {
public:
    virtual ~Graphics() = default;

    // PNG or JPEG, decoded no larger than `fit` (in pixels), with its proportions kept, within a bound of time and of
    // memory. Null for anything else, for a damaged picture, for one whose structure is out of line (see
    // PictureOutline) and for one that would take too long or too much to decode. May be called from any thread.
    virtual std::shared_ptr<const Bitmap> decode(std::string_view bytes, Size fit) = 0;

    virtual std::shared_ptr<const ShapedText> shape(const Paragraph& paragraph, const ShapeOptions& options) = 0;

    // What `draw` paints in that area, as a picture of that many pixels.
    virtual std::shared_ptr<const Bitmap> render(const Rect& area, Size pixels, Quality quality,
                                                 const std::function<void(Painter&)>& draw) = 0;

    // No layer of this key will be drawn again, so its kept pictures can go.
    virtual void forgetLayer(std::uint64_t key) = 0;
};

}  // namespace quorvale::platform
