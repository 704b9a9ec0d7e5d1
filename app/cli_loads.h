#pragma once
// The design check of the command line: the load cases of --loads, as columns of the
// member given by the options, against the curves of each input set, as a results table
// and an exit status.

#include "analysis/section/chart_value.h"
#include "analysis/member/column_check.h"
#include "analysis/inputs/input_fields.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace zw::cli {

// The ending of a --batch input set's table when --loads comes without --loads-output.
inline constexpr const char *kLoadsEnding = "_loads.csv";

struct LoadCaseTable {
    QByteArray table; // files/load_case_file.h's results table
    // Every case holds, in fire too where fire curves were computed; a case without a
    // verdict does not.
    bool allHold = false;
    std::vector<LoadCaseMarker> markers; // for the chart, at (design moment, NEd)
    std::vector<std::string> notes;      // why a case has no verdict, one line each
};

// The cases checked as columns of `member` with `section` against a run's curves (and
// fire curves, when there are any). A case whose derivation overflows throws its message
// with the case's name. The general method takes the run's `options` (net or gross).
LoadCaseTable checkCases(const std::vector<LoadCase> &cases, const ColumnSection &section, const ColumnMember &member,
                         const CheckedCurves &curves, const IntegrationOptions &options);

} // namespace zw::cli
