/*
 * Checks a circular column's ring of bars against six detailing rules and words the outcome. A
 * BarSet is built from either a bar area or a diameter, with the other derived. checkDetailing
 * then computes each rule's value and limit through the small formula functions and lets one
 * shared comparison decide. Lengths in metres and areas in square metres are converted inside
 * those formulas, so each result is already in its rule's unit.
 */
#include "analysis/design/detailing.h"

#include "platform/numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zw {

namespace {

constexpr double kCm2PerM2 = 1e4;
constexpr double kMmPerM = 1e3;
constexpr double kMinimumBarDistance_mm = 20; // 8.2(2)
constexpr double kAggregateAllowance_mm = 5;  // 8.2(2), k2

// A limit of 40 gets a tolerance of 4e-8, one of 0.5 gets 1e-9. Both comparisons are false for a
// NaN, which makes the rule fail.
bool within(double value, double limit, LimitKind kind)
{
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(limit));
    return kind == LimitKind::AtLeast ? value >= limit - tolerance : value <= limit + tolerance;
}

DetailingCheck check(DetailingRule rule, double value, double limit, DetailingUnit unit,
                     LimitKind kind = LimitKind::AtLeast)
{
    return {rule, value, limit, unit, kind, within(value, limit, kind)};
}

} // namespace

std::string_view detailingRuleKey(DetailingRule rule)
{
    switch (rule) {
    case DetailingRule::MinimumSteel:
        return "as_min";
    case DetailingRule::MaximumSteel:
        return "as_max";
    case DetailingRule::BarCount:
        return "bar_count";
    case DetailingRule::BarDiameter:
        return "bar_diameter";
    case DetailingRule::BarSpacing:
        return "bar_spacing";
    case DetailingRule::BarCover:
        return "bar_cover";
    }
    return {};
}

BarSet barsOfArea(int nb, double A0_cm2, double a_m)
{
    return {nb, nominalBarDiameter_mm(A0_cm2), A0_cm2, a_m};
}

BarSet barsOfDiameter(int nb, double phi_mm, double a_m)
{
    return {nb, phi_mm, barArea_cm2(phi_mm), a_m};
}

double barArea_cm2(double phi_mm)
{
    // The division by 100 turns mm² into cm²: 12 mm gives 113.1 mm², so 1.131 cm².
    return std::numbers::pi * phi_mm * phi_mm / 4 / 100;
}

double barDiameter_mm(double A0_cm2)
{
    return std::sqrt(4 * A0_cm2 * 100 / std::numbers::pi);
}

double nominalBarDiameter_mm(double A0_cm2)
{
    // Neighbouring standard areas differ by at least 21 %, so at most one diameter can match and
    // the order of the list does not matter. For 1.13 cm² the gap to 1.131 is far below 0.0113,
    // which gives 12.
    for (const double phi : kStandardBarDiameters_mm) {
        const double table_cm2 = barArea_cm2(phi);
        if (std::fabs(A0_cm2 - table_cm2) <= kNominalAreaShare * table_cm2)
            return phi;
    }
    return barDiameter_mm(A0_cm2);
}

double steelArea_cm2(const BarSet &bars)
{
    return bars.nb * bars.A0_cm2;
}

double concreteArea_m2(double D_m)
{
    return std::numbers::pi * D_m * D_m / 4;
}

double largestCompression_kN(std::span<const double> NEd_kN)
{
    double largest = 0;
    for (double NEd : NEd_kN)
        largest = std::max(largest, NEd);
    return largest;
}

double minimumSteelForForce_cm2(double NEdMax_kN, double fyd_MPa)
{
    // kN / MPa = kN / (1000 kN/m²) = 1e-3 m²
    return 0.10 * NEdMax_kN / fyd_MPa * 1e-3 * kCm2PerM2;
}

double minimumSteelForArea_cm2(double Ac_m2)
{
    // A diameter of 0.5 m has Ac = 0.1963 m², so 3.93 cm².
    return 0.002 * Ac_m2 * kCm2PerM2;
}

double maximumSteel_cm2(double Ac_m2)
{
    return 0.04 * Ac_m2 * kCm2PerM2;
}

// The chord between neighbouring bar centres less half a diameter at each end: rs = 0.2 m with 8
// bars of 20 mm gives 153.1 - 20 = 133.1 mm. One bar gives about -φ and zero bars NaN, so the
// spacing rule fails for both.
double clearBarDistance_mm(double rs_m, int nb, double phi_mm)
{
    return 2 * rs_m * kMmPerM * std::sin(std::numbers::pi / nb) - phi_mm;
}

double requiredBarDistance_mm(double phi_mm, double dg_mm)
{
    return std::max({phi_mm, dg_mm + kAggregateAllowance_mm, kMinimumBarDistance_mm});
}

double clearCover_mm(double a_m, double phi_mm)
{
    // Negative when the bar reaches beyond the section's edge.
    return a_m * kMmPerM - phi_mm / 2;
}

DetailingChecks checkDetailing(const DetailingSection &section, const BarSet &bars, const DetailingSettings &settings)
{
    const double Ac = concreteArea_m2(section.D_m);
    const double As = steelArea_cm2(bars);
    const double rs = section.D_m / 2 - bars.a_m;
    // The force term stands first because std::max keeps its first argument when a comparison with
    // NaN is false. With zero force and zero fyd the limit thus stays NaN and the rule fails
    // instead of falling back to the area term.
    const double AsMin = std::max(minimumSteelForForce_cm2(section.NEdMax_kN, section.fyd_MPa),
                                  minimumSteelForArea_cm2(Ac));
    return {{
        check(DetailingRule::MinimumSteel, As, AsMin, DetailingUnit::SquareCentimetre),
        check(DetailingRule::MaximumSteel, As, maximumSteel_cm2(Ac), DetailingUnit::SquareCentimetre,
              LimitKind::AtMost),
        check(DetailingRule::BarCount, bars.nb, kFewestBars, DetailingUnit::Bars),
        check(DetailingRule::BarDiameter, bars.phi_mm, settings.phiMin_mm, DetailingUnit::Millimetre),
        check(DetailingRule::BarSpacing, clearBarDistance_mm(rs, bars.nb, bars.phi_mm),
              requiredBarDistance_mm(bars.phi_mm, settings.dg_mm), DetailingUnit::Millimetre),
        check(DetailingRule::BarCover, clearCover_mm(bars.a_m, bars.phi_mm), settings.cMin_mm,
              DetailingUnit::Millimetre),
    }};
}

// The pointer refers into the caller's array, so checks must outlive it. When several rules fail,
// the array's order decides which one is reported.
const DetailingCheck *firstFailure(const DetailingChecks &checks)
{
    const auto failed = std::find_if(checks.begin(), checks.end(), [](const DetailingCheck &c) { return !c.holds; });
    return failed == checks.end() ? nullptr : &*failed;
}

std::string detailingRuleText(DetailingRule rule, Translator translator)
{
    // The rule's numeric value is the index, so the table must keep the order of the enum.
    return translator("Detailing", kDetailingRuleTexts[static_cast<std::size_t>(rule)].text);
}

std::string detailingRuleName(DetailingRule rule, Translator translator)
{
    return translator("Detailing", kDetailingRuleTexts[static_cast<std::size_t>(rule)].name);
}

std::string detailingUnitText(DetailingUnit unit, Translator translator)
{
    switch (unit) {
    case DetailingUnit::SquareCentimetre:
        return "cm²";
    case DetailingUnit::Bars:
        return translator("Detailing", QT_TRANSLATE_NOOP("Detailing", "bars"));
    case DetailingUnit::Millimetre:
        return "mm";
    }
    return {};
}

std::string detailingAmount(double value, DetailingUnit unit, Translator translator)
{
    // Rounding touches only the shown text; whether the rule holds was decided on the full value,
    // so 11.96 mm can read 12.0 and still fail a limit of 12.
    const int decimals = unit == DetailingUnit::Bars ? 0 : unit == DetailingUnit::Millimetre ? 1 : 2;
    return formatFixed(value, decimals) + ' ' + detailingUnitText(unit, translator);
}

} // namespace zw
