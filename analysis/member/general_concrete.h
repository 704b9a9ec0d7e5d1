#pragma once
// The concrete of the general method: EN 1992-1-1 3.1.5 expression (3.14) with the design
// values of 5.8.6(3) and the creep of 5.8.6(4). Strains in per mille, stresses in MPa,
// moduli in GPa (GPa · ‰ = MPa).

#include <utility>

namespace zw {

struct GeneralConcrete {
    double fcd = 0;      // MPa, design strength, the peak of the law
    double fcm = 0;      // MPa, fck + 8
    double Ecm = 0;      // GPa, 22 (fcm/10)^0,3
    double Ecd = 0;      // GPa, Ecm / γcE, γcE = 1,2
    double epsC1 = 0;    // ‰, εc1 = min(0,7 fcm^0,31; 2,8), before creep
    double epsCu1 = 0;   // ‰, εcu1: 3,5 below fck 50 MPa, else 2,8 + 27 ((98 − fcm)/100)^4
    double phiEf = 0;    // effective creep ratio
    double epsC1Ef = 0;  // ‰, εc1' = εc1 (1 + φef), strain at the peak fcd
    double epsCu1Ef = 0; // ‰, εcu1' = εcu1 (1 + φef), the largest strain of the law
    double k = 0;        // 1,05 Ecd εc1 / fcd, with εc1 before creep
};

// The law of fck (MPa) with the design strength fcd (MPa) and the creep ratio φef ≥ 0.
// Values the law cannot take (fcd ≤ 0, a k so small that (3.14) has a pole before εcu1',
// non-finite numbers) raise the arithmetic's FloatingPointError.
GeneralConcrete generalConcrete(double fck, double fcd, double phiEf);

// σc(ε) = fcd (k η − η²) / (1 + (k − 2) η), η = ε / εc1', MPa, for 0 < ε ≤ εcu1'; no tension
// (0 for ε ≤ 0). Beyond εcu1' the expression goes on: the callers stop at εcu1'.
inline double concreteStress(const GeneralConcrete &c, double eps)
{
    if (eps <= 0)
        return 0;
    const double eta = eps / c.epsC1Ef;
    return c.fcd * (c.k * eta - eta * eta) / (1 + (c.k - 2) * eta);
}

// dσc/dε, MPa per ‰: fcd (k − 2η − (k − 2) η²) / ((1 + (k − 2) η)² εc1'); 0 for ε ≤ 0.
inline double concreteTangent(const GeneralConcrete &c, double eps)
{
    if (eps <= 0)
        return 0;
    const double eta = eps / c.epsC1Ef;
    const double denominator = 1 + (c.k - 2) * eta;
    return c.fcd * (c.k - 2 * eta - (c.k - 2) * eta * eta) / (denominator * denominator * c.epsC1Ef);
}

// σc(ε) and dσc/dε together, for the integration, which needs both at every point.
inline std::pair<double, double> concreteStressAndTangent(const GeneralConcrete &c, double eps)
{
    if (eps <= 0)
        return {0, 0};
    const double eta = eps / c.epsC1Ef;
    const double over = 1 / (1 + (c.k - 2) * eta);
    return {c.fcd * (c.k * eta - eta * eta) * over,
            c.fcd * (c.k - 2 * eta - (c.k - 2) * eta * eta) * over * over / c.epsC1Ef};
}

} // namespace zw
