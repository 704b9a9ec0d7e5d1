// The engineer's own factors of the concrete and the bored pile: each formula against
// numbers worked by hand, and what they change in the curves, the column check and the
// review of the inputs.

#include "analysis/inputs/input_review.h"
#include "analysis/member/second_order.h"
#include "analysis/section/section_factors.h"
#include "calculation_host_support.h"

#include <QtTest>

#include <cmath>

using namespace zw;

namespace {

// Checks the engineer's factors twice over: first as single formulas (design strength, pile
// diameter, design section), then through their effects on a whole calculation, the second-order
// moment and the input review. The full runs type their inputs into a FakeHost, set its
// sectionFactors and read the results of test::calculate. The column test builds its section
// directly, and the review test passes the factors beside the typed texts. Comparisons of computed
// doubles go through an absolute tolerance, with the bound itself accepted.
bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// A macro and not a function, so that a failing QVERIFY2 leaves the test slot itself and reports
// the slot's own line. Both values appear twice, in the test and in the message, so pass
// expressions without side effects.
#define COMPARE_NEAR(actual, expected, tolerance)                                                                      \
    QVERIFY2(near((actual), (expected), (tolerance)),                                                                  \
             qPrintable(QStringLiteral("%1 instead of %2").arg((actual), 0, 'g', 12).arg((expected), 0, 'g', 12)))

} // namespace

class tst_section_factors : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row
    // starts from the shared state another one left behind.
    void init() { startAfresh(test::state); }

    // fcd = αcc · fck / (γc · kf), EN 1992-1-1 3.1.6(1), 2.4.2.5(2).
    void designStrength_data()
    {
        QTest::addColumn<double>("fck");
        QTest::addColumn<double>("gammaC");
        QTest::addColumn<double>("alphaCc");
        QTest::addColumn<double>("kf");
        QTest::addColumn<double>("fcd");
        QTest::newRow("start 0,9: 0,9 · 50 / 1,4") << 50.0 << 1.4 << 0.9 << 1.0 << 45 / 1.4;
        QTest::newRow("Polish annex 1,0: 30 / 1,5") << 30.0 << 1.5 << 1.0 << 1.0 << 20.0;
        QTest::newRow("0,85: 25,5 / 1,5") << 30.0 << 1.5 << 0.85 << 1.0 << 17.0;
        // kf multiplies γc in the denominator: 1,5 · 1,1 = 1,65, which gives 18,18 MPa instead of
        // 20.
        QTest::newRow("bored pile: 30 / (1,5 · 1,1)") << 30.0 << 1.5 << 1.0 << 1.1 << 30 / 1.65;
    }

    void designStrength()
    {
        QFETCH(double, fck);
        QFETCH(double, gammaC);
        QFETCH(double, alphaCc);
        QFETCH(double, kf);
        QFETCH(double, fcd);
        COMPARE_NEAR(concreteDesignStrength_MPa(fck, gammaC, alphaCc, kf), fcd, 1e-12);
    }

    // EN 1992-1-1 2.3.4.2(2), each branch and both boundaries.
    void boredPileDiameter_data()
    {
        QTest::addColumn<double>("D_mm");
        QTest::addColumn<double>("Dd_mm");
        QTest::newRow("300 < 400: − 20") << 300.0 << 280.0;
        QTest::newRow("399 < 400: − 20") << 399.0 << 379.0;
        // Neighbouring branches meet at the boundaries: 400 − 20 and 0,95 · 400 are both 380, and
        // 1000 − 50 and 0,95 · 1000 are both 950. The rows that tell the branches apart are 399,
        // where 0,95 · d would give 379,05, and 1001, where it would give 950,95.
        QTest::newRow("400: 0,95 · d") << 400.0 << 380.0;
        QTest::newRow("600: 0,95 · d") << 600.0 << 570.0;
        QTest::newRow("1000: 0,95 · d") << 1000.0 << 950.0;
        QTest::newRow("1001 > 1000: − 50") << 1001.0 << 951.0;
        QTest::newRow("1200 > 1000: − 50") << 1200.0 << 1150.0;
    }

    void boredPileDiameter()
    {
        QFETCH(double, D_mm);
        QFETCH(double, Dd_mm);
        COMPARE_NEAR(boredPileDiameter_mm(D_mm), Dd_mm, 1e-9);
    }

    // The bars stay on the ring D/2 − a of the nominal diameter: a − (D − Dd)/2 to the design surface.
    void designSection_data()
    {
        QTest::addColumn<bool>("pile");
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("kf");
        QTest::newRow("not a pile") << false << 0.6 << 0.06 << 1.0;
        QTest::newRow("pile 0,6: 0,57, 0,06 − 0,015") << true << 0.57 << 0.045 << 1.1;
    }

    void designSection()
    {
        QFETCH(bool, pile);
        QFETCH(double, D);
        QFETCH(double, a);
        QFETCH(double, kf);
        // The zw:: is needed because the test slot of the same name hides the free function inside
        // this class.
        const DesignSection design = zw::designSection(0.6, 0.06, pile);
        COMPARE_NEAR(design.D_m, D, 1e-12);
        COMPARE_NEAR(design.a_m, a, 1e-12);
        QCOMPARE(design.kf, kf);
        // typedCover_m has to undo the shift of the cover: for the pile 0,045 + (0,6 − 0,57) / 2 =
        // 0,06, and without a pile the cover comes back unchanged.
        COMPARE_NEAR(typedCover_m(0.6, design.a_m, pile), 0.06, 1e-12);
    }

    // What the run computes with the factors, fck 30, γc 1,5, D 0,6, a 0,06, fire depth 0,05.
    void run_data()
    {
        QTest::addColumn<double>("alphaCc");
        QTest::addColumn<double>("gammaCFire"); // 0: none
        QTest::addColumn<bool>("pile");
        QTest::addColumn<double>("fcd");
        QTest::addColumn<double>("fcdFire");
        QTest::addColumn<double>("designDiameter");
        // kN, π Dd² / 4 · fcd + 4 · 2,02 cm² · 400 MPa (the bars at εc2 = 2 ‰, below εyd)
        QTest::addColumn<double>("NRdMax");
        QTest::newRow("start: 0,9 · 30 / 1,5") << 0.9 << 0.0 << false << 18.0 << 18.0 << 0.6 << 5412.57;
        QTest::newRow("αcc 1,0") << 1.0 << 0.0 << false << 20.0 << 20.0 << 0.6 << 5978.06;
        // The fire factor replaces γc in the fire strength alone: fcdFire rises to 27 MPa while
        // fcd stays 18, and so the largest axial force stays that of the first row.
        QTest::newRow("γc,fi 1,0: 0,9 · 30 / 1,0") << 0.9 << 1.0 << false << 18.0 << 27.0 << 0.6 << 5412.57;
        QTest::newRow("bored pile: kf 1,1, 0,95 · 0,6")
            << 0.9 << 0.0 << true << 27 / 1.65 << 27 / 1.65 << 0.57 << 4498.81;
        // kf also applies to the fire factor: 1,2 · 1,1 = 1,32, so fcdFire is 22,73 MPa against
        // 18,18 for fcd.
        QTest::newRow("pile with γc,fi 1,2") << 1.0 << 1.2 << true << 30 / 1.65 << 30 / 1.32 << 0.57 << 4962.76;
    }

    void run()
    {
        QFETCH(double, alphaCc);
        QFETCH(double, gammaCFire);
        QFETCH(bool, pile);
        QFETCH(double, fcd);
        QFETCH(double, fcdFire);
        QFETCH(double, designDiameter);
        QFETCH(double, NRdMax);
        test::FakeHost host;
        host.set(Field::fck, "30").set(Field::gammaC, "1,5").set(Field::diameter, "0,6").set(Field::cover, "0,06");
        host.set(Field::fireDepth, "0,05");
        host.sectionFactors.alphaCc = alphaCc;
        // The factor is assigned only when the row gives one. Rows with 0 leave it unset and
        // expect fcdFire to equal fcd.
        if (gammaCFire > 0)
            host.sectionFactors.gammaCFire = gammaCFire;
        host.sectionFactors.boredPile = pile;
        const CalculationResults r = test::calculate(host).value();
        COMPARE_NEAR(r.design.fcd, fcd, 1e-6);
        COMPARE_NEAR(r.design.fcdFire, fcdFire, 1e-6);
        COMPARE_NEAR(r.design.designDiameter, designDiameter, 1e-7);
        // The inputs stay as typed; the bars stay on the nominal ring, 0,3 − 0,06.
        COMPARE_NEAR(r.inputs[Field::diameter], 0.6, 1e-12);
        COMPARE_NEAR(r.inputs[Field::cover], 0.06, 1e-12);
        COMPARE_NEAR(r.section.Rc, 0.24, 1e-7);
        COMPARE_NEAR(r.section.R, 0.3, 1e-7);
        COMPARE_NEAR(r.section.Rd, pile ? 0.285 : 0.0, 1e-7);
        // The fire depth of 0,05 comes off both sides, and it comes off the design diameter, not
        // the typed one: for the pile 0,57 − 0,1 = 0,47.
        COMPARE_NEAR(r.design.reducedDiameter, designDiameter - 0.1, 1e-7);
        // The check's section: the design diameter, the cover to its surface.
        const ColumnSection section = columnSection(r.inputs, r.design.factors);
        COMPARE_NEAR(section.D, designDiameter, 1e-12);
        COMPARE_NEAR(section.a, pile ? 0.045 : 0.06, 1e-12);
        // The column check works out its own strength from the section. It must match
        // r.design.fcd, otherwise the curves and the check would use different concrete.
        COMPARE_NEAR(concreteDesignStrength(section), fcd, 1e-9);
        // The grid's area within half a per cent.
        double largest = 0;
        for (const TSilaMoment &point : r.curves.A)
            largest = std::max(largest, point.N);
        // Half a per cent is about 27 kN in the first row, while the step of αcc from 0,9 to 1,0
        // moves the force by 565 kN, so a factor that did not arrive still fails here.
        COMPARE_NEAR(largest, NRdMax, 0.005 * NRdMax);
    }

    // A slender braced column, nominal curvature: D 0,5, a 0,05, 8 × 3,1416 cm², fck 30, γc 1,5,
    // fyd 435, Es 200, l0 6 m, φef 0, NEd 3000 kN, MEd = M01 = 50 kNm. By hand:
    // Ac = 0,19635 m², As = 25,133 cm²; fcd 18 / 20 MPa gives n = 0,84883 / 0,76394,
    // ω = 0,30933 / 0,27840, Kr = 0,50642 / 0,58567; 1/r = Kr · 0,002175 / (0,45 · 0,39142);
    // M2 = 3000 · (1/r) · 36 / 10 = 67,537 / 78,106 kNm; MEd,d = 95 + M2.
    void alphaCcReachesTheSecondOrderMoment_data()
    {
        QTest::addColumn<double>("alphaCc");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("Kr");
        QTest::addColumn<double>("MEdd");
        // The weaker concrete gives the smaller moment, which is right for this method: a lower
        // fcd raises n and so lowers Kr = (1 + ω − n) / (1 + ω − 0,4). Here that is (1,30933 −
        // 0,84883) / 0,90933 = 0,5064, and the curvature shrinks with it. The 95 kNm in both rows
        // is 50 plus 3000 · 6 / 400 = 45.
        QTest::newRow("0,9") << 0.9 << 0.848826 << 0.506423 << 162.5366;
        QTest::newRow("1,0") << 1.0 << 0.763944 << 0.585675 << 173.1056;
    }

    void alphaCcReachesTheSecondOrderMoment()
    {
        QFETCH(double, alphaCc);
        QFETCH(double, n);
        QFETCH(double, Kr);
        QFETCH(double, MEdd);
        // Designated initializers have to follow the order in which the struct declares its
        // fields. kf is not named and keeps its default; the hand values of 18 and 20 MPa contain
        // no pile factor.
        const ColumnSection section{.D = 0.5,
                                    .a = 0.05,
                                    .fck = 30,
                                    .gammaC = 1.5,
                                    .fyd = 435,
                                    .Es = 200,
                                    .nb = 8,
                                    .A0 = 3.1416,
                                    .alphaCc = alphaCc};
        const ColumnMember member{.l0 = 6, .phiEf = 0};
        // The case is resolved with the same member before designMoment takes it. Its first field
        // is left empty; 3000 and 50 are the axial force and the moment of the hand calculation.
        const DesignMoment d = designMoment(section, member, resolveCase({{}, 3000, 50}, member));
        // The branch is settled first, because the hand values of n, Kr and MEd,d below hold for
        // nominal curvature only.
        QCOMPARE(d.branch, DesignMomentBranch::NominalCurvature);
        COMPARE_NEAR(d.slenderness->n, n, 1e-6);
        COMPARE_NEAR(d.curvature->Kr, Kr, 1e-6);
        COMPARE_NEAR(*d.value, MEdd, 1e-3);
    }

    // D 0,6 and a bar of 3,14 cm² (radius 9,9975 mm): a − 0,015 must be more than the bar radius.
    void boredPileCover_data()
    {
        QTest::addColumn<bool>("pile");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("used"); // empty: no issue
        QTest::newRow("pile, 0,02: 0,005 to the design surface") << true << "0,02"
                                                                 << "0,005";
        // The tightest accepted row: 0,025 − 0,015 = 0,01 exceeds the bar radius by only 2,5 µm.
        QTest::newRow("pile, 0,025: 0,01 > 0,0099975") << true << "0,025"
                                                       << "";
        QTest::newRow("pile, 0,06: 0,045") << true << "0,06"
                                           << "";
        // The same cover that is refused for the pile raises nothing here, so the issue depends on
        // the pile factor and not on the cover alone.
        QTest::newRow("no pile, 0,02") << false << "0,02"
                                       << "";
    }

    void boredPileCover()
    {
        QFETCH(bool, pile);
        QFETCH(QString, cover);
        QFETCH(QString, used);
        test::FakeHost host;
        host.set(Field::diameter, "0,6").set(Field::barArea, "3,14").set(Field::cover, cover.toStdString());
        SectionFactors factors;
        factors.boredPile = pile;
        const std::vector<InputIssue> issues = reviewInputs(givenTexts(host), factors);
        if (used.isEmpty()) {
            QVERIFY(issues.empty());
            return;
        }
        QCOMPARE(issues.size(), std::size_t(1));
        QCOMPARE(issues[0].field, Field::cover);
        QCOMPARE(issues[0].kind, IssueKind::pileCover);
        QCOMPARE(QString::fromStdString(issues[0].used), used);
        // The lambda stands in for the field's label, hence the "a: " at the start of the expected
        // line. The numbers keep their decimal comma even in the English text, and the radius
        // √(3,14 / π) = 0,99975 cm appears as 0,009997 m.
        const std::vector<std::string> lines = issueLines(issues, inEnglish, [](Field) { return std::string("a"); });
        QCOMPARE(QString::fromStdString(lines.at(0)),
                 "a: '" + cover
                     + "' leaves a cover of 0,005 m to the bored pile's design diameter, not more than "
                       "the bar radius 0,009997 m");
    }
};

QTEST_APPLESS_MAIN(tst_section_factors)
#include "tst_section_factors.moc"
