#include "painting/strain_painting.h"

#include "platform/numbers/rounding.h"
#include "platform/qt/canvas.h"
#include "platform/qt/colours.h"

#include <algorithm>
#include <cmath>

namespace zw {

namespace {

constexpr int kMargin = 6;  // units left and right of the strains
constexpr int kBar = 2;     // units, the radius of a bar's mark
constexpr int kAxis = 5;    // units, half the neutral axis's mark

// A pixel position; a value beyond any surface (a strain of no number) is held far away.
std::int64_t unit(long double value)
{
    constexpr long double kFarAway = 1e15L;
    return rnd(std::isfinite(value) ? std::clamp(value, -kFarAway, kFarAway) : 0.0L);
}

} // namespace

void paintStrainDiagram(Canvas &canvas, int top, int bottom, double D,
                        const std::array<std::optional<StrainState>, 2> &layouts)
{
    long double lo = 0;
    long double hi = 0;
    for (const auto &state : layouts)
        if (state)
            for (const double eps : {state->epsTop, state->epsBottom, state->epsBarTop, state->epsBarBottom}) {
                lo = std::min<long double>(lo, eps);
                hi = std::max<long double>(hi, eps);
            }
    const long double span = hi > lo ? hi - lo : 1;
    const int width = std::max(canvas.width() - 2 * kMargin, 1);
    const auto column = [&](long double eps) { return unit(kMargin + (eps - lo) / span * width); };
    // y in metres from the centre, upward.
    const auto row = [&](long double y) { return unit(top + (D / 2.0L - y) / D * (bottom - top)); };

    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.setPen(clGray, 1, PenStyle::Dot);
    for (const int edge : {top, bottom}) {
        canvas.moveTo(0, edge);
        canvas.lineTo(canvas.width(), edge);
    }
    canvas.setPen(clBlack, 1);
    canvas.moveTo(column(0), top);
    canvas.lineTo(column(0), bottom + 1);

    const std::array<QColor, 2> colours{clGreen, clBlue};
    // Layout B first and wider, so that where the two planes nearly meet, A shows along B's middle.
    for (const std::size_t k : {std::size_t{1}, std::size_t{0}}) {
        if (!layouts[k])
            continue;
        const StrainState &s = *layouts[k];
        canvas.setPen(colours[k], 1);
        canvas.moveTo(column(0), top);
        canvas.lineTo(column(s.epsTop), top);
        canvas.moveTo(column(0), bottom);
        canvas.lineTo(column(s.epsBottom), bottom);
        canvas.setPen(colours[k], k == 0 ? 1 : 3);
        canvas.moveTo(column(s.epsTop), top);
        canvas.lineTo(column(s.epsBottom), bottom);
        // The neutral axis, where the plane crosses zero within the section.
        if (s.x <= D) {
            const std::int64_t axis = row(D / 2.0L - s.x);
            canvas.setPen(colours[k], 1);
            canvas.moveTo(column(0) - kAxis, axis);
            canvas.lineTo(column(0) + kAxis + 1, axis);
        }
        canvas.setPen(clBlack, 1);
        canvas.setBrush(colours[k], BrushStyle::Solid);
        for (const auto &[eps, y] : {std::pair{s.epsBarTop, s.yBarTop}, std::pair{s.epsBarBottom, s.yBarBottom}})
            canvas.ellipse(column(eps) - kBar, row(y) - kBar, column(eps) + kBar + 1, row(y) + kBar + 1);
        canvas.setBrushStyle(BrushStyle::Clear);
    }
}

} // namespace zw
