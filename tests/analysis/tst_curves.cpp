// The interaction curves: the fast integration against the literal cell-by-cell one,
// closed forms at both ends of a curve, the fire curves, and the extremes.

#include "calculation_host_support.h"
#include "reference_support.h"

#include "analysis/section/concrete_law.h"
#include "state_support.h"

#include <QtTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

using namespace zw;
using zw::test::FakeHost;
using zw::test::state;

namespace {

// Runs calculations through a fake host and judges the interaction curves they leave in the global
// state: against a cell-by-cell reference, hand formulas, recorded hashes of their bits, or one
// another. Other tests fill small tables by hand and check the scans for extremes. The state is
// shared, so init() rebuilds it before each test and data row, and a test that needs a calculation
// runs it itself. A curve has 129 entries, from pure tension at index 0 to practically uniform
// compression at index 128. A data function hands its rows to the test of the same name, mostly as
// field text with a decimal comma.
QString describe(const char *what, std::size_t i, double value, double expected)
{
    // Seventeen significant digits identify a double uniquely, so two values that differ only in
    // the last bit still print differently in a failure message.
    return QString("%1 of entry %2 is %3, expected %4")
        .arg(what)
        .arg(i)
        .arg(value, 0, 'g', 17)
        .arg(expected, 0, 'g', 17);
}

// FNV-1a over the bits of every entry of the normal and fire curves: any change of a
// single bit of any number changes it.
quint64 curveBits()
{
    quint64 hash = 14695981039346656037ULL;
    // Hashing the bit pattern instead of the value makes 0.0 and -0.0 count as different, which a
    // comparison of doubles would miss.
    const auto add = [&hash](double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        // Bytes are taken by shifting, lowest first, so the hash does not depend on the byte order
        // of the machine.
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= (bits >> (8 * byte)) & 0xff;
            // The product is meant to wrap modulo 2^64, which is well defined because the type is
            // unsigned.
            hash *= 1099511628211ULL;
        }
    };
    // The order of the curves, and of M before N below, is part of the recorded hashes: changing
    // it changes the result even when no number in the curves does. An empty table adds nothing.
    for (const auto *curve : {&state.Tab_SilaMoment_A, &state.Tab_SilaMoment_B, &state.Tab_SilaMoment_Pozar[0],
                              &state.Tab_SilaMoment_Pozar[1]})
        for (const TSilaMoment &entry : *curve) {
            add(entry.M);
            add(entry.N);
        }
    return hash;
}

} // namespace

// The comparison helper stands outside the private slots because Qt Test runs the slots there as
// tests. Its checks return only from the helper when they fail, so the calling test goes on to its
// next curve.
class tst_curves : public QObject {
    Q_OBJECT

    // The fast curve against the literal one computed on the same state. An entry is a
    // sum of many terms of both signs (cells above and below the centre, bars in tension
    // and compression), so rounding can only be judged against the size of those terms:
    // the tolerance is 1e-12 of the sum of their magnitudes. Where nothing cancels that
    // sum is the entry itself; where the terms cancel to nearly zero (the moment of a
    // symmetric state) it is the floor.
    static void compareWithReference(const TTab_SilaMoment &fast, const TTab_Pret &bars, const char *curve)
    {
        TTab_SilaMoment reference, magnitudes;
        // The reference takes the fire mode and the bar rule from the global state, not from its
        // arguments, so the caller must set both flags to suit the curve before coming here.
        test::Licz_SilaMoment_Wzorzec(reference, bars, &magnitudes);
        // The size is checked first because the loop indexes all 129 entries without a bounds
        // check.
        QCOMPARE(fast.size(), std::size_t{129});
        for (std::size_t i = 0; i < 129; ++i) {
            // The comparison has to include equality: with no steel and no concrete in compression
            // every term is zero, the tolerance is zero too, and 0 <= 0 must pass. A NaN in either
            // curve fails.
            QVERIFY2(std::fabs(fast[i].N - reference[i].N) <= 1e-12 * magnitudes[i].N,
                     qPrintable(QString(curve) + ": " + describe("N", i, fast[i].N, reference[i].N)));
            QVERIFY2(std::fabs(fast[i].M - reference[i].M) <= 1e-12 * magnitudes[i].M,
                     qPrintable(QString(curve) + ": " + describe("M", i, fast[i].M, reference[i].M)));
        }
    }

private slots:
    // Qt Test calls this before every test function and again before every data row, so flags or
    // tables changed by one row cannot leak into the next.
    void init()
    {
        resetState(state);
        setStartState(state);
    }

    void matchesReference_data()
    {
        QTest::addColumn<QString>("fck");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("gridX");
        QTest::addColumn<QString>("gridY");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("bars");
        QTest::addColumn<QString>("barArea");
        QTest::addColumn<QString>("fireSteel");
        QTest::newRow("Fck 50, defaults") << "50"
                                          << "0,5"
                                          << "50"
                                          << "100"
                                          << "0"
                                          << "4"
                                          << "2,02"
                                          << "435";
        // The depth leaves a radius of 0,25 − 0,04 = 0,21 m, just enough to hold the bars. The
        // steel value for fire is set to 200 although bars inside should not use it, so a wrong
        // choice of steel would show.
        QTest::newRow("Fck 30, fire, bars inside") << "30"
                                                   << "0,5"
                                                   << "50"
                                                   << "100"
                                                   << "0,04"
                                                   << "6"
                                                   << "2,02"
                                                   << "200";
        QTest::newRow("Fck 50, fire, bars outside") << "50"
                                                    << "0,5"
                                                    << "40"
                                                    << "40"
                                                    << "0,05"
                                                    << "16"
                                                    << "2,02"
                                                    << "200";
        QTest::newRow("Fck 70, 7 x 333, fire") << "70"
                                               << "0,5"
                                               << "7"
                                               << "333"
                                               << "0,05"
                                               << "6"
                                               << "3,14"
                                               << "300";
        // With one division each way the whole section is a single cell, the smallest grid, where
        // any assumption about neighbouring rows or columns would break.
        QTest::newRow("Fck 90, 1 x 1, fire") << "90"
                                             << "0,5"
                                             << "1"
                                             << "1"
                                             << "0,1"
                                             << "4"
                                             << "2,02"
                                             << "200";
        QTest::newRow("Fck 100, 333 x 7") << "100"
                                          << "0,5"
                                          << "333"
                                          << "7"
                                          << "0"
                                          << "16"
                                          << "4,91"
                                          << "435";
        // Half of 0,5 m less 0,25 m leaves a core of radius zero, so the fire curves here rest on
        // the bars alone.
        QTest::newRow("Fck 55, fire depth equal to the radius") << "55"
                                                                << "0,5"
                                                                << "20"
                                                                << "30"
                                                                << "0,25"
                                                                << "8"
                                                                << "2,02"
                                                                << "200";
        // A bar area of zero removes the steel terms, so this row compares the concrete
        // integration by itself, on a diameter other than the default.
        QTest::newRow("Fck 60, 1,2 m, no steel, fire") << "60"
                                                       << "1,2"
                                                       << "35"
                                                       << "21"
                                                       << "0,2"
                                                       << "10"
                                                       << "0"
                                                       << "200";
    }

    void matchesReference()
    {
        QFETCH(QString, fck);
        QFETCH(QString, diameter);
        QFETCH(QString, gridX);
        QFETCH(QString, gridY);
        QFETCH(QString, depth);
        QFETCH(QString, bars);
        QFETCH(QString, barArea);
        QFETCH(QString, fireSteel);
        FakeHost host;
        host.set(Field::fck, fck.toStdString())
            .set(Field::diameter, diameter.toStdString())
            .set(Field::gridX, gridX.toStdString())
            .set(Field::gridY, gridY.toStdString())
            .set(Field::fireDepth, depth.toStdString())
            .set(Field::barCount, bars.toStdString())
            .set(Field::barArea, barArea.toStdString())
            .set(Field::fydFire, fireSteel.toStdString());
        zw::test::calculate(host);

        // Both flags are saved before they are overwritten. After a fire run they describe the
        // fire curves, while the reference for curves A and B needs the normal mode with every bar
        // treated as inside.
        const bool fire = state.Obliczono_Pozar;
        const bool fireRule = state.Prety_W_Rdzeniu;
        state.Tryb_Pozar = 0;
        state.Prety_W_Rdzeniu = true;
        compareWithReference(state.Tab_SilaMoment_A, state.Tab_Pret_A, "A");
        compareWithReference(state.Tab_SilaMoment_B, state.Tab_Pret_B, "B");
        // The fire curves are compared only when the run computed them. The saved bar rule is put
        // back, because it decides which steel the reference gives the bars.
        if (fire) {
            state.Tryb_Pozar = 1;
            state.Prety_W_Rdzeniu = fireRule;
            compareWithReference(state.Tab_SilaMoment_Pozar[0], state.Tab_Pret_A, "fire A");
            compareWithReference(state.Tab_SilaMoment_Pozar[1], state.Tab_Pret_B, "fire B");
        }
    }

    // The curves keep the exact bits they had when every row entered every depth's sums.
    void keepTheirBits_data()
    {
        QTest::addColumn<QString>("fck");
        QTest::addColumn<QString>("gridX");
        QTest::addColumn<QString>("gridY");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("bars");
        // The hashes are recorded results, not values derived by hand. A deliberate change to the
        // arithmetic, even just to the order of summation, needs new ones.
        QTest::addColumn<quint64>("bits");
        QTest::newRow("start values") << "50"
                                      << "50"
                                      << "100"
                                      << "0"
                                      << "4" << Q_UINT64_C(3619076229904699904);
        QTest::newRow("Fck 30, 2000 x 2000, fire") << "30"
                                                   << "2000"
                                                   << "2000"
                                                   << "0,05"
                                                   << "8" << Q_UINT64_C(13162455473992847908);
        QTest::newRow("Fck 70, 7 x 333, fire") << "70"
                                               << "7"
                                               << "333"
                                               << "0,04"
                                               << "6" << Q_UINT64_C(6489785493433070778);
        QTest::newRow("Fck 90, 1 x 1, fire") << "90"
                                             << "1"
                                             << "1"
                                             << "0,1"
                                             << "16" << Q_UINT64_C(3999621882507767213);
        QTest::newRow("Fck 100, 333 x 7") << "100"
                                          << "333"
                                          << "7"
                                          << "0"
                                          << "12" << Q_UINT64_C(7507488985336836734);
    }

    void keepTheirBits()
    {
        QFETCH(QString, fck);
        QFETCH(QString, gridX);
        QFETCH(QString, gridY);
        QFETCH(QString, depth);
        QFETCH(QString, bars);
        QFETCH(quint64, bits);
        // A grid of the same divisions from an earlier run is rewritten in place.
        FakeHost earlier;
        // The first run uses a diameter of 0,8 m with the same divisions, so the tables already
        // have the right size but hold the geometry of another section.
        earlier.set(Field::diameter, "0,8")
            .set(Field::gridX, gridX.toStdString())
            .set(Field::gridY, gridY.toStdString());
        zw::test::calculate(earlier);
        // The new host leaves the diameter at its default. The state is not reset between the
        // runs, so any cell value surviving from the 0,8 m section would alter the hash.
        FakeHost host;
        host.set(Field::fck, fck.toStdString())
            .set(Field::gridX, gridX.toStdString())
            .set(Field::gridY, gridY.toStdString())
            .set(Field::fireDepth, depth.toStdString())
            .set(Field::barCount, bars.toStdString());
        zw::test::calculate(host);
        QCOMPARE(curveBits(), bits);
    }

    void pureTensionEnd()
    {
        FakeHost host;
        zw::test::calculate(host);
        // No concrete counts; the four bars yield in tension, symmetric about the centre.
        const double N = -4 * 435 * 1000 * 2.02 / 10000;
        // The expected force is 4 bars × 435 MPa × 2,02 cm² = 351,48 kN, negative for tension. The
        // factor 1000 turns MPa into kN/m² and the division by 10000 turns cm² into m².
        for (const auto *curve : {&state.Tab_SilaMoment_A, &state.Tab_SilaMoment_B}) {
            QVERIFY2(std::fabs((*curve)[0].N - N) <= 1e-14 * std::fabs(N),
                     qPrintable(describe("N", 0, (*curve)[0].N, N)));
            // The expected moment is zero, so a relative tolerance would be zero as well; the
            // limit is absolute.
            QVERIFY2(std::fabs((*curve)[0].M) <= 1e-12, qPrintable(describe("M", 0, (*curve)[0].M, 0)));
        }
    }

    void pureCompressionEnd()
    {
        FakeHost host;
        zw::test::calculate(host);
        // 50 and 100 are the default grid divisions and must follow them if they change.
        const double D = state.Srednica, dx = D / 50, dy = D / 100;
        // The concrete area is the number of cells marked as inside times the cell area, not π D²
        // / 4. The integration works on the same stepped outline, and the exact circle would miss
        // the tolerance of 1e-7.
        double cells = 0;
        for (const auto &row : state.Tab_Zero)
            cells += double(std::count_if(row.begin(), row.end(), [](const TKomorka &c) { return c.Wewnatrz; }));
        // Every cell carries practically Fcd. The bars stay elastic (2 ‰ < Eps_yd) under
        // a strain linear in y, εc2 × (y − y0) / (x − ρ × D) with x = 5000 × D: placed
        // symmetrically, they carry the strain of the centre in sum, and their moment is
        // that of the slope over Σ Y² = 2 r_s² (both layouts). The concrete adds to the
        // moment only through the parabola's last 1e-8 of Fcd.
        const double x = 5000 * D, rho = 3.0 / 7.0;
        // With D = 0,5 m, x is 2500 m and the strain at the centre is 2 × 2499,75 / 2499,7857 =
        // 1,99997 ‰, just under the 2 ‰ of uniform compression.
        const double strainAtCentre = 2.0 * (x - D / 2) / (x - rho * D);
        const double slope = 2.0 / (x - rho * D);
        // E is stress per ‰, matching strains given in ‰. With rs = 0,2 m, two bars on the axis
        // give Σ Y² = 2 × 0,04 = 0,08 m², and four bars on the diagonals give 4 × 0,02, the same.
        const double A = 2.02 / 10000, rs = state.Promien - 0.05, E = state.Fyd / state.Eps_yd;
        const double N = state.Fcd * cells * dx * dy + 4 * A * E * strainAtCentre;
        const double M = E * A * slope * 2 * rs * rs;
        for (const auto *curve : {&state.Tab_SilaMoment_A, &state.Tab_SilaMoment_B}) {
            QVERIFY2(std::fabs((*curve)[128].N - N) <= 1e-7 * N, qPrintable(describe("N", 128, (*curve)[128].N, N)));
            // The moment is tiny beside the force, and what the concrete adds is left out of the
            // formula, so the tolerance is scaled by force times radius rather than by M.
            QVERIFY2(std::fabs((*curve)[128].M - M) <= 1e-8 * N * state.Promien,
                     qPrintable(describe("M", 128, (*curve)[128].M, M)));
        }
    }

    void fireSteelAtPureTension_data()
    {
        // A bar of 2,02 cm² has a radius of about 8,02 mm and its centre lies 200 mm out, so its
        // edge is at 208,02 mm. That fits within 210 mm but not within 200 mm, and the expected
        // force drops from 351,48 kN to 161,6 kN of tension.
        QTest::addColumn<QString>("depth");
        QTest::addColumn<bool>("barsInside");
        QTest::addColumn<double>("N");
        // The bar ring's outer edge lies a little over 208 mm from the centre.
        QTest::newRow("0,04: reduced radius 0,21, bars inside") << "0,04" << true << -4 * 435 * 1000 * (2.02 / 10000);
        QTest::newRow("0,05: reduced radius 0,20, bars outside") << "0,05" << false << -4 * 200 * 1000 * (2.02 / 10000);
    }

    void fireSteelAtPureTension()
    {
        QFETCH(QString, depth);
        QFETCH(bool, barsInside);
        QFETCH(double, N);
        FakeHost host;
        // The fire strength and modulus both differ from the normal steel, so using either set in
        // the wrong place changes the curve. At this end the bars yield, and the force depends on
        // the strength alone.
        host.set(Field::fireDepth, depth.toStdString()).set(Field::fydFire, "200").set(Field::steelModulusFire, "100");
        zw::test::calculate(host);
        QVERIFY(state.Obliczono_Pozar);
        QCOMPARE(state.Tryb_Pozar, 1);
        QCOMPARE(state.Prety_W_Rdzeniu, barsInside);
        for (const auto &curve : state.Tab_SilaMoment_Pozar) {
            QCOMPARE(curve.size(), std::size_t{129});
            QVERIFY2(std::fabs(curve[0].N - N) <= 1e-14 * std::fabs(N), qPrintable(describe("N", 0, curve[0].N, N)));
        }
        if (barsInside) {
            QCOMPARE(state.Tab_SilaMoment_Pozar[0][0].N, state.Tab_SilaMoment_A[0].N);
            // The moment is a rounding residue near zero. QCOMPARE allows doubles only a relative
            // difference, so both curves must leave practically the same residue, not merely a
            // small one.
            QCOMPARE(state.Tab_SilaMoment_Pozar[0][0].M, state.Tab_SilaMoment_A[0].M);
            QCOMPARE(state.Tab_SilaMoment_Pozar[1][0].N, state.Tab_SilaMoment_B[0].N);
        }
    }

    void fireDepthEqualToTheRadiusLeavesSteelOnly()
    {
        FakeHost host;
        host.set(Field::fireDepth, "0,25");
        zw::test::calculate(host);
        QVERIFY(state.Obliczono_Pozar);
        for (const auto &row : state.Tab_BetonMasa_Pozar)
            QVERIFY(std::none_of(row.begin(), row.end(), [](bool b) { return b; }));
        // These are copies, because the second calculation below overwrites the tables in the
        // state.
        const TTab_SilaMoment fireA = state.Tab_SilaMoment_Pozar[0], fireB = state.Tab_SilaMoment_Pozar[1];

        // The same bars and steel with a concrete of no strength give the steel alone.
        FakeHost steelOnly;
        steelOnly.set(Field::fck, "0");
        zw::test::calculate(steelOnly);
        // Entries are matched by index, which works only while both runs pass through the same
        // strains: the default concrete and one of zero strength must share their strain limits,
        // and the default fire steel must equal the normal steel.
        for (std::size_t i = 0; i < 129; ++i) {
            QCOMPARE(fireA[i].N, state.Tab_SilaMoment_A[i].N);
            QCOMPARE(fireA[i].M, state.Tab_SilaMoment_A[i].M);
            QCOMPARE(fireB[i].N, state.Tab_SilaMoment_B[i].N);
            QCOMPARE(fireB[i].M, state.Tab_SilaMoment_B[i].M);
        }
    }

    void scans_data()
    {
        QTest::addColumn<QList<double>>("M");
        QTest::addColumn<QList<double>>("N");
        QTest::addColumn<QList<double>>("expected"); // min M, min N, max M, max N
        QTest::newRow("one entry") << QList<double>{3} << QList<double>{-2} << QList<double>{3, -2, 3, -2};
        // The minima are −4 from the second entry and −3 from the third, the maxima 7 from the
        // fourth and 9 from the second. The result pairs independent extremes and need not be a
        // point of the curve.
        QTest::newRow("M and N from different entries")
            << QList<double>{1, -4, 2, 7} << QList<double>{5, 9, -3, 0} << QList<double>{-4, -3, 7, 9};
        // Only the sign of a zero tells a strict comparison from a loose one.
        QTest::newRow("of equal values the first stays")
            << QList<double>{0.0, -0.0} << QList<double>{-0.0, 0.0} << QList<double>{0.0, -0.0, 0.0, -0.0};
    }

    void scans()
    {
        QFETCH(QList<double>, M);
        QFETCH(QList<double>, N);
        QFETCH(QList<double>, expected);
        TTab_SilaMoment table;
        for (qsizetype k = 0; k < M.size(); ++k)
            table.push_back({M[k], N[k]});
        const TTab_SilaMoment before = table;
        const TSilaMoment lo = TGlobal::Min_SilaMoment(table);
        const TSilaMoment hi = TGlobal::Max_SilaMoment(table);
        const QList<double> got{lo.M, lo.N, hi.M, hi.N};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(got[k], expected[k]);
            // QCOMPARE takes 0.0 and -0.0 as equal, so the sign bit is checked separately to tell
            // which of two equal entries was kept.
            QCOMPARE(std::signbit(got[k]), std::signbit(expected[k]));
        }
        // The scans must leave the table as it was, in values and in order.
        for (std::size_t k = 0; k < table.size(); ++k)
            QVERIFY(table[k].M == before[k].M && table[k].N == before[k].N);
    }

    void extremesOverBothCurves()
    {
        // Each curve supplies two of the four extremes: A gives the largest M and the smallest N,
        // B the smallest M and the largest N. Scanning only one of them fails.
        state.Tab_SilaMoment_A = {{1, -5}, {4, 3}};
        state.Tab_SilaMoment_B = {{-2, 0}, {3, 8}};
        TGlobal::Licz_Ekstrema(state);
        QCOMPARE(state.M_Min, -2.0);
        QCOMPARE(state.M_Max, 4.0);
        QCOMPARE(state.N_Min, -5.0);
        QCOMPARE(state.N_Max, 8.0);

        // On a tie the second curve's value is taken.
        state.Tab_SilaMoment_A = {{0.0, 1}};
        // Both tables hold zero moments that differ only in sign. The negative one from B must win
        // for the minimum and the maximum alike, the opposite of the rule within one table, where
        // the first entry stays.
        state.Tab_SilaMoment_B = {{-0.0, 2}};
        TGlobal::Licz_Ekstrema(state);
        QVERIFY(std::signbit(state.M_Min) && std::signbit(state.M_Max));
    }

    void extremesOfTheDefaultRun()
    {
        FakeHost host;
        zw::test::calculate(host);
        const auto &A = state.Tab_SilaMoment_A, &B = state.Tab_SilaMoment_B;
        // The smallest moment and force are expected at the tension end and the largest force at
        // the compression end, so these extremes can be read straight from the first and last
        // entries.
        QCOMPARE(state.M_Min, std::min(A[0].M, B[0].M));
        QCOMPARE(state.N_Min, std::min(A[0].N, B[0].N));
        QCOMPARE(state.N_Max, std::max(A[128].N, B[128].N));
        const auto byM = [](const TSilaMoment &a, const TSilaMoment &b) { return a.M < b.M; };
        const auto maxA = std::max_element(A.begin(), A.end(), byM);
        const auto maxB = std::max_element(B.begin(), B.end(), byM);
        QCOMPARE(state.M_Max, std::max(maxA->M, maxB->M));
        // The largest moment must lie strictly between the ends, since neither pure tension nor
        // near-uniform compression bends the section much.
        QVERIFY(maxA - A.begin() > 0 && maxA - A.begin() < 128);
        for (const auto *curve : {&A, &B})
            for (const TSilaMoment &e : *curve)
                QVERIFY(e.M >= state.M_Min && e.M <= state.M_Max && e.N >= state.N_Min && e.N <= state.N_Max);
    }

    void fireCurvesDoNotWidenTheExtremes()
    {
        FakeHost host;
        // The core shrinks to 0,15 m, which leaves the bars outside, and a fire strength of 1000
        // MPa gives 808 kN of tension against 351,48 kN in the normal curves. The fire curve thus
        // really goes beyond the range, and N_Min must still ignore it.
        host.set(Field::fireDepth, "0,1").set(Field::fydFire, "1000");
        zw::test::calculate(host);
        QVERIFY(!state.Prety_W_Rdzeniu);
        QVERIFY(state.Tab_SilaMoment_Pozar[0][0].N < state.N_Min);
        QCOMPARE(state.N_Min, std::min(state.Tab_SilaMoment_A[0].N, state.Tab_SilaMoment_B[0].N));
    }
};

// This main creates no application object, so the tests here cannot use an event loop or widgets.
QTEST_APPLESS_MAIN(tst_curves)
#include "tst_curves.moc"
