// The grid's error at a load case: when it matters (an exact MRd more than 1 % lower, or an
// exact η more than 1 % higher), and the exact curves of a run, which leave its state be.

#include "calculation_host_support.h"

#include "analysis/section/grid_error.h"
#include "state_support.h"

#include <QtTest>

#include <algorithm>

using namespace zw;
using zw::test::FakeHost;
using zw::test::state;

Q_DECLARE_METATYPE(zw::PairCheck)

namespace {

bool same(const TTab_SilaMoment &a, const TTab_SilaMoment &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TSilaMoment &p, const TSilaMoment &q) { return p.M == q.M && p.N == q.N; });
}

bool same(const CheckedCurves &a, const CheckedCurves &b)
{
    return same(a.A, b.A) && same(a.B, b.B) && a.fire.has_value() == b.fire.has_value()
           && (!a.fire || (same((*a.fire)[0], (*b.fire)[0]) && same((*a.fire)[1], (*b.fire)[1])));
}

// A check with MRd and η of both layouts (the governing η the larger).
PairCheck pair(std::optional<double> MRdA, double etaA, std::optional<double> MRdB, double etaB)
{
    return {{MRdA, etaA}, {MRdB, etaB}, std::max(etaA, etaB), std::max(etaA, etaB) <= 1};
}

const PairCheck kGrid = pair(200, 0.5, 210, 0.48);

} // namespace

class tst_GridError : public QObject {
    Q_OBJECT

private slots:
    void matters_data()
    {
        QTest::addColumn<PairCheck>("exact");
        QTest::addColumn<bool>("fire"); // the pair is the fire curves' (the normal ones agree)
        QTest::addColumn<bool>("matters");
        QTest::newRow("the same") << kGrid << false << false;
        QTest::newRow("MRd A 1 % lower") << pair(198.01, 0.5, 210, 0.48) << false << false;
        QTest::newRow("MRd A over 1 % lower") << pair(197.99, 0.5, 210, 0.48) << false << true;
        QTest::newRow("MRd B over 1 % lower") << pair(200, 0.5, 207.89, 0.48) << false << true;
        QTest::newRow("MRd higher") << pair(230, 0.45, 240, 0.45) << false << false;
        QTest::newRow("no exact MRd") << pair(std::nullopt, 0.5, 210, 0.48) << false << false;
        QTest::newRow("η 1 % higher") << pair(200, 0.505, 210, 0.48) << false << false;
        QTest::newRow("η over 1 % higher") << pair(200, 0.50501, 210, 0.48) << false << true;
        QTest::newRow("fire MRd over 1 % lower") << pair(197.99, 0.5, 210, 0.48) << true << true;
        QTest::newRow("fire η over 1 % higher") << pair(200, 0.50501, 210, 0.48) << true << true;
    }

    void matters()
    {
        QFETCH(PairCheck, exact);
        QFETCH(bool, fire);
        QFETCH(bool, matters);
        const LoadCaseCheck grid{kGrid, fire ? std::optional(kGrid) : std::nullopt};
        const LoadCaseCheck exactCheck{fire ? kGrid : exact, fire ? std::optional(exact) : std::nullopt};
        QCOMPARE(gridErrorMatters(grid, exactCheck), matters);
    }

    // The curves a run with exact integration computes, with the grid's curves and options
    // left in the state.
    void exactCurvesOfTheLastRun()
    {
        FakeHost host;
        host.set(Field::fireDepth, "0,04").set(Field::gridX, "10").set(Field::gridY, "10");
        state.integrationOptions = {};
        const CheckedCurves grid = zw::test::calculate(host).value().curves;
        const CheckedCurves exact = exactCurvesOfLastRun(state);
        QVERIFY(!state.integrationOptions.exact);
        QVERIFY(grid.fire);
        QVERIFY(same(lastResults(state).value().curves, grid));
        QVERIFY(!same(exact.A, grid.A));

        state.integrationOptions.exact = true;
        const CheckedCurves run = zw::test::calculate(host).value().curves;
        state.integrationOptions = {};
        QVERIFY(same(exact, run));
    }
};

QTEST_APPLESS_MAIN(tst_GridError)
#include "tst_grid_error.moc"
