#include "painting/section_painting.h"

#include "platform/numbers/rounding.h"
#include "platform/qt/canvas.h"
#include "platform/qt/colours.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

namespace {

constexpr int kDimensionFont = 8;  // points
constexpr int kTick = 3;           // units, half an end mark of a dimension line
constexpr int kUnderSection = 26;  // units below the square for the diameter's line and text
constexpr int kColumnGap = 14;     // units between the square and the texts' column
constexpr int kTextGap = 4;        // units between the column's texts

// A text of the column and the point it is joined to.
struct DimensionText {
    QString text;
    long double x; // m, the point measured, section coordinates
    long double y;
};

} // namespace

QRect paintDimensionedSection(QPainter &painter, QSize size, const SectionGeometry &g, bool layoutB,
                              const SectionDimensions &dimensions)
{
    const int side = std::max(1, std::min(size.height() - kUnderSection, size.width() * 3 / 5));
    painter.save();
    {
        Canvas square(painter, QSize(side, side));
        paintSection(square, g, layoutB);
    }
    painter.restore();

    Canvas canvas(painter, size);
    const SectionMapping map(g.R, side, side);
    const auto column = [&](long double x) { return map.column(x); };
    const auto row = [&](long double y) { return map.row(y); };
    canvas.setFontSize(kDimensionFont);
    canvas.setBrushStyle(BrushStyle::Clear);

    // The diameter: a line under the section between lines down from its widest points.
    const std::int64_t left = column(-g.R);
    const std::int64_t right = column(g.R);
    const std::int64_t line = side + 6;
    canvas.setPen(clGray, 1);
    for (const std::int64_t x : {left, right}) {
        canvas.moveTo(x, row(0));
        canvas.lineTo(x, line + kTick + 1);
    }
    canvas.setPen(clBlack, 1);
    canvas.moveTo(left, line);
    canvas.lineTo(right + 1, line);
    for (const std::int64_t x : {left, right}) {
        canvas.moveTo(x - kTick, line + kTick);
        canvas.lineTo(x + kTick + 1, line - kTick - 1);
    }
    const int width = canvas.textWidth(dimensions.diameter);
    canvas.textOut((left + right) / 2 - width / 2, line + 3, dimensions.diameter);

    // The cover and the clear cover along the radius through bar 0, marked in black.
    const long double pi = std::numbers::pi_v<long double>;
    const int n = std::max(g.n, 1);
    const long double first = barAngle(0, n, layoutB);
    const auto along = [&](long double angle, long double radius) {
        return std::pair{radius * std::cos(angle), radius * std::sin(angle)};
    };
    const auto [outerX, outerY] = along(first, g.R);
    const auto [centreX, centreY] = along(first, g.Rc);
    const auto [faceX, faceY] = along(first, g.Rc + g.rb);
    canvas.moveTo(column(outerX), row(outerY));
    canvas.lineTo(column(centreX), row(centreY));

    // The clear distance along the chord between the faces of the two bars nearest below the
    // horizontal on the right.
    int k = 0;
    while (k + 1 < n && std::sin(barAngle(k + 1, n, layoutB)) > -0.5L)
        ++k;
    const auto [x1, y1] = along(barAngle(k, n, layoutB), g.Rc);
    const auto [x2, y2] = along(barAngle(k + 1, n, layoutB), g.Rc);
    const long double chord = std::hypot(x2 - x1, y2 - y1);
    const long double share = chord > 0 ? g.rb / chord : 0;
    const long double fromX = x1 + share * (x2 - x1), fromY = y1 + share * (y2 - y1);
    const long double toX = x2 - share * (x2 - x1), toY = y2 - share * (y2 - y1);
    canvas.moveTo(column(fromX), row(fromY));
    canvas.lineTo(column(toX), row(toY));

    // The bar nearest the horizontal on the right, for the ring's text.
    int rightmost = 0;
    for (int j = 1; j < n; ++j)
        if (std::cos(barAngle(j, n, layoutB)) > std::cos(barAngle(rightmost, n, layoutB)))
            rightmost = j;
    const auto [barX, barY] = along(barAngle(rightmost, n, layoutB), g.Rc + g.rb);

    std::vector<DimensionText> texts{
        {dimensions.cover, (outerX + centreX) / 2, (outerY + centreY) / 2},
        {dimensions.clearCover, (outerX + faceX) / 2, (outerY + faceY) / 2},
        {dimensions.bars, barX, barY},
        {dimensions.spacing, (fromX + toX) / 2, (fromY + toY) / 2},
    };
    if (!dimensions.fireDiameter.isEmpty() && g.Rf > 0 && g.Rf < g.R) {
        const auto [fireX, fireY] = along(-pi / 6, g.Rf);
        texts.push_back({dimensions.fireDiameter, fireX, fireY});
    }
    // From the top down in the order of the points they are joined to, so no two lines cross.
    std::stable_sort(texts.begin(), texts.end(), [](const DimensionText &a, const DimensionText &b) { return a.y > b.y; });
    const int textLeft = side + kColumnGap;
    const int step = canvas.textHeight() + kTextGap;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int top = 5 + static_cast<int>(i) * step;
        canvas.setPen(clGray, 1);
        canvas.moveTo(textLeft - 2, top + canvas.textHeight() / 2);
        canvas.lineTo(column(texts[i].x), row(texts[i].y));
        canvas.textOut(textLeft, top, texts[i].text);
    }
    return {0, 0, side, side};
}

} // namespace zw
