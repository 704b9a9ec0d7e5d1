#pragma once
// The detailing rules of EN 1992-1-1 for a circular column with nb equal bars on one
// circle: the steel area between its limits (9.5.2), enough bars (9.5.2(4)), bars not too
// thin, room between neighbouring bars (8.2(2)) and the bars inside the section with their
// clear cover. Each rule gives its numbers and whether it holds; the captions are the
// user interface's, found by the rule's identifier.

#include "analysis/texts/core_text.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zw {

// The user's settings of the rules, with their start values.
struct DetailingSettings {
    // mm; EN 1992-1-1 recommends 8 mm, national annexes often ask more.
    double phiMin_mm = 12;
    double dg_mm = 16;  // mm, largest aggregate size
    double cMin_mm = 0; // mm, smallest clear cover; 0: the bars only have to lie inside
};

enum class DetailingRule { MinimumSteel, MaximumSteel, BarCount, BarDiameter, BarSpacing, BarCover };
inline constexpr std::size_t kDetailingRuleCount = 6;

// A stable name of the rule for files and the command line ("as_min", ...).
std::string_view detailingRuleKey(DetailingRule rule);

enum class DetailingUnit { SquareCentimetre, Bars, Millimetre };
enum class LimitKind { AtLeast, AtMost };

struct DetailingCheck {
    DetailingRule rule{};
    double value = 0; // in `unit`
    double limit = 0; // in `unit`
    DetailingUnit unit{};
    LimitKind kind{};
    bool holds = false;
};

using DetailingChecks = std::array<DetailingCheck, kDetailingRuleCount>;

// How the window and the report name a rule, in the rules' order: its condition (the rules
// that are a formula alone read the same in every language and are not marked for
// translation) and its name in words, for the search table's column of what governs.
struct DetailingRuleText {
    DetailingRule rule;
    const char *text;
    const char *name;
};
inline constexpr std::array<DetailingRuleText, 6> kDetailingRuleTexts{{
    {DetailingRule::MinimumSteel, "As ≥ As,min (9.5.2(2))", QT_TRANSLATE_NOOP("Detailing", "minimum steel area")},
    {DetailingRule::MaximumSteel, "As ≤ As,max (9.5.2(3))", QT_TRANSLATE_NOOP("Detailing", "maximum steel area")},
    {DetailingRule::BarCount, QT_TRANSLATE_NOOP("Detailing", "Number of bars nb ≥ 4 (9.5.2(4))"),
     QT_TRANSLATE_NOOP("Detailing", "number of bars")},
    {DetailingRule::BarDiameter, QT_TRANSLATE_NOOP("Detailing", "Bar diameter φ ≥ φmin"),
     QT_TRANSLATE_NOOP("Detailing", "bar diameter")},
    {DetailingRule::BarSpacing, QT_TRANSLATE_NOOP("Detailing", "Clear spacing ≥ max(φ; dg + 5; 20) mm (8.2(2))"),
     QT_TRANSLATE_NOOP("Detailing", "clear spacing of the bars")},
    {DetailingRule::BarCover, QT_TRANSLATE_NOOP("Detailing", "Clear cover a − φ/2 ≥ cmin"),
     QT_TRANSLATE_NOOP("Detailing", "clear cover")},
}};
std::string detailingRuleText(DetailingRule rule, Translator translator);
std::string detailingRuleName(DetailingRule rule, Translator translator); // "minimum steel area"
std::string detailingUnitText(DetailingUnit unit, Translator translator); // "cm²", "szt." / "bars", "mm"
// A rule's value or limit as shown: "8,08 cm²", "4 szt.", "266,8 mm".
std::string detailingAmount(double value, DetailingUnit unit, Translator translator);

// What the rules read of the section and its loads.
struct DetailingSection {
    double D_m = 0;       // m, section diameter
    double fyd_MPa = 0;   // MPa, design yield strength of the bars
    double NEdMax_kN = 0; // kN, the largest compressive NEd of the cases (see largestCompression_kN)
};

// A set of nb equal bars on one circle. The diameter and the area of one bar are both
// kept, so that neither is rounded through the other: the section's fields give the area,
// the search's list the diameter.
struct BarSet {
    int nb = 0;
    double phi_mm = 0; // mm, bar diameter
    double A0_cm2 = 0; // cm², area of one bar
    double a_m = 0;    // m, cover to the bar centre
};

// The diameter is the nominal one the area stands for (nominalBarDiameter_mm).
BarSet barsOfArea(int nb, double A0_cm2, double a_m);
BarSet barsOfDiameter(int nb, double phi_mm, double a_m);

double barArea_cm2(double phi_mm);    // π φ² / 4
double barDiameter_mm(double A0_cm2); // √(4 A0 / π)

// mm: the nominal diameters of reinforcing bars from 6 to 50 mm, the series of EN 10080
// with 18 and 22 mm, which Polish practice keeps.
inline constexpr std::array<double, 14> kStandardBarDiameters_mm{6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40, 50};
// Engineers type the area of one bar from a table rounded to two decimals (1,13 cm² for
// φ12), whose √(4 A0 / π) misses the nominal diameter (11,996 mm) by enough to fail φ ≥ φmin.
// An area within this share of a standard bar's π φ² / 4 stands for that bar: the table's
// rounded areas stay within it down to φ6 (0,28 cm², 0,97 % below 0,2827 cm²).
inline constexpr double kNominalAreaShare = 0.01;
// mm: the standard diameter whose π φ² / 4 lies within kNominalAreaShare of A0 (relative to
// the table area, at most 1 % off), else the exact √(4 A0 / π).
double nominalBarDiameter_mm(double A0_cm2);
double steelArea_cm2(const BarSet &bars); // nb · A0
double concreteArea_m2(double D_m);       // π D² / 4

// kN: the largest positive (compressive) NEd, 0 when no case compresses the section.
double largestCompression_kN(std::span<const double> NEd_kN);

// 9.5.2(2): As,min = max(0,10 NEd,max / fyd, 0,002 Ac), the two terms in cm².
double minimumSteelForForce_cm2(double NEdMax_kN, double fyd_MPa);
double minimumSteelForArea_cm2(double Ac_m2);
// 9.5.2(3): As,max = 0,04 Ac, in cm².
double maximumSteel_cm2(double Ac_m2);
// 9.5.2(4).
inline constexpr int kFewestBars = 4;
// mm: the clear distance between neighbouring bars along the ring of radius rs,
// 2 rs sin(π / nb) − φ.
double clearBarDistance_mm(double rs_m, int nb, double phi_mm);
// 8.2(2): mm, max(φ, dg + 5 mm, 20 mm).
double requiredBarDistance_mm(double phi_mm, double dg_mm);
// mm: a − φ / 2.
double clearCover_mm(double a_m, double phi_mm);

// The six rules in the order of DetailingRule. A value within 1e-9 of its limit (in the
// rule's unit, relative above 1) counts as at the limit, so that a bar set typed exactly at
// a limit is not failed by the rounding of its texts; a value that is not a number fails.
DetailingChecks checkDetailing(const DetailingSection &section, const BarSet &bars, const DetailingSettings &settings);

// The first rule that fails, nothing when all hold.
const DetailingCheck *firstFailure(const DetailingChecks &checks);

} // namespace zw
