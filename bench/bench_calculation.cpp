// The whole calculation run (grid, two normal curves, fire mask, two fire curves) beside
// the literal cell-by-cell integration doing the same curves, and the peak memory of a
// 2000 × 2000 run against the bytes of the grid and the fire mask.

#include "calculation_host_support.h"
#include "reference_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace zw;

namespace {

// The calculation the benchmarks run, as the window keeps one.
CalculationState &calc = zw::test::state;

test::FakeHost hostWithGrid(std::int64_t x, std::int64_t y)
{
    test::FakeHost host;
    host.set(Field::gridX, std::to_string(x)).set(Field::gridY, std::to_string(y)).set(Field::fireDepth, "0,05");
    return host;
}

// A "Vm…:  123 kB" line of /proc/self/status, in bytes.
double statusBytes(const std::string &key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) {
            std::istringstream value(line.substr(key.size() + 1));
            double kilobytes = 0;
            value >> kilobytes;
            return kilobytes * 1024;
        }
    return 0;
}

void freshState()
{
    resetState(calc);
    setStartState(calc);
}

void BM_Run(benchmark::State &state)
{
    freshState();
    test::FakeHost host = hostWithGrid(state.range(0), state.range(1));
    for (auto _ : state) {
        test::calculate(host);
        benchmark::DoNotOptimize(calc.Tab_SilaMoment_Pozar[1].data());
    }
}

void BM_Reference(benchmark::State &state)
{
    freshState();
    test::FakeHost host = hostWithGrid(state.range(0), state.range(1));
    test::calculate(host); // inputs, bars and the fire rule as the run sets them
    const bool fireRule = calc.Prety_W_Rdzeniu;
    for (auto _ : state) {
        TGlobal::Wypelnij_Tab_Ksi(calc);
        TGlobal::Wypelnij_Tab_Zero(calc);
        calc.Tryb_Pozar = 0;
        calc.Prety_W_Rdzeniu = true;
        test::Licz_SilaMoment_Wzorzec(calc.Tab_SilaMoment_A, calc.Tab_Pret_A);
        test::Licz_SilaMoment_Wzorzec(calc.Tab_SilaMoment_B, calc.Tab_Pret_B);
        TGlobal::Licz_Ekstrema(calc);
        TGlobal::Wypelnij_Tab_BetonMasa_Pozar(calc);
        calc.Prety_W_Rdzeniu = fireRule;
        test::Licz_SilaMoment_Wzorzec(calc.Tab_SilaMoment_Pozar[0], calc.Tab_Pret_A);
        test::Licz_SilaMoment_Wzorzec(calc.Tab_SilaMoment_Pozar[1], calc.Tab_Pret_B);
        benchmark::DoNotOptimize(calc.Tab_SilaMoment_Pozar[1].data());
    }
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A first calculation, on memory the process has not held a grid in, against the same
// calculation repeated: "cold_per_warm" is the ratio of their median CPU times (a mean
// would follow the first touches of fresh memory, which this machine's kernel serves at
// times ten times slower than usual).
void BM_ColdAgainstWarm(benchmark::State &state)
{
    std::vector<double> cold, warm;
    for (auto _ : state) {
        freshState(); // releases the grid, as at program start
        test::FakeHost host = hostWithGrid(state.range(0), state.range(1));
        double start = cpuSeconds();
        test::calculate(host);
        cold.push_back(cpuSeconds() - start);
        start = cpuSeconds();
        test::calculate(host);
        warm.push_back(cpuSeconds() - start);
    }
    const auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    state.counters["cold_ms"] = 1e3 * median(cold);
    state.counters["warm_ms"] = 1e3 * median(warm);
    state.counters["cold_per_warm"] = median(cold) / median(warm);
}

// Registered first so that it runs in a process that has not yet held a large grid.
// The peak is reset just before the run; "growth" is what the run added to the
// resident memory, "tables" the bytes of Tab_Zero and the mask.
void BM_PeakMemory(benchmark::State &state)
{
    double baseline = 0, peak = 0;
    for (auto _ : state) {
        freshState();
        test::FakeHost host = hostWithGrid(state.range(0), state.range(1));
        std::ofstream("/proc/self/clear_refs") << "5"; // resets VmHWM to the current size
        baseline = statusBytes("VmRSS");
        test::calculate(host);
        peak = statusBytes("VmHWM");
    }
    double tables = 0;
    for (const auto &row : calc.Tab_Zero)
        tables += double(row.capacity() * sizeof(TKomorka));
    for (const auto &row : calc.Tab_BetonMasa_Pozar)
        tables += double((row.capacity() + 7) / 8);
    const double MB = 1e6;
    state.counters["peak_MB"] = peak / MB;
    state.counters["before_MB"] = baseline / MB;
    state.counters["growth_MB"] = (peak - baseline) / MB;
    state.counters["tables_MB"] = tables / MB;
    state.counters["peak_per_tables"] = peak / tables;
    state.counters["growth_per_tables"] = (peak - baseline) / tables;
}

} // namespace

BENCHMARK(BM_PeakMemory)->Args({2000, 2000})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdAgainstWarm)->Args({2000, 2000})->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run)->Args({50, 100})->Args({500, 500})->Args({2000, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference)->Args({50, 100})->Args({500, 500})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference)->Args({2000, 2000})->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
