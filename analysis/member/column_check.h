#pragma once
// The column check of a load case: its design moment (second_order.h) against the normal
// curves at NEd, and its fire forces, first order, against the fire curves.

#include "analysis/member/column_case.h"
#include "analysis/section/integration_options.h"
#include "analysis/member/load_cases.h"
#include "analysis/member/second_order.h"
#include "platform/numbers/errors.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zw {

enum class Verdict {
    Holds,
    Fails,
    None, // the stiffness method does not apply to the case: no verdict
};

// The model column's figures of a case under the general method (model_column.h), of the
// governing layout.
struct GeneralCheck {
    std::optional<double> MEdII; // kNm; none without equilibrium under the design loads
    double lambdaFail = 0;       // +infinity for a case without loads
    double eta = 0;              // 1 / λfail
};

// A case's line of the table. The whole derivation of its design moment is designMoment()
// of the resolved case: a list keeps only what its table shows, for the memory of long lists.
struct ColumnCaseCheck {
    ResolvedCase resolved;
    DesignMomentBranch branch = DesignMomentBranch::NoMember;
    std::optional<double> lambda;    // with a member and NEd > 0
    std::optional<double> lambdaLim; // with a member and NEd > 0
    // kNm, the design moment MEd,d; none when the stiffness method does not apply or the column buckles.
    std::optional<double> MEdd;
    // kNm, MRd at NEd of layouts A and B, in every branch; none outside a curve's N range.
    std::optional<double> MRdA;
    std::optional<double> MRdB;
    // The normal curves along the ray through (design moment, NEd): none when there is no
    // design moment to check (no verdict); every utilisation +infinity when the column buckles.
    std::optional<PairCheck> normal;
    // The fire curves along the ray through (NEd,fi, MEd,fi), first order; none without fire curves.
    std::optional<PairCheck> fire;
    // With the general method and a member: its verdict stands for the normal check's, whose
    // pair above is then the first-order check at (|M02|, NEd).
    std::optional<GeneralCheck> general;
    // kN, NRd,max, the largest axial force the normal curves carry (the smaller of layouts A
    // and B), when NEd is above it: the case lies beyond the curves' N range and has no MRd.
    std::optional<double> NRdMax;

    Verdict normalVerdict() const; // the general method's when there is one
    Verdict fireVerdict() const; // None without fire curves
    // Fails when either check fails; no verdict when the normal check gives none and the fire
    // check does not fail.
    Verdict verdict() const;
};

// A case whose derivation overflows or is invalid (garbage or huge numbers): the arithmetic's
// message, and the index of the case for the caller to name it.
struct ColumnCaseFailure : FloatingPointError {
    ColumnCaseFailure(const FloatingPointError &failure, std::size_t index)
        : FloatingPointError(failure), caseIndex(index)
    {
    }
    std::size_t caseIndex;
};

// Against the curves of a run, prepared once for the cases of the call. The general method
// integrates its concrete over the true circle, net of the bars with `options.net` (the
// run's choice); the nominal methods do not read `options`.
std::vector<ColumnCaseCheck> checkColumnCases(const ColumnSection &section, const ColumnMember &member,
                                              const std::vector<ColumnCase> &cases, const CheckedCurves &curves,
                                              const IntegrationOptions &options = {});
ColumnCaseCheck checkColumnCase(const ColumnSection &section, const ColumnMember &member, const ColumnCase &loadCase,
                                const CheckedCurves &curves, const IntegrationOptions &options = {});
// Against curves prepared before (indexed_curve.h), for a caller that checks cases against
// the same curves again and again; the same answers bit for bit.
std::vector<ColumnCaseCheck> checkColumnCases(const ColumnSection &section, const ColumnMember &member,
                                              const std::vector<ColumnCase> &cases, const IndexedCurves &curves,
                                              const IntegrationOptions &options = {});
ColumnCaseCheck checkColumnCase(const ColumnSection &section, const ColumnMember &member, const ColumnCase &loadCase,
                                const IndexedCurves &curves, const IntegrationOptions &options = {});

} // namespace zw
