// The load-case table's changes of a long list, as the user makes them in the window after
// a calculation of the default section: a paste of 10,000 cases from the clipboard, its
// undo (Ctrl+Z) and redo (Ctrl+Y), "select all + Delete" of them and its undo, and a sort
// by a click on a column's header and its undo. Each is timed alone; what sets it up or
// puts the list back runs with the timer paused. Nearly all that is left of each is the
// chart redrawn with every marker. Run on one core (taskset -c 0): the
// targets are under 1 s each at 10,000 cases.

#include "ui/load_case_window.h"
#include "ui/unt_obwiednia.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <random>

using namespace zw;

namespace {

// Tab-separated rows as a spreadsheet copies them, spread over the default section's
// range: about half of them fail.
QString pastedRows(std::size_t count)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> N(-500, 7000);
    std::uniform_real_distribution<double> M(-400, 400);
    QString text;
    for (std::size_t i = 0; i < count; ++i)
        text += QStringLiteral("P%1\t%2\t%3\n").arg(i + 1).arg(N(random), 0, 'f', 3).arg(M(random), 0, 'f', 3);
    return text;
}

struct CalculatedWindow {
    explicit CalculatedWindow(std::size_t count)
    {
        window.findChild<QPushButton *>(QStringLiteral("btn_Oblicz_"))->click();
        loadCases().resize(920, 420);
        loadCases().show();
        QGuiApplication::clipboard()->setText(pastedRows(count));
    }
    LoadCaseWindow &loadCases() { return *window.loadCaseWindow(); }
    QTableView &table() { return *loadCases().table(); }
    // Pressed in the table, and every event it posted handled, as the user would wait for.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&table(), &event);
        QApplication::processEvents();
    }
    void paste() { press(Qt::Key_V, Qt::ControlModifier); }
    void undo() { press(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { press(Qt::Key_Y, Qt::ControlModifier); }
    void deleteAll()
    {
        table().selectAll();
        press(Qt::Key_Delete);
    }
    void sortBy(LoadCaseModel::Column column)
    {
        table().horizontalHeader()->sectionClicked(loadCases().model().columnIndex(column));
        QApplication::processEvents();
    }

    Tfrm_Obwiednia window;
};

std::size_t count(const benchmark::State &state)
{
    return static_cast<std::size_t>(state.range(0));
}

void BM_Paste(benchmark::State &state)
{
    CalculatedWindow w(count(state));
    for (auto _ : state) {
        w.paste();
        state.PauseTiming();
        w.undo();
        state.ResumeTiming();
    }
}

void BM_UndoPaste(benchmark::State &state)
{
    CalculatedWindow w(count(state));
    for (auto _ : state) {
        state.PauseTiming();
        w.paste();
        state.ResumeTiming();
        w.undo();
    }
}

void BM_RedoPaste(benchmark::State &state)
{
    CalculatedWindow w(count(state));
    w.paste();
    for (auto _ : state) {
        state.PauseTiming();
        w.undo();
        state.ResumeTiming();
        w.redo();
    }
}

void BM_DeleteAll(benchmark::State &state)
{
    CalculatedWindow w(count(state));
    w.paste();
    for (auto _ : state) {
        w.deleteAll();
        state.PauseTiming();
        w.undo();
        state.ResumeTiming();
    }
}

void BM_UndoDeleteAll(benchmark::State &state)
{
    CalculatedWindow w(count(state));
    w.paste();
    for (auto _ : state) {
        state.PauseTiming();
        w.deleteAll();
        state.ResumeTiming();
        w.undo();
    }
}

// Sorted by η, then by name, and that sort undone: the two lists differ in every row.
void BM_SortByName(benchmark::State &state)
{
    CalculatedWindow w(count(state));
    w.paste();
    for (auto _ : state) {
        state.PauseTiming();
        w.sortBy(LoadCaseModel::ColEta);
        state.ResumeTiming();
        w.sortBy(LoadCaseModel::ColName);
    }
}

void BM_UndoSort(benchmark::State &state)
{
    CalculatedWindow w(count(state));
    w.paste();
    for (auto _ : state) {
        state.PauseTiming();
        w.sortBy(LoadCaseModel::ColEta);
        state.ResumeTiming();
        w.undo();
    }
}

} // namespace

BENCHMARK(BM_Paste)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoPaste)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RedoPaste)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeleteAll)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoDeleteAll)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SortByName)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoSort)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
