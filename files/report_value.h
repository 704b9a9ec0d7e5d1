#pragma once
// What the calculation report shows, as one value taken from the shared calculation
// state, and what the request adds (language, input file, date). Plain data, so the
// command line builds it without the drawing code that writes the PDF.

#include "analysis/chart_value.h"
#include "analysis/input_fields.h"
#include "analysis/integration_options.h"
#include "analysis/load_cases.h"
#include "analysis/section_geometry.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zw {

// What the report shows, taken from the shared calculation state after a calculation.
struct ReportValue {
    // The inputs as the calculation read them, in the units of the fields.
    FieldValues inputs;
    IntegrationOptions integration; // how the concrete of the curves was summed
    // Design values.
    double fcd = 0;                // MPa
    double epsC2 = 0;              // ‰
    double epsCu2 = 0;             // ‰
    double n = 0;                  // exponent of the parabola
    double epsYd = 0;              // ‰
    double epsYdFire = 0;          // ‰
    double reducedDiameter = 0;    // m
    bool fire = false;             // the fire curves were computed
    bool barsInsideReduced = true; // the fire curves took fyd and Es (else the fire values)
    SectionGeometry section;
    ChartValue chart;
};

// The report of the current results. Throws Error when the curves do not match the inputs.
ReportValue reportValueFromState();

struct ReportRequest {
    int language = 0;  // 0 Polish, 1 English
    QString inputFile; // the input data file the fields hold, empty when typed
    QDateTime created;
    // The design check after the chart: the design point of the NEd and MEd fields (when
    // both are numbers) and the load cases; without either the report has no such table.
    std::optional<LoadCase> designPoint = std::nullopt;
    std::vector<LoadCase> loadCases = {};
};

} // namespace zw
