#include "app/cli_loads.h"

#include "files/load_case_file.h"

#include <algorithm>

namespace zw::cli {

LoadCaseTable checkCases(const std::vector<LoadCase> &cases, const CheckedCurves &curves)
{
    const std::vector<LoadCaseCheck> checks = checkLoadCases(cases, curves);
    const bool allHold = std::all_of(checks.begin(), checks.end(), [](const LoadCaseCheck &c) { return c.holds(); });
    return {formatLoadCaseTable(cases, checks, curves.fire.has_value()), allHold, loadCaseMarkers(cases, checks)};
}

} // namespace zw::cli
