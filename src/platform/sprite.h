#pragma once

#include <memory>

#include "platform/graphics.h"
#include "platform/node.h"

// The plain things to look at. Each fills a rectangle of its own coordinates and stands at its parent's origin until it
// is moved: give it a centred rectangle if it is to turn or grow about its middle.
namespace quorvale::platform {

class Box : public Node {
public:
    Box(Stage& stage, Rect rect, const BoxStyle& style) : Node(stage), rect_(rect), style_(style) {}

    const Rect& rect() const { return rect_; }
    void setRect(Rect rect);
    const BoxStyle& style() const { return style_; }
    void setStyle(const BoxStyle& style);
    void setFill(Color fill);

protected:
    Rect contentBounds() const override { return rect_; }
    void paint(Painter& painter) const override { painter.drawBox(rect_, style_); }

private:
    Rect rect_;
    BoxStyle style_;
};

// One of our own drawings.
class Sprite : public Node {
public:
    Sprite(Stage& stage, Rect rect, Art art) : Node(stage), rect_(rect), art_(std::move(art)) {}

    const Art& art() const { return art_; }
    void setArt(Art art);

protected:
    Rect contentBounds() const override { return rect_; }
    void paint(Painter& painter) const override { painter.drawArt(rect_, art_); }

private:
    Rect rect_;
    Art art_;
};

// A loaded picture.
class Image : public Node {
public:
    Image(Stage& stage, Rect rect, std::shared_ptr<const Bitmap> bitmap, double corner_radius = 0)
        : Node(stage), rect_(rect), bitmap_(std::move(bitmap)), corner_radius_(corner_radius) {}

protected:
    Rect contentBounds() const override { return rect_; }
    void paint(Painter& painter) const override { painter.drawBitmap(rect_, *bitmap_, corner_radius_); }

private:
    Rect rect_;
    std::shared_ptr<const Bitmap> bitmap_;
    double corner_radius_;
};

}  // namespace quorvale::platform
