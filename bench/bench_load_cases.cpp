// The design check of 10,000 load cases against the four curves of a fire run (target:
// under 5 ms of CPU), beside the same cases checked one by one over every segment, and the
// results table written for them; and the exact curves of the same run, which weigh the
// grid's error at the cases (the exact concrete of the normal and the fire section each
// computed afresh, as after a run).

#include "calculation_host_support.h"

#include "analysis/section/grid_error.h"
#include "analysis/member/load_cases.h"
#include "files/load_case_file.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace zw;

namespace {

// The calculation the benchmarks run, as the window keeps one.
CalculationState &calc = zw::test::state;

constexpr int kCases = 10000;

// Cases spread over and beyond the curves' range, both signs of MEd, a few on the N axis.
std::vector<LoadCase> spreadCases(const CheckedCurves &curves)
{
    const double nLow = 1.2 * curves.A.front().N, nHigh = 1.2 * curves.A.back().N;
    double mHigh = 0;
    for (const TSilaMoment &p : curves.A)
        mHigh = std::max(mHigh, p.M);
    std::mt19937 random(9);
    std::uniform_real_distribution<double> n(nLow, nHigh), m(-1.5 * mHigh, 1.5 * mHigh);
    std::vector<LoadCase> cases;
    for (int k = 0; k < kCases; ++k)
        cases.push_back({"LC" + std::to_string(k), n(random), k % 100 == 0 ? 0.0 : m(random)});
    return cases;
}

void BM_CheckLoadCases(benchmark::State &state)
{
    const CheckedCurves curves = test::fireRunCurves();
    const std::vector<LoadCase> cases = spreadCases(curves);
    for (auto _ : state)
        benchmark::DoNotOptimize(checkLoadCases(cases, curves).data());
    state.SetItemsProcessed(state.iterations() * kCases);
}

void BM_CheckEachCaseOverEverySegment(benchmark::State &state)
{
    const CheckedCurves curves = test::fireRunCurves();
    const std::vector<LoadCase> cases = spreadCases(curves);
    for (auto _ : state)
        for (const LoadCase &c : cases)
            benchmark::DoNotOptimize(checkLoadCase(c, curves));
    state.SetItemsProcessed(state.iterations() * kCases);
}

void BM_FormatLoadCaseTable(benchmark::State &state)
{
    const CheckedCurves curves = test::fireRunCurves();
    const std::vector<LoadCase> cases = spreadCases(curves);
    const std::vector<LoadCaseCheck> checks = checkLoadCases(cases, curves);
    for (auto _ : state)
        benchmark::DoNotOptimize(formatLoadCaseTable(cases, checks, true).size());
    state.SetItemsProcessed(state.iterations() * kCases);
}

void BM_ExactCurvesOfLastRun(benchmark::State &state)
{
    test::fireRunCurves();
    for (auto _ : state)
        benchmark::DoNotOptimize(exactCurvesOfLastRun(calc).A.data());
}

} // namespace

BENCHMARK(BM_CheckLoadCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckEachCaseOverEverySegment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatLoadCaseTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactCurvesOfLastRun)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
