// The detailing rules: each at its limit from both sides, each branch of a limit in its
// own row, and a whole section with the numbers a hand calculation gives.

#include "analysis/design/detailing.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace zw;

Q_DECLARE_METATYPE(zw::DetailingRule)

namespace {

bool near(double value, double expected)
{
    return std::fabs(value - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

// A section of 0,5 m: Ac = 0,19635 m², 0,002 Ac = 3,92699 cm², 0,04 Ac = 78,5398 cm².
constexpr double kD = 0.5;

} // namespace

class tst_detailing : public QObject {
    Q_OBJECT

private slots:
    void ruleAtItsLimit_data()
    {
        QTest::addColumn<DetailingRule>("rule");
        QTest::addColumn<double>("NEdMax"); // kN, with fyd = 435 MPa
        QTest::addColumn<int>("nb");
        QTest::addColumn<double>("phi"); // mm
        QTest::addColumn<double>("A0");  // cm²
        QTest::addColumn<double>("a");   // m
        QTest::addColumn<double>("phiMin");
        QTest::addColumn<double>("dg");
        QTest::addColumn<double>("cMin");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("limit");
        QTest::addColumn<bool>("holds");

        const auto row = [](const char *name, DetailingRule rule, double NEdMax, int nb, double phi, double A0,
                            double a, double phiMin, double dg, double cMin, double value, double limit, bool holds) {
            QTest::newRow(name) << rule << NEdMax << nb << phi << A0 << a << phiMin << dg << cMin << value << limit
                                << holds;
        };
        using R = DetailingRule;
        // As,min: 0,002 Ac = 3,926990817 cm² governs over 0,10 · 1000 / 435 = 2,2989 cm².
        row("As,min of the area, just above", R::MinimumSteel, 1000, 4, 12, 3.926990817 / 4 * (1 + 1e-6), 0.05, 12, 16,
            0, 3.926990817 * (1 + 1e-6), 3.926990817, true);
        row("As,min of the area, just below", R::MinimumSteel, 1000, 4, 12, 3.926990817 / 4 * (1 - 1e-6), 0.05, 12, 16,
            0, 3.926990817 * (1 - 1e-6), 3.926990817, false);
        // 0,10 · 3000 kN / 435 MPa = 6,896551724 cm² governs.
        row("As,min of the force, just above", R::MinimumSteel, 3000, 4, 16, 6.896551724 / 4 * (1 + 1e-6), 0.05, 12, 16,
            0, 6.896551724 * (1 + 1e-6), 6.896551724, true);
        row("As,min of the force, just below", R::MinimumSteel, 3000, 4, 16, 6.896551724 / 4 * (1 - 1e-6), 0.05, 12, 16,
            0, 6.896551724 * (1 - 1e-6), 6.896551724, false);
        // A value a rounding away from its limit is at the limit.
        row("As,min, a rounding below", R::MinimumSteel, 1000, 4, 12, 3.926990817 / 4 * (1 - 1e-12), 0.05, 12, 16, 0,
            3.926990817, 3.926990817, true);
        row("As,max, a rounding above", R::MaximumSteel, 0, 16, 25, 78.53981634 / 16 * (1 + 1e-12), 0.05, 12, 16, 0,
            78.53981634, 78.53981634, true);
        // 16 · π 25² / 4 = 0,04 · π 500² / 4 mm².
        row("As,max, 16 bars of 25 mm", R::MaximumSteel, 0, 16, 25, 4.908738521234052, 0.05, 12, 16, 0, 78.53981634,
            78.53981634, true);
        row("As,max, just below", R::MaximumSteel, 0, 16, 25, 78.53981634 / 16 * (1 - 1e-6), 0.05, 12, 16, 0,
            78.53981634 * (1 - 1e-6), 78.53981634, true);
        row("As,max, just above", R::MaximumSteel, 0, 16, 25, 78.53981634 / 16 * (1 + 1e-6), 0.05, 12, 16, 0,
            78.53981634 * (1 + 1e-6), 78.53981634, false);
        row("four bars", R::BarCount, 0, 4, 25, 4.9, 0.05, 12, 16, 0, 4, 4, true);
        row("three bars", R::BarCount, 0, 3, 25, 4.9, 0.05, 12, 16, 0, 3, 4, false);
        row("diameter at phi_min", R::BarDiameter, 0, 8, 12, 1.13, 0.05, 12, 16, 0, 12, 12, true);
        row("diameter below phi_min", R::BarDiameter, 0, 8, 11.99, 1.13, 0.05, 12, 16, 0, 11.99, 12, false);
        row("diameter at a raised phi_min", R::BarDiameter, 0, 8, 16, 2.01, 0.05, 16, 16, 0, 16, 16, true);
        row("diameter below a raised phi_min", R::BarDiameter, 0, 8, 12, 1.13, 0.05, 16, 16, 0, 12, 16, false);
        // 16 bars: 2 rs sin(π/16) − φ with rs = 0,25 − a. The three terms of max(φ, dg + 5, 20).
        row("spacing, phi governs, just above", R::BarSpacing, 0, 16, 32, 8.04, 0.08597332933124927, 12, 16, 0,
            32.000032, 32, true);
        row("spacing, phi governs, just below", R::BarSpacing, 0, 16, 32, 8.04, 0.08597349335783794, 12, 16, 0,
            31.999968, 32, false);
        row("spacing, dg + 5 governs, just above", R::BarSpacing, 0, 16, 12, 1.13, 0.1551720643606781, 12, 20, 0,
            25.000025, 25, true);
        row("spacing, dg + 5 governs, just below", R::BarSpacing, 0, 16, 12, 1.13, 0.15517219250645048, 12, 20, 0,
            24.999975, 25, false);
        row("spacing, 20 mm governs, just above", R::BarSpacing, 0, 16, 12, 1.13, 0.16798665441396285, 12, 10, 0,
            20.00002, 20, true);
        row("spacing, 20 mm governs, just below", R::BarSpacing, 0, 16, 12, 1.13, 0.16798675693058074, 12, 10, 0,
            19.99998, 20, false);
        row("bar inside, just", R::BarCover, 0, 8, 12, 1.13, 0.00601, 12, 16, 0, 0.01, 0, true);
        row("bar sticking out", R::BarCover, 0, 8, 12, 1.13, 0.00599, 12, 16, 0, -0.01, 0, false);
        row("clear cover just above c_min", R::BarCover, 0, 8, 32, 8.04, 0.04601, 12, 16, 30, 30.01, 30, true);
        row("clear cover just below c_min", R::BarCover, 0, 8, 32, 8.04, 0.04599, 12, 16, 30, 29.99, 30, false);
    }

    void ruleAtItsLimit()
    {
        QFETCH(DetailingRule, rule);
        QFETCH(double, NEdMax);
        QFETCH(int, nb);
        QFETCH(double, phi);
        QFETCH(double, A0);
        QFETCH(double, a);
        QFETCH(double, phiMin);
        QFETCH(double, dg);
        QFETCH(double, cMin);
        QFETCH(double, value);
        QFETCH(double, limit);
        QFETCH(bool, holds);

        const DetailingChecks checks = checkDetailing({kD, 435, NEdMax}, {nb, phi, A0, a}, {phiMin, dg, cMin});
        const DetailingCheck &c = checks[static_cast<std::size_t>(rule)];
        QCOMPARE(c.rule, rule);
        QVERIFY2(near(c.value, value), qPrintable(QString::number(c.value, 'g', 17)));
        QVERIFY2(near(c.limit, limit), qPrintable(QString::number(c.limit, 'g', 17)));
        QCOMPARE(c.holds, holds);
    }

    // The current section of a worked example: 8 bars of 3,1416 cm² in 0,5 m with a = 0,05 m,
    // fyd = 434,78 MPa and NEd = 1500 kN.
    void wholeSection()
    {
        const DetailingChecks checks = checkDetailing({kD, 434.78, 1500}, barsOfArea(8, 3.1416, 0.05), {});
        const std::vector<std::pair<double, double>> expected{
            {25.1328, 3.926990817},   // As, max(3,45002, 3,92699) cm²
            {25.1328, 78.53981634},   // As, 0,04 Ac
            {8, 4},                   // bars
            {20, 12},                 // φ: 3,1416 cm² is within 1 % of φ20's π 20² / 4; φmin
            {153.073372946 - 20, 21}, // 2 · 200 · sin(π/8) − φ, dg + 5
            {50 - 10, 0},             // a − φ/2, cmin
        };
        const std::vector<DetailingUnit> units{
            DetailingUnit::SquareCentimetre, DetailingUnit::SquareCentimetre, DetailingUnit::Bars,
            DetailingUnit::Millimetre,       DetailingUnit::Millimetre,       DetailingUnit::Millimetre};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QVERIFY2(std::fabs(checks[i].value - expected[i].first) <= 1e-8 * std::max(1.0, expected[i].first),
                     qPrintable(QString::number(checks[i].value, 'g', 17)));
            QVERIFY(near(checks[i].limit, expected[i].second));
            QCOMPARE(checks[i].unit, units[i]);
            QVERIFY(checks[i].holds);
        }
        QCOMPARE(checks[1].kind, LimitKind::AtMost);
        QCOMPARE(firstFailure(checks), nullptr);
    }

    // Sixteen bars of 40 mm in a 0,5 m column: too much steel, and no room between them.
    void firstFailingRule()
    {
        const DetailingChecks checks = checkDetailing({kD, 435, 0}, barsOfDiameter(16, 40, 0.05), {});
        QVERIFY(firstFailure(checks));
        QCOMPARE(firstFailure(checks)->rule, DetailingRule::MaximumSteel);
        QVERIFY(!checks[4].holds);
        QVERIFY(checks[5].holds);
    }

    void notANumberFails()
    {
        const DetailingChecks checks = checkDetailing({kD, 435, 0}, barsOfArea(8, std::nan(""), 0.05), {});
        for (std::size_t i : {0, 1, 3, 4, 5})
            QVERIFY(!checks[i].holds);
    }

    void largestCompression_data()
    {
        QTest::addColumn<std::vector<double>>("NEd");
        QTest::addColumn<double>("largest");
        QTest::newRow("the largest compression") << std::vector<double>{-100, 50, 20} << 50.0;
        QTest::newRow("tension only") << std::vector<double>{-100, -5} << 0.0;
        QTest::newRow("no cases") << std::vector<double>{} << 0.0;
    }

    void largestCompression()
    {
        QFETCH(std::vector<double>, NEd);
        QFETCH(double, largest);
        QCOMPARE(largestCompression_kN(NEd), largest);
    }

    // The diameter a typed area stands for: the standard bar whose table area π φ² / 4 lies
    // within 1 % of it, else the exact √(4 A0 / π). Areas from the closed form where a row
    // needs one exactly.
    void nominalDiameter_data()
    {
        QTest::addColumn<double>("A0");  // cm²
        QTest::addColumn<double>("phi"); // mm
        const double pi = 3.14159265358979323846;
        const double phi12Area = pi * 144 / 4 / 100; // 1,1309734 cm²
        QTest::newRow("1,13 cm²: 12 mm") << 1.13 << 12.0;
        QTest::newRow("2,01 cm²: 16 mm") << 2.01 << 16.0;
        QTest::newRow("3,14 cm²: 20 mm") << 3.14 << 20.0;
        QTest::newRow("the start value 2,02 cm² (0,47 % above φ16's): 16 mm") << 2.02 << 16.0;
        QTest::newRow("0,28 cm², 0,97 % below φ6's: 6 mm") << 0.28 << 6.0;
        QTest::newRow("19,63 cm²: 50 mm") << 19.63 << 50.0;
        QTest::newRow("2,54 cm²: 18 mm") << 2.54 << 18.0;
        QTest::newRow("3,80 cm²: 22 mm") << 3.80 << 22.0;
        // 12 √1,015 = 12,0896650 mm
        QTest::newRow("1,5 % above φ12's: exact") << phi12Area * 1.015 << 12.089665007765932;
        QTest::newRow("0,999 % above: 12 mm") << phi12Area * 1.00999 << 12.0;
        QTest::newRow("0,999 % below: 12 mm") << phi12Area * 0.99001 << 12.0;
        // 12 √1,01001 = 12,05991 mm, 12 √0,98999 = 11,93979 mm
        QTest::newRow("1,001 % above: exact") << phi12Area * 1.01001 << 12.059910447428704;
        QTest::newRow("1,001 % below: exact") << phi12Area * 0.98999 << 11.939788942858245;
        // Between φ25 (4,9087 cm²) and φ28 (6,1575 cm²): √(4 · 550 / π) = 26,4628 mm.
        QTest::newRow("between two standard bars: exact") << 5.5 << 26.462837142006137;
        QTest::newRow("no area") << 0.0 << 0.0;
    }

    void nominalDiameter()
    {
        QFETCH(double, A0);
        QFETCH(double, phi);
        QVERIFY2(near(nominalBarDiameter_mm(A0), phi), qPrintable(QString::number(nominalBarDiameter_mm(A0), 'g', 17)));
        QVERIFY2(near(barsOfArea(8, A0, 0.05).phi_mm, phi), "a bar set of the area has another diameter");
        QVERIFY(std::isnan(nominalBarDiameter_mm(std::nan(""))));
    }

    // The cases: 8 bars of 1,13 cm² keep φmin = 12 mm, of 2,01 cm² φmin = 16 mm, and
    // the rule shows the nominal diameter.
    void typedTableAreaKeepsMinimumDiameter_data()
    {
        QTest::addColumn<double>("A0");
        QTest::addColumn<double>("phiMin");
        QTest::newRow("8 x 1,13 cm², φmin 12") << 1.13 << 12.0;
        QTest::newRow("8 x 2,01 cm², φmin 16") << 2.01 << 16.0;
    }

    void typedTableAreaKeepsMinimumDiameter()
    {
        QFETCH(double, A0);
        QFETCH(double, phiMin);
        DetailingSettings settings;
        settings.phiMin_mm = phiMin;
        const DetailingChecks checks = checkDetailing({kD, 435, 0}, barsOfArea(8, A0, 0.05), settings);
        const DetailingCheck &c = checks[static_cast<std::size_t>(DetailingRule::BarDiameter)];
        QCOMPARE(c.value, phiMin);
        QVERIFY(c.holds);
    }

    // A bar set the search applies to the section (its area written as the fields write it)
    // reads back as the diameter of the list.
    void standardBarsReadBack()
    {
        for (const double phi : kStandardBarDiameters_mm)
            QCOMPARE(nominalBarDiameter_mm(barArea_cm2(phi)), phi);
    }

    void barAreaAndDiameter()
    {
        QVERIFY(near(barArea_cm2(12), 1.1309733552923256));
        QVERIFY(near(barDiameter_mm(3.1416), 20.000023384336295));
        const BarSet bars = barsOfDiameter(6, 20, 0.04);
        QVERIFY(near(bars.A0_cm2, 3.141592653589793));
        QVERIFY(near(steelArea_cm2(bars), 18.84955592153876));
    }
};

QTEST_GUILESS_MAIN(tst_detailing)
#include "tst_detailing.moc"
