/*
 * Checks load cases against moment–axial force curves, giving for each the moment capacity at its
 * axial force and the utilisation along its ray. Both public routes end in checkAll, which works
 * on plain or indexed curves; curveCheck picks the matching functions at compile time, and
 * pairCheck joins two layouts into one verdict. Results come back in the order of the cases.
 */
#include "analysis/member/load_cases.h"

#include "analysis/section/curve_crossings.h"
#include "analysis/section/indexed_curve.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace zw {

std::optional<double> momentCapacityAt(const TTab_SilaMoment &curve, double N)
{
    std::optional<double> best;
    // A single point forms no segment, so the loop below would miss it; it counts only on an exact
    // match of N.
    if (curve.size() == 1 && curve.front().N == N)
        best = curve.front().M;
    // Written as i + 1 < size because size() − 1 would wrap round on an empty curve.
    for (std::size_t i = 0; i + 1 < curve.size(); ++i)
        crossing::raiseMomentAt(curve[i], curve[i + 1], N, best);
    return best;
}

double utilisationAlongRay(const TTab_SilaMoment &curve, double N, double M)
{
    if (M == 0)
        return crossing::utilisationOnAxis(curve, N);
    return crossing::rayUtilisation(curve, crossing::sizeOf(curve), N, M, [&](const auto &visit) {
        for (std::size_t i = 0; i + 1 < curve.size(); ++i)
            visit(i);
    });
}

namespace {

PairCheck pairCheck(const CurveCheck &A, const CurveCheck &B)
{
    // The worse layout governs: 0,8 and +infinity give +infinity, which fails.
    const double eta = std::max(A.eta, B.eta);
    return {A, B, eta, eta <= 1};
}

// A case against a curve of one kind: plain (TTab_SilaMoment) or indexed.
template <typename Curve>
CurveCheck curveCheck(const Curve &curve, const LoadCase &c)
{
    if constexpr (std::is_same_v<Curve, IndexedCurve>)
        return {curve.momentCapacityAt(c.NEd), curve.utilisationAlongRay(c.NEd, c.MEd)};
    else
        return {momentCapacityAt(curve, c.NEd), utilisationAlongRay(curve, c.NEd, c.MEd)};
}

// Checks every case against curves of one kind.
template <typename Curve>
std::vector<LoadCaseCheck> checkAll(const std::vector<LoadCase> &cases, const Curve &A, const Curve &B,
                                    const Curve *fireA, const Curve *fireB)
{
    std::vector<LoadCaseCheck> checks;
    checks.reserve(cases.size());
    for (const LoadCase &c : cases) {
        LoadCaseCheck result{pairCheck(curveCheck(A, c), curveCheck(B, c)), std::nullopt};
        // Only fireA is tested, so the callers must pass both fire curves or neither.
        if (fireA)
            result.fire = pairCheck(curveCheck(*fireA, c), curveCheck(*fireB, c));
        checks.push_back(result);
    }
    return checks;
}

} // namespace

LoadCaseCheck checkLoadCase(const LoadCase &loadCase, const CheckedCurves &curves)
{
    const auto &fire = curves.fire;
    // One case goes against the plain curves directly, without building an index; one case in
    // gives one check out, so front() exists.
    return checkAll<TTab_SilaMoment>({loadCase}, curves.A, curves.B, fire ? &(*fire)[0] : nullptr,
                                     fire ? &(*fire)[1] : nullptr)
        .front();
}

std::vector<LoadCaseCheck> checkLoadCases(const std::vector<LoadCase> &cases, const CheckedCurves &curves)
{
    // The index is rebuilt on each call; a caller with unchanged curves can keep an IndexedCurves
    // and use the other overload.
    return checkLoadCases(cases, IndexedCurves(curves));
}

std::vector<LoadCaseCheck> checkLoadCases(const std::vector<LoadCase> &cases, const IndexedCurves &curves)
{
    const auto &fire = curves.fire;
    return checkAll(cases, curves.A, curves.B, fire ? &(*fire)[0] : nullptr, fire ? &(*fire)[1] : nullptr);
}

std::vector<PairCheck> checkPairs(const std::vector<LoadCase> &cases, const IndexedCurve &A, const IndexedCurve &B)
{
    std::vector<PairCheck> checks;
    checks.reserve(cases.size());
    for (const LoadCase &c : cases)
        checks.push_back(pairCheck(curveCheck(A, c), curveCheck(B, c)));
    return checks;
}

} // namespace zw
