#pragma once
// How much the grid's curves misjudge a load case: the same case against the curves of
// the same run with the concrete integrated exactly. The grid sums the concrete over
// square cells, which a coarse grid does noticeably off the circle's edge.

#include "analysis/member/column_check.h"
#include "analysis/texts/core_text.h"
#include "analysis/member/load_cases.h"

#include <string>

namespace zw {

struct CalculationState;

// The share by which the exact MRd may lie below the grid's, or the exact η above it,
// before the case is marked.
inline constexpr double kGridErrorShare = 0.01;

// The exact check gives, for a curve that has an MRd at the case's NEd in both, an MRd
// more than kGridErrorShare lower, or a governing η more than kGridErrorShare higher.
bool gridErrorMatters(const LoadCaseCheck &grid, const LoadCaseCheck &exact);

// The same of the column check, for cases with a verdict in both (none matters otherwise).
bool gridErrorMatters(const ColumnCaseCheck &grid, const ColumnCaseCheck &exact);

// The exact values of a case the grid misjudges and the advice to integrate exactly, in
// the language of `translator`, for the load-case table's tooltip and the report.
std::string gridErrorNote(const LoadCaseCheck &grid, const LoadCaseCheck &exact, Translator translator);
std::string gridErrorNote(const ColumnCaseCheck &grid, const ColumnCaseCheck &exact, Translator translator);

// The curves of the last run on `state` again, layouts A and B and the fire curves when it
// computed them, with the concrete integrated exactly; the state (its curves, the
// integration options) stays as the run left it, but for the concrete sums it keeps. About
// a tenth of a millisecond for the four curves (bench_load_cases).
CheckedCurves exactCurvesOfLastRun(CalculationState &state);

} // namespace zw
