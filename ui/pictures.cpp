/*
 * Draws the window's small pictures in code, each into a new image of the requested logical size
 * and pixel ratio. The functions share blank(), which makes the filled image, and then paint on it
 * in logical coordinates. They keep no state, so they can be called again for another size or
 * ratio.
 */
#include "ui/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace zw::pictures {
namespace {

QImage blank(const QSize &size, qreal ratio, const QColor &background)
{
    // The pixel count is the logical size times the ratio: 54 by 24 at 1.5 gives 81 by 36. Setting
    // the ratio on the image lets painters go on working in the 54 by 24 system.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    return image;
}

} // namespace

QImage polishFlag(const QSize &size, qreal ratio)
{
    QImage image = blank(size, ratio, Qt::white);
    QPainter painter(&image);
    // The red part takes what the integer division leaves, so no row is missed: a height of 25
    // gives 12 white rows and 13 red.
    painter.fillRect(QRect(0, size.height() / 2, size.width(), size.height() - size.height() / 2), QColor(220, 20, 60));
    return image;
}

QImage unitedKingdomFlag(const QSize &size, qreal ratio)
{
    // Drawn on the flag's own 60 × 30 grid and scaled to the size asked for.
    QImage image = blank(size, ratio, QColor(1, 33, 105));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The two factors are independent, so the flag stretches to the target: 54 by 23 gives 0.9
    // across and about 0.77 down. Pen widths scale along.
    painter.scale(size.width() / 60.0, size.height() / 30.0);
    const QColor red(200, 16, 46);

    painter.setPen(QPen(Qt::white, 6));
    painter.drawLine(QLineF(0, 0, 60, 30));
    painter.drawLine(QLineF(0, 30, 60, 0));
    // The red diagonals are shifted anticlockwise within the white ones.
    painter.setClipRect(QRectF(0, 0, 60, 30));
    // The white diagonal runs along y = x / 2. Its red line lies 1 unit above that in the left
    // half and 1 below in the right, so the ends reach y -1 and 31 and need the clip.
    painter.setPen(QPen(red, 2));
    painter.drawLine(QLineF(0, -1, 30, 14));
    painter.drawLine(QLineF(30, 16, 60, 31));
    painter.drawLine(QLineF(0, 31, 30, 16));
    painter.drawLine(QLineF(30, 14, 60, -1));

    // Painted after the diagonals, so the upright cross hides the jump of the red lines at the
    // centre. Red bars 6 wide on white ones 10 wide leave a 2-unit border on both sides.
    painter.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    painter.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    painter.fillRect(QRectF(27, 0, 6, 30), red);
    painter.fillRect(QRectF(0, 12, 60, 6), red);
    return image;
}

QImage flame(const QSize &size, qreal ratio)
{
    QImage image = blank(size, ratio, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    QPainterPath outer;
    outer.moveTo(0.5 * w, h);
    outer.cubicTo(0.05 * w, h, 0.0, 0.7 * h, 0.2 * w, 0.45 * h);
    outer.cubicTo(0.3 * w, 0.3 * h, 0.25 * w, 0.2 * h, 0.4 * w, 0.0);
    outer.cubicTo(0.45 * w, 0.25 * h, 0.7 * w, 0.3 * h, 0.75 * w, 0.15 * h);
    outer.cubicTo(1.0 * w, 0.45 * h, 1.0 * w, h, 0.5 * w, h);
    // Runs from the bottom edge up, so stop 0.0 is the yellow base and 1.0 the dark red tip.
    QLinearGradient heat(0, h, 0, 0);
    heat.setColorAt(0.0, QColor(255, 200, 0));
    heat.setColorAt(0.5, QColor(255, 110, 0));
    heat.setColorAt(1.0, QColor(200, 20, 0));
    painter.fillPath(outer, heat);

    QPainterPath inner;
    inner.moveTo(0.5 * w, h);
    inner.cubicTo(0.25 * w, h, 0.25 * w, 0.75 * h, 0.4 * w, 0.6 * h);
    inner.cubicTo(0.45 * w, 0.65 * h, 0.55 * w, 0.55 * h, 0.55 * w, 0.45 * h);
    inner.cubicTo(0.8 * w, 0.7 * h, 0.75 * w, h, 0.5 * w, h);
    painter.fillPath(inner, QColor(255, 240, 120));
    return image;
}

QImage logo(const QSize &size, qreal ratio)
{
    QImage image = blank(size, ratio, QColor(250, 250, 245));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box(1, 1, size.width() - 2, size.height() - 2);
    painter.setPen(QPen(QColor(0, 70, 140), 2));
    painter.drawRoundedRect(box, 6, 6);

    // An N-M curve as a mark to the left of the name.
    const qreal h = size.height();
    QPainterPath curve;
    curve.moveTo(0.1 * h, 0.85 * h);
    // All measures follow the height, not the width. The curve reaches furthest right at its
    // middle, 0.5875 of the height, just short of the name's area, which starts beyond 0.6.
    curve.cubicTo(0.75 * h, 0.7 * h, 0.75 * h, 0.3 * h, 0.1 * h, 0.15 * h);
    painter.setPen(QPen(QColor(0, 128, 0), 2.5));
    painter.drawPath(curve);
    painter.setPen(QPen(QColor(0, 0, 255), 1.5));
    painter.drawLine(QPointF(0.1 * h, 0.1 * h), QPointF(0.1 * h, 0.9 * h));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(h * 0.5));
    painter.setFont(font);
    painter.setPen(QColor(0, 70, 140));
    painter.drawText(box.adjusted(0.6 * h, 0, 0, 0), Qt::AlignCenter, QStringLiteral("Qeld"));
    return image;
}

} // namespace zw::pictures
