#include "painting/chart_painting.h"

#include "painting/pixel_mask.h"

#include "platform/numbers/errors.h"
#include "platform/numbers/fp.h"
#include "platform/numbers/number_text.h"
#include "platform/numbers/rounding.h"
#include "platform/qt/canvas.h"
#include "platform/qt/colours.h"

#include <QCoreApplication>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>
#include <set>
#include <vector>

namespace zw {

namespace {

constexpr int kFontSize = 10;    // points
constexpr int kNoteFontSize = 8; // points
// Pixels from the N axis to its values, which stand to its right, clear of its two pixel
// columns: on its left there is no room for them.
constexpr int kNValueGap = 4;

// Pixel positions are whole numbers in 64 bits; a sum beyond them is an overflow.
std::int64_t plus(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw FloatingPointError(kOverflow);
    return sum;
}

std::int64_t minus(std::int64_t a, std::int64_t b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        throw FloatingPointError(kOverflow);
    return difference;
}

std::int64_t times(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        throw FloatingPointError(kOverflow);
    return product;
}

// A grid step as the chart uses it: whole, at least 1.
std::int64_t gridStep(std::int32_t step)
{
    return std::max<std::int32_t>(step, 1);
}

// Pixels beyond the image within which a grid line or a value text may still show:
// more than the widest value text ("-9223372036854775808", about 170 pixels).
constexpr std::int64_t kGridReach = 256;

// The lines i = 0 … count of one side of the grid, at pixel positions that move away from
// the origin in one direction (`ahead` +1: to higher pixel numbers, -1: to lower ones)
// and never back. Many lines may share a pixel, and most may lie off the image: a walk
// visits only positions on or near the image, and each position once, so its cost is
// bounded by the image's size whatever the count.
struct GridWalk {
    std::int64_t count;
    int ahead;
    int size; // the image's width or height along the walk
    std::function<std::int64_t(std::int64_t)> position;

    std::int64_t along(std::int64_t i) const { return ahead * position(i); }
    std::int64_t from() const { return ahead > 0 ? -kGridReach : -(size + kGridReach); }
    std::int64_t to() const { return ahead > 0 ? size + kGridReach : kGridReach; }

    // The first i from `i` on whose position lies at least `target` along, or count + 1.
    std::int64_t firstReaching(std::int64_t i, std::int64_t target) const
    {
        return *std::ranges::partition_point(std::views::iota(i, std::max(i, count + 1)),
                                             [&](std::int64_t j) { return along(j) < target; });
    }

    // The last line on or near the image, or -1.
    std::int64_t last() const { return firstReaching(0, to() + 1) - 1; }

    // Visits (i, position) for i = first … count on or near the image: the first i at
    // each position at least `gap` pixels beyond the last one visited. Returns whether
    // every i in that stretch was visited.
    template <typename Visit>
    bool walk(std::int64_t first, std::int64_t gap, Visit visit) const
    {
        bool everyOne = true;
        for (std::int64_t i = firstReaching(first, from()); i <= count;) {
            const std::int64_t here = along(i);
            if (here > to())
                break;
            visit(i, ahead * here);
            // Usually the next line is far enough; bisect only through a crowded stretch.
            if (i < count && along(i + 1) >= here + gap) {
                ++i;
            } else {
                everyOne = everyOne && i == count;
                i = firstReaching(i + 1, here + gap);
            }
        }
        return everyOne;
    }
};

// How one side's values are written: the text at a line's position, and whether the
// texts stand side by side (M values, which then need their width and some room between
// them) or one above the other (N values, which need the font's height).
struct GridValue {
    std::function<void(std::int64_t, const QString &)> write;
    bool sideBySide;
    int room = 0; // pixels
};

struct MarkerPoint;

// The drawing steps of one repaint, on one canvas.
class ChartPainter {
public:
    ChartPainter(Canvas &canvas, const ChartScale &scale, const ChartValue &value)
        : c_(canvas), s_(scale), v_(value), H_(canvas.height())
    {
    }

    // With `draw` false only the boxes of the axes' texts are found, for the markers' labels to keep clear of.
    void Rysuj_Wykres(bool draw = true);
    void Rysuj_Krzywe_Pozar();
    void Rysuj_Punkt();
    void drawCurvesNote();
    void drawMarkerLegend();
    // The markers of every load case, or of the selected ones alone.
    void drawLoadCases(bool selectedOnly = false);

private:
    struct LabelPlace;
    std::vector<LabelPlace> placeLabels();
    std::vector<std::size_t> firePointCases() const;
    QRect markerLegendBox();
    void drawLoadCase(const LoadCaseMarker &marker, const LabelPlace &label);
    void drawFirePoint(const LoadCaseMarker &marker, const LabelPlace &label);
    void drawMark(const MarkerPoint &p, const QColor &colour, bool circle, bool filled, bool selected,
                  const LabelPlace &label);
    std::int64_t column(long double M) const { return plus(rnd(s_.Skala_X * M), s_.Poczatek_X); }
    std::int64_t row(long double N) const { return minus(rnd(H_ - s_.Skala_Y * N), s_.Poczatek_Y); }
    void drawCurve(const TTab_SilaMoment &curve);
    template <typename Line>
    void gridSide(const GridWalk &grid, Line line, const GridValue &value, std::int64_t step);

    Canvas &c_;
    const ChartScale &s_;
    const ChartValue &v_;
    const int H_;
    std::vector<QRect> axisTexts_; // the boxes of the axes' letters and values
};

void ChartPainter::Rysuj_Wykres(bool draw)
{
    const int W = c_.width();
    const std::int64_t axisRow = minus(H_, s_.Poczatek_Y);
    c_.setFontSize(kFontSize);
    const auto textOut = [&](std::int64_t x, std::int64_t y, const QString &text) {
        if (draw)
            c_.textOut(x, y, text);
        // Only texts near the image can meet a label; the rest would not fit in an int.
        if (std::abs(x) <= W + kGridReach && std::abs(y) <= H_ + kGridReach)
            axisTexts_.emplace_back(static_cast<int>(x), static_cast<int>(y), c_.textWidth(text), c_.textHeight());
    };

    // Axes, with the brush still solid white from the background: the letters blank out
    // the axis beneath them.
    if (draw) {
        c_.setPen(clGray, 2, PenStyle::Solid);
        c_.moveTo(s_.Poczatek_X, axisRow);
        c_.lineTo(W - 5, axisRow);
    }
    textOut(W - 15, minus(axisRow, 15), QStringLiteral("M"));
    if (draw) {
        c_.moveTo(s_.Poczatek_X, axisRow);
        c_.lineTo(s_.Poczatek_X, 0);
    }
    textOut(plus(s_.Poczatek_X, 5), 10, QStringLiteral("N"));

    // Grid, dotted over a clear background; the zero lines belong to both sides.
    c_.setPen(clGray, 1, PenStyle::Dot);
    c_.setBrushStyle(BrushStyle::Clear);
    const std::int64_t stepM = gridStep(v_.Skok_M);
    const std::int64_t stepN = gridStep(v_.Skok_N);
    const auto sM = static_cast<long double>(stepM);
    const auto sN = static_cast<long double>(stepN);
    const std::int64_t bottom = row(s_.N_Od);
    const std::int64_t top = row(s_.N_Do);
    const std::int64_t left = column(s_.M_Od);
    const std::int64_t right = column(s_.M_Do);
    const auto verticalLine = [&](std::int64_t x) {
        if (!draw)
            return;
        c_.moveTo(x, bottom);
        c_.lineTo(x, top);
    };
    const auto horizontalLine = [&](std::int64_t y) {
        if (!draw)
            return;
        c_.moveTo(left, y);
        c_.lineTo(right, y);
    };
    const GridValue mValue{[&](std::int64_t x, const QString &text) { textOut(minus(x, 10), plus(axisRow, 5), text); },
                           true, c_.textWidth(QStringLiteral("  "))};
    const GridValue nValue{
        [&](std::int64_t y, const QString &text) { textOut(plus(s_.Poczatek_X, kNValueGap), minus(y, 8), text); },
        false};

    const std::int64_t k1 = rnd(std::fabs(static_cast<long double>(s_.M_Od)) / sM);
    gridSide(GridWalk{k1, -1, W, [&](std::int64_t i) { return minus(s_.Poczatek_X, rnd(i * sM * s_.Skala_X)); }},
             verticalLine, mValue, -stepM);

    const std::int64_t k2 = rnd(std::fabs(static_cast<long double>(s_.M_Do)) / sM);
    gridSide(GridWalk{k2, 1, W, [&](std::int64_t i) { return plus(rnd(i * sM * s_.Skala_X), s_.Poczatek_X); }},
             verticalLine, mValue, stepM);

    const std::int64_t k3 = rnd(std::fabs(static_cast<long double>(s_.N_Od)) / sN);
    gridSide(GridWalk{k3, 1, H_, [&](std::int64_t i) { return minus(rnd(H_ + i * sN * s_.Skala_Y), s_.Poczatek_Y); }},
             horizontalLine, nValue, -stepN);

    const std::int64_t k4 = rnd(std::fabs(static_cast<long double>(s_.N_Do)) / sN);
    gridSide(GridWalk{k4, -1, H_, [&](std::int64_t i) { return minus(rnd(H_ - i * sN * s_.Skala_Y), s_.Poczatek_Y); }},
             horizontalLine, nValue, stepN);

    if (!draw)
        return;
    // The curves of the two bar layouts.
    c_.setPen(clGreen, 2, PenStyle::Solid);
    drawCurve(v_.layoutA);
    c_.setPen(clBlue, 2, PenStyle::Solid);
    drawCurve(v_.layoutB);
}

void ChartPainter::Rysuj_Krzywe_Pozar()
{
    c_.setPen(clRed, 2, PenStyle::Solid);
    drawCurve(v_.fire[0]);
    drawCurve(v_.fire[1]);
}

void ChartPainter::Rysuj_Punkt()
{
    c_.setPen(clBlack, 1, PenStyle::Solid);
    c_.setBrush(clGreen, BrushStyle::Solid);
    const long double m = s_.Skala_X * static_cast<long double>(v_.designPoint->M);
    const long double n = H_ - s_.Skala_Y * static_cast<long double>(v_.designPoint->N);
    c_.ellipse(plus(rnd(m - 5), s_.Poczatek_X), minus(rnd(n - 5), s_.Poczatek_Y), plus(rnd(m + 5), s_.Poczatek_X),
               minus(rnd(n + 5), s_.Poczatek_Y));
}

// Where a load case's marker stands: at its point, or just inside the edge of the drawn
// range it lies beyond (dx, dy: -1, 0 or 1 towards that edge, y upward).
struct MarkerPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    int dx = 0;
    int dy = 0;
    std::int64_t edgeX = 0; // where the arrow meets the edge
    std::int64_t edgeY = 0;
};

constexpr int kRadius = 5;   // pixels, of a marker
constexpr int kArrow = 12;   // pixels from the edge to the marker of a case beyond it
constexpr int kLabelGap = 3; // pixels between a marker and its label beside it

// Of a point (M, N): a case's, or its fire point.
MarkerPoint markerPoint(const ChartScale &s, int H, double M, double N)
{
    const auto outside = [](double value, double from, double to) { return value < from ? -1 : value > to ? 1 : 0; };
    MarkerPoint p;
    p.dx = outside(M, s.M_Od, s.M_Do);
    p.dy = -outside(N, s.N_Od, s.N_Do);
    p.edgeX = plus(rnd(s.Skala_X * static_cast<long double>(std::clamp(M, s.M_Od, s.M_Do))), s.Poczatek_X);
    p.edgeY = minus(rnd(H - s.Skala_Y * static_cast<long double>(std::clamp(N, s.N_Od, s.N_Do))), s.Poczatek_Y);
    p.x = minus(p.edgeX, p.dx * kArrow);
    p.y = minus(p.edgeY, p.dy * kArrow);
    return p;
}

MarkerPoint markerPoint(const ChartScale &s, int H, const LoadCaseMarker &marker)
{
    return markerPoint(s, H, marker.MEd, marker.NEd);
}

// A case's fire point is marked over the fire curves it is checked against only.
bool firePointShown(const ChartValue &value, const LoadCaseMarker &marker)
{
    return value.fireCurrent && marker.fire.has_value();
}

// The pixels a marker covers, as a box of whole pixels (its point is near the image).
QRect markerBox(const MarkerPoint &p)
{
    return {static_cast<int>(p.x) - kRadius, static_cast<int>(p.y) - kRadius, 2 * kRadius + 1, 2 * kRadius + 1};
}

} // namespace

QString markerLabel(const std::string &name)
{
    constexpr qsizetype kLabelLength = 8; // characters
    const QList<uint> characters = QString::fromStdString(name).toUcs4();
    if (characters.size() <= kLabelLength)
        return QString::fromStdString(name);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), kLabelLength - 1)
           + QChar(0x2026);
}

std::optional<std::size_t> loadCaseAt(const ChartScale &scale, const ChartValue &value, int height, QPoint point)
{
    if (!value.current)
        return std::nullopt;
    // The one drawn last is on top: the selected ones, each after those before it, a case's
    // fire point after its own.
    std::optional<std::size_t> found;
    for (const bool selected : {false, true})
        for (std::size_t i = 0; i < value.loadCases.size(); ++i) {
            const LoadCaseMarker &marker = value.loadCases[i];
            if (marker.selected != selected)
                continue;
            if (markerBox(markerPoint(scale, height, marker)).contains(point))
                found = i;
            if (firePointShown(value, marker)
                && markerBox(markerPoint(scale, height, marker.fire->MEd, marker.fire->NEd)).contains(point))
                found = i;
        }
    return found;
}

namespace {

// A marker's label: its box, with a leader line to the marker when it stands apart from it;
// no label for a case without a name or with no room left for it.
struct ChartPainter::LabelPlace {
    QString text;
    QRect box;
    bool leader = false;
};

// The labels of all the markers, selected or not, so that a selection drawn over the chart
// finds them where the whole chart has them. Each takes the first free place of: beside its
// marker on the side away from the edge it may point to, at the marker's other corners, then
// farther out in rows above and below, joined by a leader line. Free: clear of the axes'
// texts, the corner note, the markers' legend, the design point, every marker and the labels
// placed before it, and whole on the image. The cases' fire points come after all the cases,
// in the order of firePointCases(), each labelled with its case's name.
std::vector<ChartPainter::LabelPlace> ChartPainter::placeLabels()
{
    c_.setFontSize(kFontSize);
    if (axisTexts_.empty())
        Rysuj_Wykres(false);
    const QRect image(0, 0, c_.width(), H_);
    PixelMask taken(image);
    for (const QRect &box : axisTexts_)
        taken.add(box);
    c_.setFontSize(kNoteFontSize);
    const int textHeight = c_.textHeight();
    if (!v_.curvesNote.empty()) {
        const int width = c_.textWidth(QString::fromStdString(v_.curvesNote));
        taken.add(QRect(c_.width() - 5 - width, 5, width, textHeight));
    }
    if (const QRect legend = markerLegendBox(); !legend.isEmpty())
        taken.add(legend);
    if (v_.designPoint) {
        const std::int64_t x = column(v_.designPoint->M);
        const std::int64_t y = row(v_.designPoint->N);
        if (std::abs(x) <= c_.width() + kGridReach && std::abs(y) <= H_ + kGridReach)
            taken.add(markerBox({x, y}));
    }
    std::vector<MarkerPoint> points;
    std::vector<std::size_t> cases; // the case of each point
    const std::vector<std::size_t> fireCases = firePointCases();
    points.reserve(v_.loadCases.size() + fireCases.size());
    cases.reserve(points.capacity());
    std::set<std::pair<std::int64_t, std::int64_t>> marked; // markers on one pixel are one box
    const auto mark = [&](std::size_t i, const MarkerPoint &p) {
        points.push_back(p);
        cases.push_back(i);
        if (marked.emplace(p.x, p.y).second)
            taken.add(markerBox(p));
    };
    for (std::size_t i = 0; i < v_.loadCases.size(); ++i)
        mark(i, markerPoint(s_, H_, v_.loadCases[i]));
    for (const std::size_t i : fireCases)
        mark(i, markerPoint(s_, H_, v_.loadCases[i].fire->MEd, v_.loadCases[i].fire->NEd));
    constexpr int kRows = 12;       // rows of places above and below a marker
    constexpr int kColumns = 3;     // places farther out beside it
    constexpr int kColumnStep = 24; // pixels
    std::vector<LabelPlace> labels(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        LabelPlace &label = labels[i];
        label.text = markerLabel(v_.loadCases[cases[i]].name);
        if (label.text.isEmpty())
            continue;
        const MarkerPoint &p = points[i];
        const int width = c_.textWidth(label.text);
        const int x = static_cast<int>(p.x);
        const int y = static_cast<int>(p.y);
        const int right = x + kRadius + kLabelGap;
        const int left = x - kRadius - kLabelGap - width;
        const int above = y - kRadius - textHeight;
        const int below = y + kRadius;
        // The sides in their order: away from the edge first.
        const int first = p.dx > 0 ? left : right;
        const int second = p.dx > 0 ? right : left;
        const bool aboveFirst = p.dy >= 0;
        const auto free = [&](const QRect &box) { return image.contains(box) && !taken.hits(box); };
        // Step 0 is beside the marker; each step farther out is a row farther up or down, or a
        // column farther aside.
        for (int step = 0; step <= kRows + kColumns && label.box.isEmpty(); ++step)
            for (int column = std::max(0, step - kRows); column <= std::min(step, kColumns); ++column)
                for (const int side : {first, second})
                    for (const bool up : {aboveFirst, !aboveFirst}) {
                        const int row = step - column;
                        const int aside = side == right ? column * kColumnStep : -column * kColumnStep;
                        const QRect box(side + aside, up ? above - row * textHeight : below + row * textHeight, width,
                                        textHeight);
                        if (label.box.isEmpty() && free(box)) {
                            label.box = box;
                            label.leader = step > 0;
                        }
                    }
        if (label.box.isEmpty())
            label.text.clear();
        else
            taken.add(label.box);
    }
    return labels;
}

// The cases whose fire points are marked, in the cases' order.
std::vector<std::size_t> ChartPainter::firePointCases() const
{
    std::vector<std::size_t> cases;
    for (std::size_t i = 0; i < v_.loadCases.size(); ++i)
        if (firePointShown(v_, v_.loadCases[i]))
            cases.push_back(i);
    return cases;
}

// Every load case, the selected ones last so that no other covers them, each case's fire
// point after it; their names in the note's font.
void ChartPainter::drawLoadCases(bool selectedOnly)
{
    const std::vector<LabelPlace> labels = placeLabels();
    // The fire points' labels follow the cases' ones.
    std::vector<std::size_t> fireLabel(v_.loadCases.size());
    std::size_t next = v_.loadCases.size();
    for (const std::size_t i : firePointCases())
        fireLabel[i] = next++;
    for (const bool selected : {false, true})
        if (selected || !selectedOnly)
            for (std::size_t i = 0; i < v_.loadCases.size(); ++i)
                if (v_.loadCases[i].selected == selected) {
                    drawLoadCase(v_.loadCases[i], labels[i]);
                    if (firePointShown(v_, v_.loadCases[i]))
                        drawFirePoint(v_.loadCases[i], labels[fireLabel[i]]);
                }
}

// A load case: a circle when it holds against the normal curves, a square when it does
// not, with its name beside it or joined to it by a leader line; the selected one on a
// yellow disc; a column's joined to its first-order point.
void ChartPainter::drawLoadCase(const LoadCaseMarker &marker, const LabelPlace &label)
{
    const MarkerPoint p = markerPoint(s_, H_, marker);
    const QColor colour = marker.holds ? clLoadCaseHolds : clLoadCaseFails;
    if (marker.firstOrderM) {
        // A column's growth by second order: a thin line from its first-order point, under the marker.
        c_.setPen(colour, 1, PenStyle::Solid);
        c_.moveTo(column(std::clamp(*marker.firstOrderM, s_.M_Od, s_.M_Do)), p.edgeY);
        c_.lineTo(p.edgeX, p.edgeY);
    }
    drawMark(p, colour, marker.holds, true, marker.selected, label);
}

// A case's fire point: the same shapes hollow, in the fire curves' family of colours, so
// that it is not read against the normal curves.
void ChartPainter::drawFirePoint(const LoadCaseMarker &marker, const LabelPlace &label)
{
    drawMark(markerPoint(s_, H_, marker.fire->MEd, marker.fire->NEd), clFireLoadCase, marker.fire->holds, false,
             marker.selected, label);
}

// A marker, a circle or a square, filled with its colour or white inside an outline of its
// colour, with its label. A point beyond the drawn range sits just inside the edge it lies
// beyond, with an arrow to that edge, so no case is left out.
void ChartPainter::drawMark(const MarkerPoint &p, const QColor &colour, bool circle, bool filled, bool selected,
                            const LabelPlace &label)
{
    const std::int64_t x = p.x;
    const std::int64_t y = p.y;
    if (p.dx != 0 || p.dy != 0) {
        const int dx = p.dx;
        const int dy = p.dy;
        c_.setPen(colour, 2, PenStyle::Solid);
        c_.moveTo(x, y);
        c_.lineTo(p.edgeX, p.edgeY);
        // The head: two strokes back from the edge, across the arrow's direction.
        c_.moveTo(p.edgeX, p.edgeY);
        c_.lineTo(minus(p.edgeX, 5 * dx - 4 * dy), minus(p.edgeY, 5 * dy + 4 * dx));
        c_.moveTo(p.edgeX, p.edgeY);
        c_.lineTo(minus(p.edgeX, 5 * dx + 4 * dy), minus(p.edgeY, 5 * dy - 4 * dx));
    }
    if (label.leader) {
        // From the marker, which covers its start, to the nearest point of the label.
        c_.setPen(clGray, 1, PenStyle::Solid);
        c_.moveTo(x, y);
        c_.lineTo(std::clamp<std::int64_t>(x, label.box.left(), label.box.right()),
                  std::clamp<std::int64_t>(y, label.box.top(), label.box.bottom()));
    }
    if (selected) {
        c_.setPen(clBlack, 1, PenStyle::Solid);
        c_.setBrush(clYellow, BrushStyle::Solid);
        c_.ellipse(minus(x, 2 * kRadius), minus(y, 2 * kRadius), plus(x, 2 * kRadius + 1), plus(y, 2 * kRadius + 1));
    }
    // A hollow one's outline two pixels wide, to be told from the curves' lines.
    c_.setPen(filled ? clBlack : colour, filled ? 1 : 2, PenStyle::Solid);
    c_.setBrush(filled ? colour : clWhite, BrushStyle::Solid);
    if (circle) {
        c_.ellipse(minus(x, kRadius), minus(y, kRadius), plus(x, kRadius + 1), plus(y, kRadius + 1));
    } else {
        c_.fillRect(minus(x, kRadius), minus(y, kRadius), plus(x, kRadius + 1), plus(y, kRadius + 1));
        c_.moveTo(minus(x, kRadius), minus(y, kRadius));
        c_.lineTo(plus(x, kRadius), minus(y, kRadius));
        c_.lineTo(plus(x, kRadius), plus(y, kRadius));
        c_.lineTo(minus(x, kRadius), plus(y, kRadius));
        c_.lineTo(minus(x, kRadius), minus(y, kRadius));
    }
    c_.setBrushStyle(BrushStyle::Clear);
    if (!label.text.isEmpty())
        c_.textOut(label.box.left(), label.box.top(), label.text);
}

// Which curves these are, right-aligned in the top right corner on white, when they are
// not the grid's over the gross section.
void ChartPainter::drawCurvesNote()
{
    if (v_.curvesNote.empty())
        return;
    const QString text = QString::fromStdString(v_.curvesNote);
    c_.setFontSize(kNoteFontSize);
    c_.setBrush(clWhite, BrushStyle::Solid);
    c_.textOut(c_.width() - 5 - c_.textWidth(text), 5, text);
}

// The markers' legend, when fire points are marked: which points are checked against which
// curves, a line each, after the shapes of a case that holds and of one that fails.
constexpr int kLegendPad = 3;                                  // pixels inside the frame and between its parts
constexpr int kLegendText = 4 * kLegendPad + 4 * kRadius + 2; // pixels from the frame to the texts

QString legendLine(bool fire)
{
    return fire ? QCoreApplication::translate("zw::ChartPainting", "fire (MEd,fi, NEd,fi): fire curves")
                : QCoreApplication::translate("zw::ChartPainting", "ULS (MEd,d, NEd): curves A and B");
}

// In the bottom right corner, away from the corner note and the M axis's letter; empty when
// no fire point is marked. Sets the note's font.
QRect ChartPainter::markerLegendBox()
{
    if (firePointCases().empty())
        return {};
    c_.setFontSize(kNoteFontSize);
    const int rowHeight = std::max(c_.textHeight(), 2 * kRadius + 1) + kLegendPad;
    const int width = kLegendText + std::max(c_.textWidth(legendLine(false)), c_.textWidth(legendLine(true)))
                      + kLegendPad;
    const int height = 2 * rowHeight + kLegendPad;
    return {c_.width() - 5 - width, H_ - 5 - height, width, height};
}

// On white in a grey frame, under the markers, which it never hides.
void ChartPainter::drawMarkerLegend()
{
    const QRect box = markerLegendBox();
    if (box.isEmpty())
        return;
    c_.setBrush(clWhite, BrushStyle::Solid);
    c_.fillRect(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    c_.setPen(clGray, 1, PenStyle::Solid);
    c_.moveTo(box.left(), box.top());
    c_.lineTo(box.right(), box.top());
    c_.lineTo(box.right(), box.bottom());
    c_.lineTo(box.left(), box.bottom());
    c_.lineTo(box.left(), box.top());
    const int rowHeight = (box.height() - kLegendPad) / 2;
    for (const bool fire : {false, true}) {
        const int top = box.top() + kLegendPad + (fire ? rowHeight : 0);
        const int centre = top + (rowHeight - kLegendPad) / 2;
        for (const bool holds : {true, false}) {
            const int x = box.left() + kLegendPad + kRadius + (holds ? 0 : 2 * kRadius + 1 + kLegendPad);
            drawMark({x, centre}, fire ? clFireLoadCase : holds ? clLoadCaseHolds : clLoadCaseFails, holds, !fire,
                     false, {});
        }
        c_.setFontSize(kNoteFontSize);
        c_.textOut(box.left() + kLegendText, centre - c_.textHeight() / 2, legendLine(fire));
    }
}

// The lines of one side of the grid, then the values of i = 1 … count beside them. Lines
// closer than a pixel are drawn once per pixel; then the values would overprint each
// other, so only those with room to be read are written.
template <typename Line>
void ChartPainter::gridSide(const GridWalk &grid, Line line, const GridValue &value, std::int64_t step)
{
    const auto text = [step](std::int64_t i) { return QString::number(times(i, step)); };
    const bool ownPixels = grid.walk(0, 1, [&](std::int64_t, std::int64_t p) { line(p); });
    std::int64_t first = 1;
    std::int64_t gap = 1;
    if (!ownPixels) {
        // The text farthest out is the widest.
        const std::int64_t widest = std::max<std::int64_t>(grid.last(), 1);
        gap = (value.sideBySide ? c_.textWidth(text(widest)) : c_.textHeight()) + value.room;
        // Clear of the zero line too, beyond which the other side's values begin.
        first = grid.firstReaching(1, grid.along(0) + gap);
    }
    grid.walk(first, gap, [&](std::int64_t i, std::int64_t p) { value.write(p, text(i)); });
}

// An open polyline through the table's points in table order.
void ChartPainter::drawCurve(const TTab_SilaMoment &curve)
{
    if (curve.empty())
        return;
    c_.moveTo(column(curve.front().M), row(curve.front().N));
    for (std::size_t i = 1; i < curve.size(); ++i)
        c_.lineTo(column(curve[i].M), row(curve[i].N));
}

} // namespace

void Inicjuj_Skale(ChartScale &scale)
{
    scale = ChartScale{};
}

void Licz_Skale(ChartScale &scale, const ChartValue &value, int width, int height)
{
    const long double spanM = static_cast<long double>(value.M_Max) - value.M_Min;
    const long double spanN = static_cast<long double>(value.N_Max) - value.N_Min;
    scale.M_Od = fp::store(value.M_Min - 0.03L * spanM);
    scale.M_Do = fp::store(value.M_Max + 0.03L * spanM);
    scale.N_Od = fp::store(value.N_Min - 0.03L * spanN);
    scale.N_Do = fp::store(value.N_Max + 0.03L * spanN);
    // The added 1e-8 keeps a zero span from dividing by zero.
    const double dM = fp::store(static_cast<long double>(scale.M_Do) - scale.M_Od + 1e-8L);
    const double dN = fp::store(static_cast<long double>(scale.N_Do) - scale.N_Od + 1e-8L);
    scale.Skala_X = fp::store(fp::div(width - 10, dM));
    scale.Skala_Y = fp::store(fp::div(height - 10, dN));
    const long double skalaX = scale.Skala_X;
    const long double skalaY = scale.Skala_Y;
    scale.Poczatek_X = rnd(-scale.M_Od * skalaX + (width - skalaX * dM) / 2);
    scale.Poczatek_Y = rnd(-scale.N_Od * skalaY + (height - skalaY * dN) / 2);
}

void paintChart(Canvas &canvas, ChartScale &scale, const ChartValue &value)
{
    canvas.setBrush(clWhite, BrushStyle::Solid);
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
    Licz_Skale(scale, value, canvas.width(), canvas.height());
    ChartPainter painter(canvas, scale, value);
    if (value.current) {
        painter.Rysuj_Wykres();
        if (value.fireCurrent)
            painter.Rysuj_Krzywe_Pozar();
        painter.drawCurvesNote();
        painter.drawMarkerLegend();
    }
    if (value.designPoint)
        painter.Rysuj_Punkt();
    if (value.current)
        painter.drawLoadCases();
}

void paintChart(QPaintDevice &device, ChartScale &scale, const ChartValue &value)
{
    Canvas canvas(device);
    paintChart(canvas, scale, value);
}

void paintSelectedLoadCases(QPaintDevice &device, const ChartScale &scale, const ChartValue &value)
{
    // Without a selection there is nothing to draw, and the labels' places need not be found.
    if (!value.current || std::ranges::none_of(value.loadCases, &LoadCaseMarker::selected))
        return;
    Canvas canvas(device);
    ChartPainter(canvas, scale, value).drawLoadCases(true);
}

QImage renderChart(QSize size, const ChartValue &value)
{
    QImage image(size, QImage::Format_RGB32);
    ChartScale scale;
    paintChart(image, scale, value);
    return image;
}

QString chartReadout(const ChartScale &scale, int height, int x, int y)
{
    const double M = fp::store(fp::div(static_cast<long double>(x) - scale.Poczatek_X, scale.Skala_X));
    const double N = fp::store(fp::div(static_cast<long double>(height) - y - scale.Poczatek_Y, scale.Skala_Y));
    return QStringLiteral(" (%1; %2)")
        .arg(QString::fromStdString(formatFixed83(M)), QString::fromStdString(formatFixed83(N)));
}

} // namespace zw
