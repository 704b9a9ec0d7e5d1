// The column check of 10,000 load cases with a member against the four curves of a fire run
// (target: under 5 ms of CPU), by nominal curvature and by nominal stiffness, beside the
// first-order check of the same cases (NEd, MEd) that it builds on, and the results table
// of --loads written for them with every column. The check runs against the curves as a run
// gives them (prepared for each call) and against curves prepared once, as the load-case
// table keeps them, for all the cases at once and for each case alone (an edited case, the
// exact check of each case the grid may misjudge).

#include "calculation_host_support.h"

#include "analysis/member/column_check.h"
#include "analysis/section/indexed_curve.h"
#include "files/load_case_file.h"

#include <benchmark/benchmark.h>

#include <random>
#include <type_traits>

using namespace zw;

namespace {

constexpr int kCases = 10000;

// The section of the host's start values, as typed.
ColumnSection startSection()
{
    return {0.5, 0.05, 50, 1.4, 435, 200, 4, 2.02};
}

// Compressed and tensioned cases over the curves' range, both curvatures, some about two
// axes, some with their fire forces typed: every branch of the derivation is taken.
std::vector<ColumnCase> spreadCases(const CheckedCurves &curves)
{
    double mHigh = 0;
    for (const TSilaMoment &p : curves.A)
        mHigh = std::max(mHigh, p.M);
    std::mt19937 random(21);
    std::uniform_real_distribution<double> n(0.2 * curves.A.front().N, 1.1 * curves.A.back().N), m(-mHigh, mHigh),
        ratio(-1, 1);
    std::vector<ColumnCase> cases;
    for (int k = 0; k < kCases; ++k) {
        ColumnCase c;
        c.name = "LC" + std::to_string(k);
        c.NEd = n(random);
        c.MEd = m(random);
        c.M01 = ratio(random) * c.MEd;
        if (k % 3 == 0) {
            c.MEdz = m(random);
            c.M01z = ratio(random) * *c.MEdz;
        }
        if (k % 5 == 0) {
            c.NEdFi = 0.5 * c.NEd;
            c.MEdFi = 0.5 * c.MEd;
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

ColumnMember slenderMember(SecondOrderMethod method)
{
    ColumnMember member;
    member.l0 = 8;
    member.phiEf = 1.5;
    member.method = method;
    return member;
}

void BM_CheckColumnCases(benchmark::State &state)
{
    const CheckedCurves curves = test::fireRunCurves();
    const std::vector<ColumnCase> cases = spreadCases(curves);
    const ColumnMember member = slenderMember(state.range(0) == 0 ? SecondOrderMethod::NominalCurvature
                                                                  : SecondOrderMethod::NominalStiffness);
    for (auto _ : state)
        benchmark::DoNotOptimize(checkColumnCases(startSection(), member, cases, curves).data());
    state.SetItemsProcessed(state.iterations() * kCases);
    state.SetLabel(state.range(0) == 0 ? "nominal curvature" : "nominal stiffness");
}

// Arg 0: against the run's curves, prepared for every call; 1: against curves prepared once.
template <typename Curves>
const Curves &curvesOf(const CheckedCurves &curves, const IndexedCurves &prepared)
{
    if constexpr (std::is_same_v<Curves, IndexedCurves>)
        return prepared;
    else
        return curves;
}

void BM_CheckColumnCasesPrepared(benchmark::State &state)
{
    const CheckedCurves curves = test::fireRunCurves();
    const IndexedCurves prepared(curves);
    const std::vector<ColumnCase> cases = spreadCases(curves);
    const ColumnMember member = slenderMember(SecondOrderMethod::NominalCurvature);
    for (auto _ : state)
        benchmark::DoNotOptimize((state.range(0) == 0 ? checkColumnCases(startSection(), member, cases, curves)
                                                      : checkColumnCases(startSection(), member, cases, prepared))
                                     .data());
    state.SetItemsProcessed(state.iterations() * kCases);
    state.SetLabel(state.range(0) == 0 ? "all at once, prepared per call" : "all at once, prepared once");
}

template <typename Curves>
void checkEachAlone(benchmark::State &state, const CheckedCurves &curves, const IndexedCurves &prepared)
{
    const std::vector<ColumnCase> cases = spreadCases(curves);
    const ColumnMember member = slenderMember(SecondOrderMethod::NominalCurvature);
    const Curves &against = curvesOf<Curves>(curves, prepared);
    for (auto _ : state)
        for (const ColumnCase &c : cases)
            benchmark::DoNotOptimize(checkColumnCase(startSection(), member, c, against));
}

void BM_CheckColumnCasesOneByOne(benchmark::State &state)
{
    const CheckedCurves curves = test::fireRunCurves();
    const IndexedCurves prepared(curves);
    if (state.range(0) == 0)
        checkEachAlone<CheckedCurves>(state, curves, prepared);
    else
        checkEachAlone<IndexedCurves>(state, curves, prepared);
    state.SetItemsProcessed(state.iterations() * kCases);
    state.SetLabel(state.range(0) == 0 ? "each alone, prepared per call" : "each alone, prepared once");
}

// Preparing the four curves of a fire run.
void BM_PrepareCurves(benchmark::State &state)
{
    const CheckedCurves curves = test::fireRunCurves();
    for (auto _ : state)
        benchmark::DoNotOptimize(IndexedCurves(curves));
}

void BM_CheckFirstOrder(benchmark::State &state)
{
    const CheckedCurves curves = test::fireRunCurves();
    std::vector<LoadCase> cases;
    for (const ColumnCase &c : spreadCases(curves))
        cases.push_back({c.name, c.NEd, c.MEd});
    for (auto _ : state)
        benchmark::DoNotOptimize(checkLoadCases(cases, curves).data());
    state.SetItemsProcessed(state.iterations() * kCases);
}

void BM_FormatColumnTable(benchmark::State &state)
{
    const CheckedCurves curves = test::fireRunCurves();
    const std::vector<ColumnCase> cases = spreadCases(curves);
    ColumnMember member;
    member.l0 = 8;
    member.phiEf = 1.5;
    const std::vector<ColumnCaseCheck> checks = checkColumnCases(startSection(), member, cases, curves);
    const LoadCaseColumns columns = loadCaseColumns(cases, member, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(formatLoadCaseTable(cases, checks, columns).size());
    state.SetItemsProcessed(state.iterations() * kCases);
}

} // namespace

BENCHMARK(BM_CheckColumnCases)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckColumnCasesPrepared)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckColumnCasesOneByOne)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareCurves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckFirstOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatColumnTable)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
