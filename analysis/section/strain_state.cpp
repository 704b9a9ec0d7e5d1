#include "analysis/section/strain_state.h"

#include "analysis/section/concrete_law.h"
#include "analysis/section/depth_table.h"
#include "analysis/section/section_geometry.h"
#include "analysis/section/strain_plane.h"

#include <cmath>

namespace zw {

std::optional<StrainState> strainStateAtMRd(const TTab_SilaMoment &curve, double NEd, const StrainSection &section)
{
    const TTab_Ksi ksi = depthTable();
    if (curve.size() != ksi.size())
        return std::nullopt;
    // The largest M where N = NEd, with its depth: an end on the level at its own depth, a
    // level strictly between the ends at the interpolated one.
    std::optional<double> MRd;
    long double depth = 0;
    const auto raise = [&](long double M, long double atDepth) {
        if (!MRd || M > *MRd) {
            MRd = static_cast<double>(M);
            depth = atDepth;
        }
    };
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        const TSilaMoment &a = curve[i];
        const TSilaMoment &b = curve[i + 1];
        if (a.N == NEd)
            raise(a.M, ksi[i]);
        if (b.N == NEd)
            raise(b.M, ksi[i + 1]);
        if ((a.N < NEd && NEd < b.N) || (b.N < NEd && NEd < a.N)) {
            const long double t = (static_cast<long double>(NEd) - a.N) / (static_cast<long double>(b.N) - a.N);
            raise(a.M + t * (static_cast<long double>(b.M) - a.M), ksi[i] + t * (static_cast<long double>(ksi[i + 1]) - ksi[i]));
        }
    }
    if (!MRd)
        return std::nullopt;

    StrainState s;
    s.MRd = *MRd;
    s.ksi = static_cast<double>(depth);
    const StrainPlane plane = strainPlane(s.ksi, section.D, concreteLaw(section.fck));
    s.x = static_cast<double>(static_cast<long double>(s.ksi) * section.D);
    s.epsTop = plane.at(section.D / 2);
    s.epsBottom = plane.at(-section.D / 2);
    // The plane is linear in y: the highest bar is the most compressed, the lowest the most stretched.
    for (int k = 0; k < section.n; ++k) {
        const double y = static_cast<double>(section.Rc * std::sin(barAngle(k, section.n, section.layoutB)));
        if (k == 0 || y > s.yBarTop)
            s.yBarTop = y;
        if (k == 0 || y < s.yBarBottom)
            s.yBarBottom = y;
    }
    if (section.n > 0) {
        s.epsBarTop = plane.at(s.yBarTop);
        s.epsBarBottom = plane.at(s.yBarBottom);
    }
    return s;
}

} // namespace zw
