// The reinforcement search on real curves: 13 bar counts × 7 diameters against 100 load
// cases, exact integration, a member and a fire depth (target: under 50 ms of CPU). Each bar
// set costs one run of the four curves; the concrete sums are the same for every set.

#include "calculation_host_support.h"

#include "analysis/design/reinforcement_design.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace zw;

namespace {

// The calculation the benchmarks run, as the window keeps one.
CalculationState &calc = zw::test::state;

void BM_SearchWithMemberAndFire(benchmark::State &state)
{
    startAfresh(calc);
    test::FakeHost host;
    host.set(Field::diameter, "0,6").set(Field::fireDepth, "0,03");
    std::mt19937 random(22);
    std::uniform_real_distribution<double> n(-200, 3000), m(0, 250), ratio(-1, 1);
    std::vector<LoadCase> cases(100);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        cases[k].name = "LC" + std::to_string(k);
        cases[k].NEd = n(random);
        cases[k].MEd = m(random);
        cases[k].M01 = ratio(random) * cases[k].MEd;
    }
    const ColumnMember member{.l0 = 5, .phiEf = 1};
    SearchSettings settings;
    settings.oddBars = true;
    std::size_t tried = 0;
    for (auto _ : state) {
        const SearchResult result = designReinforcement(host, {.exact = true}, member, cases, settings);
        tried = result.candidates.size();
        benchmark::DoNotOptimize(result.answer);
    }
    state.counters["bar_sets"] = static_cast<double>(tried);
}

} // namespace

// Wall time: the search computes its bar sets on every core.
BENCHMARK(BM_SearchWithMemberAndFire)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
