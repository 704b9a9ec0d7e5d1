#pragma once
// The design check of the command line: the load cases of --loads against the curves of
// each input set, as a results table and an exit status.

#include "analysis/chart_value.h"
#include "analysis/load_cases.h"

#include <QByteArray>

#include <vector>

namespace zw::cli {

// The ending of a --batch input set's table when --loads comes without --loads-output.
inline constexpr const char *kLoadsEnding = "_loads.csv";

struct LoadCaseTable {
    QByteArray table;     // files/load_case_file.h's results table
    bool allHold = false; // every case holds, in fire too where fire curves were computed
    std::vector<LoadCaseMarker> markers; // for the chart
};

// The cases checked against a run's curves (and fire curves, when there are any).
LoadCaseTable checkCases(const std::vector<LoadCase> &cases, const CheckedCurves &curves);

} // namespace zw::cli
