#pragma once
// The creep coefficient φ(∞,t0) from its causes (EN 1992-1-1 Annex B.1, B.9) and the
// effective creep ratio of a load case (5.8.4(2), (4)).

#include <cstdint>
#include <optional>

namespace zw {

// Cement classes of EN 1992-1-1 3.1.2(6): slow, normal and rapid hardening.
enum class CementClass : std::uint8_t { S, N, R };

// What φ(∞,t0) is worked out from.
struct CreepCauses {
    // Relative humidity of the ambient environment; none: φef is typed, not worked out.
    std::optional<double> RH_percent = std::nullopt;
    double t0_days = 28; // age of the concrete at loading, t0,T before B.9's adjustment
    CementClass cement = CementClass::N;
    double dryingShare = 1; // share of the perimeter exposed to drying; 0: a pile in the ground
    // M0Eqp / M0Ed of a case without its own M0Eqp; none: 1.
    std::optional<double> ratio = std::nullopt;
    bool zeroWhereAllowed = false; // 5.8.4(4) applied when the user ticks it

    friend bool operator==(const CreepCauses &, const CreepCauses &) = default;
};

// The steps of φ(∞,t0) = φ0 = φRH · β(fcm) · β(t0), βc(∞,t0) = 1.
struct CreepCoefficient {
    double fcm = 0;              // MPa, fck + 8
    std::optional<double> h0_mm; // 2 Ac / u; none: the drying perimeter is 0, h0 → ∞
    double alpha1 = 0;           // (35 / fcm)^0,7
    double alpha2 = 0;           // (35 / fcm)^0,2
    double phiRH = 0;
    double betaFcm = 0; // 16,8 / √fcm
    double t0 = 0;      // days, adjusted for the cement class (B.9)
    double betaT0 = 0;  // 1 / (0,1 + t0^0,20)
    double phi0 = 0;    // φ(∞,t0)
};

// B.3 with fcm ≤ 35 MPa: 1 + (1 − RH/100) / (0,1 · h0^(1/3)), else
// [1 + (1 − RH/100) / (0,1 · h0^(1/3)) · α1] · α2; h0 in mm, none for h0 → ∞ (1, or α2).
double relativeHumidityFactor(double RH_percent, std::optional<double> h0_mm, double fcm_MPa);
// B.4: 16,8 / √fcm.
double concreteStrengthFactor(double fcm_MPa);
// B.9: t0 = t0,T · (9 / (2 + t0,T^1,2) + 1)^α ≥ 0,5 days, α = −1, 0, 1 for S, N, R.
double cementAdjustedAge_days(double t0T_days, CementClass cement);
// B.5: 1 / (0,1 + t0^0,20).
double loadingAgeFactor(double t0_days);
// mm, h0 = 2 Ac / u of a circle of diameter D with the share `dryingShare` of its perimeter
// drying: D / (2 · share); none for a share of 0.
std::optional<double> notionalSize_mm(double D_m, double dryingShare);

// Of causes with a relative humidity.
CreepCoefficient creepCoefficient(double fck_MPa, double D_m, const CreepCauses &causes);

// The effective creep ratio of a case.
struct CaseCreep {
    CreepCoefficient coefficient;
    double M0Ed = 0;             // kNm, the case's first-order moment M02
    std::optional<double> M0Eqp; // kNm, the case's quasi-permanent first-order moment, as typed
    double ratio = 1;            // M0Eqp / M0Ed; without M0Eqp the project's ratio, or 1
    bool zeroed = false;         // 5.8.4(4) taken
    double phiEf = 0;
};

// 5.8.4(2): φef = φ(∞,t0) · M0Eqp / M0Ed (a case with M0Ed = 0 takes the ratio 1);
// 5.8.4(4), when the causes allow it: φef = 0 for φ(∞,t0) ≤ 2, λ ≤ 75 and M0Ed / NEd ≥ h.
CaseCreep caseCreep(const CreepCoefficient &coefficient, const CreepCauses &causes, std::optional<double> M0Eqp_kNm,
                    double M0Ed_kNm, double NEd_kN, double lambda, double h_m);

} // namespace zw
