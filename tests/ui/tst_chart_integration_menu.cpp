// The integration options in the chart window's context menu: checkable, in both
// languages, out-of-date curves on every change, the chart naming what it shows.

#include "main_window_support.h"

#include "analysis/section/integration_options.h"
#include "painting/chart_painting.h"

#include <QAction>
#include <QTest>

using namespace zw;

// Checks that ticking an integration option in the chart window throws away the main window's
// results, and that the next calculation uses the option. The chart window holds the options while
// the main window holds the results and buttons, so each test acts on one and looks at the other.
// Expected pictures are rendered afresh from the window's results, which gives a blank chart when
// there are none. Every test starts from a new main window, with both options off.
class tst_ChartIntegrationMenu : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    void optionMakesCurvesOutOfDate_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("net");
        QTest::newRow("Całkowanie dokładne") << "act_Dokladne_" << true << false;
        QTest::newRow("Przekrój netto") << "act_Netto_" << false << true;
    }

    void optionMakesCurvesOutOfDate()
    {
        QFETCH(QString, action);
        QFETCH(bool, exact);
        QFETCH(bool, net);
        Tfrm_Wykres *chart = f->window->chartWindow();
        QCOMPARE(chart->contextMenuPolicy(), Qt::ActionsContextMenu);
        auto *option = chart->findChild<QAction *>(action);
        QVERIFY(option);
        QVERIFY(chart->actions().contains(option));
        QVERIFY(option->isCheckable());
        QVERIFY(!option->isChecked());

        f->button("btn_Oblicz_")->click();
        // Copies, because triggering the option removes the results that curves() refers to.
        const TTab_SilaMoment gridA = f->curves().A;
        const QImage gridChart = chart->picture();

        option->trigger();
        QVERIFY(option->isChecked());
        // The ticked option is set and the other stays off: the first row expects exact true and
        // net false.
        QCOMPARE(chart->integrationOptions(), (IntegrationOptions{exact, net}));
        QVERIFY(!f->window->results());
        QVERIFY(f->resultButtonsDisabled());
        // Without results the expected chart is blank, so the old curves must already be gone
        // before anything is recalculated.
        QVERIFY(chart->picture() == renderChart(chart->picture().size(), f->resultsChart()));

        f->button("btn_Oblicz_")->click();
        QVERIFY(f->resultButtonsEnabled());
        // One point in the middle of the curve is enough to show that the option reached the
        // calculation and not only the menu.
        QVERIFY(f->curves().A[60].N != gridA[60].N);
        QVERIFY(chart->picture() != gridChart);
        QVERIFY(chart->picture() == renderChart(chart->picture().size(), f->resultsChart()));

        // Unchecked again: the grid's curves, to the last bit.
        option->trigger();
        QCOMPARE(chart->integrationOptions(), IntegrationOptions{});
        QVERIFY(!f->window->results());
        f->button("btn_Oblicz_")->click();
        // Equal sizes come first, since the loop indexes both curves by the old one's length.
        QCOMPARE(f->curves().A.size(), gridA.size());
        for (std::size_t i = 0; i < gridA.size(); ++i) {
            QCOMPARE(f->curves().A[i].N, gridA[i].N);
            QCOMPARE(f->curves().A[i].M, gridA[i].M);
        }
        QVERIFY(chart->picture() == gridChart);
    }

    void bothLanguages()
    {
        Tfrm_Wykres *chart = f->window->chartWindow();
        QAction *exact = chart->exactAction();
        QAction *net = chart->netAction();
        QCOMPARE(exact->text(), QStringLiteral("Całkowanie dokładne"));
        QCOMPARE(net->text(), QStringLiteral("Przekrój netto"));
        // With the option ticked and calculated, the chart has results to draw in each language; a
        // blank one could hide a missed translation.
        exact->trigger();
        f->button("btn_Oblicz_")->click();
        // Rendered in the language installed at this moment, and kept to compare with after
        // switching away and back.
        const QImage polish = renderChart(chart->picture().size(), f->resultsChart());
        QVERIFY(chart->picture() == polish);

        f->window->img_English_Click();
        QCOMPARE(exact->text(), QStringLiteral("Exact integration"));
        QCOMPARE(net->text(), QStringLiteral("Net section"));
        // No new calculation takes place: the switch of language alone has to repaint the chart
        // and must leave the results in place.
        QVERIFY(chart->picture() == renderChart(chart->picture().size(), f->resultsChart()));
        QVERIFY(chart->picture() != polish);

        f->window->img_Polski_Click();
        QCOMPARE(exact->text(), QStringLiteral("Całkowanie dokładne"));
        QVERIFY(chart->picture() == polish);
    }

private:
    std::unique_ptr<MainWindowFixture> f;
};

QTEST_MAIN(tst_ChartIntegrationMenu)
#include "tst_chart_integration_menu.moc"
