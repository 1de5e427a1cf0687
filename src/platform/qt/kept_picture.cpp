/*
 * Holds a picture in one of two forms and gives it back as an image, mirrored on request. The
 * constructor settles the form: an opaque picture stays whole, another may be packed into
 * stretches of nonzero pixels, whose colours lie end to end in `ink_`. Packing gives up the whole
 * image, and `image` goes by its absence to rebuild the picture.
 */
#include "platform/qt/kept_picture.h"

#include <algorithm>

namespace quorvale::platform {
namespace {

// Reads the pixels as one array, so they must take 32 bits each, with no gap between rows.
bool isOpaque(const QImage& image) {
    const auto* const pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + image.width() * image.height(), [](QRgb one) { return qAlpha(one) == 255; });
}

}  // namespace

KeptPicture::KeptPicture(QImage image, bool may_pack) : size_(image.size()), whole_(std::move(image)) {
    if (isOpaque(whole_)) {
        whole_.reinterpretAsFormat(QImage::Format_RGB32);  // It is then copied rather than blended.
    } else if (may_pack) {
        pack();
    }
}

void KeptPicture::pack() {
    const auto* const pixels = reinterpret_cast<const QRgb*>(whole_.constBits());
    std::vector<Stretch> stretches;
    std::vector<QRgb> ink;
    // `at` runs on through the rows, but a stretch stops at `row_end`, since mirroring needs it
    // within one row. With a width of 4, the rows 0 A B 0 and C 0 0 0 give {1, 2} and {4, 1}.
    for (int row_end = size_.width(), at = 0; at < size_.width() * size_.height(); row_end += size_.width()) {
        while (at < row_end) {
            while (at < row_end && pixels[at] == 0) ++at;
            const int start = at;
            while (at < row_end && pixels[at] != 0) ++at;
            if (at == start) continue;
            stretches.push_back({start, at - start});
            ink.insert(ink.end(), pixels + start, pixels + at);
        }
    }
    // Of 4000 bytes, 10 stretches with 400 pixels pass (2 * (80 + 1600) = 3360); with 500 pixels
    // they don't (4160).
    if (2 * (stretches.size() * sizeof(Stretch) + ink.size() * sizeof(QRgb)) > bytes()) return;
    // Copied, so that no spare capacity is kept.
    stretches_ = stretches;
    ink_ = ink;
    whole_ = {};
}

std::size_t KeptPicture::bytes() const {
    return whole_.sizeInBytes() + stretches_.size() * sizeof(Stretch) + ink_.size() * sizeof(QRgb);
}

QImage KeptPicture::image(bool mirrored) const {
    if (!whole_.isNull()) return mirrored ? whole_.mirrored(true, false) : whole_;

    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    // Only the stretches are written below, and a new QImage is not cleared.
    image.fill(0);
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const int width = size_.width();
    const QRgb* ink = ink_.data();
    for (const auto [start, length] : stretches_) {
        if (mirrored) {
            // The stretch moves to the mirrored columns of its own row: with a width of 10, start
            // 22 and length 3, columns 2 to 4 become 5 to 7, from 22 + (10 - 3 - 4) = 25.
            std::reverse_copy(ink, ink + length, pixels + start + (width - length - 2 * (start % width)));
        } else {
            std::copy_n(ink, length, pixels + start);
        }
        ink += length;
    }
    return image;
}

}  // namespace quorvale::platform
