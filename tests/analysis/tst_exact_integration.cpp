// The exact integration of the concrete against closed forms and an independent
// quadrature, the grid converging to it, and the net section's deduction at the bars.

#include "calculation_host_support.h"

#include "analysis/section/concrete_law.h"
#include "analysis/section/curve_accuracy.h"
#include "analysis/section/exact_concrete.h"
#include "analysis/texts/integration_description.h"
#include "analysis/section/integration_options.h"
#include "analysis/section/strain_plane.h"
#include "state_support.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace zw;
using zw::test::FakeHost;
using zw::test::state;

namespace {

constexpr double kR = 0.25;
constexpr double kFcd = 30000; // kPa

// ∫ y^k · 2 √(R² − y²) dy from a to R, k = 0 … 3: the circular segment above a.
std::array<long double, 4> segmentMoments(long double a, long double R)
{
    a = std::clamp(a, -R, R);
    const long double alpha = std::asin(a / R);
    const long double root = std::sqrt(R * R - a * a);
    const long double c = R * R - a * a;
    const long double pi = std::numbers::pi_v<long double>;
    return {R * R * (pi / 2 - alpha) - a * root, 2.0L / 3 * c * root,
            2 * (R * R * R * R / 8 * (pi / 2 - alpha) - a * (2 * a * a - R * R) * root / 8),
            2.0L / 3 * R * R * c * root - 2.0L / 5 * c * c * root};
}

// The parabola with n = 2 is a polynomial in y: N and M of c0 + c1 y + c2 y² over the
// segment between a and b (a < b).
ConcreteResultant polynomialBetween(long double a, long double b, std::array<long double, 3> coefficient)
{
    const auto from = segmentMoments(a, kR), to = segmentMoments(b, kR);
    ConcreteResultant r;
    for (std::size_t k = 0; k < 3; ++k) {
        r.N += coefficient[k] * (from[k] - to[k]);
        r.M += coefficient[k] * (from[k + 1] - to[k + 1]);
    }
    return r;
}

// Closed form of the plane with ε = 0 at y0 and εc2 at yC2 under the law of fck ≤ 50.
ConcreteResultant closedForm(long double y0, long double yC2)
{
    // σ / fcd = 1 − ((yC2 − y) / s)², s = yC2 − y0, as c0 + c1 y + c2 y².
    const long double s2 = (yC2 - y0) * (yC2 - y0);
    const std::array<long double, 3> parabola{kFcd * (1 - yC2 * yC2 / s2), kFcd * 2 * yC2 / s2, -kFcd / s2};
    ConcreteResultant r = polynomialBetween(std::max<long double>(y0, -kR), std::min<long double>(yC2, kR), parabola);
    if (yC2 < kR) {
        const ConcreteResultant plateau = polynomialBetween(std::max<long double>(yC2, -kR), kR, {kFcd, 0, 0});
        r.N += plateau.N;
        r.M += plateau.M;
    }
    return r;
}

// The plane of a law with ε = 0 at y0 and εc2 at yC2.
StrainPlane planeThrough(double y0, double yC2, const ConcreteLaw &law)
{
    return {law.epsC2, y0, yC2 - static_cast<long double>(y0)};
}

} // namespace

class tst_exact_integration : public QObject {
    Q_OBJECT

    // Within `tolerance` of the whole circle's force Fcd π R² and of that force times R.
    static void compare(const ConcreteResultant &r, const ConcreteResultant &expected, double tolerance)
    {
        const double scaleN = kFcd * std::numbers::pi * kR * kR;
        QVERIFY2(
            std::fabs(static_cast<double>(r.N - expected.N)) <= tolerance * scaleN,
            qPrintable(QString("N %1, expected %2").arg(double(r.N), 0, 'g', 17).arg(double(expected.N), 0, 'g', 17)));
        QVERIFY2(
            std::fabs(static_cast<double>(r.M - expected.M)) <= tolerance * scaleN * kR,
            qPrintable(QString("M %1, expected %2").arg(double(r.M), 0, 'g', 17).arg(double(expected.M), 0, 'g', 17)));
    }

private slots:
    void init()
    {
        resetState(state);
        setStartState(state);
    }

    void pureCompressionIsFcdTimesCircle()
    {
        const ConcreteLaw law = concreteLaw(50);
        // εc2 reached below the circle: the plateau everywhere.
        const ConcreteResultant r = exactConcrete(planeThrough(-3 * kR, -1.5 * kR, law), kR, law, kFcd);
        compare(r, {kFcd * std::numbers::pi_v<long double> * kR * kR, 0}, 1e-13);
    }

    void parabolaMatchesClosedForm_data()
    {
        QTest::addColumn<double>("y0");  // × R
        QTest::addColumn<double>("yC2"); // × R
        QTest::newRow("parabola only, passing the top") << 0.3 << 1.7;
        QTest::newRow("parabola then plateau, axis at the centre") << 0.0 << 0.4;
        QTest::newRow("axis below the circle, plateau inside") << -1.2 << -0.5;
        QTest::newRow("thin compressed cap") << 0.96 << 0.99;
        QTest::newRow("plateau from just below the top") << -0.9 << 0.999;
        QTest::newRow("neutral axis above the circle") << 1.01 << 1.5;
    }

    void parabolaMatchesClosedForm()
    {
        QFETCH(double, y0);
        QFETCH(double, yC2);
        const ConcreteLaw law = concreteLaw(50);
        const ConcreteResultant r = exactConcrete(planeThrough(y0 * kR, yC2 * kR, law), kR, law, kFcd);
        const ConcreteResultant expected = closedForm(y0 * kR, yC2 * kR);
        compare(r, expected, 1e-12);
    }

    // Above 50 MPa the exponent is not whole and the stress has a power singularity
    // where the parabola meets the plateau, inside the circle or just beyond its top.
    // The reference integrates in θ after θ = θb − (θb − θa) s⁴, which turns
    // (yC2 − y)^n into s^(4n) and spreads a singularity just beyond the top over a
    // wide range of s, by Simpson's rule on 20000 panels; the plateau is closed.
    void powerParabolaMatchesIndependentQuadrature_data()
    {
        QTest::addColumn<double>("fck");
        QTest::addColumn<double>("y0");  // × R
        QTest::addColumn<double>("yC2"); // × R
        QTest::newRow("70 MPa, plateau inside") << 70.0 << -0.6 << 0.7;
        QTest::newRow("90 MPa, n = 1,4, plateau inside") << 90.0 << -0.6 << 0.7;
        QTest::newRow("60 MPa, axis below the circle") << 60.0 << -1.3 << -0.2;
        QTest::newRow("70 MPa, parabola past the top") << 70.0 << 0.2 << 1.05;
        QTest::newRow("100 MPa, axis on the bottom edge, parabola past the top") << 100.0 << -1.0 << 1.055;
        QTest::newRow("70 MPa, axis on the bottom edge, parabola past the top") << 70.0 << -1.0 << 1.048;
    }

    void powerParabolaMatchesIndependentQuadrature()
    {
        QFETCH(double, fck);
        QFETCH(double, y0);
        QFETCH(double, yC2);
        const ConcreteLaw law = concreteLaw(fck);
        const long double lowY = y0 * kR, highY = yC2 * kR;
        const long double a = std::asin(std::max(-1.0L, lowY / kR)), b = std::asin(std::min(1.0L, highY / kR));
        const auto integrand = [&](long double s, int power) {
            const long double theta = b - (b - a) * s * s * s * s;
            const long double y = kR * std::sin(theta);
            const long double t = std::max(0.0L, (highY - y) / (highY - lowY));
            const long double sigma = kFcd * (1 - std::pow(t, static_cast<long double>(law.n)));
            const long double c = std::cos(theta);
            return sigma * 2 * kR * kR * c * c * 4 * (b - a) * s * s * s * (power == 0 ? 1 : y);
        };
        const int panels = 20000;
        ConcreteResultant expected;
        for (int i = 0; i < panels; ++i) {
            const long double from = static_cast<long double>(i) / panels,
                              to = static_cast<long double>(i + 1) / panels;
            for (int power : {0, 1})
                (power == 0 ? expected.N : expected.M) += (to - from) / 6
                                                          * (integrand(from, power)
                                                             + 4 * integrand((from + to) / 2, power)
                                                             + integrand(to, power));
        }
        if (highY < kR) {
            const ConcreteResultant plateau = polynomialBetween(highY, kR, {kFcd, 0, 0});
            expected.N += plateau.N;
            expected.M += plateau.M;
        }

        const ConcreteResultant r = exactConcrete(planeThrough(y0 * kR, yC2 * kR, law), kR, law, kFcd);
        compare(r, expected, 1e-11);
    }

    // Every entry of the exact curves of the start values against the closed form of its
    // plane plus the bars: within 1e-9 of the curve's largest |N| and |M|.
    void startCurvesAgreeWithClosedForms()
    {
        FakeHost host;
        state.integrationOptions.exact = true;
        zw::test::calculate(host);
        const ConcreteLaw law = concreteLaw(state.Fck);
        double largestN = 0, largestM = 0;
        for (const auto &e : state.Tab_SilaMoment_A) {
            largestN = std::max(largestN, std::fabs(e.N));
            largestM = std::max(largestM, std::fabs(e.M));
        }
        for (std::size_t i = 0; i < 129; ++i) {
            const StrainPlane plane = strainPlane(state.Tab_Ksi[i], state.Srednica, law);
            const long double slope = plane.factor / plane.divisor;
            const ConcreteResultant concrete = [&] {
                // The closed form above is written for the test's radius and strength.
                const long double k = state.Promien / kR;
                const ConcreteResultant unit = closedForm(plane.y0 / k, (plane.y0 + law.epsC2 / slope) / k);
                return ConcreteResultant{unit.N * k * k * state.Fcd / kFcd, unit.M * k * k * k * state.Fcd / kFcd};
            }();
            long double N = concrete.N, M = concrete.M;
            for (const TPret &bar : state.Tab_Pret_A) {
                const double eps = plane.at(bar.Y);
                const double sigma = std::clamp(eps * (state.Fyd / state.Eps_yd), -state.Fyd, state.Fyd);
                N += sigma * bar.A_Pret;
                M += sigma * bar.A_Pret * bar.Y;
            }
            QVERIFY2(std::fabs(state.Tab_SilaMoment_A[i].N - static_cast<double>(N)) <= 1e-9 * largestN,
                     qPrintable(QString("N of entry %1: %2, expected %3")
                                    .arg(i)
                                    .arg(state.Tab_SilaMoment_A[i].N, 0, 'g', 17)
                                    .arg(double(N), 0, 'g', 17)));
            QVERIFY2(std::fabs(state.Tab_SilaMoment_A[i].M - static_cast<double>(M)) <= 1e-9 * largestM,
                     qPrintable(QString("M of entry %1: %2, expected %3")
                                    .arg(i)
                                    .arg(state.Tab_SilaMoment_A[i].M, 0, 'g', 17)
                                    .arg(double(M), 0, 'g', 17)));
        }
    }

    // The grid's largest difference from the exact curves falls with the cell size, for
    // the normal and the fire curves.
    void gridConvergesToExact()
    {
        FakeHost host;
        host.set(Field::fireDepth, "0,03");
        const auto differences = [&](int cells) {
            host.set(Field::gridX, std::to_string(cells)).set(Field::gridY, std::to_string(cells));
            state.integrationOptions.exact = false;
            zw::test::calculate(host);
            const TTab_SilaMoment grid = state.Tab_SilaMoment_A, gridFire = state.Tab_SilaMoment_Pozar[0];
            state.integrationOptions.exact = true;
            zw::test::calculate(host);
            const CurveDifference normal = largestDifference(grid, state.Tab_SilaMoment_A);
            const CurveDifference fire = largestDifference(gridFire, state.Tab_SilaMoment_Pozar[0]);
            return std::array<double, 4>{normal.N.percent, normal.M.percent, fire.N.percent, fire.M.percent};
        };
        const auto coarse = differences(50), fine = differences(400);
        for (std::size_t k = 0; k < 4; ++k) {
            QVERIFY2(fine[k] < coarse[k] / 3,
                     qPrintable(QString("difference %1: %2 % at 50, %3 % at 400").arg(k).arg(coarse[k]).arg(fine[k])));
            QVERIFY2(fine[k] < 0.05, qPrintable(QString("difference %1 at 400: %2 %").arg(k).arg(fine[k])));
        }
    }

    // The net section deducts, at each bar whose centre lies in the counted concrete,
    // the concrete stress at the centre times the bar's area. With layout B and the
    // neutral axis through the centre (entry 50) only the top bar is compressed, at
    // 3,5 ‰ × r_s / x above εc2, so it deducts Fcd × A and Fcd × A × r_s.
    void netDeductsConcreteAtBars_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("fireDepth");
        QTest::addColumn<bool>("fireDeducts");
        QTest::newRow("grid, no fire") << false << "0" << false;
        QTest::newRow("exact, fire with the bars in the reduced circle") << true << "0,03" << true;
        QTest::newRow("grid, fire with the bar centres outside it") << false << "0,06" << false;
    }

    void netDeductsConcreteAtBars()
    {
        QFETCH(bool, exact);
        QFETCH(QString, fireDepth);
        QFETCH(bool, fireDeducts);
        FakeHost host;
        host.set(Field::fireDepth, fireDepth.toStdString());
        state.integrationOptions = {exact, false};
        zw::test::calculate(host);
        const TTab_SilaMoment gross = state.Tab_SilaMoment_B, grossFire = state.Tab_SilaMoment_Pozar[1];
        state.integrationOptions = {exact, true};
        zw::test::calculate(host);

        // The entries round to 1e-16 of a few thousand kN; the deduction is some 6,5 kN.
        const auto near = [](double value, double expected) { return std::fabs(value - expected) <= 1e-11 * 1e4; };
        const double A = 2.02 / 10000, rs = state.Tab_Pret_B[0].Y;
        QVERIFY2(near(gross[50].N - state.Tab_SilaMoment_B[50].N, state.Fcd * A),
                 qPrintable(QString::number(gross[50].N - state.Tab_SilaMoment_B[50].N, 'g', 17)));
        QVERIFY2(near(gross[50].M - state.Tab_SilaMoment_B[50].M, state.Fcd * A * rs),
                 qPrintable(QString::number(gross[50].M - state.Tab_SilaMoment_B[50].M, 'g', 17)));
        // Nearly pure tension: no concrete stress at any bar, nothing deducted.
        QCOMPARE(state.Tab_SilaMoment_B[0].N, gross[0].N);
        QVERIFY(state.Obliczono_Pozar == (fireDepth != "0"));
        if (state.Obliczono_Pozar) {
            const double deducted = grossFire[50].N - state.Tab_SilaMoment_Pozar[1][50].N;
            QVERIFY2(near(deducted, fireDeducts ? state.Fcd * A : 0.0), qPrintable(QString::number(deducted, 'g', 17)));
        }
    }

    // The words the chart and the report use for the curves (in Polish: tst_core_texts).
    void describedInWords_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("net");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("description");
        QTest::newRow("grid, gross") << false << false << QString()
                                     << "Concrete summed over a grid of 50 × 100 cells (grid X × grid Y); gross "
                                        "section: the concrete displaced by the bars is not deducted.";
        QTest::newRow("exact, net")
            << true << true << "exact integration, net section"
            << "Concrete integrated exactly over the section's circle (Gauss-Legendre quadrature after the "
               "substitution y = R sin θ, split at the neutral axis, at the level of εc2 and at the circle's edge); "
               "net section: at each bar the concrete stress at its centre times the bar's area is deducted.";
        QTest::newRow("grid, net") << false << true << "grid 50 × 100, net section"
                                   << "Concrete summed over a grid of 50 × 100 cells (grid X × grid Y); net section: "
                                      "at each bar the concrete stress at its centre times the bar's area is "
                                      "deducted.";
    }

    void describedInWords()
    {
        QFETCH(bool, exact);
        QFETCH(bool, net);
        QFETCH(QString, note);
        QFETCH(QString, description);
        QCOMPARE(QString::fromStdString(curvesNote({exact, net}, 50, 100, inEnglish)), note);
        QCOMPARE(QString::fromStdString(integrationDescription({exact, net}, 50, 100, inEnglish)), description);
    }

    void largestDifferenceFindsEntryAndPercent()
    {
        TTab_SilaMoment exact(3), grid(3);
        exact[0] = {1, -100};
        exact[1] = {10, 50};
        exact[2] = {-4, 200};
        grid = exact;
        grid[1].N = 47;   // −3 kN
        grid[2].N = 201;  // +1 kN
        grid[0].M = 1.5;  // +0,5 kNm
        grid[2].M = -4.2; // −0,2 kNm
        const CurveDifference d = largestDifference(grid, exact);
        QCOMPARE(d.N.entry, 1);
        QCOMPARE(d.N.difference, -3.0);
        QCOMPARE(d.N.largest, 200.0);
        QCOMPARE(d.N.percent, 1.5);
        QCOMPARE(d.M.entry, 0);
        QCOMPARE(d.M.largest, 10.0);
        QCOMPARE(d.M.percent, 5.0);
    }
};

QTEST_GUILESS_MAIN(tst_exact_integration)
#include "tst_exact_integration.moc"
