#pragma once
// The design moment of a column case (EN 1992-1-1 5.8): the first-order moment with the
// imperfection, and on a slender column the second-order moment by nominal curvature
// (5.8.8) or nominal stiffness (5.8.7). Every step's number is kept, so that a details pane
// or a report can write the derivation out as a hand calculation would.

#include "analysis/member/column_case.h"

#include <optional>

namespace zw {

// How the design moment was found.
enum class DesignMomentBranch {
    NoMember,            // no effective length: |M02|
    Tension,             // NEd ≤ 0: no second-order effect, |M02|
    NotSlender,          // λ ≤ λlim: first order with the imperfection
    NominalCurvature,    // 5.8.8
    NominalStiffness,    // 5.8.7
    StiffnessNotApplied, // ρ < 0,002: the stiffness method does not apply, no design moment
    Buckles,             // NEd ≥ NB: no design moment, the column fails
    General,             // 5.8.6: no design moment, the model column gives the verdict
};

// The section's values the derivation uses, from the inputs as typed.
struct SectionConstants {
    double fcd = 0;   // MPa, αcc · fck / (γc · kf) as the curves use it
    double epsYd = 0; // fyd / Es, a pure number
    double Ac = 0;    // m², π D² / 4
    double As = 0;    // m², nb · A0
    double rs = 0;    // m, radius of the bar circle, D/2 − a
};

// The slenderness and the first-order moments with the imperfection (5.8.3.1, 5.2(7), 6.1(4)).
struct Slenderness {
    double n = 0;         // relative axial force NEd / (Ac fcd)
    double omega = 0;     // mechanical reinforcement ratio As fyd / (Ac fcd)
    double i = 0;         // m, radius of gyration D/4
    double lambda = 0;    // l0 / i
    double rm = 0;        // M01 / M02, 1 when M02 = 0; negative in double curvature
    double A = 0;         // 1 / (1 + 0,2 φef)
    double B = 0;         // √(1 + 2ω)
    double C = 0;         // 1,7 − rm braced, 0,7 unbraced
    double lambdaLim = 0; // 20 A B C / √n
    double ei = 0;        // m, imperfection l0 / 400
    double m02 = 0;       // kNm, |M02| + NEd ei
    double m01 = 0;       // kNm, M01 · sign(M02) + NEd ei
    double e0 = 0;        // m, minimum eccentricity max(D/30, 20 mm)
    double NEdE0 = 0;     // kNm, NEd e0
};

// 5.8.8: the second-order moment from the nominal curvature.
struct NominalCurvature {
    double Kr = 0;        // (1 + ω − n) / (1 + ω − 0,4), kept within 0 … 1
    double beta = 0;      // 0,35 + fck/200 − λ/150
    double KPhi = 0;      // max(1, 1 + β φef)
    double d = 0;         // m, effective depth D/2 + rs/√2
    double curvature = 0; // 1/m, 1/r = Kr Kφ εyd / (0,45 d)
    double M2 = 0;        // kNm, NEd (1/r) l0² / 10
    double M0eM2 = 0;     // kNm, M0e + M2
    double m01M2 = 0;     // kNm, m01 + 0,5 M2
};

// 5.8.7: the moment magnified by the buckling load of the nominal stiffness.
struct NominalStiffness {
    double rho = 0;           // As / Ac
    double Ecm = 0;           // GPa, 22 ((fck + 8)/10)^0,3
    double Ecd = 0;           // GPa, Ecm / 1,2
    double Ic = 0;            // m⁴, π D⁴ / 64
    double Is = 0;            // m⁴, As rs² / 2
    double k1 = 0;            // √(fck / 20)
    double k2 = 0;            // min(0,20, n λ / 170)
    double Kc = 0;            // k1 k2 / (1 + φef)
    double Ks = 0;            // 1
    double EI = 0;            // kNm², Kc Ecd Ic + Ks Es Is
    double NB = 0;            // kN, π² EI / l0²
    double magnification = 0; // 1 + (π²/8) / (NB/NEd − 1), when NEd < NB
    double magnified = 0;     // kNm, M0e times the magnification
};

struct DesignMoment {
    DesignMomentBranch branch = DesignMomentBranch::NoMember;
    double M02 = 0; // kNm, of the resolved case
    double M01 = 0; // kNm
    // With a member and NEd > 0:
    std::optional<SectionConstants> section;
    std::optional<Slenderness> slenderness;
    // On a slender column (λ > λlim):
    std::optional<double> M0e; // kNm, max(0,6 m02 + 0,4 m01, 0,4 m02)
    std::optional<NominalCurvature> curvature;
    std::optional<NominalStiffness> stiffness; // also when the method does not apply or buckles
    // φef of the case from its causes, when the member gives them (creep.h); else φef is typed.
    std::optional<CaseCreep> creep;
    double phiEf = 0; // the effective creep ratio the case takes
    // kNm; none when the stiffness method does not apply or the column buckles.
    std::optional<double> value;
};

// The derivation for the cases of one section and member. The values of the section alone
// are worked out once, when the first case needs them (a case without a member or in
// tension needs none of them).
class DesignMoments {
public:
    DesignMoments(const ColumnSection &section, const ColumnMember &member);
    // M0Eqp: kNm, the case's quasi-permanent first-order moment, for φef from its causes.
    DesignMoment operator()(const ResolvedCase &loadCase, std::optional<double> M0Eqp = std::nullopt);

private:
    const SectionConstants &sectionConstants();
    const NominalStiffness &sectionStiffness();

    ColumnSection section_;
    ColumnMember member_;
    std::optional<CreepCoefficient> creep_; // of the member's causes, once for the section
    std::optional<SectionConstants> constants_;
    std::optional<NominalStiffness> stiffness_; // its values of the section alone
};

DesignMoment designMoment(const ColumnSection &section, const ColumnMember &member, const ResolvedCase &loadCase,
                          std::optional<double> M0Eqp = std::nullopt);

// The member as a case takes it: its φef from the causes when the member gives them (with a
// relative humidity), else as typed.
ColumnMember memberOfCase(const ColumnSection &section, const ColumnMember &member, const ResolvedCase &loadCase,
                          std::optional<double> M0Eqp);

} // namespace zw
