#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvale::platform {

// A picture as the cache holds it. A running figure has ten, which are mostly empty: whole, those of a crowd would
// push each other out, so a packed picture keeps only the stretches of each row that show something.
class KeptPicture {
public:
    static constexpr double kMostPackedPixels = 400'000;

    // The image must be premultiplied. It is packed only if that halves it.
    KeptPicture(QImage image, bool may_pack);

    std::size_t bytes() const;
    bool isPacked() const { return whole_.isNull(); }
    QImage image(bool mirrored) const;

private:
    struct Stretch {
        std::int32_t start;  // In pixels from the picture's first, row by row.
        std::int32_t length;
    };

    void pack();

    QSize size_;
    QImage whole_;  // Null when packed.
    std::vector<Stretch> stretches_;
    std::vector<QRgb> ink_;
};

}  // namespace quorvale::platform
