#include "platform/qt/canvas.h"

#include "platform/numbers/errors.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineF>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace zw {

namespace {

// Room around the image inside which lines are kept whole: wider than any pen, so a
// clipped end never shows.
constexpr long double kClipMargin = 64;

// The dotted pattern of Qt::DotLine: one on, two off, in pen widths.
constexpr double kDotPeriod = 3;

struct ClippedLine {
    QLineF line;
    long double startParameter = 0; // where the kept part begins, 0 … 1 along the line
};

// Liang–Barsky clipping of the line (x0, y0)–(x1, y1) to the box [lo, hiX] × [lo, hiY],
// in long double, which holds every 64-bit coordinate exactly. Nothing when the line
// misses the box.
std::optional<ClippedLine> clipLine(long double x0, long double y0, long double x1, long double y1, long double lo,
                                    long double hiX, long double hiY)
{
    const long double dx = x1 - x0;
    const long double dy = y1 - y0;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {x0 - lo, hiX - x0, y0 - lo, hiY - y0};
    long double t0 = 0;
    long double t1 = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return std::nullopt;
            continue;
        }
        const long double r = q[k] / p[k];
        if (p[k] < 0) {
            if (r > t1)
                return std::nullopt;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return std::nullopt;
            t1 = std::min(t1, r);
        }
    }
    ClippedLine clipped;
    clipped.startParameter = t0;
    clipped.line = QLineF(static_cast<double>(x0 + t0 * dx), static_cast<double>(y0 + t0 * dy),
                          static_cast<double>(x0 + t1 * dx), static_cast<double>(y0 + t1 * dy));
    return clipped;
}

// Does the box [x1, x2) × [y1, y2) come near the image?
bool nearImage(long double x1, long double y1, long double x2, long double y2, int w, int h)
{
    return x2 >= -kClipMargin && x1 <= w + kClipMargin && y2 >= -kClipMargin && y1 <= h + kClipMargin;
}

} // namespace

Canvas::Canvas(QPaintDevice &device)
    : ownPainter_(std::in_place, &device), painter_(*ownPainter_),
      size_(qRound(device.width() / device.devicePixelRatioF()), qRound(device.height() / device.devicePixelRatioF())),
      ratio_(device.devicePixelRatioF())
{
    setUp();
}

Canvas::Canvas(QPainter &painter, QSize size) : painter_(painter), size_(size)
{
    setUp();
}

void Canvas::setUp()
{
    if (!painter_.isActive())
        throw Error(
            QCoreApplication::translate("zw::Canvas", "The picture cannot be drawn on its target").toStdString());
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    font_.setFamily(QStringLiteral("DejaVu Sans"));
    font_.setStyleStrategy(QFont::NoAntialias);
    setFontSize(8);
    setBrush(brushColour_, brushStyle_);
}

int Canvas::width() const
{
    return size_.width();
}

int Canvas::height() const
{
    return size_.height();
}

void Canvas::setPen(const QColor &colour, int width, PenStyle style)
{
    penColour_ = colour;
    penWidth_ = std::max(width, 1);
    penStyle_ = style;
}

void Canvas::setBrush(const QColor &colour, BrushStyle style)
{
    brushColour_ = colour;
    setBrushStyle(style);
}

void Canvas::setBrushStyle(BrushStyle style)
{
    brushStyle_ = style;
    const bool solid = style == BrushStyle::Solid;
    painter_.setBrush(solid ? QBrush(brushColour_) : QBrush(Qt::NoBrush));
    painter_.setBackground(QBrush(brushColour_));
}

void Canvas::setFontSize(int points)
{
    font_.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    painter_.setFont(font_);
}

void Canvas::setFontColour(const QColor &colour)
{
    fontColour_ = colour;
}

double Canvas::sharpPenWidth() const
{
    return std::max(1.0, std::round(penWidth_ * ratio_)) / ratio_;
}

void Canvas::applyPen(Qt::PenCapStyle cap, double dashOffset)
{
    QPen pen(penColour_);
    if (ratio_ == 1)
        pen.setWidth(penWidth_);
    else
        pen.setWidthF(sharpPenWidth());
    pen.setCapStyle(cap);
    pen.setStyle(penStyle_ == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    pen.setDashOffset(dashOffset);
    painter_.setPen(pen);
}

void Canvas::fillRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    const std::int64_t left = std::max<std::int64_t>(x1, 0);
    const std::int64_t top = std::max<std::int64_t>(y1, 0);
    const std::int64_t right = std::min<std::int64_t>(x2, width());
    const std::int64_t bottom = std::min<std::int64_t>(y2, height());
    if (left >= right || top >= bottom)
        return;
    painter_.fillRect(QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                            static_cast<int>(bottom - top)),
                      brushColour_);
}

void Canvas::moveTo(std::int64_t x, std::int64_t y)
{
    penX_ = x;
    penY_ = y;
    continued_ = false;
}

void Canvas::lineTo(std::int64_t x, std::int64_t y)
{
    const auto x0 = static_cast<long double>(penX_);
    const auto y0 = static_cast<long double>(penY_);
    const auto x1 = static_cast<long double>(x);
    const auto y1 = static_cast<long double>(y);
    penX_ = x;
    penY_ = y;
    const bool joint = std::exchange(continued_, true);
    if (x0 == x1 && y0 == y1)
        return;
    const auto clipped = clipLine(x0, y0, x1, y1, -kClipMargin, width() + kClipMargin, height() + kClipMargin);
    if (!clipped)
        return;

    // The length of the line before its kept part: the dots stay where the whole line
    // would have them.
    const long double skipped = clipped->startParameter * std::hypot(x1 - x0, y1 - y0);

    // The gaps of dotted lines take the brush colour as their background. Only lines get
    // an opaque background: Qt would draw ellipses differently with one.
    const bool opaqueGaps = penStyle_ == PenStyle::Dot && brushStyle_ == BrushStyle::Solid;
    painter_.setBackgroundMode(opaqueGaps ? Qt::OpaqueMode : Qt::TransparentMode);

    if (ratio_ != 1) {
        sharpLine(x0, y0, x1, y1, clipped->line, skipped, joint);
        return;
    }
    double dashOffset = 0;
    if (penStyle_ == PenStyle::Dot && clipped->startParameter > 0)
        dashOffset = static_cast<double>(std::fmod(skipped / penWidth_, static_cast<long double>(kDotPeriod)));

    // Qt leaves out the end pixel with the larger coordinate along the line's main axis,
    // whichever end that is. A line running towards smaller coordinates is therefore drawn
    // with both ends and its last column (or row) is clipped away.
    const bool alongX = std::fabs(x1 - x0) >= std::fabs(y1 - y0);
    const bool backwards = alongX ? x1 < x0 : y1 < y0;
    if (!backwards) {
        applyPen(Qt::FlatCap, dashOffset);
        painter_.drawLine(clipped->line);
        return;
    }
    const auto clamp = [](long double v, int size) {
        return static_cast<int>(std::clamp(v, -kClipMargin, size + kClipMargin));
    };
    const int imageMargin = static_cast<int>(kClipMargin);
    const QRect kept = alongX ? QRect(QPoint(clamp(x1 + 1, width()), -imageMargin),
                                      QPoint(clamp(x0, width()), height() + imageMargin))
                              : QRect(QPoint(-imageMargin, clamp(y1 + 1, height())),
                                      QPoint(width() + imageMargin, clamp(y0, height())));
    // Within any clip the caller has set (a box on a page).
    painter_.save();
    applyPen(Qt::SquareCap, dashOffset);
    painter_.setClipRect(kept, Qt::IntersectClip);
    painter_.drawLine(clipped->line);
    painter_.restore();
}

void Canvas::sharpLine(long double x0, long double y0, long double x1, long double y1, const QLineF &clipped,
                       long double skipped, bool joint)
{
    const bool alongX = std::fabs(x1 - x0) >= std::fabs(y1 - y0);
    const QPointF direction = clipped.p2() - clipped.p1();
    const double major = std::fabs(alongX ? direction.x() : direction.y());
    if (major == 0)
        return;
    // A line runs along the middle of its units; across its main axis, lines of even
    // widths run between two units instead, as Qt draws them on a screen of ratio 1.
    // Drawn half a unit longer at both ends along the main axis, a line reaches the outer
    // edges of its end units, and the clip then leaves the end unit out.
    const double across = penWidth_ % 2 == 1 ? 0.5 : 0;
    const QPointF middle = alongX ? QPointF(0.5, across) : QPointF(across, 0.5);
    const QPointF half = direction * (0.5 / major);
    const QLineF drawn(clipped.p1() + middle - half, clipped.p2() + middle + half);
    const bool backwards = alongX ? x1 < x0 : y1 < y0;
    const long double start = alongX ? x0 : y0;
    const long double end = alongX ? x1 : y1;
    const double size = alongX ? width() : height();
    const auto clamp = [size](long double v) {
        return static_cast<double>(std::clamp(v, -kClipMargin, static_cast<long double>(size) + kClipMargin));
    };
    const double from = clamp(backwards ? end + 1 : start);
    const double to = clamp(backwards ? start + 1 : end);
    const double margin = static_cast<double>(kClipMargin);
    const QRectF kept = alongX ? QRectF(QPointF(from, -margin), QPointF(to, height() + margin))
                               : QRectF(QPointF(-margin, from), QPointF(width() + margin, to));

    const double thickness = sharpPenWidth();
    QPen pen(penColour_);
    pen.setWidthF(thickness);
    pen.setCapStyle(Qt::FlatCap);
    if (penStyle_ == PenStyle::Dot) {
        // Square dots, one every three pen widths of ratio 1 as there.
        const long double period = static_cast<long double>(kDotPeriod) * penWidth_;
        pen.setDashPattern({1, static_cast<double>(period / thickness) - 1});
        pen.setDashOffset(static_cast<double>(std::fmod(skipped, period) / thickness));
    }
    // Within any clip the caller has set.
    painter_.save();
    painter_.setPen(pen);
    painter_.setClipRect(kept, Qt::IntersectClip);
    painter_.drawLine(drawn);
    painter_.restore();
    // Where a solid line goes on from the last one, a round joint closes the wedge that
    // their square ends leave between them; for a pen one unit wide it stays inside the unit.
    if (joint && penStyle_ == PenStyle::Solid && nearImage(x0, y0, x0, y0, width(), height())) {
        painter_.save();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(penColour_);
        painter_.drawEllipse(QPointF(static_cast<double>(x0), static_cast<double>(y0)) + middle, thickness / 2,
                             thickness / 2);
        painter_.restore();
    }
}

void Canvas::ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    const auto left = static_cast<long double>(std::min(x1, x2));
    const auto right = static_cast<long double>(std::max(x1, x2));
    const auto top = static_cast<long double>(std::min(y1, y2));
    const auto bottom = static_cast<long double>(std::max(y1, y2));
    if (right - left < 1 || bottom - top < 1 || !nearImage(left, top, right, bottom, width(), height()))
        return;
    // Qt's outline covers both edges of its rectangle; one pixel less leaves the right and
    // bottom edge of the box out.
    applyPen(Qt::SquareCap);
    painter_.setBackgroundMode(Qt::TransparentMode);
    if (ratio_ == 1) {
        painter_.drawEllipse(QRectF(static_cast<double>(left), static_cast<double>(top),
                                    static_cast<double>(right - left - 1), static_cast<double>(bottom - top - 1)));
        return;
    }
    // At a screen's resolution the outline runs inside the box, its outer edge on the box's.
    const long double inset = sharpPenWidth() / 2;
    painter_.drawEllipse(QRectF(static_cast<double>(left + inset), static_cast<double>(top + inset),
                                static_cast<double>(right - left - 2 * inset),
                                static_cast<double>(bottom - top - 2 * inset)));
}

int Canvas::textWidth(const QString &text) const
{
    return painter_.fontMetrics().horizontalAdvance(text);
}

void Canvas::textOut(std::int64_t x, std::int64_t y, const QString &text)
{
    const QFontMetrics metrics = painter_.fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    const auto left = static_cast<long double>(x);
    const auto top = static_cast<long double>(y);
    if (!nearImage(left, top, left + textWidth, top + textHeight, width(), height()))
        return;
    const QRect box(static_cast<int>(x), static_cast<int>(y), textWidth, textHeight);
    if (brushStyle_ == BrushStyle::Solid)
        painter_.fillRect(box, brushColour_);
    painter_.setPen(fontColour_);
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.drawText(QPoint(box.left(), box.top() + metrics.ascent()), text);
}

int Canvas::textHeight() const
{
    return painter_.fontMetrics().height();
}

} // namespace zw
