// The strain state at MRd on hand-worked numbers: a curve whose N grows by 100 kN a depth,
// so that NEd picks the segment and the proportion by hand, and the plane of the depth by
// EN 1992-1-1 3.1.7 and 6.1(5): εcu2 at the top edge up to x = D, the pivot at εc2 beyond.

#include "analysis/section/strain_state.h"

#include <QtTest>

#include <cmath>
#include <optional>

using namespace zw;

Q_DECLARE_METATYPE(zw::TTab_SilaMoment)
Q_DECLARE_METATYPE(zw::StrainSection)

namespace {

constexpr int kDepths = 129;

// Entry i at N = 100 i kN, M = i kNm: NEd = 5050 kN lies halfway between the depths 0,50
// and 0,51 D, where M = 50,5 kNm.
TTab_SilaMoment rising()
{
    TTab_SilaMoment curve(kDepths);
    for (int i = 0; i < kDepths; ++i)
        curve[static_cast<std::size_t>(i)] = {double(i), 100.0 * i};
    return curve;
}

// N rising to 10000 kN at entry 100 (x = D), then falling by 100 kN a depth, M = i kNm:
// NEd = 9950 kN is reached at entries 99,5 (M 99,5) and 100,5 (M 100,5, depth 1,05 D).
TTab_SilaMoment risingAndFalling()
{
    TTab_SilaMoment curve = rising();
    for (int i = 101; i < kDepths; ++i)
        curve[static_cast<std::size_t>(i)].N = 10000 - 100.0 * (i - 100);
    return curve;
}

// D 0,6 m, four bars on a ring of 0,25 m, C30 (εc2 2,0 ‰, εcu2 3,5 ‰).
StrainSection section(bool layoutB, double fck = 30)
{
    return {0.6, 0.25, 4, layoutB, fck};
}

bool near(double value, double expected)
{
    return std::fabs(value - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

} // namespace

class tst_StrainState : public QObject {
    Q_OBJECT
private slots:
    void atMRd_data();
    void atMRd();
    void noMRdNoState_data();
    void noMRdNoState();
};

void tst_StrainState::atMRd_data()
{
    QTest::addColumn<TTab_SilaMoment>("curve");
    QTest::addColumn<double>("NEd");
    QTest::addColumn<StrainSection>("section");
    QTest::addColumn<double>("MRd");
    QTest::addColumn<double>("x");            // m
    QTest::addColumn<double>("epsTop");       // ‰
    QTest::addColumn<double>("epsBottom");    // ‰
    QTest::addColumn<double>("epsBarTop");    // ‰
    QTest::addColumn<double>("epsBarBottom"); // ‰
    QTest::addColumn<double>("yBarTop");      // m
    // x = 0,505 · 0,6 = 0,303 m, y0 = 0,3 − 0,303 = −0,003 m, ε(y) = 3,5 (y + 0,003) / 0,303.
    // Layout B: bars at y = ±0,25 m.
    QTest::newRow("between two depths, layout B")
        << rising() << 5050.0 << section(true) << 50.5 << 0.303 << 3.5 << 3.5 * -0.297 / 0.303
        << 3.5 * 0.253 / 0.303 << 3.5 * -0.247 / 0.303 << 0.25;
    // Layout A: bars at y = ±0,25 sin 45° = ±0,1767767 m.
    const double yA = 0.25 * std::sqrt(0.5);
    QTest::newRow("between two depths, layout A")
        << rising() << 5050.0 << section(false) << 50.5 << 0.303 << 3.5 << 3.5 * -0.297 / 0.303
        << 3.5 * (yA + 0.003) / 0.303 << 3.5 * (-yA + 0.003) / 0.303 << yA;
    // On the entry of the depth 0,50: x = 0,3 m, the axis through the centre.
    QTest::newRow("an entry on NEd") << rising() << 5000.0 << section(true) << 50.0 << 0.3 << 3.5 << -3.5
                                     << 3.5 * 0.25 / 0.3 << -3.5 * 0.25 / 0.3 << 0.25;
    // C70: εcu2 = 2,6 + 35 · (20 / 100)^4 = 2,656 ‰ at the top edge.
    QTest::newRow("a strength class above C50/60")
        << rising() << 5050.0 << section(true, 70) << 50.5 << 0.303 << 2.656 << 2.656 * -0.297 / 0.303
        << 2.656 * 0.253 / 0.303 << 2.656 * -0.247 / 0.303 << 0.25;
    // The larger M of the two crossings, at 1,05 D: x = 0,63 m, beyond D, so the plane turns
    // about the pivot ρ D = (1 − 2 / 3,5) · 0,6 = 0,2571429 m below the top:
    // ε(y) = 2,0 (y + 0,33) / (0,63 − 0,2571429).
    const double divisor = 0.63 - 0.6 * (1 - 2 / 3.5);
    QTest::newRow("the larger MRd, the section wholly compressed")
        << risingAndFalling() << 9950.0 << section(true) << 100.5 << 0.63 << 2 * 0.63 / divisor
        << 2 * 0.03 / divisor << 2 * 0.58 / divisor << 2 * 0.08 / divisor << 0.25;
}

void tst_StrainState::atMRd()
{
    QFETCH(TTab_SilaMoment, curve);
    QFETCH(double, NEd);
    QFETCH(StrainSection, section);
    const std::optional<StrainState> state = strainStateAtMRd(curve, NEd, section);
    QVERIFY(state);
    const auto check = [](const char *name, double value, double expected) {
        QVERIFY2(near(value, expected),
                 qPrintable(QStringLiteral("%1 = %2, expected %3").arg(name).arg(value, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    };
    QFETCH(double, MRd);
    QFETCH(double, x);
    QFETCH(double, epsTop);
    QFETCH(double, epsBottom);
    QFETCH(double, epsBarTop);
    QFETCH(double, epsBarBottom);
    QFETCH(double, yBarTop);
    check("MRd", state->MRd, MRd);
    check("x", state->x, x);
    check("ksi", state->ksi, x / 0.6);
    check("epsTop", state->epsTop, epsTop);
    check("epsBottom", state->epsBottom, epsBottom);
    check("epsBarTop", state->epsBarTop, epsBarTop);
    check("epsBarBottom", state->epsBarBottom, epsBarBottom);
    check("yBarTop", state->yBarTop, yBarTop);
    check("yBarBottom", state->yBarBottom, -yBarTop);
}

void tst_StrainState::noMRdNoState_data()
{
    QTest::addColumn<TTab_SilaMoment>("curve");
    QTest::addColumn<double>("NEd");
    QTest::newRow("above the curve") << rising() << 12800.5;
    QTest::newRow("below it") << rising() << -0.5;
    QTest::newRow("not a curve of the depths") << TTab_SilaMoment{{0, 0}, {100, 1000}} << 500.0;
}

void tst_StrainState::noMRdNoState()
{
    QFETCH(TTab_SilaMoment, curve);
    QFETCH(double, NEd);
    QVERIFY(!strainStateAtMRd(curve, NEd, section(true)));
}

QTEST_MAIN(tst_StrainState)
#include "tst_strain_state.moc"
