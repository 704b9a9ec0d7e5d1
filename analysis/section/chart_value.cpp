/*
 * Turns finished results into the plain values a chart is painted from. Either marker builder
 * pairs each load case with the check at the same index and returns a list of markers. chartValue
 * takes such a list and sets it beside the curves, extremes, grid steps and note of one run.
 * Verdicts and utilisations are taken over from the checks, not worked out again, and no state is
 * kept between calls.
 */
#include "analysis/section/chart_value.h"

#include "analysis/texts/integration_description.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zw {

std::vector<LoadCaseMarker> loadCaseMarkers(std::span<const LoadCase> cases, std::span<const LoadCaseCheck> checks)
{
    std::vector<LoadCaseMarker> markers;
    // The shorter list sets the count, so neither index runs past its end: 5 cases with 3 checks
    // give markers 1 to 3.
    const std::size_t count = std::min(cases.size(), checks.size());
    markers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const LoadCaseCheck &check = checks[i];
        const double M = std::fabs(cases[i].MEd);
        // This check takes the fire curves at the case's own point.
        markers.push_back({static_cast<int>(i) + 1, M, cases[i].NEd, check.normal.holds, false, std::nullopt,
                           cases[i].name, check.normal.eta, check.fire ? std::optional(check.fire->eta) : std::nullopt,
                           check.fire ? std::optional(FireMarker{M, cases[i].NEd, check.fire->holds}) : std::nullopt});
    }
    return markers;
}

std::vector<LoadCaseMarker> columnCaseMarkers(std::span<const LoadCase> cases, std::span<const ColumnCaseCheck> checks,
                                              bool member)
{
    std::vector<LoadCaseMarker> markers;
    const std::size_t count = std::min(cases.size(), checks.size());
    markers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const ColumnCaseCheck &check = checks[i];
        // The forces come from the resolved check, not from the case, which supplies only the name
        // here.
        const double M02 = check.resolved.M02;
        std::optional<FireMarker> fire;
        if (check.fire)
            fire = FireMarker{std::fabs(check.resolved.MEdFi), check.resolved.NEdFi,
                              check.fireVerdict() == Verdict::Holds};
        // Without MEdd the marker falls back to M02; with `member` its first-order point then
        // coincides with it and the joining line has no length.
        markers.push_back({static_cast<int>(i) + 1, check.MEdd.value_or(M02), check.resolved.NEd,
                           check.normalVerdict() == Verdict::Holds, false, member ? std::optional(M02) : std::nullopt,
                           cases[i].name, check.normal ? std::optional(check.normal->eta) : std::nullopt,
                           check.fire ? std::optional(check.fire->eta) : std::nullopt, fire});
    }
    return markers;
}

ChartValue chartValue(const CalculationResults &results, Translator translator, std::vector<LoadCaseMarker> loadCases)
{
    ChartValue value;
    value.current = true;
    // Without fire curves `fire` keeps its default tables, so this flag must be consulted before
    // they are drawn.
    value.fireCurrent = results.curves.fire.has_value();
    value.layoutA = results.curves.A;
    value.layoutB = results.curves.B;
    if (results.curves.fire)
        value.fire = *results.curves.fire;
    value.M_Min = results.extremes.M_Min;
    value.M_Max = results.extremes.M_Max;
    value.N_Min = results.extremes.N_Min;
    value.N_Max = results.extremes.N_Max;
    value.Skok_M = static_cast<std::int32_t>(results.inputs[Field::stepM]);
    value.Skok_N = static_cast<std::int32_t>(results.inputs[Field::stepN]);
    value.designPoint = results.designPoint;
    value.curvesNote = curvesNote(results.integration, static_cast<std::int32_t>(results.inputs[Field::gridX]),
                                  static_cast<std::int32_t>(results.inputs[Field::gridY]), translator);
    value.loadCases = std::move(loadCases);
    return value;
}

} // namespace zw
