// The load-case window with 1 and with 10,000 cases after a calculation of the default
// section: replacing the list (the checks, the table's reset and the chart repainted with
// every marker), selecting a row (the chart repainted with the highlight), and painting
// the table (a screenful of cells, whatever the number of rows). The ratio of the two
// sizes shows what a long list costs. Times are wall-clock times.

#include "ui/load_case_window.h"
#include "ui/unt_obwiednia.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <array>
#include <random>

using namespace zw;

namespace {

// Cases spread over the default section's range: about half of them fail. Each `list`
// number gives its own cases.
std::vector<LoadCase> cases(std::size_t count, unsigned list = 1)
{
    std::mt19937 random(list);
    std::uniform_real_distribution<double> N(-500, 7000);
    std::uniform_real_distribution<double> M(-400, 400);
    std::vector<LoadCase> made;
    for (std::size_t i = 0; i < count; ++i)
        made.push_back({"P" + std::to_string(i + 1), N(random), M(random)});
    return made;
}

struct CalculatedWindow {
    CalculatedWindow()
    {
        window.findChild<QPushButton *>(QStringLiteral("btn_Oblicz_"))->click();
        loadCases().resize(920, 420);
    }
    LoadCaseWindow &loadCases() { return *window.loadCaseWindow(); }

    Tfrm_Obwiednia window;
};

void BM_ReplaceList(benchmark::State &state)
{
    CalculatedWindow w;
    // Two lists in turn, so that each time the chart has other markers to draw.
    const std::array<std::vector<LoadCase>, 2> lists{cases(static_cast<std::size_t>(state.range(0)), 1),
                                                     cases(static_cast<std::size_t>(state.range(0)), 2)};
    std::size_t k = 0;
    for (auto _ : state)
        w.loadCases().model().setCases(lists[k++ % 2]);
}

void BM_SelectRow(benchmark::State &state)
{
    CalculatedWindow w;
    w.loadCases().model().setCases(cases(static_cast<std::size_t>(state.range(0))));
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % (static_cast<int>(state.range(0)) + 1);
        w.loadCases().table()->selectRow(row);
    }
}

void BM_PaintTable(benchmark::State &state)
{
    CalculatedWindow w;
    w.loadCases().model().setCases(cases(static_cast<std::size_t>(state.range(0))));
    QImage image(w.loadCases().size(), QImage::Format_RGB32);
    for (auto _ : state) {
        w.loadCases().render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_ReplaceList)->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SelectRow)->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintTable)->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
