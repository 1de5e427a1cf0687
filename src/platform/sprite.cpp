/*
 * Setters that store a new look and call `invalidate` only if it differs from the old one, so
 * repeating a value asks for no repaint.
 */
#include "platform/sprite.h"

#include <utility>

namespace quorvale::platform {

void Box::setRect(Rect rect) {
    if (std::exchange(rect_, rect) != rect) invalidate();
}

void Box::setStyle(const BoxStyle& style) {
    if (std::exchange(style_, style) != style) invalidate();
}

void Box::setFill(Color fill) {
    if (std::exchange(style_.fill, fill) != fill) invalidate();
}

void Sprite::setArt(Art art) {
    if (art == art_) return;
    art_ = std::move(art);
    invalidate();
}

}  // namespace quorvale::platform
