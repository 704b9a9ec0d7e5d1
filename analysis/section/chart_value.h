#pragma once
// What the interaction chart shows, as one value: the curves, their extremes, the grid
// steps, the design point and whether the curves match the inputs. The window, the
// chart files, the report and the batch tool all paint from such a value.

#include "analysis/section/calculation_results.h"
#include "analysis/member/column_check.h"
#include "analysis/texts/core_text.h"
#include "analysis/member/load_cases.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zw {

// A case's fire point as the chart marks it against the fire curves: (|MEd,fi|, NEd,fi),
// the forces the fire check takes, and whether it holds there.
struct FireMarker {
    double MEd = 0; // kNm, at least 0
    double NEd = 0; // kN
    bool holds = false;

    bool operator==(const FireMarker &) const = default;
};

// A load case as the chart marks it: its number in the load-case table, its point
// (M taken as |MEd|, the side the check uses; for a column its design moment), whether it
// holds against the normal curves, and whether its row is selected; its name labels the
// marker, and the pointer over the marker shows the name with its utilisations. With fire
// curves, its fire point is marked apart, against those.
struct LoadCaseMarker {
    int number = 0;
    double MEd = 0; // kNm, at least 0
    double NEd = 0; // kN
    bool holds = false;
    bool selected = false;
    // kNm, ≥ 0: a column's first-order moment |M02|, which a thin line joins to the marker
    // so that the growth by second order is seen; none without a member.
    std::optional<double> firstOrderM = std::nullopt;
    std::string name = {};                        // UTF-8
    std::optional<double> eta = std::nullopt;     // of the normal curves; none without a verdict
    std::optional<double> etaFire = std::nullopt; // of the fire curves, where there are any
    std::optional<FireMarker> fire = std::nullopt; // where there are fire curves
};

struct ChartValue {
    bool current = false;                // the curves match the inputs (else the chart is blank)
    bool fireCurrent = false;            // the fire curves are drawn too
    TTab_SilaMoment layoutA;             // layout A
    TTab_SilaMoment layoutB;             // layout B
    std::array<TTab_SilaMoment, 2> fire; // the fire curves: layout A, then B
    // The extremes over the two normal curves, which set the drawn range.
    double M_Min = 0;
    double M_Max = 0;
    double N_Min = 0;
    double N_Max = 0;
    std::int32_t Skok_M = 1; // kNm, grid step, taken as at least 1
    std::int32_t Skok_N = 1; // kN
    // (MEd, NEd), shown after "Pokaż (NEd, MEd)". The load cases of a design check
    // are marked beside it.
    std::optional<TSilaMoment> designPoint;
    // Drawn over current curves only.
    std::vector<LoadCaseMarker> loadCases;
    // Which curves these are, in words (UTF-8), for the chart's corner; empty for the
    // grid over the gross section, which the chart shows without a word.
    std::string curvesNote;
};

// The markers of checked load cases, numbered from 1 in their order, none selected; a
// case checked against fire curves too has its fire point at its own (|MEd|, NEd).
std::vector<LoadCaseMarker> loadCaseMarkers(std::span<const LoadCase> cases, std::span<const LoadCaseCheck> checks);

// The markers of column checks of `cases` at (design moment, NEd), or (|M02|, NEd) where
// there is no design moment; with `member`, each with its first-order point. A case without
// a verdict is marked as one that does not hold. With fire curves, each has its fire point
// (|MEd,fi|, NEd,fi) with the fire check's verdict.
std::vector<LoadCaseMarker> columnCaseMarkers(std::span<const LoadCase> cases, std::span<const ColumnCaseCheck> checks,
                                              bool member);

// The chart of a run's results, with its grid steps and design point, its note in the
// language of `translator` and the load cases' markers.
ChartValue chartValue(const CalculationResults &results, Translator translator = inEnglish,
                      std::vector<LoadCaseMarker> loadCases = {});

} // namespace zw
