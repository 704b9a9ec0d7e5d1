/*
 * Checks a column's load cases against the section's curves, with second-order effects. Each case
 * is first resolved and given its design moment, then the points of all cases are checked
 * together, and the results are sorted back into the cases by index. For a member under the
 * general method, the model column is solved for every case at the end, and its result takes
 * precedence in the verdict. Arithmetic errors met while handling a case are rethrown with its
 * index.
 */
#include "analysis/member/column_check.h"

#include "analysis/section/indexed_curve.h"
#include "analysis/member/model_column.h"
#include "analysis/parallel.h"

#include <algorithm>
#include <limits>

namespace zw {

namespace {

Verdict verdictOf(const std::optional<PairCheck> &check)
{
    if (!check)
        return Verdict::None;
    return check->holds ? Verdict::Holds : Verdict::Fails;
}

// kN, the largest N of a curve (its pure compression); -infinity for an empty one.
double largestN(const TTab_SilaMoment &curve)
{
    // Starting at minus infinity lets any point replace it, whatever the sign of its N.
    double largest = -std::numeric_limits<double>::infinity();
    for (const TSilaMoment &point : curve)
        largest = std::max(largest, point.N);
    return largest;
}

// The general method of every case, on the machine's threads (each case is a section of
// its own at its own NEd, independent of the others).
std::vector<GeneralCheck> generalChecks(const ColumnSection &section, const ColumnMember &member,
                                        const std::vector<ColumnCase> &cases, const IntegrationOptions &options)
{
    std::vector<GeneralCheck> checks(cases.size());
    // The outer lambda returns the function that handles case k. Each call writes only checks[k]
    // of a vector sized beforehand, so the threads need no lock and the results keep the order of
    // the cases.
    eachInParallel(cases.size(), std::thread::hardware_concurrency(), [&] {
        return [&](std::size_t k) {
            try {
                const GeneralMethod g = generalMethod(section, member, cases[k], options);
                checks[k] = {g.MEdII(), g.lambdaFail(), g.eta()};
            } catch (const FloatingPointError &e) {
                throw ColumnCaseFailure(e, k);
            }
        };
    });
    return checks;
}

} // namespace

Verdict ColumnCaseCheck::normalVerdict() const
{
    // The general method's result comes first, even though the pair from the curves may be filled
    // in too.
    if (general)
        return general->eta <= 1 ? Verdict::Holds : Verdict::Fails;
    return verdictOf(normal);
}

Verdict ColumnCaseCheck::fireVerdict() const
{
    return verdictOf(fire);
}

Verdict ColumnCaseCheck::verdict() const
{
    const Verdict n = normalVerdict(), f = fireVerdict();
    // A failure in either check decides. Otherwise the normal verdict stands, so a fire check that
    // holds does not turn None into Holds.
    if (n == Verdict::Fails || f == Verdict::Fails)
        return Verdict::Fails;
    return n;
}

std::vector<ColumnCaseCheck> checkColumnCases(const ColumnSection &section, const ColumnMember &member,
                                              const std::vector<ColumnCase> &cases, const CheckedCurves &curves,
                                              const IntegrationOptions &options)
{
    // The curves are indexed anew on each call; a caller checking repeatedly against the same
    // curves can build IndexedCurves once and use the other overload.
    return checkColumnCases(section, member, cases, IndexedCurves(curves), options);
}

std::vector<ColumnCaseCheck> checkColumnCases(const ColumnSection &section, const ColumnMember &member,
                                              const std::vector<ColumnCase> &cases, const IndexedCurves &curves,
                                              const IntegrationOptions &options)
{
    std::vector<ColumnCaseCheck> checks;
    checks.reserve(cases.size());
    // The points on the curves: (design moment, NEd), or (|M02|, NEd) for the MRd alone when
    // there is no design moment; and (MEd,fi, NEd,fi).
    std::vector<LoadCase> normalPoints, firePoints;
    normalPoints.reserve(cases.size());
    if (curves.fire)
        firePoints.reserve(cases.size());
    DesignMoments derive(section, member);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        ColumnCaseCheck &check = checks.emplace_back();
        try {
            check.resolved = resolveCase(cases[k], member);
            const DesignMoment design = derive(check.resolved, cases[k].M0Eqp);
            check.branch = design.branch;
            if (design.slenderness) {
                check.lambda = design.slenderness->lambda;
                check.lambdaLim = design.slenderness->lambdaLim;
            }
            check.MEdd = design.value;
        } catch (const FloatingPointError &e) {
            throw ColumnCaseFailure(e, k);
        }
        // Every case adds a point, even without a design moment, so that index k means the same
        // case in the points, the pairs and the checks.
        normalPoints.push_back({{}, check.resolved.NEd, check.MEdd.value_or(check.resolved.M02)});
        if (curves.fire)
            firePoints.push_back({{}, check.resolved.NEdFi, check.resolved.MEdFi});
    }
    const std::vector<PairCheck> normal = checkPairs(normalPoints, curves.A, curves.B);
    const std::vector<PairCheck> fire = curves.fire ? checkPairs(firePoints, (*curves.fire)[0], (*curves.fire)[1])
                                                    : std::vector<PairCheck>{};

    constexpr double kBuckles = std::numeric_limits<double>::infinity();
    // The lower of the two layouts' peaks is the limit: with 3000 and 2900 kN, an NEd of 2950 is
    // above it although one layout still reaches that force. An empty curve makes the limit minus
    // infinity.
    const double NRdMax = std::min(largestN(curves.A.curve()), largestN(curves.B.curve()));
    for (std::size_t k = 0; k < cases.size(); ++k) {
        ColumnCaseCheck &check = checks[k];
        const PairCheck &pair = normal[k];
        check.MRdA = pair.A.MRd;
        check.MRdB = pair.B.MRd;
        // A buckling column has no design moment to compare, so it gets an infinite utilisation
        // and fails, while its MRd values are kept. Any other branch without a design moment
        // leaves the normal check empty, which reads as Verdict::None.
        if (check.MEdd || check.branch == DesignMomentBranch::General)
            check.normal = pair;
        else if (check.branch == DesignMomentBranch::Buckles)
            check.normal = PairCheck{{pair.A.MRd, kBuckles}, {pair.B.MRd, kBuckles}, kBuckles, false};
        if (curves.fire)
            check.fire = fire[k];
        if (check.resolved.NEd > NRdMax)
            check.NRdMax = NRdMax;
    }
    // With l0 at 0 there is no member to solve, so the general method is skipped and the pair from
    // the curves gives the verdict.
    if (member.l0 > 0 && member.method == SecondOrderMethod::General) {
        const std::vector<GeneralCheck> general = generalChecks(section, member, cases, options);
        for (std::size_t k = 0; k < cases.size(); ++k)
            checks[k].general = general[k];
    }
    return checks;
}

ColumnCaseCheck checkColumnCase(const ColumnSection &section, const ColumnMember &member, const ColumnCase &loadCase,
                                const CheckedCurves &curves, const IntegrationOptions &options)
{
    // One case in gives exactly one check out, so front() is valid; a ColumnCaseFailure from here
    // carries index 0.
    return checkColumnCases(section, member, {loadCase}, curves, options).front();
}

ColumnCaseCheck checkColumnCase(const ColumnSection &section, const ColumnMember &member, const ColumnCase &loadCase,
                                const IndexedCurves &curves, const IntegrationOptions &options)
{
    return checkColumnCases(section, member, {loadCase}, curves, options).front();
}

} // namespace zw
