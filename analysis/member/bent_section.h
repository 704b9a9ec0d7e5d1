#pragma once
// The section the general method bends about its horizontal axis: the gross circle (or the
// net one) and the heights of its bars, in one value of its own, apart from the
// calculation's state.

#include "analysis/member/column_case.h"

#include <vector>

namespace zw {

enum class BarLayout { A, B };

struct BentSection {
    double D = 0;             // m, diameter
    std::vector<double> barY; // m, height of each bar centre above the centre
    double A0 = 0;            // m², area of one bar
    double fyd = 0;           // MPa
    double Es = 0;            // GPa
    // The concrete under the bars deducted: at each bar within the circle, the concrete
    // stress at its centre times its area (as the curves' net option).
    bool net = false;
    bool barsInConcrete = true; // the bar circle lies within the concrete circle (0 ≤ a ≤ D)
};

// The angle (rad, from the horizontal axis, anticlockwise) of bar k of n: layout B has
// bar 0 on top of the vertical axis and goes on clockwise; layout A is turned clockwise
// by half a spacing, so its two top bars straddle the axis (as the curves lay them out).
double barAngle(BarLayout layout, int k, int n);

// The section typed, its bars in `layout` on the circle of radius D/2 − a. A diameter not
// above 0, or a negative bar area, fyd, Es or bar count raises "Invalid floating point
// operation".
BentSection bentSection(const ColumnSection &section, BarLayout layout, bool net);

// The same section turned upside down, for the moments of the other sign. For an even bar
// count it is the section itself; for an odd one, layout B turned is layout A.
BentSection turnedUpsideDown(BentSection section);

} // namespace zw
