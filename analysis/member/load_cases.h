#pragma once
// The design check: load cases against the interaction curves. A curve is taken as the
// chart draws it, an open polyline through its 129 points in table order.

#include "analysis/section/calculation_records.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// A load case as typed; an empty optional is an empty field. Only the column check
// (column_check.h) reads the optional ones.
struct LoadCase {
    std::string name;                           // UTF-8
    double NEd = 0;                             // kN, compression positive
    double MEd = 0;                             // kNm, the larger end moment about the first axis
    std::optional<double> M01 = std::nullopt;   // kNm, the other end; empty: MEd (a constant moment)
    std::optional<double> MEdz = std::nullopt;  // kNm, about the second axis; empty: 0
    std::optional<double> M01z = std::nullopt;  // kNm, its other end; empty: MEdz
    std::optional<double> NEdFi = std::nullopt; // kN, fire; empty: etaFi · NEd
    std::optional<double> MEdFi = std::nullopt; // kNm, fire; empty: etaFi · |M02|
    std::optional<double> M0Eqp = std::nullopt; // kNm, quasi-permanent first-order moment; empty: the member's ratio

    bool operator==(const LoadCase &) const = default;
};

// The optional inputs of a case as the files name them: the cases file's header and the
// results table's columns, and the attributes of a project file's case.
struct OptionalCaseInput {
    std::string_view name;
    std::string_view unit;
    std::optional<double> LoadCase::*value;
};
inline constexpr std::array kOptionalCaseInputs{
    OptionalCaseInput{"M01", "kNm", &LoadCase::M01},      OptionalCaseInput{"MEdz", "kNm", &LoadCase::MEdz},
    OptionalCaseInput{"M01z", "kNm", &LoadCase::M01z},    OptionalCaseInput{"NEd_fi", "kN", &LoadCase::NEdFi},
    OptionalCaseInput{"MEd_fi", "kNm", &LoadCase::MEdFi},   OptionalCaseInput{"M0Eqp", "kNm", &LoadCase::M0Eqp},
};

// MRd at NEd: the largest M of the polyline where N = NEd (linear interpolation on every
// segment that N = NEd crosses, its end points included); nothing when NEd lies outside
// the curve's N range.
std::optional<double> momentCapacityAt(const TTab_SilaMoment &curve, double NEd);

// The utilisation along the ray from the origin through P = (|MEd|, NEd): with t the
// smallest t > 0 where t·P lies on the polyline, 1 / t. With MEd = 0: NEd / N of the last
// entry for compression, NEd / N of the first entry for tension; 0 at the origin.
// +infinity when the ray meets the polyline nowhere (the case cannot be carried).
double utilisationAlongRay(const TTab_SilaMoment &curve, double NEd, double MEd);

struct CurveCheck {
    std::optional<double> MRd; // kNm, MRd at NEd
    double eta = 0;            // utilisation along the ray
};

// A case against a pair of curves (layouts A and B): the governing utilisation is the
// larger of the two, and the case holds when it is at most 1.
struct PairCheck {
    CurveCheck A;
    CurveCheck B;
    double eta = 0;
    bool holds = false;
};

struct LoadCaseCheck {
    PairCheck normal;              // against layouts A and B
    std::optional<PairCheck> fire; // against the two fire curves, when they were given
    bool holds() const { return normal.holds && (!fire || fire->holds); }
};

// The curves of a run, which the checks run against: layouts A and B, and the two fire
// curves (layout A, then B) when there is a fire depth.
struct CheckedCurves {
    TTab_SilaMoment A;
    TTab_SilaMoment B;
    std::optional<std::array<TTab_SilaMoment, 2>> fire;
};

class IndexedCurve;
struct IndexedCurves; // indexed_curve.h

LoadCaseCheck checkLoadCase(const LoadCase &loadCase, const CheckedCurves &curves);
// The curves prepared once for all the cases.
std::vector<LoadCaseCheck> checkLoadCases(const std::vector<LoadCase> &cases, const CheckedCurves &curves);
// The same against curves prepared before (IndexedCurves), the same answers bit for bit.
std::vector<LoadCaseCheck> checkLoadCases(const std::vector<LoadCase> &cases, const IndexedCurves &curves);
// Each case against one pair of prepared curves: layouts A and B, or the two fire curves.
std::vector<PairCheck> checkPairs(const std::vector<LoadCase> &cases, const IndexedCurve &A, const IndexedCurve &B);

} // namespace zw
