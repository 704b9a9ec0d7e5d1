#include "analysis/member/second_order.h"

#include "analysis/section/checked_double.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zw {

// Every value goes through the checks of checked_double.h: garbage or huge inputs raise the
// arithmetic's message instead of carrying an infinity or a NaN into a verdict.
using checked::div;
using checked::finite;

namespace {

constexpr double kPi = std::numbers::pi;

Slenderness slenderness(const ColumnSection &s, const SectionConstants &c, const ColumnMember &m, const ResolvedCase &r)
{
    Slenderness k;
    const double AcFcd = finite(c.Ac * c.fcd * 1000); // kN
    k.n = div(r.NEd, AcFcd);
    k.omega = div(finite(c.As * s.fyd * 1000), AcFcd);
    k.i = s.D / 4;
    k.lambda = div(m.l0, k.i);
    // 5.8.3.1(1): rm = M01/M02 with |M02| ≥ |M01|; a zero M02 leaves no moment gradient,
    // taken as a constant moment.
    k.rm = r.M02 == 0 ? 1.0 : div(r.M01, r.M02);
    k.A = div(1, finite(1 + 0.2 * m.phiEf));
    k.B = checked::sqrt(finite(1 + 2 * k.omega));
    k.C = m.braced ? 1.7 - k.rm : 0.7; // 5.8.3.1(1): 0,7 for an unbraced member
    k.lambdaLim = div(finite(20 * k.A * k.B * k.C), checked::sqrt(k.n));
    // 5.2(7): ei = θi l0 / 2 with θi = 1/200; it adds to both ends in the direction of M02
    // (M02 ≥ 0 here, so M01 · sign(M02) is M01 itself).
    k.ei = m.l0 / 400;
    k.m02 = finite(r.M02 + r.NEd * k.ei);
    k.m01 = finite(r.M01 + r.NEd * k.ei);
    k.e0 = std::max(s.D / 30, 0.020); // 6.1(4), D in m
    k.NEdE0 = finite(r.NEd * k.e0);
    return k;
}

NominalCurvature nominalCurvature(const ColumnSection &s, const SectionConstants &c, const ColumnMember &m,
                                  const Slenderness &k, double NEd, double M0e)
{
    NominalCurvature v;
    // 5.8.8.3(3): Kr = (nu − n) / (nu − nbal), nu = 1 + ω, nbal = 0,4; at most 1 by the
    // clause, and at least 0 where n exceeds nu (no curvature is added then).
    const double nu = 1 + k.omega;
    v.Kr = std::clamp(div(nu - k.n, nu - 0.4), 0.0, 1.0);
    v.beta = finite(0.35 + s.fck / 200 - k.lambda / 150); // 5.8.8.3(4)
    v.KPhi = std::max(1.0, finite(1 + v.beta * m.phiEf));
    v.d = s.D / 2 + c.rs / std::numbers::sqrt2; // 5.8.8.3(2), is = rs/√2 for bars on a circle
    v.curvature = div(finite(v.Kr * v.KPhi * c.epsYd), 0.45 * v.d);
    v.M2 = finite(NEd * v.curvature * m.l0 * m.l0 / 10); // 5.8.8.2(4), c = 10
    v.M0eM2 = finite(M0e + v.M2);
    v.m01M2 = finite(k.m01 + 0.5 * v.M2);
    return v;
}

// 5.8.7.2-5.8.7.3 for the case: k2, Kc, EI, NB and the magnification.
NominalStiffness nominalStiffness(NominalStiffness v, const ColumnSection &s, const ColumnMember &m,
                                  const Slenderness &k, double NEd, double M0e)
{
    v.k2 = std::min(0.20, finite(k.n * k.lambda / 170));
    v.Kc = div(v.k1 * v.k2, finite(1 + m.phiEf));
    v.Ks = 1;
    v.EI = finite((v.Kc * v.Ecd * v.Ic + v.Ks * s.Es * v.Is) * 1e6); // GPa · m⁴ = 10⁶ kNm²
    v.NB = div(finite(kPi * kPi * v.EI), finite(m.l0 * m.l0));
    if (NEd < v.NB) {
        // 5.8.7.3(1)-(2): β = π²/c0 with c0 = 8 for the equivalent constant moment M0e.
        v.magnification = finite(1 + div(kPi * kPi / 8, div(v.NB, NEd) - 1));
        v.magnified = finite(M0e * v.magnification);
    }
    return v;
}

} // namespace

namespace {

// 5.8.4(4) compares M0Ed / NEd with the section's depth h, the diameter.
CaseCreep creepOfCase(const CreepCoefficient &coefficient, const ColumnSection &s, const ColumnMember &m,
                      const ResolvedCase &r, std::optional<double> M0Eqp)
{
    return caseCreep(coefficient, m.creep, M0Eqp, r.M02, r.NEd, div(m.l0, s.D / 4), s.D);
}

} // namespace

DesignMoments::DesignMoments(const ColumnSection &section, const ColumnMember &member)
    : section_(section), member_(member)
{
    if (member.creep.RH_percent && member.l0 > 0)
        creep_ = creepCoefficient(section.fck, section.D, member.creep);
}

ColumnMember memberOfCase(const ColumnSection &section, const ColumnMember &member, const ResolvedCase &loadCase,
                          std::optional<double> M0Eqp)
{
    ColumnMember m = member;
    if (member.creep.RH_percent && member.l0 > 0)
        m.phiEf =
            creepOfCase(creepCoefficient(section.fck, section.D, member.creep), section, member, loadCase, M0Eqp).phiEf;
    return m;
}

const SectionConstants &DesignMoments::sectionConstants()
{
    if (constants_)
        return *constants_;
    const ColumnSection &s = section_;
    SectionConstants c;
    c.fcd = concreteDesignStrength(s);
    c.epsYd = div(s.fyd, finite(s.Es * 1000)); // MPa over GPa
    c.Ac = finite(kPi * s.D * s.D / 4);
    c.As = finite(s.nb * (s.A0 / 1e4)); // cm² to m²
    c.rs = finite(s.D / 2 - s.a);
    return constants_.emplace(c);
}

const NominalStiffness &DesignMoments::sectionStiffness()
{
    if (stiffness_)
        return *stiffness_;
    const ColumnSection &s = section_;
    const SectionConstants &c = sectionConstants();
    NominalStiffness v;
    v.rho = div(c.As, c.Ac);
    v.Ecm = finite(22 * checked::pow((s.fck + 8) / 10, 0.3)); // Table 3.1, fcm = fck + 8
    v.Ecd = v.Ecm / 1.2;                                      // 5.8.6(3), γcE = 1,2
    v.Ic = finite(kPi * std::pow(s.D, 4) / 64);
    v.Is = finite(c.As * c.rs * c.rs / 2);
    v.k1 = checked::sqrt(s.fck / 20); // 5.8.7.2(2)
    return stiffness_.emplace(v);
}

DesignMoment DesignMoments::operator()(const ResolvedCase &r, std::optional<double> M0Eqp)
{
    DesignMoment d;
    d.M02 = r.M02;
    d.M01 = r.M01;
    d.phiEf = member_.phiEf;
    if (member_.l0 == 0) {
        d.branch = DesignMomentBranch::NoMember;
        d.value = r.M02;
        return d;
    }
    if (r.NEd <= 0) {
        d.branch = DesignMomentBranch::Tension;
        d.value = r.M02;
        return d;
    }
    // The member with the case's own φef when it comes from its causes; a copy only then.
    std::optional<ColumnMember> withCreep;
    if (creep_) {
        withCreep.emplace(member_).phiEf = d.creep.emplace(creepOfCase(*creep_, section_, member_, r, M0Eqp)).phiEf;
        d.phiEf = withCreep->phiEf;
    }
    const ColumnMember &m = withCreep ? *withCreep : member_;
    const SectionConstants &c = d.section.emplace(sectionConstants());
    const Slenderness &k = d.slenderness.emplace(slenderness(section_, c, m, r));
    // The model column takes its imperfection and second-order effects whatever λ is.
    if (m.method == SecondOrderMethod::General) {
        d.branch = DesignMomentBranch::General;
        return d;
    }
    if (k.lambda <= k.lambdaLim) {
        d.branch = DesignMomentBranch::NotSlender;
        d.value = std::max(k.m02, k.NEdE0);
        return d;
    }
    // 5.8.8.2(2): the equivalent first-order moment, at least 0,4 of the larger end.
    const double M0e = d.M0e.emplace(std::max(finite(0.6 * k.m02 + 0.4 * k.m01), 0.4 * k.m02));
    if (m.method == SecondOrderMethod::NominalCurvature) {
        const NominalCurvature &v = d.curvature.emplace(nominalCurvature(section_, c, m, k, r.NEd, M0e));
        d.branch = DesignMomentBranch::NominalCurvature;
        d.value = std::max({v.M0eM2, k.m02, v.m01M2, k.NEdE0});
        return d;
    }
    const NominalStiffness &v = d.stiffness.emplace(nominalStiffness(sectionStiffness(), section_, m, k, r.NEd, M0e));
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

DesignMoment designMoment(const ColumnSection &section, const ColumnMember &member, const ResolvedCase &loadCase,
                          std::optional<double> M0Eqp)
{
    return DesignMoments(section, member)(loadCase, M0Eqp);
}

} // namespace zw
