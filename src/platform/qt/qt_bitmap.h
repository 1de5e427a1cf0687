/*
 * Presents a Qt image as a bitmap whose pixels can be read and which can be saved as PNG.
 */
#pragma once

#include <QImage>
#include <cstdint>

#include "platform/graphics.h"

namespace quorvale::platform {

class QtBitmap : public Bitmap {
public:
    explicit QtBitmap(QImage image) : image_(std::move(image)) {}

    const QImage& image() const { return image_; }

    Size size() const override { return {1.0 * image_.width(), 1.0 * image_.height()}; }
    Color colorAt(int x, int y) const override {
        // `pixelColor` undoes premultiplication, so a stored red of 128 at alpha 128 reads as 255.
        // The point must lie within the image.
        const QRgb pixel = image_.pixelColor(x, y).rgba();
        Color color = Color::rgb(pixel);
        color.alpha = qAlpha(pixel);
        return color;
    }
    bool savePng(const std::string& path) const override { return image_.save(QString::fromStdString(path), "PNG"); }

private:
    QImage image_;
};

}  // namespace quorvale::platform
