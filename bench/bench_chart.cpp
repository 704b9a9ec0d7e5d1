// One repaint of the chart at the window's initial size, with the curves of the default
// section, one with a grid of about 2,000 lines, one with the curves of a partial factor of
// 0, whose ranges hold about 10^9 grid steps, and one with the most load cases a project
// holds, named, crowded where their names must be set aside. Times are wall-clock times.

#include "calculation_host_support.h"

#include "analysis/section/chart_value.h"
#include "painting/chart_painting.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace zw;

namespace {

// The calculation the benchmarks run, as the window keeps one.
CalculationState &calc = zw::test::state;

const QSize kSize(482, 460);

// The chart of the default section, with the given partial factor, computed, with the
// design point shown.
ChartValue defaultCurves(const char *gammaC = "1,4")
{
    startAfresh(calc);
    test::FakeHost host;
    host.set(Field::gammaC, gammaC);
    CalculationResults results = test::calculate(host).value();
    results.designPoint = TSilaMoment{100, 2000};
    return chartValue(results);
}

std::int64_t gridLines(const ChartScale &s, const ChartValue &value)
{
    return std::llround(std::fabs(s.M_Od) / value.Skok_M) + std::llround(std::fabs(s.M_Do) / value.Skok_M)
           + std::llround(std::fabs(s.N_Od) / value.Skok_N) + std::llround(std::fabs(s.N_Do) / value.Skok_N) + 4;
}

void repaint(benchmark::State &state, const ChartValue &value)
{
    QImage image(kSize, QImage::Format_RGB32);
    ChartScale scale;
    for (auto _ : state) {
        paintChart(image, scale, value);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["grid_lines"] = static_cast<double>(gridLines(scale, value));
}

void BM_RepaintDefault(benchmark::State &state)
{
    repaint(state, defaultCurves());
}

void BM_RepaintDenseGrid(benchmark::State &state)
{
    ChartValue value = defaultCurves();
    // About 2,000 lines across the N range of the default curves, 100 more across M.
    const double spanN = 1.06 * (value.N_Max - value.N_Min);
    value.Skok_N = std::max(1, static_cast<int>(std::lround(spanN / 1900)));
    value.Skok_M = std::max(1, static_cast<int>(std::lround(1.06 * (value.M_Max - value.M_Min) / 100)));
    repaint(state, value);
}

void BM_RepaintPartialFactorZero(benchmark::State &state)
{
    repaint(state, defaultCurves("0"));
}

void BM_RepaintManyLoadCases(benchmark::State &state)
{
    ChartValue value = defaultCurves();
    // 10,000 cases over a patch of some 100 × 100 pixels.
    for (int i = 0; i < 10'000; ++i)
        value.loadCases.push_back({i + 1, 50 + (i % 100) * 0.5, 1000 + (i / 100) * 10.0, i % 2 == 0, false,
                                   std::nullopt, "Case " + std::to_string(i + 1)});
    repaint(state, value);
}

} // namespace

BENCHMARK(BM_RepaintManyLoadCases)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepaintDefault)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepaintDenseGrid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepaintPartialFactorZero)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
