// The column check of 10,000 load cases with a member against the four curves of a fire run
// (target: under 5 ms of CPU), by nominal curvature and by nominal stiffness, beside the
// first-order check of the same cases (NEd, MEd) that it builds on, and the results table
// of --loads written for them with every column.

#include "calculation_host_support.h"

#include "analysis/column_check.h"
#include "files/load_case_file.h"

#include <benchmark/benchmark.h>

#include <random>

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

void BM_CheckColumnCases(benchmark::State &state)
{
    const CheckedCurves curves = test::fireRunCurves();
    const std::vector<ColumnCase> cases = spreadCases(curves);
    ColumnMember member;
    member.l0 = 8;
    member.phiEf = 1.5;
    member.method = state.range(0) == 0 ? SecondOrderMethod::NominalCurvature : SecondOrderMethod::NominalStiffness;
    for (auto _ : state)
        benchmark::DoNotOptimize(checkColumnCases(startSection(), member, cases, curves).data());
    state.SetItemsProcessed(state.iterations() * kCases);
    state.SetLabel(state.range(0) == 0 ? "nominal curvature" : "nominal stiffness");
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
BENCHMARK(BM_CheckFirstOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatColumnTable)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
