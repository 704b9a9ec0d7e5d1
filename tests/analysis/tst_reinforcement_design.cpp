// The reinforcement search on the curves of each bar set: the answer carries every case as
// the column check of that bar set typed into the fields says, the bar set just lighter does
// not, the window's curves are put back, and a section that cannot be computed is refused.

#include "calculation_host_support.h"

#include "analysis/member/column_check.h"
#include "analysis/design/reinforcement_design.h"
#include "platform/numbers/number_text.h"

#include <QtTest>

using namespace zw;
using zw::test::state;

namespace {

// A 0,5 m column of C30 with a fire depth; K1 is slender, and its second-order moment
// governs the answer (12 bars of 16 mm).
test::FakeHost column()
{
    test::FakeHost host;
    host.set(Field::fck, "30").set(Field::gammaC, "1,5").set(Field::fireDepth, "0,03");
    return host;
}

const ColumnMember kMember{.l0 = 6, .phiEf = 1};

const std::vector<LoadCase> kCases{
    {.name = "K1", .NEd = 2200, .MEd = 180, .M01 = 90},
    {.name = "K2", .NEd = 600, .MEd = 100},
    {.name = "K3", .NEd = 2600, .MEd = 30, .M01 = -30},
};

// The largest η of the cases, normal and fire, and whether each has a verdict, with the
// bar set typed into the fields and computed as "Obliczenia" does.
std::optional<double> governingEta(test::FakeHost host, const BarSet &bars, const IntegrationOptions &options)
{
    host.set(Field::barCount, std::to_string(bars.nb));
    host.set(Field::barArea, formatGeneral(bars.A0_cm2));
    host.set(Field::cover, formatGeneral(bars.a_m));
    const CalculationResults results = runCalculation(state, host, options).value();
    double eta = 0;
    for (const ColumnCaseCheck &check :
         checkColumnCases(columnSection(results.inputs), kMember, kCases, results.curves)) {
        if (check.verdict() == Verdict::None)
            return std::nullopt;
        eta = std::max({eta, check.normal->eta, check.fire->eta});
    }
    return eta;
}

bool same(const TTab_SilaMoment &a, const TTab_SilaMoment &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TSilaMoment &p, const TSilaMoment &q) { return p.M == q.M && p.N == q.N; });
}

} // namespace

class tst_reinforcement_design : public QObject {
    Q_OBJECT

private slots:
    void init() { startAfresh(state); }

    void answerIsTheLightestSetTheCheckPasses_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("clearCover");
        QTest::newRow("exact") << true << false;
        QTest::newRow("grid, clear cover 40 mm") << false << true;
    }

    void answerIsTheLightestSetTheCheckPasses()
    {
        QFETCH(bool, exact);
        QFETCH(bool, clearCover);
        const test::FakeHost host = column();
        const IntegrationOptions options{.exact = exact};
        SearchSettings settings;
        if (clearCover)
            settings.clearCover_m = 0.04;
        const SearchResult result = designReinforcement(host, options, kMember, kCases, settings);
        QVERIFY(result.answer);
        const CandidateOutcome &answer = result.candidates[*result.answer];
        const std::optional<double> eta = governingEta(host, answer.bars, options);
        QVERIFY(eta && *eta <= 1);
        QCOMPARE(answer.governing.eta.value(), *eta);
        if (clearCover)
            QCOMPARE(answer.bars.a_m, 0.04 + answer.bars.phi_mm / 2000);
        // The lighter sets that keep every rule do not carry every case.
        int lighterWithinRules = 0;
        for (std::size_t k = 0; k < result.lighterCount; ++k) {
            const CandidateOutcome &lighter = result.candidates[k];
            if (firstFailure(lighter.rules))
                continue;
            ++lighterWithinRules;
            const std::optional<double> lighterEta = governingEta(host, lighter.bars, options);
            QVERIFY2(!lighterEta || *lighterEta > 1, qPrintable(QString::number(lighter.bars.nb)));
        }
        QVERIFY(lighterWithinRules > 0); // the cases ask more than the rules
    }

    void theWindowsCurvesArePutBack()
    {
        test::FakeHost host = column();
        const CalculationResults before = test::calculate(host).value();
        designReinforcement(host, {.exact = true}, kMember, kCases, {});
        const std::optional<CalculationResults> after = lastResults(state);
        QVERIFY(after);
        QVERIFY(same(after->curves.A, before.curves.A));
        QVERIFY(same((*after->curves.fire)[1], (*before.curves.fire)[1]));
        QCOMPARE(after->inputs[Field::barCount], before.inputs[Field::barCount]);

        // Also when the section cannot be computed: the fire depth beyond the radius.
        host.set(Field::fireDepth, "0,3");
        QVERIFY_THROWS_EXCEPTION(Error, designReinforcement(host, {}, kMember, kCases, {}));
        QVERIFY(same(lastResults(state)->curves.A, before.curves.A));
    }
};

QTEST_APPLESS_MAIN(tst_reinforcement_design)
#include "tst_reinforcement_design.moc"
