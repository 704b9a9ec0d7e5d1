/*
 * Derives the concrete's design strength and a bored pile's reduced section, and converts its
 * cover back to the typed one.
 */
#include "analysis/section/section_factors.h"

#include "analysis/section/checked_double.h"

namespace zw {

double concreteDesignStrength_MPa(double fck_MPa, double gammaC, double alphaCc, double kf)
{
    return checked::div(alphaCc * fck_MPa, checked::finite(gammaC * kf));
}

double boredPileDiameter_mm(double D_mm)
{
    // Neighbouring formulas agree at the limits: 400 mm gives 380, 1000 mm gives 950.
    if (D_mm < 400)
        return D_mm - 20;
    if (D_mm <= 1000)
        return 0.95 * D_mm;
    return D_mm - 50;
}

DesignSection designSection(double D_m, double a_m, bool boredPile)
{
    if (!boredPile)
        return {D_m, a_m, 1};
    // With D = 0.6 m and a = 0.05 m, Dd is 0.57 m and the cover 0.035 m: the ring radius stays
    // 0.25 m.
    const double Dd_m = boredPileDiameter_mm(D_m * 1000) / 1000;
    // The bars stay on the ring of the nominal diameter, D/2 − a.
    return {Dd_m, a_m - (D_m - Dd_m) / 2, kBoredPileFactor};
}

double typedCover_m(double D_m, double designCover_m, bool boredPile)
{
    return boredPile ? designCover_m + (D_m - boredPileDiameter_mm(D_m * 1000) / 1000) / 2 : designCover_m;
}

} // namespace zw
