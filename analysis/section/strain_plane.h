#pragma once
// The strain plane of one neutral-axis depth and the concrete stress on it, shared by the
// grid sum and the exact integration of the concrete.

#include "analysis/section/concrete_law.h"
#include "platform/numbers/fp.h"

namespace zw {

// The plane strain distribution of one neutral-axis depth: ε(y) = factor × (y − y0) / divisor.
struct StrainPlane {
    long double factor;
    double y0;
    long double divisor;

    // |y − y0| / divisor stays below 1e4 + 1 for any point of the section (x is at
    // least 1e-4 × D, and x − ρ × D at least (1 − ρ) × x), so the strain always fits
    // a double.
    double at(double y) const { return static_cast<double>(factor * (y - y0) / divisor); }
};

// The plane of the depth ksi × D; throws FloatingPointError for a zero divisor.
StrainPlane strainPlane(double ksi, double D, const ConcreteLaw &law);

// Parabola-rectangle law with the design strength fcd (kPa), kPa; concrete carries no
// tension.
inline double concreteStress(double eps, const ConcreteLaw &law, bool parabolaSquared, double fcd)
{
    if (eps < 0)
        return 0;
    if (eps > law.epsC2)
        return fcd;
    const long double t = 1 - eps / static_cast<long double>(law.epsC2); // in [0, 1]
    const long double power = parabolaSquared ? t * t : fp::pow(t, law.n);
    return static_cast<double>(fcd * (1 - power));
}

} // namespace zw
