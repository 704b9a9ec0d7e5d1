#pragma once
// The reinforcement search on real curves: each bar set's curves are those of a run with
// the section's texts and the bar set's count, bar area and cover in their place, and its
// cases are checked as the column check does, with the member's second-order moments for
// that steel. The bar sets are computed side by side, each worker in a state of its own.

#include "analysis/section/calculation_results.h"
#include "analysis/section/calculation_run.h"
#include "analysis/member/column_case.h"
#include "analysis/section/integration_options.h"
#include "analysis/design/reinforcement_search.h"

#include <vector>

namespace zw {

// kN: the largest compressive NEd of the cases, 0 when none compresses the section (9.5.2(2)).
double largestCompression_kN(const std::vector<LoadCase> &cases);

// Searches the bar sets of `settings` for the section of `typed`'s texts. The run of the
// texts as they are fails as "Obliczenia" would (its exception, or zw::Error with the fire
// depth's message); settings outside their bounds throw SearchSettingsError before any run.
SearchResult designReinforcement(const CalculationHost &typed, const IntegrationOptions &options,
                                 const ColumnMember &member, const std::vector<LoadCase> &cases,
                                 const SearchSettings &settings);

} // namespace zw
