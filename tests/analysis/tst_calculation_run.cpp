// The calculation run behind "Obliczenia": field texts in, state out, and the state left
// by each way the run can end.

#include "calculation_host_support.h"
#include "field_names_support.h"

#include "analysis/section/chart_value.h"
#include "analysis/inputs/field_defaults.h"
#include "analysis/section/strain_plane.h"
#include "platform/numbers/errors.h"
#include "state_support.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace zw;
using zw::test::calculate;
using zw::test::controlOf;
using zw::test::FakeHost;
using zw::test::fieldOf;
using zw::test::state;

// Field texts typed before a run: control name, text.
using FieldTexts = QList<QPair<QString, QString>>;

namespace {

// Compares for equal doubles without a tolerance, and the lengths must agree too. Two empty curves
// count as the same, and a NaN would make any curve differ, even from itself.
bool sameCurve(const TTab_SilaMoment &a, const TTab_SilaMoment &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TSilaMoment &x, const TSilaMoment &y) { return x.M == y.M && x.N == y.N; });
}

// The tolerance is absolute. For coordinates around 0.2 m, where neighbouring doubles lie about
// 3e-17 apart, it leaves room for the rounding of a few sines and cosines and no more.
bool samePlace(double x, double y, double X, double Y)
{
    return std::fabs(x - X) <= 1e-15 && std::fabs(y - Y) <= 1e-15;
}

// Everything a run might touch, to tell what a failed run changed.
struct Snapshot {
    // The initializers read the shared state, so declaring a Snapshot is what takes it: it has to
    // stand after the run to remember and before the one to compare.
    std::int32_t liczbaPretow = state.Liczba_Pretow;
    double fydPozar = state.Fyd_Pozar, epsYdPozar = state.Eps_yd_Pozar, otulina = state.Otulina;
    std::size_t ksi = state.Tab_Ksi.size(), gridRows = state.Tab_Zero.size(),
                maskRows = state.Tab_BetonMasa_Pozar.size();
    TTab_Pret barsA = state.Tab_Pret_A;
    TTab_SilaMoment A = state.Tab_SilaMoment_A, B = state.Tab_SilaMoment_B;
    TTab_SilaMoment fireA = state.Tab_SilaMoment_Pozar[0], fireB = state.Tab_SilaMoment_Pozar[1];
    double mMin = state.M_Min, mMax = state.M_Max, nMin = state.N_Min, nMax = state.N_Max;
    bool obliczono = state.Obliczono;

    // Compares the remembered curves and extremes with the state as it is at the moment of the
    // call.
    bool curvesKept() const
    {
        return sameCurve(A, state.Tab_SilaMoment_A) && sameCurve(B, state.Tab_SilaMoment_B)
               && sameCurve(fireA, state.Tab_SilaMoment_Pozar[0]) && sameCurve(fireB, state.Tab_SilaMoment_Pozar[1])
               && mMin == state.M_Min && mMax == state.M_Max && nMin == state.N_Min && nMax == state.N_Max;
    }
};

} // namespace

// QtTest calls the private slots one after another, with init before each data row, and a slot
// ending in _data supplies the rows for its namesake. The tests work on one shared state and look
// at it after the run, so what a run returns and what it leaves behind can be checked separately.
class tst_calculation_run : public QObject {
    Q_OBJECT

private slots:
    // Without this a test would see the tables, flags and options of the one before it, and the
    // results would depend on the order of the tests.
    void init()
    {
        resetState(state);
        setStartState(state);
    }

    void defaultTexts()
    {
        FakeHost host;
        const std::optional<CalculationResults> results = calculate(host);
        QCOMPARE(state.Podzial_X, 50);
        QCOMPARE(state.Podzial_Y, 100);
        QCOMPARE(state.Skok_M, 100);
        QCOMPARE(state.Skok_N, 1000);
        // QCOMPARE takes doubles as equal within a relative 1e-12, so the 1e-8 added to the
        // partial factor and the diameter has to appear in the expected values. The strength is in
        // kPa: 50 / 1.4 * 1000 * 0.9 is about 32143.
        QCOMPARE(state.Fcd, 50 / (1.4 + 1e-8) * 1000 * 0.9);
        QCOMPARE(state.Srednica, 0.5 + 1e-8);
        QCOMPARE(state.Promien, (0.5 + 1e-8) / 2);
        QCOMPARE(state.Otulina, 0.05);
        QCOMPARE(state.Fyd, 435000.0);
        // Strains are in per mille: 435000 / 200000 = 2.175.
        QCOMPARE(state.Eps_yd, 435.0 * 1000 / (200.0 * 1000 + 1e-8));
        QCOMPARE(state.Liczba_Pretow, 4);
        QCOMPARE(state.Tab_Pret_A.size(), std::size_t{4});
        QCOMPARE(state.Tab_Pret_B.size(), std::size_t{4});
        for (const TPret &bar : state.Tab_Pret_A) {
            // The field's bar area is in cm², the state's in m². The radius is that of a circle of
            // the same area, here about 8 mm.
            QCOMPARE(bar.A_Pret, 2.02 / 10000);
            QCOMPARE(bar.R_Pret, std::sqrt(2.02 / 10000 / std::numbers::pi));
        }
        QCOMPARE(state.Tab_Ksi.size(), std::size_t{129});
        QCOMPARE(state.Tab_SilaMoment_A.size(), std::size_t{129});
        QCOMPARE(state.Tab_SilaMoment_B.size(), std::size_t{129});

        QVERIFY(state.Obliczono);
        QVERIFY(!state.Pokaz_Punkt);
        QVERIFY(!state.Obliczono_Pozar);
        QCOMPARE(state.Tryb_Pozar, 0);
        QVERIFY(state.Prety_W_Rdzeniu);
        QVERIFY(state.Tab_BetonMasa_Pozar.empty() && state.Tab_SilaMoment_Pozar[0].empty());
        QVERIFY(results);
        QVERIFY(host.messages.empty());
        // With texts that need no correction the run must not write to the window at all.
        QVERIFY(host.writtenFields.empty());
    }

    void barLayouts_data()
    {
        QTest::addColumn<QString>("bars");
        QTest::newRow("4 bars") << "4";
        QTest::newRow("6 bars") << "6";
        QTest::newRow("16 bars") << "16";
    }

    void barLayouts()
    {
        QFETCH(QString, bars);
        FakeHost host;
        host.set(Field::barCount, bars.toStdString());
        calculate(host);
        const int n = bars.toInt();
        // The bars' centres lie on the circle of the radius less the cover: 0.25 - 0.05 = 0.2 m,
        // plus half of the 1e-8 added to the diameter.
        const double rs = state.Promien - 0.05;
        // B: bar 0 on top, then clockwise; A: B turned clockwise by half a spacing.
        for (int k = 0; k < n; ++k) {
            // With 6 bars, bar 1 of B stands at 90 - 60 = 30 degrees, and bar 1 of A half a
            // spacing further, at 0 degrees.
            const double b = (90.0 - 360.0 * k / n) * std::numbers::pi / 180;
            const double a = b - std::numbers::pi / n;
            QVERIFY2(samePlace(state.Tab_Pret_B[k].X, state.Tab_Pret_B[k].Y, rs * std::cos(b), rs * std::sin(b)),
                     qPrintable(QString("B[%1]").arg(k)));
            QVERIFY2(samePlace(state.Tab_Pret_A[k].X, state.Tab_Pret_A[k].Y, rs * std::cos(a), rs * std::sin(a)),
                     qPrintable(QString("A[%1]").arg(k)));
        }
        // The four-bar places are written out by hand as well, so that a slip in the angle formula
        // above cannot hide in both the run and the test.
        if (n == 4) {
            const double h = rs * std::sqrt(0.5);
            QVERIFY(samePlace(state.Tab_Pret_A[0].X, state.Tab_Pret_A[0].Y, h, h));   // 45°
            QVERIFY(samePlace(state.Tab_Pret_A[1].X, state.Tab_Pret_A[1].Y, h, -h));  // −45°
            QVERIFY(samePlace(state.Tab_Pret_A[2].X, state.Tab_Pret_A[2].Y, -h, -h)); // −135°
            QVERIFY(samePlace(state.Tab_Pret_A[3].X, state.Tab_Pret_A[3].Y, -h, h));  // −225°
            QVERIFY(samePlace(state.Tab_Pret_B[0].X, state.Tab_Pret_B[0].Y, 0, rs));
            QVERIFY(samePlace(state.Tab_Pret_B[1].X, state.Tab_Pret_B[1].Y, rs, 0));
            QVERIFY(samePlace(state.Tab_Pret_B[2].X, state.Tab_Pret_B[2].Y, 0, -rs));
            QVERIFY(samePlace(state.Tab_Pret_B[3].X, state.Tab_Pret_B[3].Y, -rs, 0));
        }
    }

    // Every field whose text is not a number: the value the run stores, and the default
    // named for it by the fallback marks and warnings (none for the design point, which
    // "Pokaż (NEd, MEd)" reads strictly).
    void everyFieldsDefault_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("named");
        // Names each row by control and text, so a failure tells which field it was.
        const auto row = [](Field field, const char *text, double stored, const char *named) {
            QTest::addRow("%s '%s'", qPrintable(controlOf(field)), text) << controlOf(field) << text << stored << named;
        };
        // The stored column is in the state's units and the named one in the field's: 435 stands
        // for 435000 and 200 for 200000. A decimal point, a space inside the number or a fraction
        // in a whole-number field makes a text unreadable.
        row(Field::gridX, "abc", 50, "50");
        row(Field::gridY, "", 100, "100");
        row(Field::stepM, "1,5", 100, "100");
        row(Field::stepN, "abc", 1000, "1000");
        row(Field::fck, "abc", 50, "50");
        row(Field::gammaC, "1.4", 1.4 + 1e-8, "1,4");
        row(Field::diameter, "0.6", 0.5 + 1e-8, "0,5");
        row(Field::cover, "", 0.05, "0,05");
        row(Field::fyd, "4 35", 435000, "435");
        row(Field::steelModulus, "abc", 200000 + 1e-8, "200");
        row(Field::designForce, "abc", 0, "");
        row(Field::designMoment, "", 0, "");
        row(Field::fireDepth, "abc", 0, "0");
        row(Field::fydFire, "abc", 435000, "435");
        row(Field::steelModulusFire, "2e", 200000 + 1e-8, "200");
        row(Field::barCount, "abc", 4, "4");
        row(Field::barArea, "3.14", 0, "0");
    }

    void everyFieldsDefault()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(double, stored);
        QFETCH(QString, named);
        const Field name = fieldOf(control.toStdString());
        FakeHost host;
        host.set(name, text.toStdString());
        // The design point's fields start at the other one's default, to tell them apart.
        host.set(Field::designForce == name ? Field::designMoment : Field::designForce, "7");
        calculate(host);
        // Collects what the run stored under the field's name, so one test body serves the whole
        // table. The bar area is read from the first bar, which is why the run has to lay out at
        // least one.
        const std::map<Field, double> storedValues{
            {Field::gridX, state.Podzial_X},
            {Field::gridY, state.Podzial_Y},
            {Field::stepM, state.Skok_M},
            {Field::stepN, state.Skok_N},
            {Field::fck, state.Fck},
            {Field::gammaC, state.Gamma_C},
            {Field::diameter, state.Srednica},
            {Field::cover, state.Otulina},
            {Field::fyd, state.Fyd},
            {Field::steelModulus, state.Es},
            {Field::designForce, state.NEd},
            {Field::designMoment, state.MEd},
            {Field::fireDepth, state.Glebokosc},
            {Field::fydFire, state.Fyd_Pozar},
            {Field::steelModulusFire, state.Es_Pozar},
            {Field::barCount, state.Liczba_Pretow},
            {Field::barArea, state.Tab_Pret_A.at(0).A_Pret},
        };
        // For an expected 0 the relative tolerance shrinks to nothing, so the stored value must be
        // exactly 0.
        QCOMPARE(storedValues.at(name), stored);
        // A field without a named default gives no value, compared here as an empty text.
        QCOMPARE(QString::fromStdString(fallbackDefault(name, text.toStdString()).value_or("")), named);
    }

    void unreadableTexts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("diameter with a point") << controlOf(Field::diameter) << "0.6";
        QTest::newRow("diameter empty") << controlOf(Field::diameter) << "";
        // The steps 0 and -7 are readable numbers, only too small; they sit beside the unreadable
        // texts because the run treats them differently.
        QTest::newRow("grid step M 0") << controlOf(Field::stepM) << "0";
        QTest::newRow("grid step N -7") << controlOf(Field::stepN) << "-7";
        QTest::newRow("grid step M not a number") << controlOf(Field::stepM) << "abc";
        QTest::newRow("bar area not a number") << controlOf(Field::barArea) << "abc";
    }

    void unreadableTexts()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        FakeHost host;
        host.set(fieldOf(control.toStdString()), text.toStdString());
        calculate(host);
        QVERIFY(state.Obliczono);
        if (control == controlOf(Field::diameter)) {
            QCOMPARE(state.Srednica, 0.5 + 1e-8);
        } else if (control == controlOf(Field::stepM)) {
            // A readable step below 1 is raised to 1, while an unreadable one falls back to the
            // default of 100.
            QCOMPARE(state.Skok_M, text == "0" ? 1 : 100);
        } else if (control == controlOf(Field::stepN)) {
            QCOMPARE(state.Skok_N, 1);
        } else {
            // No steel: at the tension end nothing at all carries.
            for (const TPret &bar : state.Tab_Pret_A)
                QVERIFY(bar.A_Pret == 0 && bar.R_Pret == 0);
            // Entry 0 must be exactly 0, as concrete takes no tension and the bars have no area.
            QCOMPARE(state.Tab_SilaMoment_A[0].N, 0.0);
            QCOMPARE(state.Tab_SilaMoment_A[0].M, 0.0);
            // The last entry lies at the compressed end, where the concrete alone gives a force;
            // compression counts as positive.
            QVERIFY(state.Tab_SilaMoment_A[128].N > 0);
        }
    }

    // A complete fire run comes first, so that there are curves to lose. The second run changes a
    // field from several steps at once: the values read before the depth check must be the new
    // ones, those read after it the old.
    void fireDepthOverTheRadius()
    {
        FakeHost host;
        host.set(Field::fireDepth, "0,05");
        calculate(host);
        // Set by hand, to show that the stopped run clears it.
        state.Pokaz_Punkt = true;
        const Snapshot before;
        QVERIFY(state.Obliczono_Pozar && before.obliczono);

        FakeHost second;
        // The radius is 0.25, so a depth of 0.26 leaves a core radius of about -0.01. Here set
        // writes the texts directly and invalidates nothing, unlike setText.
        second.set(Field::fireDepth, "0,26")
            .set(Field::gridX, "20")
            .set(Field::stepM, "7")
            .set(Field::fck, "30")
            .set(Field::fydFire, "300")
            .set(Field::barCount, "8");
        const std::optional<CalculationResults> results = calculate(second);

        QCOMPARE(second.messages, std::vector<std::string>{"the fire depth exceeds the section's radius"});
        QVERIFY(!results);
        QVERIFY(!state.Pokaz_Punkt);
        QVERIFY(!state.Obliczono_Pozar);
        // Steps 3 to 8 are done...
        QCOMPARE(state.Podzial_X, 20);
        QCOMPARE(state.Skok_M, 7);
        QCOMPARE(state.Fck, 30.0);
        QCOMPARE(state.Glebokosc, 0.26);
        QVERIFY(state.Promien_Pozar < 0);
        // ...nothing after them.
        QCOMPARE(state.Fyd_Pozar, before.fydPozar);
        QCOMPARE(state.Eps_yd_Pozar, before.epsYdPozar);
        QCOMPARE(state.Liczba_Pretow, before.liczbaPretow);
        QCOMPARE(state.Tab_Pret_A.size(), before.barsA.size());
        QCOMPARE(state.Tab_Zero.size(), before.gridRows);
        // The division already reads 20, but the grid still has the 50 columns of the first run.
        QCOMPARE(state.Tab_Zero[0].size(), std::size_t{50});
        QCOMPARE(state.Tab_BetonMasa_Pozar.size(), before.maskRows);
        QVERIFY(before.curvesKept());
        // The earlier results stay marked as they were, since their curves are still whole.
        QCOMPARE(state.Obliczono, before.obliczono);
    }

    void zeroGridDivision_data()
    {
        QTest::addColumn<QString>("gridX");
        QTest::addColumn<QString>("gridY");
        QTest::newRow("podział X 0") << "0"
                                     << "100";
        QTest::newRow("podział Y 0") << "50"
                                     << "0";
    }

    // A division of 0 passes as a number and stops the run only when the cell size is computed. By
    // then the bars are laid out anew, while the curves must still be those of the first run.
    void zeroGridDivision()
    {
        QFETCH(QString, gridX);
        QFETCH(QString, gridY);
        FakeHost host;
        host.set(Field::fireDepth, "0,05");
        calculate(host);
        state.Obliczono = false; // as a changed field leaves it
        const Snapshot before;

        FakeHost second;
        second.set(Field::gridX, gridX.toStdString())
            .set(Field::gridY, gridY.toStdString())
            .set(Field::fireDepth, "0,05")
            .set(Field::barCount, "6");
        try {
            calculate(second);
            // Reached only if nothing was thrown; QFAIL records the failure and leaves the test.
            QFAIL("the run went through");
        } catch (const FloatingPointError &e) {
            QCOMPARE(std::string(e.what()), std::string("Floating point division by zero"));
        }
        // Steps 1 to 13 done, the depth table filled, the grid resized; nothing more.
        QCOMPARE(state.Tab_Pret_A.size(), std::size_t{6});
        QCOMPARE(state.Tab_Ksi.size(), std::size_t{129});
        // Rows follow the Y division and columns the X division: "0" for X gives 100 empty rows,
        // "0" for Y no rows, and then the loop below has nothing to check.
        QCOMPARE(state.Tab_Zero.size(), std::size_t(gridY.toInt()));
        for (const auto &row : state.Tab_Zero)
            QCOMPARE(row.size(), std::size_t(gridX.toInt()));
        QVERIFY(before.curvesKept());
        QVERIFY(!state.Obliczono);
        QVERIFY(!state.Obliczono_Pozar);
        // The curves are still in the state, but no results may be handed out from it after a
        // failed run.
        QVERIFY(!lastResults(state));
    }

    void unusableGrid_data()
    {
        QTest::addColumn<QString>("gridX");
        QTest::addColumn<QString>("gridY");
        QTest::addColumn<bool>("tooDense");
        QTest::newRow("99999999 x 100") << "99999999"
                                        << "100" << true;
        QTest::newRow("negative X") << "-5"
                                    << "100" << false;
    }

    // Unlike a division of 0, these grids are refused before any cell is allocated, with a message
    // that names both fields.
    void unusableGrid()
    {
        QFETCH(QString, gridX);
        QFETCH(QString, gridY);
        QFETCH(bool, tooDense);
        FakeHost host;
        calculate(host);
        const Snapshot before;

        FakeHost second;
        second.set(Field::gridX, gridX.toStdString()).set(Field::gridY, gridY.toStdString());
        try {
            calculate(second);
            QFAIL("the run went through");
        } catch (const Error &e) {
            const QString message = QString::fromUtf8(e.what());
            QVERIFY2(message.contains("grid X") && message.contains("grid Y"), e.what());
            // 99999999 x 100 would be about 1E10 cells and is reported as lack of memory; a
            // negative division is an error of another type.
            QCOMPARE(dynamic_cast<const OutOfMemoryError *>(&e) != nullptr, tooDense);
        }
        QCOMPARE(state.Tab_Zero.size(), before.gridRows); // nothing allocated
        QVERIFY(before.curvesKept());

        // The program goes on: the next run with a sound grid completes.
        FakeHost third;
        QVERIFY(calculate(third));
        // The depth of the damage is measured by a repeat: the same texts must give equal doubles
        // after the failure.
        QVERIFY(sameCurve(state.Tab_SilaMoment_A, before.A));
    }

    void arithmeticFailures_data()
    {
        QTest::addColumn<FieldTexts>("texts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("sources"); // fields the failure is traced to (among others)
        QTest::addColumn<bool>("inIntegration");  // stopped there, the curve half written
        const auto one = [](Field field, const char *text) { return FieldTexts{{controlOf(field), text}}; };
        // The typed -1e-8 cancels the added 1e-8 exactly.
        QTest::newRow("partial factor -0,00000001")
            << one(Field::gammaC, "-0,00000001") << "Floating point division by zero" << QStringList{"lbe_gammaC_"}
            << false;
        // The text itself fits a double, but 1E306 / 1.4 * 1000 is about 7.1E308, above the limit
        // of about 1.8E308.
        QTest::newRow("Fck 1E306: state.Fcd beyond a double")
            << one(Field::fck, "1E306") << "Floating point overflow" << QStringList{"lbe_Fck_"} << false;
        QTest::newRow("Fck 1E400: a number beyond a double")
            << one(Field::fck, "1E400") << "Floating point overflow" << QStringList{"lbe_Fck_"} << false;
        // The bar's radius is the root of its area over pi, which a negative area makes invalid.
        QTest::newRow("negative bar area")
            << one(Field::barArea, "-1") << "Invalid floating point operation" << QStringList{"lbe_Pole_Pret"} << false;
        // Here the design strength still fits, at about 6.4E307, so the run gets further than with
        // 1E306.
        QTest::newRow("concrete force beyond a double")
            << (one(Field::fck, "1E305") + one(Field::diameter, "1000")) << "Floating point overflow"
            << QStringList{"lbe_Fck_", "lbe_Srednica_"} << true;
        // fck 50 takes the squared parabola, without the law's exponent.
        QTest::newRow("the concrete and steel sums beyond a double")
            << (one(Field::gammaC, "0") + one(Field::diameter, "1E150")) << "Floating point overflow"
            << QStringList{"lbe_Fck_", "lbe_gammaC_", "lbe_Srednica_"} << true;
    }

    void arithmeticFailures()
    {
        QFETCH(FieldTexts, texts);
        QFETCH(QString, message);
        QFETCH(QStringList, sources);
        QFETCH(bool, inIntegration);
        FakeHost host;
        for (const auto &[control, text] : texts)
            host.set(fieldOf(control.toStdString()), text.toStdString());
        try {
            calculate(host);
            QFAIL("the run went through");
        } catch (const FloatingPointError &e) {
            QCOMPARE(QString(e.what()), message);
            // The list of fields is a second base of the thrown object, so it is reached by a cast
            // across from the arithmetic error; a null result means the failure carried no
            // sources.
            const auto *traced = dynamic_cast<const FailureSources *>(&e);
            QVERIFY(traced);
            QStringList controls;
            for (const Field field : traced->fields)
                controls << controlOf(field);
            // Checks only that the expected fields are among those named; further ones are
            // allowed.
            for (const QString &source : sources)
                QVERIFY2(controls.contains(source), qPrintable(controls.join(' ')));
        }
        QVERIFY(!state.Obliczono);
        QVERIFY(!lastResults(state));
        // The table has its full length by then, so its size says nothing about whether the curve
        // is complete; Obliczono does.
        if (inIntegration)
            QCOMPARE(state.Tab_SilaMoment_A.size(), std::size_t{129});
        // A failure must not leave an infinity or NaN behind in an entry, even in a half-written
        // curve.
        for (const TSilaMoment &e : state.Tab_SilaMoment_A)
            QVERIFY(std::isfinite(e.M) && std::isfinite(e.N));
    }

    // The second run starts from the tables and kept sums of the first instead of a fresh state,
    // and must still arrive at equal doubles.
    void secondRunIsIdentical()
    {
        FakeHost host;
        host.set(Field::fireDepth, "0,05").set(Field::barCount, "8");
        calculate(host);
        const Snapshot first;
        calculate(host);
        QVERIFY(first.curvesKept());
        QVERIFY(state.Obliczono && state.Obliczono_Pozar);
    }

    void runWithoutFireKeepsEarlierFireCurves()
    {
        FakeHost host;
        host.set(Field::fireDepth, "0,05");
        calculate(host);
        const TTab_SilaMoment fireA = state.Tab_SilaMoment_Pozar[0];
        // The strength changes as well, so the fire curves left in the state belong to other
        // inputs. Obliczono_Pozar is what tells a reader not to take them for current.
        host.set(Field::fireDepth, "0").set(Field::fck, "30");
        calculate(host);
        QVERIFY(!state.Obliczono_Pozar);
        QCOMPARE(state.Tryb_Pozar, 0);
        QVERIFY(sameCurve(state.Tab_SilaMoment_Pozar[0], fireA));
    }

    void coverBeyondTheRadius_data()
    {
        QTest::addColumn<bool>("sectionViewCorrects");
        QTest::addColumn<QString>("coverText");
        QTest::addColumn<double>("cover");
        // The section view takes the typed radius 0,25, the run its own with the 1e-8.
        QTest::newRow("replaced by the section view") << true << "0,025" << 0.025;
        QTest::newRow("replaced by the run") << false << "0,0250000005" << 0.1 * ((0.5 + 1e-8) / 2);
    }

    void coverBeyondTheRadius()
    {
        QFETCH(bool, sectionViewCorrects);
        QFETCH(QString, coverText);
        QFETCH(double, cover);
        FakeHost host;
        host.sectionViewCorrectsCover = sectionViewCorrects;
        host.set(Field::cover, "0,3");
        calculate(host);
        QCOMPARE(QString::fromStdString(host.text(Field::cover)), coverText);
        // Exactly one write: once the section view has corrected the text, the run finds nothing
        // left to replace.
        QCOMPARE(host.writtenFields, std::vector<Field>{Field::cover});
        QCOMPARE(state.Otulina, cover);
        // Bar 0 of layout B is the top one, so its height shows directly which cover the layout
        // used.
        QVERIFY(std::fabs(state.Tab_Pret_B[0].Y - (state.Promien - cover)) <= 1e-16);
        QVERIFY(state.Obliczono); // invalidated by the rewritten field, set again at the end
    }

    // The results value carries what the run read and computed, in the fields' units.
    void resultsValue_data()
    {
        QTest::addColumn<QString>("fck");
        QTest::addColumn<QString>("depth");
        QTest::newRow("fck 30, no fire") << "30"
                                         << "0";
        QTest::newRow("fck 60, fire depth 0,04") << "60"
                                                 << "0,04";
    }

    void resultsValue()
    {
        QFETCH(QString, fck);
        QFETCH(QString, depth);
        FakeHost host;
        host.set(Field::fck, fck.toStdString()).set(Field::fireDepth, depth.toStdString()).set(Field::stepM, "250");
        const std::optional<CalculationResults> results = calculate(host);
        QVERIFY(results);
        QCOMPARE(results->inputs[Field::fck], fck.toDouble());
        // The tolerance is far below 1e-8, so the amount added to the stored diameter must not
        // show in the results value.
        QVERIFY(std::fabs(results->inputs[Field::diameter] - 0.5) <= 1e-15);
        QCOMPARE(results->inputs[Field::stepM], 250.0);
        QCOMPARE(results->inputs[Field::fireDepth], QString(depth).replace(',', '.').toDouble());
        // The strength is in MPa here, not kPa. The 1e-8 added to the partial factor shifts it by
        // up to about 3e-7, within the tolerance of 1e-6.
        QVERIFY(std::fabs(results->design.fcd - fck.toDouble() / 1.4 * 0.9) <= 1e-6);
        QVERIFY(sameCurve(results->curves.A, state.Tab_SilaMoment_A)
                && sameCurve(results->curves.B, state.Tab_SilaMoment_B));
        // The fire curves are present exactly when a depth was given.
        QCOMPARE(results->curves.fire.has_value(), depth != "0");
        if (results->curves.fire)
            QVERIFY(sameCurve((*results->curves.fire)[1], state.Tab_SilaMoment_Pozar[1]));
        QCOMPARE(results->extremes.N_Max, state.N_Max);
        // The run alone sets no design point, even though the fields for it hold texts.
        QVERIFY(!results->designPoint);
        // The chart is drawn from the value alone.
        const ChartValue chart = chartValue(*results);
        // Emptying the state before the comparisons shows that neither the results nor the chart
        // still refers to it.
        resetState(state);
        QVERIFY(chart.current && sameCurve(chart.layoutA, results->curves.A));
        QCOMPARE(chart.fireCurrent, depth != "0");
        QCOMPARE(chart.Skok_M, 250);
        QCOMPARE(chart.N_Max, results->extremes.N_Max);
    }

    // The concrete sums both bar layouts share are kept in the state, and released with it.
    void concreteSumsGoWithTheState_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::newRow("over the grid") << false;
        QTest::newRow("over the circle") << true;
    }

    // The first option chooses which of the two stores the run fills, and the run takes it from
    // the state, so it is set after init and before calculate.
    void concreteSumsGoWithTheState()
    {
        QFETCH(bool, exact);
        state.integrationOptions = {exact, false};
        FakeHost host;
        QVERIFY(calculate(host));
        // A reference into the state, so the checks on it have to come before the reset.
        const ConcreteSums &kept = exact ? state.exactConcreteSums : state.gridConcreteSums;
        QCOMPARE(kept.sums.size(), std::size_t{129});
        QVERIFY(!kept.key.empty());
        resetState(state);
        QVERIFY(state.gridConcreteSums.sums.empty() && state.gridConcreteSums.key.empty());
        QVERIFY(state.exactConcreteSums.sums.empty() && state.exactConcreteSums.key.empty());
    }

    // The stress law takes the design strength it is given (kPa), whatever the state holds.
    void concreteStressOfItsStrength_data()
    {
        QTest::addColumn<double>("eps");
        QTest::addColumn<bool>("parabolaSquared");
        QTest::addColumn<double>("stress");
        // fck 50: n = 2, εc2 = 2 ‰; fcd = 20000 kPa. At 1 ‰: 20000 (1 − (1 − 1/2)²).
        QTest::newRow("tension") << -1.0 << true << 0.0;
        QTest::newRow("parabola, squared") << 1.0 << true << 15000.0;
        QTest::newRow("parabola, by the exponent") << 1.0 << false << 15000.0;
        QTest::newRow("plateau") << 3.0 << true << 20000.0;
    }

    void concreteStressOfItsStrength()
    {
        QFETCH(double, eps);
        QFETCH(bool, parabolaSquared);
        QFETCH(double, stress);
        // A strength other than the one passed in: a law that read the state would give 26250 at 1
        // per mille instead of 15000.
        state.Fcd = 35000;
        QCOMPARE(concreteStress(eps, concreteLaw(50), parabolaSquared, 20000), stress);
    }

    // The limit case: a cover equal to the radius is not beyond it and is left alone. The bars
    // then lie 0.250000005 - 0.25 = 5e-9 m from the centre, which the tolerance of 1e-8 admits.
    void coverEqualToTheRadius()
    {
        FakeHost host;
        host.set(Field::cover, "0,25");
        calculate(host);
        QVERIFY(host.writtenFields.empty());
        QCOMPARE(state.Otulina, 0.25);
        for (const TPret &bar : state.Tab_Pret_A)
            QVERIFY(std::hypot(bar.X, bar.Y) <= 1e-8);
    }
};

// Runs the tests without creating an application object; they need no event loop or window, as
// FakeHost stands in for one.
QTEST_APPLESS_MAIN(tst_calculation_run)
#include "tst_calculation_run.moc"
