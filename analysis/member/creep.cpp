/*
 * Works out φ(∞,t0) from strength, size and exposure, then scales it to one load case's effective
 * ratio. creepCoefficient runs the factor functions in order and keeps every intermediate for
 * printing; caseCreep takes that result with the case's moments. Nothing is shared between calls,
 * and the checked:: helpers guard the arithmetic.
 */
#include "analysis/member/creep.h"

#include "analysis/section/checked_double.h"

#include <algorithm>
#include <cmath>

namespace zw {

double relativeHumidityFactor(double RH_percent, std::optional<double> h0_mm, double fcm_MPa)
{
    const double alpha2 = checked::pow(35 / fcm_MPa, 0.2);
    // h0 → ∞: the drying term vanishes.
    const double drying = h0_mm ? checked::div(1 - RH_percent / 100, 0.1 * checked::pow(*h0_mm, 1.0 / 3)) : 0.0;
    // Up to 35 MPa the strength corrections drop out: RH 50 % with h0 = 300 mm gives 1 + 0,5 /
    // 0,669 = 1,75.
    if (fcm_MPa <= 35)
        return 1 + drying;
    const double alpha1 = checked::pow(35 / fcm_MPa, 0.7);
    return (1 + drying * alpha1) * alpha2;
}

double concreteStrengthFactor(double fcm_MPa)
{
    return checked::div(16.8, checked::sqrt(fcm_MPa));
}

double cementAdjustedAge_days(double t0T_days, CementClass cement)
{
    const double alpha = cement == CementClass::S ? -1 : cement == CementClass::N ? 0 : 1;
    const double t0 = t0T_days * checked::pow(9 / (2 + checked::pow(t0T_days, 1.2)) + 1, alpha);
    // The floor matters for slow cement loaded early: class S at 1 day gives 1 · (9/3 + 1)^−1 =
    // 0,25, raised to 0,5.
    return std::max(t0, 0.5);
}

double loadingAgeFactor(double t0_days)
{
    return checked::div(1, 0.1 + checked::pow(t0_days, 0.2));
}

std::optional<double> notionalSize_mm(double D_m, double dryingShare)
{
    if (dryingShare == 0)
        return std::nullopt;
    // Metres become millimetres here: D = 0,6 m drying all round gives 300 mm, drying over half
    // its perimeter 600 mm.
    return checked::div(D_m * 1000, 2 * dryingShare);
}

CreepCoefficient creepCoefficient(double fck_MPa, double D_m, const CreepCauses &causes)
{
    CreepCoefficient c;
    c.fcm = fck_MPa + 8; // Table 3.1
    c.h0_mm = notionalSize_mm(D_m, causes.dryingShare);
    // Stored whatever fcm is, although relativeHumidityFactor applies them only above 35 MPa.
    c.alpha1 = checked::pow(35 / c.fcm, 0.7);
    c.alpha2 = checked::pow(35 / c.fcm, 0.2);
    c.phiRH = relativeHumidityFactor(causes.RH_percent.value_or(50), c.h0_mm, c.fcm);
    c.betaFcm = concreteStrengthFactor(c.fcm);
    c.t0 = cementAdjustedAge_days(causes.t0_days, causes.cement);
    c.betaT0 = loadingAgeFactor(c.t0);
    c.phi0 = checked::finite(c.phiRH * c.betaFcm * c.betaT0);
    return c;
}

CaseCreep caseCreep(const CreepCoefficient &coefficient, const CreepCauses &causes, std::optional<double> M0Eqp_kNm,
                    double M0Ed_kNm, double NEd_kN, double lambda, double h_m)
{
    CaseCreep c;
    c.coefficient = coefficient;
    c.M0Ed = M0Ed_kNm;
    c.M0Eqp = M0Eqp_kNm;
    if (M0Eqp_kNm)
        c.ratio = M0Ed_kNm > 0 ? checked::div(std::fabs(*M0Eqp_kNm), M0Ed_kNm) : 1.0;
    else
        c.ratio = causes.ratio.value_or(1.0);
    // NEd > 0 must come before the division; it also keeps tension and zero axial force from being
    // zeroed.
    c.zeroed = causes.zeroWhereAllowed && coefficient.phi0 <= 2 && lambda <= 75 && NEd_kN > 0
               && checked::div(M0Ed_kNm, NEd_kN) >= h_m;
    c.phiEf = c.zeroed ? 0.0 : checked::finite(coefficient.phi0 * c.ratio);
    return c;
}

} // namespace zw
