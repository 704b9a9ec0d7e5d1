#include "analysis/member/general_concrete.h"

#include "analysis/section/checked_double.h"

#include <algorithm>

namespace zw {

using checked::div;
using checked::finite;

GeneralConcrete generalConcrete(double fck, double fcd, double phiEf)
{
    GeneralConcrete c;
    if (!(fcd > 0) || !(phiEf >= 0))
        throw FloatingPointError(kInvalidOperation);
    c.fcd = finite(fcd);
    c.phiEf = finite(phiEf);
    c.fcm = finite(fck + 8); // EN 1992-1-1 Table 3.1
    c.Ecm = finite(22 * checked::pow(c.fcm / 10, 0.3));
    c.Ecd = c.Ecm / 1.2; // 5.8.6(3), γcE = 1,2
    c.epsC1 = std::min(finite(0.7 * checked::pow(c.fcm, 0.31)), 2.8);
    if (fck < 50) {
        c.epsCu1 = 3.5;
    } else {
        const double q = (98 - c.fcm) / 100;
        c.epsCu1 = finite(2.8 + 27 * q * q * q * q);
    }
    // 5.8.6(4): creep stretches every strain of the law by (1 + φef).
    c.epsC1Ef = finite(c.epsC1 * (1 + c.phiEf));
    c.epsCu1Ef = finite(c.epsCu1 * (1 + c.phiEf));
    c.k = div(1.05 * c.Ecd * c.epsC1, c.fcd);
    // (3.14) divides by 1 + (k − 2) η, which falls with η when k < 2: it must stay positive
    // up to εcu1', else the law has a pole inside its range.
    if (!(1 + (c.k - 2) * (c.epsCu1 / c.epsC1) > 0))
        throw FloatingPointError(kDivisionByZero);
    return c;
}

} // namespace zw
