/*
 * Chooses the parabola-rectangle parameters for one concrete strength, with the pivot factor
 * derived last from the two strains.
 */
#include "analysis/section/concrete_law.h"

#include "platform/numbers/fp.h"

namespace zw {

ConcreteLaw concreteLaw(double fck)
{
    ConcreteLaw law;
    if (usesLowerConcreteLaw(fck)) {
        law.n = 2;
        law.epsC2 = 2.0;
        law.epsCu2 = 3.5;
    } else {
        // For fck = 60, q = 0.3 and q4 = 0.0081, giving n ≈ 1.59, epsC2 ≈ 2.29, epsCu2 ≈ 2.88 and
        // rho ≈ 0.21.
        const long double q = (90 - static_cast<long double>(fck)) / 100;
        const long double q2 = q * q;
        const long double q4 = q2 * q2; // an integer power, valid for fck above 90 too
        law.n = fp::store(1.4L + 23.4L * q4);
        law.epsC2 = fp::store(2.0L + 0.085L * fp::pow(fck - 50.0L, 0.53L));
        law.epsCu2 = fp::store(2.6L + 35 * q4);
    }
    law.rho = fp::store(1 - static_cast<long double>(law.epsC2) / law.epsCu2);
    return law;
}

} // namespace zw
