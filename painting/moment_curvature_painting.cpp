/*
 * Words and draws one load case's moment–curvature chart. paintMomentCurvature clears the canvas,
 * writes the texts from the top down, derives the axis ranges from the curves and the marked
 * moment, fits the plot box into the space left, and then draws grid, axes, curves, legend and
 * mark. Each model point reaches the canvas through MomentCurvatureFrame::at, so range and plot
 * box must both be set before its first call. Curves are indexed by layout, 0 for A and 1 for B,
 * and the governing one alone carries the mark. The finished frame goes back to the caller, who
 * can map points with it just as the drawing did.
 */
#include "painting/moment_curvature_painting.h"

#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"
#include "platform/qt/canvas.h"
#include "platform/qt/colours.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zw {

namespace {

constexpr int kFontSize = 9;    // points
constexpr int kMargin = 6;      // units around the picture's contents
constexpr int kValueGap = 4;    // units between an axis and its values
constexpr int kGridLines = 6;   // at most, along each axis
constexpr int kMarkRadius = 5;  // units, the marked point's dot
constexpr int kLegendLine = 24; // units, the legend's sample of a curve
const QColor kGridColour(190, 190, 190);

// The texts' translation context.
struct Texts {
    // Supplies the static tr() for the free functions here. The name in the macro is the key under
    // which translations are looked up, so changing it loses them until the translation files
    // follow.
    Q_DECLARE_TR_FUNCTIONS(zw::MomentCurvaturePainting)
};

QString number(double value, int decimals)
{
    return QString::fromStdString(formatFixed(value, decimals));
}

// The index is the position in the case's curves: 0 is layout A, anything else B.
QString layoutName(int layout)
{
    return layout == 0 ? QStringLiteral("A") : QStringLiteral("B");
}

// A step of 1, 2 or 5 times a power of ten giving at most kGridLines steps over `span`.
double gridStep(double span)
{
    // The span must be above zero, or the logarithm has no finite value; callers pass 1 in place
    // of an empty range. For 100: rough is 16.7, power is 10, 1 × 10 is too small, and 2 × 10
    // gives a step of 20.
    const double rough = span / kGridLines;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough)
            return factor * power;
    // Reached only if rounding in the logarithm leaves even ten times the power just below rough.
    return 10 * power;
}

// Decimals that show a grid step whole.
int decimalsOf(double step)
{
    // A step of 0.5 has a logarithm of -0.3, floored to -1, so one decimal; 20 gives -1, clamped
    // to 0. The 1e-9 keeps a power of ten such as 0.001, whose logarithm may come out a hair low,
    // from gaining a decimal.
    return std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 6);
}

// A text broken between words into lines no wider than `width` units (a single word wider
// stays whole).
QStringList wrapped(const Canvas &canvas, const QString &text, int width)
{
    QStringList lines;
    QString current;
    for (const QString &word : text.split(u' ')) {
        const QString longer = current.isEmpty() ? word : current + u' ' + word;
        // The test for an empty line lets an overlong word stand alone instead of pushing out a
        // blank line before it.
        if (!current.isEmpty() && canvas.textWidth(longer) > width) {
            lines << current;
            current = word;
        } else {
            current = longer;
        }
    }
    // The last line is still pending when the words run out; an empty text therefore yields one
    // empty line.
    lines << current;
    return lines;
}

QString endText(const MomentCurvature &curve, const GeneralConcrete &concrete, int layout)
{
    // The first two ends read the curve's last point, so such a curve must have points.
    // BeyondSection reads none and falls through to the text after the switch.
    switch (curve.end) {
    case CurveEnd::UltimateStrain:
        return Texts::tr("Layout %1: the curve ends where the top fibre reaches εcu1' = %2 ‰, at κ = %3 1/km")
            .arg(layoutName(layout), number(concrete.epsCu1Ef, 3), number(curve.points.back().kappa, 3));
    case CurveEnd::AxialForceNotCarried:
        return Texts::tr(
                   "Layout %1: the curve ends at κ = %2 1/km, where no strain plane carries NEd any more (near the "
                   "squash load), the top fibre below εcu1'")
            .arg(layoutName(layout), number(curve.points.back().kappa, 3));
    case CurveEnd::BeyondSection:
        break;
    }
    return Texts::tr(
               "Layout %1: NEd lies beyond the section: no strain plane with the top fibre within εcu1' carries it, "
               "no curve")
        .arg(layoutName(layout));
}

QString markedText(const CaseMomentCurvature &chart)
{
    const QString layout = layoutName(chart.governing == BarLayout::A ? 0 : 1);
    if (!chart.M)
        return chart.kind == MarkedMoment::GeneralMEdII
                   ? Texts::tr("No point marked: the model column finds no equilibrium under the design loads (general "
                               "method, MEd,II —)")
                   : Texts::tr(
                       "No point marked: the case has no design moment (the column buckles, or the stiffness method "
                       "does not apply)");
    const QString M = number(*chart.M, 2);
    QString text;
    switch (chart.kind) {
    case MarkedMoment::GeneralMEdII:
        text = Texts::tr(
                   "Marked: MEd,II = %1 kNm, the largest moment of the model column (general method), on layout %2")
                   .arg(M, layout);
        break;
    case MarkedMoment::DesignMoment:
        text = Texts::tr("Marked: MEd,d = %1 kNm, the design moment of the nominal method (not the general method), on "
                         "layout %2")
                   .arg(M, layout);
        break;
    case MarkedMoment::FirstOrder:
        text = Texts::tr("Marked: MEd = %1 kNm, first order (no member), on layout %2").arg(M, layout);
        break;
    }
    // A moment without a curvature was not reached by the governing curve. With an empty curve
    // there is no largest moment to quote, and that layout's own text already gives the reason.
    if (!chart.kappa && !chart.governingCurve().points.empty())
        text += Texts::tr("; above the curve's largest moment %1 kNm").arg(number(chart.governingCurve().Mmax(), 2));
    return text;
}

} // namespace

QPoint MomentCurvatureFrame::at(double kappa, double M) const
{
    // Uses left plus width, not QRect::right(), which is one less, so that kappaTo lands on the
    // plot's right edge as laid out.
    const double x = plot.left() + kappa / kappaTo * plot.width();
    // Moments grow upward while rows grow downward. With top 50, height 200 and a range of 0 to
    // 120, M = 60 gives 50 + 200 - 100 = row 150. MTo must differ from MFrom.
    const double y = plot.top() + plot.height() - (M - MFrom) / (MTo - MFrom) * plot.height();
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

QStringList momentCurvatureTexts(const CaseMomentCurvature &chart, const std::string &caseName)
{
    // The arguments go in with one call, which replaces all the places in a single pass; a case
    // name that itself contains "%2" is left as it is.
    QStringList lines{Texts::tr("Case \"%1\": moment–curvature at NEd = %2 kN, φef = %3")
                          .arg(QString::fromStdString(caseName), number(chart.NEd, 2),
                               QString::fromStdString(formatGeneral(chart.concrete.phiEf))),
                      markedText(chart)};
    for (int layout = 0; layout < 2; ++layout)
        lines << endText(chart.curves[static_cast<std::size_t>(layout)], chart.concrete, layout);
    return lines;
}

MomentCurvatureFrame paintMomentCurvature(Canvas &canvas, const CaseMomentCurvature &chart, const std::string &caseName)
{
    const int W = canvas.width(), H = canvas.height();
    canvas.setBrush(clWhite);
    canvas.fillRect(0, 0, W, H);
    canvas.setFontSize(kFontSize);
    canvas.setFontColour(clBlack);
    canvas.setBrushStyle(BrushStyle::Clear);
    const int line = canvas.textHeight() + 2;
    // The running height of the texts; wrapping decides how many lines they take, so the plot's
    // top can be fixed only after this loop.
    int y = kMargin;
    for (const QString &text : momentCurvatureTexts(chart, caseName))
        for (const QString &part : wrapped(canvas, text, W - 2 * kMargin)) {
            canvas.textOut(kMargin, y, part);
            y += line;
        }

    // The range: from κ = 0 to the farther end, from the lowest moment (0 at least) to
    // the largest of the curves and the marked one.
    MomentCurvatureFrame frame;
    // Starting from zero keeps κ = 0 and M = 0 within the range, so both axes lie in the plot.
    double kappaTo = 0, MFrom = 0, MTo = 0;
    for (const MomentCurvature &curve : chart.curves)
        for (const CurvePoint &p : curve.points) {
            // Checked before the comparisons, because std::max and std::min would silently pass
            // over a NaN here.
            if (!(std::isfinite(p.kappa) && std::isfinite(p.M)))
                throw FloatingPointError(kInvalidOperation);
            kappaTo = std::max(kappaTo, p.kappa);
            MFrom = std::min(MFrom, p.M);
            MTo = std::max(MTo, p.M);
        }
    if (chart.M) {
        if (!std::isfinite(*chart.M))
            throw FloatingPointError(kInvalidOperation);
        MTo = std::max(MTo, *chart.M);
    }
    // A moment at κ = 0 that is zero but for rounding draws no negative range.
    if (MFrom > -1e-9 * std::max(1.0, MTo))
        MFrom = 0;
    // Without points the span counts as 1, which gives a step of 0.2 and an axis from 0 to 0.2.
    const double kappaStep = gridStep(kappaTo > 0 ? kappaTo : 1);
    const double MStep = gridStep(MTo > MFrom ? MTo - MFrom : 1);
    frame.kappaTo = std::max(1.0, std::ceil(kappaTo / kappaStep)) * kappaStep;
    frame.MFrom = std::floor(MFrom / MStep) * MStep;
    // The 5 % is headroom above the largest moment: for 0 to 100 the step is 20, 105 / 20 rounds
    // up to 6, and the axis ends at 120. The lower bound of one step keeps the range from
    // collapsing.
    frame.MTo = std::max(frame.MFrom + MStep, std::ceil(MTo * 1.05 / MStep) * MStep);
    // Curves of numbers beyond a drawing (no calculation that passed its checks gives them).
    if (!(std::isfinite(frame.kappaTo) && std::isfinite(frame.MFrom) && std::isfinite(frame.MTo)))
        throw FloatingPointError(kOverflow);
    // The grid lines' values, counted, so that no rounding can add or drop one.
    const auto MLines = static_cast<int>(std::lround((frame.MTo - frame.MFrom) / MStep));
    const auto kappaLines = static_cast<int>(std::lround(frame.kappaTo / kappaStep));
    const auto MAt = [&](int i) { return frame.MFrom + i * MStep; };

    // The M values left of the axis, the κ values and caption below it, "M [kNm]" above it.
    const int MDecimals = decimalsOf(MStep), kappaDecimals = decimalsOf(kappaStep);
    // The widest M value, minus sign included, sets how far the axis stands from the canvas edge.
    int valuesWidth = 0;
    for (int i = 0; i <= MLines; ++i)
        valuesWidth = std::max(valuesWidth, canvas.textWidth(number(MAt(i), MDecimals)));
    const QString MCaption = QStringLiteral("M [kNm]"), kappaCaption = QStringLiteral("κ [1/km]");
    const int left = kMargin + valuesWidth + kValueGap;
    // Two lines are kept free above the plot for the M caption, and two below it for the κ values
    // and their caption.
    const int top = y + 2 * line;
    // The last κ value is centred on the plot's right edge, so half its width must still fit
    // before the margin.
    const int right = W - kMargin - canvas.textWidth(number(frame.kappaTo, kappaDecimals)) / 2;
    const int bottom = H - kMargin - 2 * line;
    // A canvas too small for its texts still gets a box of at least one unit each way.
    frame.plot = QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
    // Raised well above the plot's top, since the topmost M value is centred on that edge and
    // reaches half a line over it.
    canvas.textOut(kMargin, top - 2 * line + line / 4, MCaption);
    canvas.textOut(right - canvas.textWidth(kappaCaption), bottom + line, kappaCaption);

    // The grid with its values.
    canvas.setPen(kGridColour, 1, PenStyle::Dot);
    for (int i = 0; i <= MLines; ++i) {
        const int row = frame.at(0, MAt(i)).y();
        canvas.moveTo(left, row);
        canvas.lineTo(right + 1, row);
        const QString value = number(MAt(i), MDecimals);
        canvas.textOut(left - kValueGap - canvas.textWidth(value), row - line / 2, value);
    }
    for (int i = 0; i <= kappaLines; ++i) {
        const int column = frame.at(i * kappaStep, 0).x();
        canvas.moveTo(column, top);
        canvas.lineTo(column, bottom + 1);
        const QString value = number(i * kappaStep, kappaDecimals);
        canvas.textOut(column - canvas.textWidth(value) / 2, bottom + kValueGap / 2, value);
    }
    // The axes: κ = 0 and M = 0.
    canvas.setPen(clBlack, 1);
    // With negative moments in the range the M = 0 axis runs above the plot's bottom edge;
    // otherwise it lies on it.
    const QPoint origin = frame.at(0, 0);
    canvas.moveTo(left, top);
    canvas.lineTo(left, bottom + 1);
    canvas.moveTo(left, origin.y());
    canvas.lineTo(right + 1, origin.y());

    // The curves, the governing one last, over the other.
    const std::array<QColor, 2> colours{clGreen, clBlue};
    const int governing = chart.governing == BarLayout::A ? 0 : 1;
    for (const int layout : {1 - governing, governing}) {
        const MomentCurvature &curve = chart.curves[static_cast<std::size_t>(layout)];
        if (curve.points.empty())
            continue;
        canvas.setPen(colours[static_cast<std::size_t>(layout)], 2);
        // The pen is set down on the first point, so the curve does not start with a stroke from
        // wherever the last line ended.
        const QPoint first = frame.at(curve.points.front().kappa, curve.points.front().M);
        canvas.moveTo(first.x(), first.y());
        for (const CurvePoint &p : curve.points) {
            const QPoint next = frame.at(p.kappa, p.M);
            canvas.lineTo(next.x(), next.y());
        }
    }

    // The legend in the top right corner of the axes' box.
    canvas.setFontColour(clBlack);
    for (int layout = 0; layout < 2; ++layout) {
        const QString caption = Texts::tr("layout %1").arg(layoutName(layout));
        const int x = right - kMargin - canvas.textWidth(caption);
        const int row = top + kMargin + layout * line;
        canvas.setPen(colours[static_cast<std::size_t>(layout)], 2);
        canvas.moveTo(x - kValueGap - kLegendLine, row + line / 2);
        canvas.lineTo(x - kValueGap, row + line / 2);
        canvas.textOut(x, row, caption);
    }

    // The marked moment: a line across, and the dot where the governing curve reaches it.
    if (chart.M) {
        const int row = frame.at(0, *chart.M).y();
        canvas.setPen(clBlack, 1, PenStyle::Dot);
        canvas.moveTo(left, row);
        canvas.lineTo(right + 1, row);
        // Without a curvature the dotted line stands alone, and the marked text says that the
        // moment lies above the curve.
        if (chart.kappa) {
            const QPoint p = frame.at(*chart.kappa, *chart.M);
            const int x1 = p.x() - kMarkRadius, y1 = p.y() - kMarkRadius;
            // The far edges are one unit further out, so that x2 - 1 and y2 - 1 lie as far from
            // the point as x1 and y1: five units each way, eleven across.
            const int x2 = p.x() + kMarkRadius + 1, y2 = p.y() + kMarkRadius + 1;
            canvas.setPen(clBlack, 1);
            canvas.setBrush(chart.holds ? clLoadCaseHolds : clLoadCaseFails);
            if (chart.holds) {
                canvas.ellipse(x1, y1, x2, y2);
            } else {
                // A square, as the interaction chart marks a failing case.
                canvas.fillRect(x1, y1, x2, y2);
                // The outline goes round the filled square in four strokes and closes at the
                // corner where it began.
                canvas.moveTo(x1, y1);
                for (const QPoint corner :
                     {QPoint(x2 - 1, y1), QPoint(x2 - 1, y2 - 1), QPoint(x1, y2 - 1), QPoint(x1, y1)})
                    canvas.lineTo(corner.x(), corner.y());
            }
        }
    }
    return frame;
}

} // namespace zw
