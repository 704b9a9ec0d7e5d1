#include "analysis/section/strain_plane.h"

#include "platform/numbers/errors.h"

namespace zw {

StrainPlane strainPlane(double ksi, double D, const ConcreteLaw &law)
{
    const double x = fp::store(static_cast<long double>(ksi) * D);
    const double y0 = fp::store(D / 2.0L - x);
    // x = D (the bottom edge) still takes the first plane; both planes meet there.
    const StrainPlane plane = x <= D ? StrainPlane{law.epsCu2, y0, x}
                                     : StrainPlane{law.epsC2, y0, x - law.rho * static_cast<long double>(D)};
    if (plane.divisor == 0)
        throw FloatingPointError(kDivisionByZero);
    return plane;
}

} // namespace zw
