#pragma once
// What the calculation report shows, as one value built from a run's results, and what
// the request adds (input file, date, title block; the report speaks the installed
// language). Plain data, so the command line builds it without the drawing code that writes
// the PDF.

#include "analysis/section/calculation_results.h"
#include "analysis/section/chart_value.h"
#include "analysis/inputs/input_fields.h"
#include "analysis/member/load_cases.h"
#include "analysis/member/member_fields.h"
#include "analysis/design/reinforcement_search.h"
#include "analysis/inputs/title_fields.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zw {

// What the report shows: the inputs in the fields' units and how the concrete was summed,
// the design values, the section as the run laid it out, the curves the design check runs
// against and the chart of the results.
struct ReportValue : DesignValues {
    FieldValues inputs;
    IntegrationOptions integration;
    SectionGeometry section;
    CheckedCurves curves;
    std::optional<CheckedCurves> exactCurves; // of grid curves, to weigh the grid's error at the cases
    ChartValue chart;
};

// The report of a run's results. Throws Error when there are none (the curves do not
// match the inputs).
ReportValue reportValue(const std::optional<CalculationResults> &results);

// A reinforcement search on the inputs of the report: the settings it ran with, how its
// curves were integrated, what it found and the load cases it carried.
struct ReportedSearch {
    SearchSettings settings;
    IntegrationOptions integration;
    SearchResult result;
    std::vector<LoadCase> cases;
};

struct ReportRequest {
    QString inputFile; // the input data file the fields hold, empty when typed
    QDateTime created;
    // The design check after the chart: the design point of the NEd and MEd fields (when
    // both are numbers) and the load cases; without either the report has no such table.
    std::optional<LoadCase> designPoint = std::nullopt;
    std::vector<LoadCase> loadCases = {};
    // The column check: the member data as typed and the section of the fields as typed.
    // The start texts are no member: the table has no columns of the column check then.
    MemberTexts member = startMemberTexts();
    ColumnSection section = {};
    // The search's settings and table after the column check; none when no search ran on
    // these inputs.
    std::optional<ReportedSearch> search = std::nullopt;
    // The title block's project, element, author and checker as typed.
    TitleTexts title = {};
};

} // namespace zw
