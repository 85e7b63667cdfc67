/*
 * Paints the console toolbar's button icons. lookOf maps a key to a tile colour and a drawing
 * function. toolbarIcon paints a rounded tile in that colour, with a darker outline, onto
 * transparent pixmaps. It scales the painter so every drawing function works in the same 28-unit
 * canvas, then lets the function draw its white sign on top. The die is the one sign that also
 * uses the tile colour, to cut its pips out of the white face. A key that lookOf does not know
 * gives a grey tile with no sign.
 */
#include "console/ui/toolbar_icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace vorn {

namespace {

// Every sign is drawn on a 28 x 28 canvas and scaled to the icon's size.
constexpr double kCanvas = 28.0;
const QColor kInk(Qt::white);

// Round caps and joins make short strokes and polyline corners end smoothly; the width is in
// canvas units, so it scales with the painter.
QPen inkPen(double width) {
    QPen pen(kInk, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void information(QPainter& p) {
    p.setPen(inkPen(2));
    p.setBrush(Qt::NoBrush);
    // The ring of radius 9.5 around (14, 14) spans 4.5 to 23.5, inside the 28-unit canvas with
    // room for the tile's outline.
    p.drawEllipse(QPointF(14, 14), 9.5, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(14, 9), 1.7, 1.7);
    p.drawRoundedRect(QRectF(12.4, 12, 3.2, 8.5), 1, 1);
}

// The die needs the tile colour so its five pips look like holes through the white face.
void die(QPainter& p, const QColor& tile) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(5.5, 5.5, 17, 17), 3.5, 3.5);
    // The brush changes to the tile colour only after the face is filled; the other order would
    // paint the pips white and then cover them.
    p.setBrush(tile);
    for (const QPointF pip : {QPointF(9.5, 9.5), QPointF(18.5, 9.5), QPointF(14, 14),
                              QPointF(9.5, 18.5), QPointF(18.5, 18.5)}) {
        p.drawEllipse(pip, 1.8, 1.8);
    }
}

void primes(QPainter& p) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The pixel size is in canvas units, so the digits shrink or grow with the icon like the
    // strokes do.
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(kInk);
    const char* digits[] = {"2", "3", "5", "7"};
    for (int i = 0; i < 4; ++i) {
        // The four digits fill a 2 x 2 grid of 11-unit cells: i = 0 gives (3, 3), 1 gives (14, 3),
        // 2 gives (3, 14) and 3 gives (14, 14), so the grid spans 3 to 25.
        const QRectF cell(3 + (i % 2) * 11, 3 + (i / 2) * 11, 11, 11);
        p.drawText(cell, Qt::AlignCenter, QString::fromLatin1(digits[i]));
    }
}

void passKey(QPainter& p) {
    p.setPen(inkPen(2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9, 14), 4.5, 4.5);
    p.drawLine(QPointF(13.5, 14), QPointF(23.5, 14));
    p.drawLine(QPointF(20, 14), QPointF(20, 18.5));
    p.drawLine(QPointF(23.5, 14), QPointF(23.5, 19));
}

void forecast(QPainter& p) {
    p.setPen(inkPen(2));
    p.setBrush(Qt::NoBrush);
    const QPointF observed[] = {{4, 20}, {8, 16}, {11, 18}, {15, 12}};
    p.drawPolyline(observed, 4);
    QPen dashed = inkPen(2);
    // Dash lengths count in pen widths, so at width 2 each dash is 2.4 units long with gaps of
    // 3.2.
    dashed.setDashPattern({1.2, 1.6});
    p.setPen(dashed);
    // The dashed projection starts at the last observed point (15, 12), so the solid line and the
    // dashes join.
    p.drawLine(QPointF(15, 12), QPointF(22, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const QPointF head[] = {{24.5, 5.2}, {19.6, 6.0}, {22.6, 9.6}};
    p.drawPolygon(head, 3);
    p.drawRect(QRectF(3.5, 22.5, 21, 1.4));
}

// Samples 41 points across 2.5 widths on each side of the centre, with heights from exp(-z²/2):
// the peak reaches `top` at the centre and falls towards `base`. Example: centre 10.5 and width
// 3.2 give x from 2.5 to 18.5 in steps of 0.4; i = 20 lands exactly on 10.5, and at the ends z =
// ±2.5 gives about 0.044, so y ≈ 21 − 0.044 × 14 ≈ 20.4.
QPainterPath bell(double centre, double width, double top, double base) {
    QPainterPath path;
    for (int i = 0; i <= 40; ++i) {
        const double x = centre - 2.5 * width + i * (5.0 * width / 40);
        const double z = (x - centre) / width;
        const QPointF point(x, base - (base - top) * std::exp(-z * z / 2));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    return path;
}

void twoMeans(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(1.8));
    p.drawPath(bell(10.5, 3.2, 7, 21));
    // Both curves have the same width and share a base, with centres 7 units apart; the second
    // one's peak (9.5) sits lower than the first one's (7).
    p.drawPath(bell(17.5, 3.2, 9.5, 21));
    p.drawLine(QPointF(3.5, 22), QPointF(24.5, 22));
}

void boxPlots(QPainter& p) {
    struct Box {
        double x, low, q1, q3, high;
    };
    const Box boxes[] = {{7, 17, 14, 19.5, 23}, {14, 8, 10, 15, 18}, {21, 12, 15, 18, 22}};
    for (const Box& box : boxes) {
        p.setPen(inkPen(1.4));
        // The whisker runs from low to high and the box from q1 to q3; y grows downwards, so
        // smaller numbers sit higher on the icon.
        p.drawLine(QPointF(box.x, box.low), QPointF(box.x, box.high));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // Every entry has q3 > q1, which keeps the box height positive.
        p.drawRect(QRectF(box.x - 2.6, box.q1, 5.2, box.q3 - box.q1));
    }
}

void scatter(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (const QPointF dot :
         {QPointF(6, 17), QPointF(8.5, 21.5), QPointF(11, 14), QPointF(13.5, 19.5), QPointF(16, 10),
          QPointF(18, 15.5), QPointF(21, 6.5), QPointF(22.5, 11.5)}) {
        p.drawEllipse(dot, 1.7, 1.7);
    }
    p.setPen(inkPen(1.4));
    // The line falls in y from left to right, so it rises on screen through the dots.
    p.drawLine(QPointF(4, 22.5), QPointF(24, 6));
}

void cashBars(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // One outflow below the line, then growing inflows.
    p.drawRect(QRectF(4.5, 16, 4, 6.5));
    // The first bar hangs from 16 down to 22.5, while these three end at 16; the axis drawn last
    // at 15.6 covers the seam between them.
    p.drawRect(QRectF(10, 11, 4, 5));
    p.drawRect(QRectF(15.5, 8, 4, 8));
    p.drawRect(QRectF(21, 5, 4, 11));
    p.drawRect(QRectF(3, 15.6, 23, 1.2));
}

void sum(QPainter& p) {
    p.setPen(inkPen(2.6));
    p.setBrush(Qt::NoBrush);
    const QPointF sigma[] = {{20, 7.5}, {8.5, 7.5}, {15, 14}, {8.5, 20.5}, {20, 20.5}};
    p.drawPolyline(sigma, 5);
}

struct Look {
    // The tile colour is kept as a QRgb, so the table can list plain hex values; toolbarIcon turns
    // it into a QColor.
    QRgb tile;
    std::function<void(QPainter&, const QColor&)> draw;
};

Look lookOf(const QString& key) {
    // Wraps a sign that takes only the painter so it fits Look's two-argument draw by ignoring the
    // colour; die already takes both arguments and goes in directly.
    const auto plain = [](void (*sign)(QPainter&)) {
        return [sign](QPainter& p, const QColor&) { sign(p); };
    };
    // The table is static, so it is built once, on the first call.
    static const QHash<QString, Look> looks{
        {QStringLiteral("Save"), {0x2f6fb0, plain(information)}},
        {QStringLiteral("Save1"), {0x7a4fb0, die}},
        {QStringLiteral("Save2"), {0x2f8f6f, plain(primes)}},
        {QStringLiteral("Save3"), {0xb07a1f, plain(passKey)}},
        {QStringLiteral("Save4"), {0x1f7fb0, plain(forecast)}},
        {QStringLiteral("Save5"), {0xb04f4f, plain(twoMeans)}},
        {QStringLiteral("Save6"), {0x8f5f2f, plain(boxPlots)}},
        {QStringLiteral("Save7"), {0x3f8f3f, plain(scatter)}},
        {QStringLiteral("Save8"), {0x1f8f8f, plain(cashBars)}},
        {QStringLiteral("Save10"), {0x5f5f9f, plain(sum)}},
    };
    // value() returns the fallback for a key the table does not hold: a grey tile whose draw does
    // nothing.
    return looks.value(key, Look{0x707070, [](QPainter&, const QColor&) {}});
}

}  // namespace

QIcon toolbarIcon(const QString& key, int size) {
    const Look look = lookOf(key);
    QIcon icon;
    // One pixmap at ratio 1 and one at ratio 2, both of logical size `size`, so QIcon can choose
    // the sharper one on high-density screens.
    for (const int scale : {1, 2}) {
        QPixmap pixmap(size * scale, size * scale);
        pixmap.setDevicePixelRatio(scale);
        // A transparent fill lets the background show at the corners outside the rounded tile.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // After this, a canvas unit is size / 28 logical pixels; for size 24, that is about 0.857.
        painter.scale(size / kCanvas, size / kCanvas);
        const QColor tile(look.tile);
        painter.setPen(QPen(tile.darker(140), 1));
        painter.setBrush(tile);
        // The tile is inset by half a unit so its one-unit outline stays inside the canvas.
        painter.drawRoundedRect(QRectF(0.5, 0.5, kCanvas - 1, kCanvas - 1), 5, 5);
        look.draw(painter, tile);
        // Painting must end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace vorn
