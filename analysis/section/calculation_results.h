#pragma once
// What a finished run leaves, as one value taken from the calculation state right after
// the run: the chart, the report, the batch tool's files and the load-case check are all
// built from it, so none of them reads the state.

#include "analysis/section/calculation_records.h"
#include "analysis/inputs/input_fields.h"
#include "analysis/inputs/input_review.h"
#include "analysis/section/integration_options.h"
#include "analysis/member/load_cases.h"
#include "analysis/section/section_factors.h"
#include "analysis/section/section_geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zw {

// The design values the curves were computed with.
struct DesignValues {
    double fcd = 0;                // MPa
    double epsC2 = 0;              // ‰
    double epsCu2 = 0;             // ‰
    double n = 0;                  // exponent of the parabola
    double epsYd = 0;              // ‰
    double epsYdFire = 0;          // ‰
    double reducedDiameter = 0;    // m
    bool fire = false;             // the fire curves were computed
    bool barsInsideReduced = true; // the fire curves took fyd and Es (else the fire values)
    double fcdFire = 0;            // MPa, the fire curves' concrete
    SectionFactors factors;        // the member data's factors the curves were computed with
    double designDiameter = 0;     // m, the diameter of the curves' concrete (a bored pile's design diameter)
};

// The extremes over the two normal curves, which set the chart's drawn range.
struct CurveExtremes {
    double M_Min = 0; // kNm
    double M_Max = 0;
    double N_Min = 0; // kN
    double N_Max = 0;
};

struct CalculationResults {
    CheckedCurves curves; // layouts A and B, and the fire curves when there is a fire depth
    CurveExtremes extremes;
    // The inputs as the run read them, in the fields' units (the cover after the run's own
    // correction of a cover beyond the radius), and how the concrete was summed.
    FieldValues inputs;
    IntegrationOptions integration;
    DesignValues design;
    SectionGeometry section; // as the run laid it out (radius with its 1e-8)
    // (MEd, NEd) of "Pokaż (NEd, MEd)", once shown for these curves.
    std::optional<TSilaMoment> designPoint;
    std::string inputFile; // UTF-8, the input data file the fields held; empty when typed
    // The inputs the curves were not computed from as given, or that are not plausible
    // (reviewInputs of the host's given texts, set by the run's caller): while there are
    // any, the load-case check and the report give no verdict.
    std::vector<InputIssue> inputIssues;
    // Grid curves only: the same curves integrated exactly (exactCurvesOfLastRun), which
    // weigh the grid's error at the load cases; computed when there are cases to weigh.
    std::optional<CheckedCurves> exactCurves;
};

} // namespace zw
