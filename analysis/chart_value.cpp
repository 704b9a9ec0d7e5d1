/*
 * Gathers the shared calculation state into one ChartValue and turns checked load cases into the
 * numbered markers that chartValueFromState moves into it.
 */
#include "analysis/chart_value.h"

#include "analysis/integration_description.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zw {

std::vector<LoadCaseMarker> loadCaseMarkers(std::span<const LoadCase> cases, std::span<const LoadCaseCheck> checks)
{
    std::vector<LoadCaseMarker> markers;
    // Case i pairs with check i, and the shorter list sets the count, so a case without a check
    // gets no marker. Index 0 with MEd = -50 becomes number 1 at moment 50.
    const std::size_t count = std::min(cases.size(), checks.size());
    markers.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        markers.push_back({static_cast<int>(i) + 1, std::fabs(cases[i].MEd), cases[i].NEd, checks[i].holds(), false});
    return markers;
}

ChartValue chartValueFromState(int jezyk, std::vector<LoadCaseMarker> loadCases)
{
    ChartValue value;
    value.current = Obliczono;
    value.fireCurrent = Obliczono_Pozar;
    value.layoutA = Tab_SilaMoment_A;
    value.layoutB = Tab_SilaMoment_B;
    value.fire = Tab_SilaMoment_Pozar;
    value.M_Min = M_Min;
    value.M_Max = M_Max;
    value.N_Min = N_Min;
    value.N_Max = N_Max;
    value.Skok_M = Skok_M;
    value.Skok_N = Skok_N;
    // Without Pokaz_Punkt the stored MEd and NEd stay out and designPoint keeps its default.
    if (Pokaz_Punkt)
        value.designPoint = TSilaMoment{MEd, NEd};
    value.curvesNote = curvesNote(integrationOptions, Podzial_X, Podzial_Y, jezyk);
    value.loadCases = std::move(loadCases);
    return value;
}

} // namespace zw
