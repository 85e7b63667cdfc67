/*
 * Draws the navigator's default picture with QPainter and loads a chosen picture file for the
 * picture box, both at 300 by 200. loadPicture checks the file size and the dimensions
 * QImageReader reports before it decodes anything, and any failure gives a null image.
 */
#include "navigator/ui/built_in_picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vorn {

namespace {

constexpr QSize kPictureSize(300, 200);
// 64 << 20 is 67,108,864 bytes.
constexpr qint64 kLargestPictureFile = 64 << 20;
constexpr int kLargestSide = 12000;

// Builds a closed band from the bottom-left corner along a ridge sampled every 10 pixels from x 0
// to 300, then down to the bottom-right corner. The two factors lie in [0.2, 1] and [0.4, 1], so
// the ridge sits between baseY - amplitude and baseY - 0.08 * amplitude. For example, hills(120,
// 40, ...) lies between y 80 and y 116.8.
QPainterPath hills(double baseY, double amplitude, double phase) {
    QPainterPath path(QPointF(0, 200));
    for (int x = 0; x <= 300; x += 10) {
        const double y = baseY - amplitude * (0.6 + 0.4 * std::sin(x / 37.0 + phase)) *
                                     (0.7 + 0.3 * std::cos(x / 71.0 + 2 * phase));
        path.lineTo(x, y);
    }
    path.lineTo(300, 200);
    path.closeSubpath();
    return path;
}

}  // namespace

QImage builtInPicture() {
    QImage image(kPictureSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The gradient covers the top 140 pixels, and below that its last colour continues.
    QLinearGradient sky(0, 0, 0, 140);
    sky.setColorAt(0, QColor(40, 70, 140));
    sky.setColorAt(0.6, QColor(235, 140, 90));
    sky.setColorAt(1, QColor(255, 210, 130));
    p.fillRect(image.rect(), sky);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 170));
    p.drawEllipse(QPointF(210, 112), 22, 22);

    // The bands are drawn from far to near, so each nearer one covers the foot of the band behind
    // it.
    p.setBrush(QColor(110, 90, 130));
    p.drawPath(hills(120, 40, 0.5));
    p.setBrush(QColor(70, 110, 80));
    p.drawPath(hills(150, 30, 2.1));
    p.setBrush(QColor(45, 85, 55));
    p.drawPath(hills(178, 18, 4.0));

    // The road, narrowing towards the hills.
    QPainterPath road(QPointF(95, 200));
    road.cubicTo(120, 175, 185, 170, 160, 150);
    road.lineTo(166, 150);
    road.cubicTo(200, 172, 160, 182, 205, 200);
    road.closeSubpath();
    p.setBrush(QColor(200, 185, 150));
    p.drawPath(road);
    return image;
}

QImage loadPicture(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || file.size() > kLargestPictureFile) {
        return {};
    }
    QImageReader reader(path);
    const QSize size = reader.size();
    // A header that cannot be read gives an invalid size and is refused here, before read()
    // decodes the image.
    if (!size.isValid() || size.width() > kLargestSide || size.height() > kLargestSide) {
        return {};
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    // KeepAspectRatio fits the image inside 300 x 200. For example, 1200 x 600 becomes 300 x 150.
    return image.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace vorn
