#include "painting/section_painting.h"

#include "platform/numbers/rounding.h"
#include "platform/qt/canvas.h"
#include "platform/qt/colours.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zw {
namespace {

// rnd() of a pixel position. A position beyond any image (a huge bar area on a tiny
// section) is held at a distance the canvas still clips, so no input stops the drawing.
std::int64_t pixel(long double value)
{
    constexpr long double kFarAway = 1e15L;
    return rnd(std::clamp(value, -kFarAway, kFarAway));
}

// The circle of the given radius about (x, y), as the ellipse inscribed in its box.
void circle(Canvas &canvas, const SectionMapping &map, long double x, long double y, long double radius)
{
    canvas.ellipse(map.column(x - radius), map.row(y + radius), map.column(x + radius), map.row(y - radius));
}

} // namespace

SectionMapping::SectionMapping(double R, int width, int imageHeight) : height(imageHeight)
{
    const double Lx = static_cast<double>(2.0L * R + 1e-8L);
    const double Ly = Lx;
    const double sx = static_cast<double>((width - 10) / static_cast<long double>(Lx));
    const double sy = static_cast<double>((imageHeight - 10) / static_cast<long double>(Ly));
    scale = sx < sy ? sx : sy;
    const long double s = scale;
    originX = pixel(R * s + (width - s * Lx) / 2);
    originY = pixel(R * s + (imageHeight - s * Ly) / 2);
}

std::int64_t SectionMapping::column(long double x) const
{
    return originX + pixel(scale * x);
}

std::int64_t SectionMapping::row(long double y) const
{
    return pixel(height - scale * y) - originY;
}

void paintSection(QPaintDevice &device, const SectionGeometry &geometry, bool layoutB)
{
    Canvas canvas(device);
    paintSection(canvas, geometry, layoutB);
}

void paintSection(Canvas &canvas, const SectionGeometry &g, bool layoutB)
{
    const int W = canvas.width();
    const int H = canvas.height();
    canvas.setBrush(Qt::white);
    canvas.fillRect(0, 0, W, H);

    const SectionMapping map(g.R, W, H);
    const std::int64_t ox = map.originX;
    const std::int64_t oy = map.originY;

    canvas.setPen(clGray, 1);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.moveTo(ox, H - oy);
    canvas.lineTo(W - 5, H - oy);
    canvas.textOut(W - 10, H - oy, QStringLiteral("x"));
    canvas.moveTo(ox, H - oy);
    canvas.lineTo(ox, 5);
    canvas.textOut(ox + 5, 5, QStringLiteral("y"));

    canvas.setPen(Qt::black, 1);
    circle(canvas, map, 0, 0, g.R);

    // A bored pile's design surface, dotted inside the nominal one.
    if (g.Rd > 0 && g.Rd < g.R) {
        canvas.setPen(Qt::black, 1, PenStyle::Dot);
        circle(canvas, map, 0, 0, g.Rd);
        canvas.setPen(Qt::black, 1);
    }

    if (g.Rf > 0 && g.Rf < g.R) {
        canvas.setPen(clRed, 1);
        circle(canvas, map, 0, 0, g.Rf);
    }

    canvas.setPen(Qt::black, 1);
    canvas.setBrush(layoutB ? clBlue : clGreen, BrushStyle::Solid);
    constexpr long double pi = std::numbers::pi_v<long double>;
    const int n = g.n;
    for (int k = 0; k < n; ++k) {
        // Layout B starts at the top, layout A half a spacing clockwise from it; both go on clockwise.
        const long double theta = layoutB ? pi / 2 - 2 * k * pi / n : pi / 2 - pi / n - 2 * k * pi / n;
        const double xb = static_cast<double>(g.Rc * std::cos(theta));
        const double yb = static_cast<double>(g.Rc * std::sin(theta));
        circle(canvas, map, xb, yb, g.rb);
    }
}

} // namespace zw
