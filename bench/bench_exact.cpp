// The four curves of the start values with a fire depth (two normal, two fire) integrated
// exactly, beside the same four summed over the start grid of 50 × 100 cells. The exact
// four are meant to take under 0.2 ms.

#include "calculation_host_support.h"

#include "analysis/integration_options.h"
#include "analysis/unt_struktury.h"

#include <benchmark/benchmark.h>

using namespace zw;

namespace {

void fourCurves(benchmark::State &state, bool exact)
{
    resetState();
    setStartState();
    test::FakeHost host;
    host.set(Field::fireDepth, "0,05");
    test::calculate(host); // inputs, bars, grid, mask and the fire rule as the run sets them
    const bool fireRule = Prety_W_Rdzeniu;
    integrationOptions.exact = exact;
    for (auto _ : state) {
        Tryb_Pozar = 0;
        Prety_W_Rdzeniu = true;
        TGlobal::Licz_SilaMoment(Tab_SilaMoment_A, Tab_Pret_A);
        TGlobal::Licz_SilaMoment(Tab_SilaMoment_B, Tab_Pret_B);
        Tryb_Pozar = 1;
        Prety_W_Rdzeniu = fireRule;
        TGlobal::Licz_SilaMoment(Tab_SilaMoment_Pozar[0], Tab_Pret_A);
        TGlobal::Licz_SilaMoment(Tab_SilaMoment_Pozar[1], Tab_Pret_B);
        benchmark::DoNotOptimize(Tab_SilaMoment_Pozar[1].data());
    }
    resetState();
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
