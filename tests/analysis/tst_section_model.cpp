// The section model: the depth table, the concrete law, the cell grid, the fire mask
// with its bar rule, and the limits on the grid size.

#include "analysis/section/concrete_law.h"
#include "analysis/section/section_grid.h"
#include "platform/numbers/errors.h"
#include "state_support.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace zw;
using zw::test::state;

// Checks the tables the section calculation is built on, plus the parameters of the concrete law.
// Apart from concreteLaw, which depends on fck alone, the tests write the geometry straight into
// the shared state, call a TGlobal filler and read the table back from the same state. The order
// matters: Wypelnij_Tab_Zero lays out the cells from the diameter, radius and divisions, and
// Wypelnij_Tab_BetonMasa_Pozar then masks those cells by Promien_Pozar and settles the bar flag.
// The last tests separate divisions refused before the table is touched from those that fail after
// it was resized.
class tst_section_model : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row too. The tests overwrite fields of the shared state freely, so it
    // is cleared first and then given its start values.
    void init()
    {
        resetState(state);
        setStartState(state);
    }

    // Builds the expected values as decimal texts and lets strtod turn them into the nearest
    // doubles. The comparison is exact, so a table filled by adding up a step would fail as soon
    // as its rounding drifted.
    void depthTableHoldsTheNearestDoubles()
    {
        // The decimal texts of the table, written out with integer arithmetic only.
        std::vector<std::string> texts{"0.0001"};
        // Steps of 0.01 from 0.01 to 1.00, with the digits taken apart by integer division: i = 7
        // gives "0" "." "0" "7", and i = 100 gives "1.00".
        for (int i = 1; i <= 100; ++i)
            texts.push_back(std::to_string(i / 100) + "." + std::to_string(i % 100 / 10) + std::to_string(i % 10));
        // Steps of 0.1 from 1.1 to 2.0: i = 110 gives 1 + 10 / 10 = 2 and the digit 0.
        for (int i = 101; i <= 110; ++i)
            texts.push_back(std::to_string(1 + (i - 100) / 10) + "." + std::to_string((i - 100) % 10));
        // Steps of 0.2 from 2.2 to 4.8. The product is formed before the division: i = 115 gives
        // 10 / 10 = 1 and remainder 0, so "3.0"; i = 124 gives 28 / 10 = 2 and remainder 8, so
        // "4.8".
        for (int i = 111; i <= 124; ++i)
            texts.push_back(std::to_string(2 + 2 * (i - 110) / 10) + "." + std::to_string(2 * (i - 110) % 10));
        for (const char *text : {"10", "20", "2500", "5000"})
            texts.push_back(text);
        // Checks the expected list itself before it judges the table: 1 + 100 + 10 + 14 + 4 = 129,
        // with 4.8 as the last stepped entry at index 124.
        QCOMPARE(texts.size(), std::size_t{129});
        QCOMPARE(texts[124], std::string("4.8"));

        TGlobal::Wypelnij_Tab_Ksi(state);
        QCOMPARE(state.Tab_Ksi.size(), std::size_t{129});
        for (std::size_t i = 0; i < texts.size(); ++i)
            QVERIFY2(state.Tab_Ksi[i] == std::strtod(texts[i].c_str(), nullptr),
                     qPrintable(QString("entry %1 should be %2, is %3")
                                    .arg(i)
                                    .arg(texts[i].c_str())
                                    .arg(state.Tab_Ksi[i], 0, 'g', 17)));
    }

    void concreteLawParameters_data()
    {
        QTest::addColumn<double>("fck");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("epsC2");
        QTest::addColumn<double>("epsCu2");
        QTest::newRow("30 MPa") << 30.0 << 2.0 << 2.0 << 3.5;
        // The formulas used above 50 MPa nearly meet the lower law here but not quite: 0.4^4 =
        // 0.0256 gives n = 1.99904 and an ultimate strain of 3.496. The tight tolerance therefore
        // shows which branch was taken.
        QTest::newRow("50 MPa, still the lower law") << 50.0 << 2.0 << 2.0 << 3.5;
        // 0.2^4 = 0.0016
        QTest::newRow("70 MPa") << 70.0 << 1.4 + 23.4 * 0.0016 << 2.0 + 0.085 * std::pow(20.0, 0.53)
                                << 2.6 + 35 * 0.0016;
        // (-0.1)^4 = 0.0001, the integer power of a negative base
        QTest::newRow("100 MPa") << 100.0 << 1.4 + 23.4 * 0.0001 << 2.0 + 0.085 * std::pow(50.0, 0.53)
                                 << 2.6 + 35 * 0.0001;
    }

    void concreteLawParameters()
    {
        QFETCH(double, fck);
        QFETCH(double, n);
        QFETCH(double, epsC2);
        QFETCH(double, epsCu2);
        const ConcreteLaw law = concreteLaw(fck);
        // The bound is relative and just under two machine epsilons, which leaves room for a
        // different order of rounding and for nothing larger.
        const auto close = [](double a, double b) { return std::fabs(a - b) <= 4e-16 * std::fabs(b); };
        QVERIFY2(close(law.n, n), qPrintable(QString::number(law.n, 'g', 17)));
        QVERIFY2(close(law.epsC2, epsC2), qPrintable(QString::number(law.epsC2, 'g', 17)));
        QVERIFY2(close(law.epsCu2, epsCu2), qPrintable(QString::number(law.epsCu2, 'g', 17)));
        // 1 − εc2/εcu2 cancels digits above 50 MPa, so the double expectation is coarser.
        QVERIFY(std::fabs(law.rho - (1 - epsC2 / epsCu2)) <= 1e-15);
        // In the lower law the strains are 2 and 3.5, so 1 − 2 / 3.5 = 1.5 / 3.5 = 3 / 7.
        if (fck <= 50)
            QCOMPARE(law.rho, 3.0 / 7.0); // the double nearest 3/7
    }

    void defaultGrid()
    {
        state.Podzial_X = 50;
        state.Podzial_Y = 100;
        state.Srednica = 0.5 + 1e-8;
        state.Promien = state.Srednica / 2;
        TGlobal::Wypelnij_Tab_Zero(state);
        QCOMPARE(state.Tab_Zero.size(), std::size_t{100});
        // Podzial_X counts the columns and Podzial_Y the rows, so a cell is about 0.01 wide and
        // 0.005 high.
        const double dx = state.Srednica / 50, dy = state.Srednica / 100;
        int inside = 0;
        for (std::size_t i = 0; i < state.Tab_Zero.size(); ++i) {
            QCOMPARE(state.Tab_Zero[i].size(), std::size_t{50});
            for (std::size_t j = 0; j < 50; ++j) {
                const TKomorka &c = state.Tab_Zero[i][j];
                // The outer index i is the row, counted from the top, so Y falls as i grows; j is
                // the column and X grows with it. The half steps put the point in the middle of
                // its cell.
                QVERIFY(std::fabs(c.X - ((double(j) + 0.5) * dx - state.Promien)) < 1e-16);
                QVERIFY(std::fabs(c.Y - (state.Promien - (double(i) + 0.5) * dy)) < 1e-16);
                QCOMPARE(c.Wewnatrz, std::hypot(c.X, c.Y) <= state.Promien);
                // True counts as 1. About 3927 of the 5000 cells should be inside, and the check
                // after the loops allows 50 cells either way.
                inside += c.Wewnatrz;
            }
        }
        // Top-left cell: centre near the corner of the enclosing square, outside.
        QVERIFY(std::fabs(state.Tab_Zero[0][0].X - (dx / 2 - state.Promien)) < 1e-16);
        QVERIFY(std::fabs(state.Tab_Zero[0][0].Y - (state.Promien - dy / 2)) < 1e-16);
        QVERIFY(!state.Tab_Zero[0][0].Wewnatrz);
        // The circle takes π/4 of the square.
        QVERIFY(std::fabs(inside / 5000.0 - M_PI / 4) < 0.01);
    }

    void centreOnTheCircle()
    {
        // A 3-4-5 triangle in exact binary numbers: with a diameter of 48 over 3 × 8
        // cells (16 × 6) but a radius of 5, cell [1][0] has its centre at (3, −4).
        state.Srednica = 48;
        state.Promien = 5;
        state.Podzial_X = 3;
        state.Podzial_Y = 8;
        TGlobal::Wypelnij_Tab_Zero(state);
        // 0.5 · 16 − 5 = 3 and 5 − 1.5 · 6 = −4, with no rounding on the way. The distance is then
        // 5, and only the kind of comparison decides whether the cell belongs to the circle.
        QCOMPARE(state.Tab_Zero[1][0].X, 3.0);
        QCOMPARE(state.Tab_Zero[1][0].Y, -4.0);
        QVERIFY(state.Tab_Zero[1][0].Wewnatrz); // on the full circle: inside

        state.Promien_Pozar = 5;
        // The mask takes the cell centres from Tab_Zero, so it can be filled again for another
        // reduced radius without laying out the grid anew.
        TGlobal::Wypelnij_Tab_BetonMasa_Pozar(state);
        QVERIFY(!state.Tab_BetonMasa_Pozar[1][0]); // on the reduced circle: outside
        QCOMPARE(state.Tryb_Pozar, 1);
        // The smallest double above 5 is enough to let the cell in, so the reduced circle is
        // compared strictly and without a tolerance.
        state.Promien_Pozar = std::nextafter(5.0, 6.0);
        TGlobal::Wypelnij_Tab_BetonMasa_Pozar(state);
        QVERIFY(state.Tab_BetonMasa_Pozar[1][0]);
    }

    void fireMaskWithDefaults()
    {
        state.Podzial_X = 50;
        state.Podzial_Y = 100;
        state.Srednica = 0.5 + 1e-8;
        state.Promien = state.Srednica / 2;
        // The depth is lost on both sides, hence twice: (0.5 − 0.1) / 2 = 0.2.
        state.Promien_Pozar = (state.Srednica - 2 * 0.05) / 2;
        TGlobal::Wypelnij_Tab_Zero(state);
        TGlobal::Wypelnij_Tab_BetonMasa_Pozar(state);
        QCOMPARE(state.Tab_BetonMasa_Pozar.size(), std::size_t{100});
        for (std::size_t i = 0; i < 100; ++i) {
            QCOMPARE(state.Tab_BetonMasa_Pozar[i].size(), std::size_t{50});
            // The reduced circle leaves its edge out (<), while the full circle in Tab_Zero
            // includes it (<=). bool() brings the mask's element to the type of the comparison, as
            // QCOMPARE needs the same type on both sides.
            for (std::size_t j = 0; j < 50; ++j)
                QCOMPARE(bool(state.Tab_BetonMasa_Pozar[i][j]),
                         std::hypot(state.Tab_Zero[i][j].X, state.Tab_Zero[i][j].Y) < state.Promien_Pozar);
        }
    }

    void fireRule_data()
    {
        QTest::addColumn<bool>("withBars");
        QTest::addColumn<double>("reducedRadius");
        QTest::addColumn<bool>("inside");
        // Bar ring 5 − 1 = 4, bar radius 0.5: the outer edge at 4.5.
        QTest::newRow("edge touches the reduced circle") << true << 4.5 << true;
        // The bar's centre at 4 still lies within 4.25; its outer edge at 4.5 does not, and the
        // edge decides.
        QTest::newRow("edge beyond it") << true << 4.25 << false;
        QTest::newRow("edge well within") << true << 4.75 << true;
        // Without bars none can lie outside, so the flag must be true even for a reduced radius of
        // 0.
        QTest::newRow("no bars") << false << 0.0 << true;
    }

    void fireRule()
    {
        QFETCH(bool, withBars);
        QFETCH(double, reducedRadius);
        QFETCH(bool, inside);
        state.Srednica = 10;
        state.Promien = 5;
        state.Otulina = 1;
        state.Podzial_X = state.Podzial_Y = 2;
        state.Promien_Pozar = reducedRadius;
        // The bar sits at (0, 4), which agrees with Promien − Otulina = 4; its area 0.785 is π ·
        // 0.5². Without bars the table stays as init() left it.
        if (withBars)
            state.Tab_Pret_A = {{0, 4, 0.5, 0.785}};
        TGlobal::Wypelnij_Tab_Zero(state);
        // Starts the flag at the opposite of the expected value, so the row passes only if the
        // call really writes it, in either direction.
        state.Prety_W_Rdzeniu = !inside;
        TGlobal::Wypelnij_Tab_BetonMasa_Pozar(state);
        QCOMPARE(state.Prety_W_Rdzeniu, inside);
    }

    void gridLimits_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("message");
        // X alone also exceeds the limit of 100000 columns, yet the message speaks of cells: the
        // product is checked before the single divisions. The product itself no longer fits 32
        // bits.
        QTest::newRow("99999999 x 100") << 99999999 << 100
                                        << "Section grid too dense: grid X × grid Y = 9999999900 cells, at most "
                                           "100000000 allowed.";
        QTest::newRow("one cell too many")
            << 100000001 << 1
            << "Section grid too dense: grid X × grid Y = 100000001 cells, at most 100000000 allowed.";
        // The largest product two ints can give; it still fits a signed 64-bit number, so the
        // message can show it exactly.
        QTest::newRow("product beyond 32 bits") << 2147483647 << 2147483647
                                                << "Section grid too dense: grid X × grid Y = "
                                                   "4611686014132420609 cells, at most 100000000 allowed.";
        // Ten million cells are within the cell limit, so only the separate limit on rows can
        // refuse this grid.
        QTest::newRow("rows beyond the row limit")
            << 1 << 10000000 << "Section grid too dense: grid Y = 10000000, at most 100000 allowed.";
        // No cells, yet every row would be allocated before the division by zero.
        QTest::newRow("rows without columns")
            << 0 << 100000000 << "Section grid too dense: grid Y = 100000000, at most 100000 allowed.";
        QTest::newRow("columns beyond the column limit")
            << 100001 << 1 << "Section grid too dense: grid X = 100001, at most 100000 allowed.";
        QTest::newRow("negative X")
            << -5 << 100 << "Invalid section grid: grid X = -5, grid Y = 100; a division cannot be negative.";
        QTest::newRow("negative Y") << 50 << -1
                                    << "Invalid section grid: grid X = 50, grid Y = -1; a division cannot be negative.";
    }

    void gridLimits()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, message);
        // Lays out a valid grid of 2 rows with 3 cells first, so that the end of the test can tell
        // whether the refused call touched the table.
        state.Srednica = 0.5;
        state.Promien = 0.25;
        state.Podzial_X = 3;
        state.Podzial_Y = 2;
        TGlobal::Wypelnij_Tab_Zero(state);
        state.Podzial_X = x;
        state.Podzial_Y = y;
        try {
            TGlobal::Wypelnij_Tab_Zero(state);
            QFAIL("the grid was accepted");
        } catch (const Error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
            // Grids that are too large raise OutOfMemoryError; a negative division raises an Error
            // that is not one, so callers can tell the two apart by type.
            QCOMPARE(dynamic_cast<const OutOfMemoryError *>(&e) != nullptr, x >= 0 && y >= 0);
        }
        // Rejected before anything was allocated: the earlier grid is untouched.
        QCOMPARE(state.Tab_Zero.size(), std::size_t{2});
        QCOMPARE(state.Tab_Zero[0].size(), std::size_t{3});
    }

    void zeroDivision_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("X 0") << 0 << 100;
        QTest::newRow("Y 0") << 50 << 0;
    }

    void zeroDivision()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        state.Srednica = 0.5;
        state.Promien = 0.25;
        state.Podzial_X = x;
        state.Podzial_Y = y;
        QVERIFY_THROWS_EXCEPTION(FloatingPointError, TGlobal::Wypelnij_Tab_Zero(state));
        try {
            // Called a second time only to read the message; the check above has already shown
            // that these divisions throw.
            TGlobal::Wypelnij_Tab_Zero(state);
        } catch (const FloatingPointError &e) {
            QCOMPARE(std::string(e.what()), std::string("Floating point division by zero"));
        }
        // The table was sized before the cell size failed.
        QCOMPARE(state.Tab_Zero.size(), std::size_t(y));
        // X = 0 leaves 100 rows without cells. With Y = 0 the table has no rows, and the loop has
        // nothing to check.
        for (const auto &row : state.Tab_Zero)
            QCOMPARE(row.size(), std::size_t(x));
    }
};

QTEST_APPLESS_MAIN(tst_section_model)
#include "tst_section_model.moc"
