#pragma once
// The strain state of the section where a curve reaches MRd at an axial force: the plane of
// that point's neutral-axis depth, its strain at the section's edges and at the extreme
// bars. Units: m, kN, kNm, strains in ‰, compression positive, y upward from the centre
// with the compressed edge at the top.

#include "analysis/section/calculation_records.h"

#include <optional>

namespace zw {

// The section a curve was computed for, as far as the strains need it.
struct StrainSection {
    double D = 0;  // m, diameter
    double Rc = 0; // m, radius of the ring through the bar centres
    int n = 0;     // number of bars
    bool layoutB = false;
    double fck = 0; // MPa, which sets the concrete law's strains
};

struct StrainState {
    double MRd = 0;         // kNm
    double ksi = 0;         // x / D
    double x = 0;           // m, neutral-axis depth below the top edge
    double epsTop = 0;      // ‰, the extreme compressed fibre (top edge)
    double epsBottom = 0;   // ‰, the bottom edge
    double epsBarTop = 0;   // ‰, the highest bar, the most compressed one
    double epsBarBottom = 0; // ‰, the lowest bar, the most stretched one
    double yBarTop = 0;     // m, its centre
    double yBarBottom = 0;  // m
};

// At NEd [kN] on a curve of one entry per depth of depthTable(): the point where the
// polyline reaches MRd (the largest M where N = NEd, as momentCapacityAt finds it), that
// point's depth interpolated between the depths of its segment's ends in the proportion
// in which NEd lies between their N, and the plane of that depth (strainPlane). Nothing
// when NEd lies outside the curve's N range, or the curve has not an entry per depth.
std::optional<StrainState> strainStateAtMRd(const TTab_SilaMoment &curve, double NEd, const StrainSection &section);

} // namespace zw
