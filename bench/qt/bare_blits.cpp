/*
 * Times a yardstick for frames: a background and a row of translucent pictures, drawn by QPainter
 * alone into an image in memory.
 */
#include <QImage>
#include <QPainter>

#include "../bench.h"

namespace quorvale::test {
namespace {

constexpr QSize kWindow(1200, 900);
constexpr QSize kPicture(160, 180);
constexpr int kPictures = 44;

}  // namespace

double bareBlitsMs(int rounds) {
    QImage window(kWindow, QImage::Format_RGB32);
    QImage background(kWindow, QImage::Format_RGB32);
    QImage picture(kPicture, QImage::Format_ARGB32_Premultiplied);
    background.fill(Qt::cyan);
    picture.fill(QColor(255, 0, 0, 128));

    const QSize room = kWindow - kPicture;
    const auto blit = [&] {
        QPainter painter(&window);
        painter.drawImage(0, 0, background);
        // The room is 1040 wide, so the pictures start at 0, 23, 47 and so on up to 1016, all
        // inside the window.
        for (int i = 0; i < kPictures; ++i) painter.drawImage(i * room.width() / kPictures, room.height() / 2, picture);
    };
    return timesOf(rounds, blit).median();
}

}  // namespace quorvale::test
