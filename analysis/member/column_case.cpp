#include "analysis/member/column_case.h"

#include "analysis/section/checked_double.h"

#include <cmath>

namespace zw {

ColumnSection columnSection(const FieldValues &f, const SectionFactors &factors)
{
    const DesignSection design = designSection(f[Field::diameter], f[Field::cover], factors.boredPile);
    return {design.D_m,
            design.a_m,
            f[Field::fck],
            f[Field::gammaC],
            f[Field::fyd],
            f[Field::steelModulus],
            static_cast<int>(f[Field::barCount]),
            f[Field::barArea],
            static_cast<double>(factors.alphaCc),
            design.kf};
}

double concreteDesignStrength(const ColumnSection &s)
{
    return concreteDesignStrength_MPa(s.fck, s.gammaC, s.alphaCc, s.kf);
}

ResolvedCase resolveCase(const ColumnCase &c, const ColumnMember &member)
{
    const double M01 = c.M01.value_or(c.MEd);
    const double MEdz = c.MEdz.value_or(0);
    const double M01z = c.M01z.value_or(MEdz);

    // The two ends as moment vectors: their lengths are the end moments in the plane of the
    // resultant (for a circle the criterion of EN 1992-1-1 5.8.9(4) with exponent a = 2), and
    // the sign of their dot product tells single (+) from double (−) curvature. The ends are
    // swapped as a whole when the other end is the larger, which leaves that sign as it is.
    const double end2 = checked::finite(std::hypot(c.MEd, MEdz));
    const double end1 = checked::finite(std::hypot(M01, M01z));
    const double sign = checked::finite(M01 * c.MEd + M01z * MEdz) < 0 ? -1.0 : 1.0;

    ResolvedCase r;
    r.NEd = checked::finite(c.NEd);
    r.swapped = end1 > end2;
    r.M02 = r.swapped ? end1 : end2;
    r.M01 = sign * (r.swapped ? end2 : end1);
    // The fire check takes the first-order moment of the resolved case, the larger end moment.
    r.NEdFiTyped = c.NEdFi.has_value();
    r.MEdFiTyped = c.MEdFi.has_value();
    r.NEdFi = checked::finite(c.NEdFi ? *c.NEdFi : member.etaFi * c.NEd);
    r.MEdFi = checked::finite(c.MEdFi ? *c.MEdFi : member.etaFi * r.M02);
    return r;
}

} // namespace zw
