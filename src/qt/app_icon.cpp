/*
 * Draws the program icons at run time. drawTile paints one square pixmap: a rounded coloured tile,
 * faint white grid lines clipped to it, and a bold centred letter. drawIcon gathers that tile at
 * seven sizes from 16 to 256 pixels into one QIcon. Each public function builds its icon once into
 * a function-local static.
 */
#include "qt/app_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vorn {

namespace {

// A rounded tile with a small grid in the background and a letter in front.
QPixmap drawTile(int size, const QColor& tile, const QColor& letterColor, QChar letter) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Margin and corner radius scale with size; a 32-pixel tile gets a 1.92 margin and a
    // 28.16-wide box.
    const qreal margin = size * 0.06;
    const QRectF box(margin, margin, size - 2 * margin, size - 2 * margin);
    QPainterPath path;
    path.addRoundedRect(box, size * 0.16, size * 0.16);
    p.fillPath(path, tile);
    // Clipping keeps the grid lines inside the rounded corners.
    p.setClipPath(path);
    // The pen is at least 1 pixel wide and grows by 1 for every 48 pixels, so a 256-pixel tile
    // gets about 5.3.
    p.setPen(QPen(QColor(255, 255, 255, 70), qMax(1.0, size / 48.0)));
    // Values 1 to 3 draw three lines each way, cutting the box into quarters.
    for (int i = 1; i < 4; ++i) {
        const qreal x = box.left() + box.width() * i / 4.0;
        const qreal y = box.top() + box.height() * i / 4.0;
        p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    p.setClipping(false);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // The letter is 62% of the tile, so 19 pixels on a 32-pixel tile.
    font.setPixelSize(static_cast<int>(size * 0.62));
    p.setFont(font);
    p.setPen(letterColor);
    p.drawText(box, Qt::AlignCenter, QString(letter));
    return pixmap;
}

QIcon drawIcon(const QColor& tile, const QColor& letterColor, QChar letter) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(drawTile(size, tile, letterColor, letter));
    }
    return icon;
}

}  // namespace

QIcon tabrixIcon() {
    static const QIcon icon =
        drawIcon(QColor(0, 150, 150), QColor(255, 255, 160), QLatin1Char('T'));
    return icon;
}

QIcon webrovaIcon() {
    static const QIcon icon =
        drawIcon(QColor(40, 80, 160), QColor(255, 255, 255), QLatin1Char('W'));
    return icon;
}

}  // namespace vorn
