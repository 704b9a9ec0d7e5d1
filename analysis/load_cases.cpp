/*
 * Checks load cases against the force–moment curves of a pair A and B, and against a fire pair
 * when there is one. Both entry points run the same template: a single case scans the plain curves
 * segment by segment, while a list first builds an indexed form of each curve and reuses it for
 * every case.
 */
#include "analysis/load_cases.h"

#include "analysis/curve_crossings.h"
#include "analysis/indexed_curve.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace zw {

std::optional<double> momentCapacityAt(const TTab_SilaMoment &curve, double N)
{
    std::optional<double> best;
    // A curve of one point has no segment for the loop below, so it gives a capacity only at
    // exactly its own N. An empty curve gives none.
    if (curve.size() == 1 && curve.front().N == N)
        best = curve.front().M;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i)
        crossing::raiseMomentAt(curve[i], curve[i + 1], N, best);
    return best;
}

double utilisationAlongRay(const TTab_SilaMoment &curve, double N, double M)
{
    // Without a moment the ray lies along the N axis, which has its own function.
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
    // The worse of the two curves decides, and exactly 1 still holds: 0.8 and 1.1 give 1.1, which
    // fails.
    const double eta = std::max(A.eta, B.eta);
    return {A, B, eta, eta <= 1};
}

// Checks every case against curves of one kind: plain (TTab_SilaMoment) or indexed.
template <typename Curve>
std::vector<LoadCaseCheck> checkAll(const std::vector<LoadCase> &cases, const Curve &A, const Curve &B,
                                    const Curve *fireA, const Curve *fireB)
{
    const auto check = [](const Curve &curve, const LoadCase &c) -> CurveCheck {
        if constexpr (std::is_same_v<Curve, IndexedCurve>)
            return {curve.momentCapacityAt(c.NEd), curve.utilisationAlongRay(c.NEd, c.MEd)};
        else
            return {momentCapacityAt(curve, c.NEd), utilisationAlongRay(curve, c.NEd, c.MEd)};
    };
    std::vector<LoadCaseCheck> checks;
    checks.reserve(cases.size());
    for (const LoadCase &c : cases) {
        LoadCaseCheck result{pairCheck(check(A, c), check(B, c)), std::nullopt};
        // The fire pointers come both or not at all, so testing the first covers the second. The
        // fire pair is checked with the same NEd and MEd as the normal one.
        if (fireA)
            result.fire = pairCheck(check(*fireA, c), check(*fireB, c));
        checks.push_back(result);
    }
    return checks;
}

} // namespace

LoadCaseCheck checkLoadCase(const LoadCase &loadCase, const CheckedCurves &curves)
{
    const auto &fire = curves.fire;
    return checkAll<TTab_SilaMoment>({loadCase}, curves.A, curves.B, fire ? &(*fire)[0] : nullptr,
                                     fire ? &(*fire)[1] : nullptr)
        .front();
}

std::vector<LoadCaseCheck> checkLoadCases(const std::vector<LoadCase> &cases, const CheckedCurves &curves)
{
    // Each curve is prepared once for all the cases.
    const IndexedCurve A(curves.A), B(curves.B);
    // The template argument is spelled out because Curve cannot be deduced from nullptr.
    if (!curves.fire)
        return checkAll<IndexedCurve>(cases, A, B, nullptr, nullptr);
    const IndexedCurve fireA((*curves.fire)[0]), fireB((*curves.fire)[1]);
    return checkAll(cases, A, B, &fireA, &fireB);
}

} // namespace zw
