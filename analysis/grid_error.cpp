/*
 * Compares load checks made with grid-integrated curves against the same checks made with exactly
 * integrated ones, and words a note when the grid is too favourable. exactCurvesOfLastRun supplies
 * the exact curves by calculating again from the global state the last run left. Column checks are
 * first brought to the first-order form, so both kinds share one comparison and one wording.
 */
#include "analysis/grid_error.h"

#include "analysis/unt_struktury.h"
#include "platform/numbers/number_text.h"

#include <cmath>

namespace zw {

namespace {

bool curveMisjudged(const CurveCheck &grid, const CurveCheck &exact)
{
    // Only an overstated capacity counts, and a missing MRd on either side gives no finding. With
    // a share of 0.02, for example, a grid value of 250 is misjudged once the exact one is below
    // 245. The abs keeps the margin positive for a negative MRd.
    return grid.MRd && exact.MRd && *exact.MRd < *grid.MRd - kGridErrorShare * std::abs(*grid.MRd);
}

bool pairMisjudged(const PairCheck &grid, const PairCheck &exact)
{
    // An infinite exact η against a finite grid one counts as misjudged; two infinite ones do not,
    // as neither is greater.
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

// Puts back what computing the exact curves changes in the state, also after a failure.
struct StateKept {
    // The members copy the globals at construction, so the object must exist before the first of
    // them is changed.
    IntegrationOptions options = integrationOptions;
    std::int32_t mode = Tryb_Pozar;
    bool barsInside = Prety_W_Rdzeniu;
    ~StateKept()
    {
        integrationOptions = options;
        Tryb_Pozar = mode;
        Prety_W_Rdzeniu = barsInside;
    }
};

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
    // Both optionals are dereferenced unchecked, so each check needs its normal part; a true
    // gridErrorMatters for the same pair guarantees that.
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

CheckedCurves exactCurvesOfLastRun()
{
    const StateKept kept;
    integrationOptions.exact = true;
    CheckedCurves exact;
    Tryb_Pozar = 0;
    Prety_W_Rdzeniu = true;
    TGlobal::Licz_SilaMoment(exact.A, Tab_Pret_A);
    TGlobal::Licz_SilaMoment(exact.B, Tab_Pret_B);
    if (Obliczono_Pozar) {
        // The fire curves take the steel values the run chose for them.
        Tryb_Pozar = 1;
        // The normal curves forced this flag to true, so the run's own choice is taken back from
        // the kept copy before the fire curves are computed.
        Prety_W_Rdzeniu = kept.barsInside;
        exact.fire.emplace();
        TGlobal::Licz_SilaMoment((*exact.fire)[0], Tab_Pret_A);
        TGlobal::Licz_SilaMoment((*exact.fire)[1], Tab_Pret_B);
    }
    return exact;
}

} // namespace zw
