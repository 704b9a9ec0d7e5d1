// A project saved as XML gives back its results: every input filled in, computed, saved,
// then a fresh main window loads the file and computes; the curves, the load-case table,
// the chart's pixels and the report's text are the same as before.

#include "document_tools_support.h"
#include "main_window_support.h"

#include "ui/load_case_model.h"
#include "ui/load_case_window.h"

#include <QAction>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace zw;

namespace {

// Every field away from its start text, the fire depth included.
const QList<QPair<const char *, QString>> kFieldTexts{
    {"lbe_Srednica_", "0,6"},   {"lbe_Otulina_", "0,06"},  {"lbe_Fck_", "35"},         {"lbe_gammaC_", "1,5"},
    {"lbe_Fyd_", "420"},        {"lbe_Es_", "205"},        {"lbe_MEd_", "120,5"},      {"lbe_NEd_", "1500"},
    {"lbe_skok_M_", "50"},      {"lbe_skok_N_", "500"},    {"lbe_podziaX_", "40"},     {"lbe_podziaY_", "60"},
    {"lbe_Liczba_Pret_", "10"}, {"lbe_Pole_Pret", "3,14"}, {"lbe_Glebokosc_", "0,03"}, {"lbe_Fyd_Pozar_", "380"},
    {"lbe_Es_Pozar_", "180"},
};

// What the person sees of a computed project.
struct Outcome {
    QList<double> numbers; // the results: curves, extremes, inputs as read, integration, design values
    QStringList table;     // the load-case table's cells, row by row
    QImage chart;
    QString report; // pdftotext of the report, its dates taken out
};

QList<double> resultNumbers(const CalculationResults &results)
{
    QList<double> numbers;
    const auto add = [&](const TTab_SilaMoment &curve) {
        numbers << -1; // a separator, so that curves of other lengths differ
        for (const TSilaMoment &point : curve)
            numbers << point.M << point.N;
    };
    add(results.curves.A);
    add(results.curves.B);
    if (results.curves.fire)
        for (const TTab_SilaMoment &curve : *results.curves.fire)
            add(curve);
    const CurveExtremes &e = results.extremes;
    numbers << e.M_Min << e.M_Max << e.N_Min << e.N_Max;
    for (const FieldRow &row : kMainWindowFields)
        numbers << results.inputs[row.id];
    numbers << results.integration.exact << results.integration.net;
    const DesignValues &d = results.design;
    numbers << d.fcd << d.epsC2 << d.epsCu2 << d.n << d.epsYd << d.epsYdFire << d.reducedDiameter << d.fire
            << d.barsInsideReduced;
    if (results.designPoint)
        numbers << results.designPoint->M << results.designPoint->N;
    return numbers;
}

} // namespace

class tst_SavedProject : public QObject {
    Q_OBJECT
private slots:
    void reproducesItsResults();

private:
    // After "Obliczenia": "Pokaż (NEd, MEd)", then what the window `f` shows and its
    // "Raport PDF…".
    static Outcome outcome(MainWindowFixture &f, const QString &reportPath);
};

Outcome tst_SavedProject::outcome(MainWindowFixture &f, const QString &reportPath)
{
    f.button("btn_Kropka_")->click();
    Outcome outcome;
    if (!f.window->results())
        return outcome;
    outcome.numbers = resultNumbers(*f.window->results());
    const LoadCaseModel &model = f.window->loadCaseWindow()->model();
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            outcome.table << model.data(model.index(row, column), Qt::DisplayRole).toString();
    outcome.chart = f.window->chartWindow()->picture().copy();
    f.choices.fileAnswers.push_back({reportPath, 1});
    f.window->chartWindow()->findChild<QAction *>("mi_Raport_")->trigger();
    static const QRegularExpression date(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"));
    outcome.report = test::pdfText(reportPath).replace(date, QStringLiteral("<date>"));
    return outcome;
}

void tst_SavedProject::reproducesItsResults()
{
    QTemporaryDir dir;
    const QString project = dir.filePath("pal_P7.xml");
    Outcome before;
    int columns = 0;
    {
        MainWindowFixture f;
        for (const auto &[control, text] : kFieldTexts)
            f.edit(control)->setText(text);
        std::vector<LoadCase> cases;
        for (int i = 0; i < 20; ++i)
            cases.push_back({"K" + std::to_string(i + 1), -1000 + 317.5 * i, 12.25 * i + 0.1});
        // A column: the other end's moments, a second axis and fire forces of some cases.
        cases[5].M01 = -3.5;
        cases[6].MEdz = 20;
        cases[6].M01z = 10;
        cases[7].NEdFi = 300;
        cases[7].MEdFi = 40;
        f.window->loadCaseWindow()->setMemberTexts({"6", "1", "0", "curvature", "0,6", "16", "20", "10"});
        for (const TitleFieldRow &row : kTitleFields)
            f.window->loadCaseWindow()->titleFields()->edit(row.id)->setText(
                QStringLiteral("%1 pala P7").arg(QCoreApplication::translate(kTitleFieldsContext, row.caption)));
        f.window->loadCaseWindow()->model().setCases(cases);
        f.window->chartWindow()->exactAction()->trigger();
        f.window->chartWindow()->netAction()->trigger();
        f.button("btn_Oblicz_")->click();
        f.choices.fileAnswers.push_back({project, 2});
        f.button("btn_Zapisz_")->click();
        before = outcome(f, dir.filePath("przed.pdf"));
        columns = f.window->loadCaseWindow()->model().columnCount();
        QVERIFY2(f.errors.messages.isEmpty(), qPrintable(f.errors.messages.join('\n')));
    }
    QVERIFY(before.numbers.size() > 4 * kLiczbaGlebokosci * 2);
    QCOMPARE(before.table.size(), 21 * columns);
    QVERIFY2(before.report.contains("pal_P7.xml"), qPrintable(before.report));
    QVERIFY2(before.report.contains("λlim"), qPrintable(before.report));
    QVERIFY2(before.report.contains("Sprawdził pala P7"), qPrintable(before.report));

    MainWindowFixture f;
    f.choices.fileAnswers.push_back({project, 1});
    f.button("btn_Wczytaj_")->click();
    QVERIFY(f.window->chartWindow()->exactAction()->isChecked());
    QVERIFY(f.window->chartWindow()->netAction()->isChecked());
    f.button("btn_Oblicz_")->click();
    const Outcome after = outcome(f, dir.filePath("po.pdf"));
    QVERIFY2(f.errors.messages.isEmpty(), qPrintable(f.errors.messages.join('\n')));

    QCOMPARE(after.numbers, before.numbers);
    QCOMPARE(after.table, before.table);
    QVERIFY(!before.chart.isNull());
    QVERIFY(after.chart == before.chart);
    QVERIFY(!before.report.isEmpty());
    QCOMPARE(after.report, before.report);
    QCOMPARE(f.window->loadCaseWindow()->titleTexts()[3], "Sprawdził pala P7");
}

QTEST_MAIN(tst_SavedProject)
#include "tst_saved_project.moc"
