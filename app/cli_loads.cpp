#include "app/cli_loads.h"

#include "files/load_case_file.h"

#include <algorithm>

namespace zw::cli {

LoadCaseTable checkCases(const std::vector<LoadCase> &cases, const BatchResults &results)
{
    const std::array<TTab_SilaMoment, 2> *fire = results.fire ? &*results.fire : nullptr;
    const std::vector<LoadCaseCheck> checks = checkLoadCases(cases, {results.layoutA, results.layoutB, fire});
    const bool allHold = std::all_of(checks.begin(), checks.end(), [](const LoadCaseCheck &c) { return c.holds(); });
    return {formatLoadCaseTable(cases, checks, fire != nullptr), allHold, loadCaseMarkers(cases, checks)};
}

} // namespace zw::cli
