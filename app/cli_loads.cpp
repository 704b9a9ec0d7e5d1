/*
 * Turns a list of load cases into one results table, one overall yes or no, chart markers and
 * notes. The column check runs once over the whole list, and its results are matched to the cases
 * by position, so checks[k] must belong to cases[k].
 */
#include "app/cli_loads.h"

#include "files/load_case_file.h"
#include "files/message_text.h"
#include "platform/numbers/number_text.h"

#include <algorithm>

namespace zw::cli {

LoadCaseTable checkCases(const std::vector<LoadCase> &cases, const ColumnSection &section, const ColumnMember &member,
                         const CheckedCurves &curves, const IntegrationOptions &options)
{
    std::vector<ColumnCaseCheck> checks;
    try {
        checks = checkColumnCases(section, member, cases, curves, options);
    } catch (const ColumnCaseFailure &e) {
        // The index counts from 0 and the message from 1, so caseIndex 2 is told as case 3.
        throw FloatingPointError(message("CommandLine",
                                         QT_TRANSLATE_NOOP("CommandLine", "load case '%1' (case %2): %3"),
                                         {cases[e.caseIndex].name, std::to_string(e.caseIndex + 1), e.what()}));
    }
    LoadCaseTable result;
    result.table = formatLoadCaseTable(cases, checks, loadCaseColumns(cases, member, curves.fire.has_value()));
    // Any verdict other than Holds makes this false; an empty list makes it true.
    result.allHold = std::all_of(checks.begin(), checks.end(),
                                 [](const ColumnCaseCheck &c) { return c.verdict() == Verdict::Holds; });
    result.markers = columnCaseMarkers(cases, checks, member.l0 > 0);
    for (std::size_t k = 0; k < checks.size(); ++k) {
        const ColumnCaseCheck &c = checks[k];
        // The note quotes rho, so designMoment runs again on the resolved case; its stiffness is
        // read without a test and must be set on this branch.
        if (c.branch == DesignMomentBranch::StiffnessNotApplied)
            result.notes.push_back(message(
                "CommandLine",
                QT_TRANSLATE_NOOP("CommandLine",
                                  "load case '%1': no verdict, the nominal stiffness method does not apply: rho = "
                                  "As/Ac = %2 is below 0,002 (EN 1992-1-1 5.8.7.2(2)); use --method curvature"),
                {cases[k].name, formatSignificant(designMoment(section, member, c.resolved).stiffness->rho, 3)}));
    }
    return result;
}

} // namespace zw::cli
