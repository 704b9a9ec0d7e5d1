/*
 * Compares a load case checked against grid-summed curves with the same case checked against
 * exactly integrated ones, and words the difference for the user. gridErrorMatters decides whether
 * the case is marked, and gridErrorNote gives both sets of values. Column checks are first reduced
 * to the first-order form, so both kinds share one rule. exactCurvesOfLastRun supplies the exact
 * curves from the state the last run left.
 */
#include "analysis/section/grid_error.h"

#include "analysis/section/unt_struktury.h"
#include "platform/numbers/number_text.h"

#include <cmath>

namespace zw {

namespace {

bool curveMisjudged(const CurveCheck &grid, const CurveCheck &exact)
{
    // Only an overstated capacity counts: with a grid MRd of 250 kNm the exact one must be below
    // 247.5. The absolute value keeps the margin pointing downwards when MRd is negative.
    return grid.MRd && exact.MRd && *exact.MRd < *grid.MRd - kGridErrorShare * std::abs(*grid.MRd);
}

bool pairMisjudged(const PairCheck &grid, const PairCheck &exact)
{
    // An infinite grid η cannot be exceeded, while an infinite exact η over a finite grid one
    // marks the case.
    return curveMisjudged(grid.A, exact.A) || curveMisjudged(grid.B, exact.B)
           || exact.eta > grid.eta * (1 + kGridErrorShare);
}

std::string capacity(const std::optional<double> &MRd)
{
    return MRd ? formatFixed(*MRd, 1) : std::string("—");
}

// The MRd of both layouts and the governing η, "MRd A = 250,1 kNm, MRd B = 251,0 kNm, η = 0,812".
std::string values(const PairCheck &check)
{
    return "MRd A = " + capacity(check.A.MRd) + " kNm, MRd B = " + capacity(check.B.MRd)
           + " kNm, η = " + (std::isinf(check.eta) ? std::string("∞") : formatFixedUp(check.eta, 3));
}

// A column check with a verdict in the first-order check's form.
std::optional<LoadCaseCheck> firstOrderForm(const ColumnCaseCheck &check)
{
    if (!check.normal)
        return std::nullopt;
    return LoadCaseCheck{*check.normal, check.fire};
}

} // namespace

bool gridErrorMatters(const ColumnCaseCheck &grid, const ColumnCaseCheck &exact)
{
    const std::optional<LoadCaseCheck> g = firstOrderForm(grid), e = firstOrderForm(exact);
    return g && e && gridErrorMatters(*g, *e);
}

std::string gridErrorNote(const ColumnCaseCheck &grid, const ColumnCaseCheck &exact, Translator translator)
{
    // Both checks must have a verdict, as the optionals are dereferenced untested; a true
    // gridErrorMatters for the same pair guarantees it.
    return gridErrorNote(*firstOrderForm(grid), *firstOrderForm(exact), translator);
}

bool gridErrorMatters(const LoadCaseCheck &grid, const LoadCaseCheck &exact)
{
    return pairMisjudged(grid.normal, exact.normal)
           || (grid.fire && exact.fire && pairMisjudged(*grid.fire, *exact.fire));
}

std::string gridErrorNote(const LoadCaseCheck &grid, const LoadCaseCheck &exact, Translator translator)
{
    std::string note = withValues(
        translator("GridError", QT_TRANSLATE_NOOP("GridError", "Exact integration: %1 (grid: %2)")),
        {values(exact.normal), values(grid.normal)});
    if (grid.fire && exact.fire)
        note += "; "
                + withValues(translator("GridError", QT_TRANSLATE_NOOP("GridError", "fire: %1 (grid: %2)")),
                             {values(*exact.fire), values(*grid.fire)});
    const std::string share = formatGeneral(kGridErrorShare * 100) + " %";
    return note + ". "
           + withValues(
               translator("GridError", QT_TRANSLATE_NOOP("GridError", "The grid overstates the capacity by more "
                                                                      "than %1: exact integration is recommended.")),
               {share});
}

CheckedCurves exactCurvesOfLastRun(CalculationState &s)
{
    // A copy, so that switching to exact integration leaves the state's own options alone.
    IntegrationOptions options = s.integrationOptions;
    options.exact = true;
    CheckedCurves exact;
    integrateCurve(s, {options, false, true}, exact.A, s.Tab_Pret_A);
    integrateCurve(s, {options, false, true}, exact.B, s.Tab_Pret_B);
    if (s.Obliczono_Pozar) {
        // The fire curves take the steel values the run chose for them.
        const CurveMode fire{options, true, s.Prety_W_Rdzeniu};
        // The pair of fire curves must exist before integrateCurve can fill its entries.
        exact.fire.emplace();
        integrateCurve(s, fire, (*exact.fire)[0], s.Tab_Pret_A);
        integrateCurve(s, fire, (*exact.fire)[1], s.Tab_Pret_B);
    }
    return exact;
}

} // namespace zw
