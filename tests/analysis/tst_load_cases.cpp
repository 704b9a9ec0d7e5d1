// The design check: MRd at NEd and the utilisation along the ray, on small polylines whose
// answers are known exactly and on the real curves.

#include "calculation_host_support.h"

#include "analysis/member/load_cases.h"
#include "state_support.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace zw;
using zw::test::FakeHost;
using zw::test::state;

Q_DECLARE_METATYPE(zw::TTab_SilaMoment)

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN(); // no MRd expected
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Points written (M, N) as on the chart.
TTab_SilaMoment polyline(std::initializer_list<std::pair<double, double>> points)
{
    TTab_SilaMoment curve;
    for (const auto &[M, N] : points)
        curve.push_back({M, N});
    return curve;
}

// A convex curve like a real one: tension end, the largest moment near N = 0, compression end.
const TTab_SilaMoment kDiamond = polyline({{0, -100}, {50, 0}, {40, 100}, {0, 200}});
// Open rectangle: every side straight, so every ray's answer is plain.
const TTab_SilaMoment kBox = polyline({{0, -100}, {100, -100}, {100, 100}, {0, 100}});
// Several segments at one level of N: the largest M counts.
const TTab_SilaMoment kZigzag = polyline({{0, 0}, {10, 100}, {20, 0}, {30, 100}});
// A level segment: both of its ends count.
const TTab_SilaMoment kStep = polyline({{0, 0}, {10, 50}, {30, 50}, {0, 100}});
// A ray along the M axis meets this twice: at M = 100 first, then at M = 200.
const TTab_SilaMoment kFold = polyline({{100, -100}, {100, 100}, {200, 0}, {300, 50}});
// Only compression above 50 kN: tension and the M axis meet nothing.
const TTab_SilaMoment kHigh = polyline({{0, 50}, {50, 50}, {0, 150}});

bool near(double value, double expected)
{
    if (std::isinf(expected))
        return value == expected;
    return std::fabs(value - expected) <= 1e-12 * (expected == 0 ? 1 : std::fabs(expected));
}

QString text(std::optional<double> value)
{
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("none");
}

struct RealCurve {
    const char *name;
    const TTab_SilaMoment *curve;
};

} // namespace

class tst_load_cases : public QObject {
    Q_OBJECT

    // The state's curves of the start values with a fire depth: layouts A and B, and fire.
    static void computeRealCurves()
    {
        FakeHost host;
        host.set(Field::fireDepth, "0,04").set(Field::barCount, "6");
        zw::test::calculate(host);
        QVERIFY(state.Obliczono_Pozar);
    }

    static std::array<RealCurve, 4> stateCurves()
    {
        return {{{"A", &state.Tab_SilaMoment_A},
                 {"B", &state.Tab_SilaMoment_B},
                 {"fire A", &state.Tab_SilaMoment_Pozar[0]},
                 {"fire B", &state.Tab_SilaMoment_Pozar[1]}}};
    }

private slots:
    void initTestCase()
    {
        resetState(state);
        setStartState(state);
    }

    void momentCapacity_data()
    {
        QTest::addColumn<TTab_SilaMoment>("curve");
        QTest::addColumn<double>("N");
        QTest::addColumn<double>("MRd");
        QTest::newRow("on a point") << kDiamond << 0.0 << 50.0;
        QTest::newRow("tension, interpolated") << kDiamond << -50.0 << 25.0;
        QTest::newRow("compression, interpolated") << kDiamond << 50.0 << 45.0;
        QTest::newRow("near the compression end") << kDiamond << 150.0 << 20.0;
        QTest::newRow("compression end") << kDiamond << 200.0 << 0.0;
        QTest::newRow("tension end") << kDiamond << -100.0 << 0.0;
        QTest::newRow("beyond compression") << kDiamond << 200.5 << kNone;
        QTest::newRow("beyond tension") << kDiamond << -100.5 << kNone;
        QTest::newRow("largest of three crossings") << kZigzag << 50.0 << 25.0;
        QTest::newRow("largest of three, quarter way") << kZigzag << 25.0 << 22.5;
        QTest::newRow("level segment") << kStep << 50.0 << 30.0;
        QTest::newRow("below a level segment") << kStep << 25.0 << 5.0;
        QTest::newRow("above a level segment") << kStep << 75.0 << 15.0;
        QTest::newRow("empty curve") << TTab_SilaMoment{} << 0.0 << kNone;
    }

    void momentCapacity()
    {
        QFETCH(TTab_SilaMoment, curve);
        QFETCH(double, N);
        QFETCH(double, MRd);
        const std::optional<double> value = momentCapacityAt(curve, N);
        QVERIFY2(std::isnan(MRd) ? !value : value && near(*value, MRd),
                 qPrintable("MRd " + text(value) + ", expected "
                            + text(std::isnan(MRd) ? std::nullopt : std::optional(MRd))));
    }

    void utilisation_data()
    {
        QTest::addColumn<TTab_SilaMoment>("curve");
        QTest::addColumn<double>("N");
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("eta");
        QTest::newRow("M axis") << kDiamond << 0.0 << 25.0 << 0.5;
        QTest::newRow("M axis, outside") << kDiamond << 0.0 << 100.0 << 2.0;
        QTest::newRow("negative state.MEd as its size") << kDiamond << 0.0 << -25.0 << 0.5;
        QTest::newRow("negative state.MEd, compression") << kBox << 25.0 << -50.0 << 0.5;
        QTest::newRow("through a corner") << kBox << 50.0 << 50.0 << 0.5;
        QTest::newRow("side, tension") << kBox << -30.0 << 150.0 << 1.5;
        QTest::newRow("top") << kBox << 50.0 << 10.0 << 0.5;
        QTest::newRow("bottom") << kBox << -400.0 << 80.0 << 4.0;
        QTest::newRow("on the curve between points") << kDiamond << 50.0 << 45.0 << 1.0;
        QTest::newRow("on a point of the curve") << kDiamond << 100.0 << 40.0 << 1.0;
        QTest::newRow("first of two meetings") << kFold << 0.0 << 50.0 << 0.5;
        QTest::newRow("N axis, compression") << kDiamond << 50.0 << 0.0 << 0.25;
        QTest::newRow("N axis, tension") << kDiamond << -150.0 << 0.0 << 1.5;
        QTest::newRow("origin") << kDiamond << 0.0 << 0.0 << 0.0;
        QTest::newRow("meets nothing, tension") << kHigh << -10.0 << 10.0 << kInfinity;
        QTest::newRow("N axis, no tension end") << kHigh << -10.0 << 0.0 << kInfinity;
        QTest::newRow("meets the level segment") << kHigh << 100.0 << 20.0 << 2.0;
        QTest::newRow("empty curve") << TTab_SilaMoment{} << 10.0 << 10.0 << kInfinity;
        QTest::newRow("huge case") << kBox << 5e101 << -5e101 << 5e99;
        QTest::newRow("tiny case") << kBox << -1e-150 << 2e-150 << 2e-152;
    }

    void utilisation()
    {
        QFETCH(TTab_SilaMoment, curve);
        QFETCH(double, N);
        QFETCH(double, M);
        QFETCH(double, eta);
        const double value = utilisationAlongRay(curve, N, M);
        QVERIFY2(near(value, eta), qPrintable(QString("eta %1, expected %2").arg(value, 0, 'g', 17).arg(eta)));
    }

    // The governing utilisation is the larger of the pair, a case at exactly 1 holds, and
    // the fire pair decides on its own.
    void pairs_data()
    {
        QTest::addColumn<double>("N");
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("eta");
        QTest::addColumn<bool>("holds");
        QTest::addColumn<double>("fireEta");
        QTest::addColumn<bool>("fireHolds");
        QTest::newRow("holds in both") << 20.0 << 20.0 << 0.2 << true << 0.4 << true;
        QTest::newRow("fire at exactly 1") << 50.0 << 50.0 << 0.5 << true << 1.0 << true;
        QTest::newRow("fails in fire only") << -60.0 << 60.0 << 0.6 << true << 1.2 << false;
        QTest::newRow("fails in both") << 150.0 << 0.0 << 1.5 << false << 3.0 << false;
    }

    void pairs()
    {
        QFETCH(double, N);
        QFETCH(double, M);
        QFETCH(double, eta);
        QFETCH(bool, holds);
        QFETCH(double, fireEta);
        QFETCH(bool, fireHolds);
        // B carries twice what A does, so A governs; the fire curves carry half.
        const TTab_SilaMoment twice = polyline({{0, -200}, {200, -200}, {200, 200}, {0, 200}});
        const TTab_SilaMoment half = polyline({{0, -50}, {50, -50}, {50, 50}, {0, 50}});
        const std::array<TTab_SilaMoment, 2> fire{half, kBox};
        const LoadCase loadCase{"case", N, M};
        const LoadCaseCheck check = checkLoadCase(loadCase, {kBox, twice, fire});
        QVERIFY(near(check.normal.A.eta, eta));
        QVERIFY(near(check.normal.B.eta, eta / 2));
        QVERIFY(near(check.normal.eta, eta));
        QCOMPARE(check.normal.holds, holds);
        QVERIFY(check.fire);
        QVERIFY(near(check.fire->eta, fireEta));
        QCOMPARE(check.fire->holds, fireHolds);
        QCOMPARE(check.holds(), holds && fireHolds);
        QVERIFY(!checkLoadCase(loadCase, {kBox, twice, std::nullopt}).fire);
    }

    // On the real curves: a case on a curve's point uses it fully, NEd at a point's N gives
    // at least its M, and a negative MEd is checked as its size.
    void realCurves()
    {
        computeRealCurves();
        for (const auto &[name, curve] : stateCurves()) {
            QCOMPARE(curve->size(), std::size_t{kLiczbaGlebokosci});
            for (std::size_t i = 0; i < curve->size(); ++i) {
                const TSilaMoment &p = (*curve)[i];
                const QString where = QString("%1, entry %2: ").arg(name).arg(i);
                const std::optional<double> MRd = momentCapacityAt(*curve, p.N);
                QVERIFY2(MRd && *MRd >= p.M, qPrintable(where + "MRd " + text(MRd) + " below M " + text(p.M)));
                if (p.M == 0)
                    continue;
                const double eta = utilisationAlongRay(*curve, p.N, p.M);
                QVERIFY2(std::fabs(eta - 1) <= 1e-12, qPrintable(where + "eta " + QString::number(eta, 'g', 17)));
                QCOMPARE(utilisationAlongRay(*curve, p.N, -p.M), eta);
                QCOMPARE(utilisationAlongRay(*curve, p.N, -p.M / 2), utilisationAlongRay(*curve, p.N, p.M / 2));
            }
            QCOMPARE(utilisationAlongRay(*curve, curve->back().N, 0), 1.0);
            QCOMPARE(utilisationAlongRay(*curve, curve->front().N, 0), 1.0);
        }
    }

    // The check of many cases, which prepares each curve once, gives the same bits as the
    // check of one case: on the points, between them, beyond both ends, in both signs; on
    // the real curves and on hand-made ones with level segments at either end of N.
    void manyCasesAsOne_data()
    {
        QTest::addColumn<int>("curveSet");
        QTest::newRow("real curves") << 0;
        QTest::newRow("hand-made curves") << 1;
        QTest::newRow("curves spread over a double's range") << 2;
    }

    void manyCasesAsOne()
    {
        QFETCH(int, curveSet);
        computeRealCurves();
        const TTab_SilaMoment levelTop = polyline({{0, 0}, {10, 50}, {30, 100}, {60, 100}});
        const std::array<TTab_SilaMoment, 2> handFire{kZigzag, kFold};
        const TTab_SilaMoment wide = polyline({{0, -1e308}, {1e308, -1e307}, {10, 0}, {-1e308, 1e307}, {0, 1e308}});
        const std::array<TTab_SilaMoment, 2> wideFire{wide, kBox};
        const CheckedCurves curves = curveSet == 0   ? CheckedCurves{state.Tab_SilaMoment_A, state.Tab_SilaMoment_B,
                                                                   state.Tab_SilaMoment_Pozar}
                                     : curveSet == 1 ? CheckedCurves{levelTop, kHigh, handFire}
                                                     : CheckedCurves{wide, kDiamond, wideFire};
        std::vector<LoadCase> cases{{"origin", 0, 0}, {"huge", 1e300, 1e300}, {"tiny", -1e-300, 1e-300}};
        for (const TTab_SilaMoment *curve : {&curves.A, &curves.B, &(*curves.fire)[0], &(*curves.fire)[1]})
            for (std::size_t i = 0; i + 1 < curve->size(); ++i) {
                const TSilaMoment &p = (*curve)[i], &q = (*curve)[i + 1];
                for (const double f : {0.0, 0.3, 0.5, 1.0, 1.7})
                    cases.push_back({"", p.N + f * (q.N - p.N), p.M + f * (q.M - p.M)});
                cases.push_back({"", p.N * 1.01, -p.M * 0.5});
                cases.push_back({"", p.N * 2, 0});
                cases.push_back({"", p.N, p.M * 3});
            }
        const std::vector<LoadCaseCheck> checks = checkLoadCases(cases, curves);
        QCOMPARE(checks.size(), cases.size());
        const auto same = [](const CurveCheck &a, const CurveCheck &b) { return a.MRd == b.MRd && a.eta == b.eta; };
        for (std::size_t k = 0; k < cases.size(); ++k) {
            const LoadCaseCheck one = checkLoadCase(cases[k], curves);
            const LoadCaseCheck &many = checks[k];
            QVERIFY2(same(one.normal.A, many.normal.A) && same(one.normal.B, many.normal.B)
                         && same(one.fire->A, many.fire->A) && same(one.fire->B, many.fire->B),
                     qPrintable(QString("case %1 (%2; %3)").arg(k).arg(cases[k].NEd).arg(cases[k].MEd)));
        }
    }
};

QTEST_GUILESS_MAIN(tst_load_cases)
#include "tst_load_cases.moc"
