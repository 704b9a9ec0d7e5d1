#include "analysis/member/bent_section.h"

#include "analysis/section/checked_double.h"

#include <cmath>
#include <numbers>

namespace zw {

double barAngle(BarLayout layout, int k, int n)
{
    const double pi = std::numbers::pi;
    const double half = layout == BarLayout::A ? pi / n : 0;
    return pi / 2 - half - 2 * pi * k / n;
}

BentSection bentSection(const ColumnSection &s, BarLayout layout, bool net)
{
    // No circle, a negative bar area, strength or modulus, or a negative count has no
    // meaning; caught here, they would give a plausible curve of nothing.
    if (!(s.D > 0) || !(s.A0 >= 0) || !(s.fyd >= 0) || !(s.Es >= 0) || s.nb < 0)
        throw FloatingPointError(kInvalidOperation);
    BentSection b;
    b.D = checked::finite(s.D);
    b.A0 = checked::finite(s.A0 / 1e4); // cm² to m²
    b.fyd = checked::finite(s.fyd);
    b.Es = checked::finite(s.Es);
    b.net = net;
    const double rs = checked::finite(s.D / 2 - s.a);
    b.barsInConcrete = std::fabs(rs) <= s.D / 2;
    for (int k = 0; k < s.nb; ++k)
        b.barY.push_back(rs * std::sin(barAngle(layout, k, s.nb)));
    return b;
}

BentSection turnedUpsideDown(BentSection section)
{
    for (double &y : section.barY)
        y = -y;
    return section;
}

} // namespace zw
