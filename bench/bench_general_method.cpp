// The general method (EN 1992-1-1 5.8.6) of 100 load cases, each for both bar layouts
// (target: under 2 ms a case on average), the moment–curvature curve of 100 points alone
// (target: under 0,2 ms a curve), and the nominal-curvature check of the same cases, the
// ratio to which is the figure to compare.

#include "calculation_host_support.h"

#include "analysis/member/column_check.h"
#include "analysis/member/model_column.h"
#include "analysis/section/unt_struktury.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace zw;

namespace {

constexpr int kCases = 100;

// The section of the host's start values, as typed.
ColumnSection startSection()
{
    return {0.5, 0.05, 50, 1.4, 435, 200, 4, 2.02};
}

ColumnMember slenderMember()
{
    ColumnMember member;
    member.l0 = 8;
    member.phiEf = 1.5;
    return member;
}

// Compressed cases up to about two thirds of the squash load (the nominal methods' range),
// both curvatures, some about two axes: a spread of slender columns that hold and fail.
std::vector<ColumnCase> spreadCases()
{
    std::mt19937 random(33);
    std::uniform_real_distribution<double> n(100, 3500), m(5, 250), ratio(-1, 1);
    std::vector<ColumnCase> cases;
    for (int k = 0; k < kCases; ++k) {
        ColumnCase c;
        c.name = "LC" + std::to_string(k);
        c.NEd = n(random);
        c.MEd = m(random);
        c.M01 = ratio(random) * c.MEd;
        if (k % 3 == 0) {
            c.MEdz = m(random) / 2;
            c.M01z = ratio(random) * *c.MEdz;
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

void BM_GeneralMethod(benchmark::State &state)
{
    const std::vector<ColumnCase> cases = spreadCases();
    const ColumnSection section = startSection();
    const ColumnMember member = slenderMember();
    for (auto _ : state)
        for (const ColumnCase &c : cases)
            benchmark::DoNotOptimize(generalMethod(section, member, c, {}).eta());
    state.SetItemsProcessed(state.iterations() * kCases);
}

void BM_NominalCurvature(benchmark::State &state)
{
    startAfresh(zw::test::state);
    test::FakeHost host;
    const CheckedCurves curves = test::calculate(host).value().curves;
    const std::vector<ColumnCase> cases = spreadCases();
    const ColumnMember member = slenderMember();
    for (auto _ : state)
        benchmark::DoNotOptimize(checkColumnCases(startSection(), member, cases, curves).data());
    state.SetItemsProcessed(state.iterations() * kCases);
}

// Curves at axial forces from tension to near the squash load.
void BM_MomentCurvature(benchmark::State &state)
{
    const ColumnSection section = startSection();
    const GeneralConcrete concrete = generalConcrete(section.fck, concreteDesignStrength(section), 1.5);
    const BentSection bent = bentSection(section, BarLayout::A, false);
    const std::vector<double> forces{-200, 0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000};
    for (auto _ : state)
        for (const double N : forces)
            benchmark::DoNotOptimize(momentCurvature(bent, concrete, N, kCurvePoints).Mmax());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(forces.size()));
}

} // namespace

BENCHMARK(BM_GeneralMethod)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NominalCurvature)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MomentCurvature)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
