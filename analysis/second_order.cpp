#include "analysis/second_order.h"

#include "platform/numbers/fp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zw {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Every value is stored through fp::store: garbage or huge inputs raise the arithmetic's
// message instead of carrying an infinity or a NaN into a verdict.
SectionConstants sectionConstants(const ColumnSection &s)
{
    SectionConstants c;
    c.fcd = fp::store(fp::div(0.9L * s.fck, s.gammaC));
    c.epsYd = fp::store(fp::div(s.fyd, s.Es * 1000.0L)); // MPa over GPa
    c.Ac = fp::store(kPi * s.D * s.D / 4);
    c.As = fp::store(s.nb * (s.A0 / 1e4L)); // cm² to m²
    c.rs = fp::store(s.D / 2.0L - s.a);
    return c;
}

Slenderness slenderness(const ColumnSection &s, const SectionConstants &c, const ColumnMember &m, const ResolvedCase &r)
{
    Slenderness k;
    const long double AcFcd = static_cast<long double>(c.Ac) * c.fcd * 1000; // kN
    k.n = fp::store(fp::div(r.NEd, AcFcd));
    k.omega = fp::store(fp::div(c.As * (s.fyd * 1000.0L), AcFcd));
    k.i = fp::store(s.D / 4.0L);
    k.lambda = fp::store(fp::div(m.l0, k.i));
    // 5.8.3.1(1): rm = M01/M02 with |M02| ≥ |M01|; a zero M02 leaves no moment gradient,
    // taken as a constant moment.
    k.rm = r.M02 == 0 ? 1.0 : fp::store(fp::div(r.M01, r.M02));
    k.A = fp::store(fp::div(1, 1 + 0.2L * m.phiEf));
    k.B = fp::store(fp::sqrt(1 + 2.0L * k.omega));
    k.C = m.braced ? fp::store(1.7L - k.rm) : 0.7; // 5.8.3.1(1): 0,7 for an unbraced member
    k.lambdaLim = fp::store(fp::div(20.0L * k.A * k.B * k.C, fp::sqrt(k.n)));
    // 5.2(7): ei = θi l0 / 2 with θi = 1/200; it adds to both ends in the direction of M02
    // (M02 ≥ 0 here, so M01 · sign(M02) is M01 itself).
    k.ei = fp::store(m.l0 / 400.0L);
    k.m02 = fp::store(r.M02 + static_cast<long double>(r.NEd) * k.ei);
    k.m01 = fp::store(r.M01 + static_cast<long double>(r.NEd) * k.ei);
    k.e0 = std::max(s.D / 30, 0.020); // 6.1(4), D in m
    k.NEdE0 = fp::store(static_cast<long double>(r.NEd) * k.e0);
    return k;
}

NominalCurvature nominalCurvature(const ColumnSection &s, const SectionConstants &c, const ColumnMember &m,
                                  const Slenderness &k, double NEd, double M0e)
{
    NominalCurvature v;
    // 5.8.8.3(3): Kr = (nu − n) / (nu − nbal), nu = 1 + ω, nbal = 0,4; at most 1 by the
    // clause, and at least 0 where n exceeds nu (no curvature is added then).
    const long double nu = 1.0L + k.omega;
    v.Kr = std::clamp(fp::store(fp::div(nu - k.n, nu - 0.4L)), 0.0, 1.0);
    v.beta = fp::store(0.35L + s.fck / 200.0L - k.lambda / 150.0L); // 5.8.8.3(4)
    v.KPhi = std::max(1.0, fp::store(1 + static_cast<long double>(v.beta) * m.phiEf));
    v.d = fp::store(s.D / 2.0L + c.rs / std::numbers::sqrt2_v<long double>); // 5.8.8.3(2), is = rs/√2
    v.curvature = fp::store(fp::div(static_cast<long double>(v.Kr) * v.KPhi * c.epsYd, 0.45L * v.d));
    v.M2 = fp::store(static_cast<long double>(NEd) * v.curvature * m.l0 * m.l0 / 10); // 5.8.8.2(4), c = 10
    v.M0eM2 = fp::store(static_cast<long double>(M0e) + v.M2);
    v.m01M2 = fp::store(k.m01 + 0.5L * v.M2);
    return v;
}

NominalStiffness nominalStiffness(const ColumnSection &s, const SectionConstants &c, const ColumnMember &m,
                                  const Slenderness &k, double NEd, double M0e)
{
    NominalStiffness v;
    v.rho = fp::store(fp::div(c.As, c.Ac));
    v.Ecm = fp::store(22 * fp::pow((s.fck + 8.0L) / 10, 0.3L)); // Table 3.1, fcm = fck + 8
    v.Ecd = fp::store(v.Ecm / 1.2L);                            // 5.8.6(3), γcE = 1,2
    v.Ic = fp::store(kPi * std::pow(static_cast<long double>(s.D), 4) / 64);
    v.Is = fp::store(static_cast<long double>(c.As) * c.rs * c.rs / 2);
    v.k1 = fp::store(fp::sqrt(s.fck / 20.0L)); // 5.8.7.2(2)
    v.k2 = std::min(0.20, fp::store(static_cast<long double>(k.n) * k.lambda / 170));
    v.Kc = fp::store(fp::div(static_cast<long double>(v.k1) * v.k2, 1 + static_cast<long double>(m.phiEf)));
    v.Ks = 1;
    // GPa · m⁴ = 10⁶ kNm².
    v.EI = fp::store((static_cast<long double>(v.Kc) * v.Ecd * v.Ic + v.Ks * s.Es * v.Is) * 1e6L);
    v.NB = fp::store(fp::div(kPi * kPi * v.EI, static_cast<long double>(m.l0) * m.l0));
    if (NEd < v.NB) {
        // 5.8.7.3(1)-(2): β = π²/c0 with c0 = 8 for the equivalent constant moment M0e.
        v.magnification = fp::store(1 + fp::div(kPi * kPi / 8, fp::div(v.NB, NEd) - 1));
        v.magnified = fp::store(static_cast<long double>(M0e) * v.magnification);
    }
    return v;
}

} // namespace

DesignMoment designMoment(const ColumnSection &s, const ColumnMember &m, const ResolvedCase &r)
{
    DesignMoment d;
    d.M02 = r.M02;
    d.M01 = r.M01;
    if (m.l0 == 0) {
        d.branch = DesignMomentBranch::NoMember;
        d.value = r.M02;
        return d;
    }
    if (r.NEd <= 0) {
        d.branch = DesignMomentBranch::Tension;
        d.value = r.M02;
        return d;
    }
    const SectionConstants &c = d.section.emplace(sectionConstants(s));
    const Slenderness &k = d.slenderness.emplace(slenderness(s, c, m, r));
    if (k.lambda <= k.lambdaLim) {
        d.branch = DesignMomentBranch::NotSlender;
        d.value = std::max(k.m02, k.NEdE0);
        return d;
    }
    // 5.8.8.2(2): the equivalent first-order moment, at least 0,4 of the larger end.
    const double M0e = d.M0e.emplace(std::max(fp::store(0.6L * k.m02 + 0.4L * k.m01), fp::store(0.4L * k.m02)));
    if (m.method == SecondOrderMethod::NominalCurvature) {
        const NominalCurvature &v = d.curvature.emplace(nominalCurvature(s, c, m, k, r.NEd, M0e));
        d.branch = DesignMomentBranch::NominalCurvature;
        d.value = std::max({v.M0eM2, k.m02, v.m01M2, k.NEdE0});
        return d;
    }
    const NominalStiffness &v = d.stiffness.emplace(nominalStiffness(s, c, m, k, r.NEd, M0e));
    if (v.rho < 0.002) { // 5.8.7.2(2): Ks = 1 needs ρ ≥ 0,002
        d.branch = DesignMomentBranch::StiffnessNotApplied;
    } else if (r.NEd >= v.NB) {
        d.branch = DesignMomentBranch::Buckles;
    } else {
        d.branch = DesignMomentBranch::NominalStiffness;
        d.value = std::max({v.magnified, k.m02, k.NEdE0});
    }
    return d;
}

} // namespace zw
