// The four curves of the start values with a fire depth (two normal, two fire) integrated
// exactly, beside the same four summed over the start grid of 50 × 100 cells. The exact
// four are meant to take under 0.2 ms.

#include "calculation_host_support.h"

#include "analysis/section/integration_options.h"

#include <benchmark/benchmark.h>

using namespace zw;

namespace {

// The calculation the benchmarks run, as the window keeps one.
CalculationState &calc = zw::test::state;

void fourCurves(benchmark::State &state, bool exact)
{
    resetState(calc);
    setStartState(calc);
    test::FakeHost host;
    host.set(Field::fireDepth, "0,05");
    test::calculate(host); // inputs, bars, grid, mask and the fire rule as the run sets them
    const bool fireRule = calc.Prety_W_Rdzeniu;
    calc.integrationOptions.exact = exact;
    for (auto _ : state) {
        calc.Tryb_Pozar = 0;
        calc.Prety_W_Rdzeniu = true;
        TGlobal::Licz_SilaMoment(calc, calc.Tab_SilaMoment_A, calc.Tab_Pret_A);
        TGlobal::Licz_SilaMoment(calc, calc.Tab_SilaMoment_B, calc.Tab_Pret_B);
        calc.Tryb_Pozar = 1;
        calc.Prety_W_Rdzeniu = fireRule;
        TGlobal::Licz_SilaMoment(calc, calc.Tab_SilaMoment_Pozar[0], calc.Tab_Pret_A);
        TGlobal::Licz_SilaMoment(calc, calc.Tab_SilaMoment_Pozar[1], calc.Tab_Pret_B);
        benchmark::DoNotOptimize(calc.Tab_SilaMoment_Pozar[1].data());
    }
    resetState(calc);
}

void BM_FourCurvesExact(benchmark::State &state)
{
    fourCurves(state, true);
}

void BM_FourCurvesGrid(benchmark::State &state)
{
    fourCurves(state, false);
}

} // namespace

BENCHMARK(BM_FourCurvesExact)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FourCurvesGrid)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
