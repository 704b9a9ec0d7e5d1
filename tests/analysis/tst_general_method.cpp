// The general method (EN 1992-1-1 5.8.6): the concrete law (3.14) with design values and
// creep, the moment–curvature curve at an axial force and the pinned model column, against
// hand-worked numbers and figures of an independent calculation
// (scripts/general_method_reference.py: composite quadrature over the circle, the centre
// strain by scanning and bisection, the column by the plain fixed-point iteration on the
// deflection with trapezoidal double integration on 400 segments).

#include "calculation_host_support.h"

#include "analysis/member/general_derivation.h"
#include "analysis/member/model_column.h"
#include "platform/numbers/errors.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace zw;

Q_DECLARE_METATYPE(zw::ColumnSection)
Q_DECLARE_METATYPE(zw::CurveEnd)
Q_DECLARE_METATYPE(zw::BarLayout)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The section of the worked example: D 0,5 m, a 0,05 m, 8 bars of 3,1416 cm², C30, γc 1,5,
// fyd 434,78 MPa, Es 200 GPa; the same with 5 bars of 5 cm².
const ColumnSection kExample{0.5, 0.05, 30, 1.5, 434.78, 200, 8, 3.1416};
const ColumnSection kFiveBars{0.5, 0.05, 30, 1.5, 434.78, 200, 5, 5.0};

QString differs(double value, double expected)
{
    return QStringLiteral("%1, expected %2").arg(value, 0, 'g', 12).arg(expected, 0, 'g', 12);
}

bool near(double value, double expected, double relative)
{
    return std::fabs(value - expected) <= relative * std::max(1e-9, std::fabs(expected));
}

#define COMPARE_NEAR(value, expected, relative)                                                                        \
    QVERIFY2(near((value), (expected), (relative)),                                                                    \
             qPrintable(QStringLiteral(#value ": ") + differs((value), (expected))))

ColumnMember member(double l0, double phiEf)
{
    ColumnMember m;
    m.l0 = l0;
    m.phiEf = phiEf;
    return m;
}

const GeneralLayout &layoutOf(const GeneralMethod &g, BarLayout layout)
{
    return g.layouts[layout == BarLayout::A ? 0 : 1];
}

ColumnCase loadCase(double NEd, double M02, double M01)
{
    ColumnCase c;
    c.NEd = NEd;
    c.MEd = M02;
    c.M01 = M01;
    return c;
}

} // namespace

class tst_GeneralMethod : public QObject {
    Q_OBJECT

private slots:
    // fcd = 0,9 fck / γc; fcm = fck + 8; Ecd = 22 (fcm/10)^0,3 / 1,2; εc1 = min(0,7 fcm^0,31; 2,8);
    // εcu1 = 3,5 below fck 50, else 2,8 + 27 ((98 − fcm)/100)^4; the strains times (1 + φef);
    // k = 1,05 Ecd εc1 / fcd; σc at εc1' is fcd, at εcu1' and at εc1'/2 by (3.14).
    void concreteLaw_data()
    {
        QTest::addColumn<double>("fck");
        QTest::addColumn<double>("gammaC");
        QTest::addColumn<double>("phiEf");
        QTest::addColumn<double>("fcd");
        QTest::addColumn<double>("Ecd");
        QTest::addColumn<double>("epsC1");
        QTest::addColumn<double>("epsCu1");
        QTest::addColumn<double>("epsC1Ef");
        QTest::addColumn<double>("epsCu1Ef");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("atUltimate"); // MPa, σc(εcu1')
        QTest::addColumn<double>("atHalfPeak"); // MPa, σc(εc1'/2)
        QTest::newRow("C30, no creep, εcu1 3,5, εc1 by fcm")
            << 30.0 << 1.5 << 0.0 << 18.0 << 27.3638066928 << 2.16187686974 << 3.5 << 2.16187686974 << 3.5
            << 3.45083554416 << 15.9407595509 << 15.3919359863;
        QTest::newRow("C30, φef 1,5 stretches the strains")
            << 30.0 << 1.5 << 1.5 << 18.0 << 27.3638066928 << 2.16187686974 << 3.5 << 5.40469217434 << 8.75
            << 3.45083554416 << 15.9407595509 << 15.3919359863;
        QTest::newRow("C20, γc 1,4") << 20.0 << 1.4 << 0.0 << 12.8571428571 << 24.9682925455 << 1.96660450519 << 3.5
                                     << 1.96660450519 << 3.5 << 4.01005845624 << 11.1494647653 << 11.2540312071;
        QTest::newRow("C50: εcu1 of the higher classes")
            << 50.0 << 1.5 << 0.0 << 30.0 << 31.0648909097 << 2.46468100487 << 3.4912 << 2.46468100487 << 3.4912
            << 2.67977662902 << 27.3488390864 << 24.4025185392;
        QTest::newRow("C90, φef 0,5: εc1 capped at 2,8") << 90.0 << 1.5 << 0.5 << 54.0 << 36.3587762505 << 2.8 << 2.8
                                                         << 4.2 << 4.2 << 1.97953337364 << 54.0 << 40.3604219259;
    }

    void concreteLaw()
    {
        QFETCH(double, fck);
        QFETCH(double, gammaC);
        QFETCH(double, phiEf);
        const GeneralConcrete c = generalConcrete(fck, 0.9 * fck / gammaC, phiEf);
        QFETCH(double, fcd);
        COMPARE_NEAR(c.fcd, fcd, 1e-10);
        QFETCH(double, Ecd);
        COMPARE_NEAR(c.Ecd, Ecd, 1e-10);
        QFETCH(double, epsC1);
        COMPARE_NEAR(c.epsC1, epsC1, 1e-10);
        QFETCH(double, epsCu1);
        COMPARE_NEAR(c.epsCu1, epsCu1, 1e-10);
        QFETCH(double, epsC1Ef);
        COMPARE_NEAR(c.epsC1Ef, epsC1Ef, 1e-10);
        QFETCH(double, epsCu1Ef);
        COMPARE_NEAR(c.epsCu1Ef, epsCu1Ef, 1e-10);
        QFETCH(double, k);
        COMPARE_NEAR(c.k, k, 1e-10);
        COMPARE_NEAR(concreteStress(c, c.epsC1Ef), c.fcd, 1e-14);
        QFETCH(double, atUltimate);
        COMPARE_NEAR(concreteStress(c, epsCu1Ef), atUltimate, 1e-10);
        QFETCH(double, atHalfPeak);
        COMPARE_NEAR(concreteStress(c, epsC1Ef / 2), atHalfPeak, 1e-10);
        QCOMPARE(concreteStress(c, -0.5), 0.0); // no tension
        // The initial tangent of the stretched law: 1,05 Ecd / (1 + φef), GPa = MPa per ‰.
        COMPARE_NEAR(concreteTangent(c, 1e-12), 1.05 * Ecd / (1 + phiEf), 1e-9);
    }

    // Values for which (3.14) is no law: its denominator 1 + (k − 2) η reaches 0 before εcu1'
    // (a γc of 0,3 makes fcd 90 MPa and k 0,6 for C30), or no strength at all.
    void lawOutOfItsRange_data()
    {
        QTest::addColumn<double>("fck");
        QTest::addColumn<double>("fcd");
        QTest::addColumn<double>("phiEf");
        QTest::newRow("pole before εcu1'") << 30.0 << 90.0 << 0.0;
        QTest::newRow("fcd 0") << 30.0 << 0.0 << 0.0;
        QTest::newRow("negative creep ratio") << 30.0 << 18.0 << -1.0;
        QTest::newRow("fck below −8 MPa") << -20.0 << 18.0 << 0.0;
    }

    void lawOutOfItsRange()
    {
        QFETCH(double, fck);
        QFETCH(double, fcd);
        QFETCH(double, phiEf);
        QVERIFY_THROWS_EXCEPTION(FloatingPointError, generalConcrete(fck, fcd, phiEf));
    }

    // Inputs without meaning stop the method with the arithmetic's message instead of giving
    // a number.
    void meaninglessInput_data()
    {
        QTest::addColumn<ColumnSection>("section");
        QTest::addColumn<double>("l0");
        QTest::addColumn<double>("NEd");
        ColumnSection s = kExample;
        QTest::newRow("diameter 0") << (s.D = 0, s) << 5.0 << 1000.0;
        s = kExample;
        QTest::newRow("negative diameter") << (s.D = -0.5, s) << 5.0 << 1000.0;
        s = kExample;
        QTest::newRow("negative bar area") << (s.A0 = -1, s) << 5.0 << 1000.0;
        s = kExample;
        QTest::newRow("negative fyd") << (s.fyd = -435, s) << 5.0 << 1000.0;
        s = kExample;
        QTest::newRow("γc 0") << (s.gammaC = 0, s) << 5.0 << 1000.0;
        QTest::newRow("negative length") << kExample << -5.0 << 1000.0;
        QTest::newRow("NEd not a number") << kExample << 5.0 << std::nan("");
        QTest::newRow("NEd infinite") << kExample << 5.0 << HUGE_VAL;
    }

    void meaninglessInput()
    {
        QFETCH(ColumnSection, section);
        QFETCH(double, l0);
        QFETCH(double, NEd);
        QVERIFY_THROWS_EXCEPTION(FloatingPointError, generalMethod(section, member(l0, 1), loadCase(NEd, 50, 50), {}));
    }

    // A huge moment is carried by no factor worth a number: η is infinite, and the search ends.
    void hugeMoment()
    {
        const GeneralMethod g = generalMethod(kExample, member(5, 1), loadCase(1000, 1e150, 1e150), {});
        QVERIFY(!g.MEdII());
        QVERIFY(std::isinf(g.eta()));
        QVERIFY(!g.holds());
    }

    // The bars lie where the curves' calculation lays them out, for both layouts.
    void barsAsTheCalculationLaysThem()
    {
        startAfresh(test::state);
        test::FakeHost host;
        host.set(Field::barCount, "5");
        QVERIFY(test::calculate(host));
        ColumnSection section = kExample;
        section.nb = 5;
        const BentSection a = bentSection(section, BarLayout::A, false);
        const BentSection b = bentSection(section, BarLayout::B, false);
        QCOMPARE(a.barY.size(), std::size_t{5});
        for (std::size_t k = 0; k < 5; ++k) {
            COMPARE_NEAR(a.barY[k], test::state.Tab_Pret_A[k].Y, 1e-7);
            COMPARE_NEAR(b.barY[k], test::state.Tab_Pret_B[k].Y, 1e-7);
        }
        COMPARE_NEAR(b.barY[0], 0.2, 1e-12); // layout B: bar 0 on top, at rs = D/2 − a
    }

    // Uncracked (the whole section compressed at N), the curve starts with the slope of the
    // transformed section: Et(ε0) Ic + Es Is (gross concrete) or Et Ic + (Es − Et) Is (net),
    // Et the law's tangent at the centre strain ε0 carrying N alone, Is = Σ A0 y².
    void initialSlope_data()
    {
        QTest::addColumn<double>("N");
        QTest::addColumn<double>("phiEf");
        QTest::addColumn<bool>("net");
        QTest::addColumn<double>("EI"); // kNm per 1/km
        QTest::newRow("N 2000 kN") << 2000.0 << 0.0 << false << 55.9505493005;
        QTest::newRow("N 2000 kN, φef 1") << 2000.0 << 1.0 << false << 34.848736313;
        QTest::newRow("N 2000 kN, net section") << 2000.0 << 0.0 << true << 54.7634191678;
        QTest::newRow("N 300 kN: near the initial tangent") << 300.0 << 0.0 << false << 91.3614062285;
    }

    void initialSlope()
    {
        QFETCH(double, N);
        QFETCH(double, phiEf);
        QFETCH(bool, net);
        QFETCH(double, EI);
        const GeneralConcrete c = generalConcrete(30, 18, phiEf);
        const BentSection s = bentSection(kExample, BarLayout::A, net);
        const double kappa = 1e-5; // 1/km
        const std::optional<CurvePoint> p = curvePointAt(s, c, N, kappa);
        QVERIFY(p);
        COMPARE_NEAR(p->M / kappa, EI, 1e-6);
    }

    // The curve's end: at εcu1' of the top fibre (φef 1: 7 ‰), or, near the squash load, where
    // N is no longer carried although the top fibre is below εcu1' (N 4550 kN, φef 0: 3,084 ‰
    // at the end); the largest moment in between.
    void curveEnd_data()
    {
        QTest::addColumn<double>("N");
        QTest::addColumn<double>("phiEf");
        QTest::addColumn<CurveEnd>("end");
        QTest::addColumn<double>("kappaEnd"); // 1/km
        QTest::addColumn<double>("topStrain");
        QTest::addColumn<double>("Mmax");           // kNm
        QTest::addColumn<double>("straightStrain"); // ‰, ε0 at κ = 0, the smallest carrying N
        QTest::newRow("N 1000 kN, φef 1")
            << 1000.0 << 1.0 << CurveEnd::UltimateStrain << 33.2384050268 << 7.0 << 293.006729036 << 0.335455107357;
        QTest::newRow("N 0: the largest moment at the end")
            << 0.0 << 0.0 << CurveEnd::UltimateStrain << 28.6040327088 << 3.5 << 193.156766556 << 0.0;
        QTest::newRow("N 4550 kN: no longer carried")
            << 4550.0 << 0.0 << CurveEnd::AxialForceNotCarried << 2.63274998659 << 3.08429212351 << 10.7785991603
            << 2.03150264703; // not 2,70, where the falling branch carries N again
    }

    void curveEnd()
    {
        QFETCH(double, N);
        QFETCH(double, phiEf);
        const GeneralConcrete c = generalConcrete(30, 18, phiEf);
        const MomentCurvature curve = momentCurvature(bentSection(kExample, BarLayout::A, false), c, N);
        QFETCH(CurveEnd, end);
        QCOMPARE(curve.end, end);
        QVERIFY(curve.points.size() >= std::size_t{kCurvePoints});
        const CurvePoint &last = curve.points.back();
        QFETCH(double, kappaEnd);
        COMPARE_NEAR(last.kappa, kappaEnd, 1e-7);
        QFETCH(double, topStrain);
        COMPARE_NEAR(last.eps0 + last.kappa * 0.25, topStrain, 1e-6);
        QFETCH(double, Mmax);
        COMPARE_NEAR(curve.Mmax(), Mmax, 1e-6);
        QCOMPARE(curve.points.front().kappa, 0.0);
        QFETCH(double, straightStrain);
        QVERIFY2(std::fabs(curve.points.front().eps0 - straightStrain) <= 1e-9,
                 qPrintable(differs(curve.points.front().eps0, straightStrain)));
        for (std::size_t i = 1; i < curve.points.size(); ++i)
            QVERIFY(curve.points[i].kappa > curve.points[i - 1].kappa);
    }

    // κ where the rising branch reaches a moment, as the chart marks a case's moment: linear
    // between the points of a curve (0; 2), (1; 10), (2; 15), (3; 14) with its peak at κ 2;
    // 0 up to the moment at κ = 0; the rising branch's κ for a moment the falling one reaches
    // too; nothing above the peak or without a curve.
    void risingCurvature_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<double>("M");
        QTest::addColumn<std::optional<double>>("kappa");
        QTest::newRow("below the moment at κ 0") << false << 1.0 << std::optional(0.0);
        QTest::newRow("first segment") << false << 6.0 << std::optional(0.5);
        QTest::newRow("second segment") << false << 12.5 << std::optional(1.5);
        QTest::newRow("at the peak") << false << 15.0 << std::optional(2.0);
        QTest::newRow("on both branches: the rising one") << false << 14.5 << std::optional(1.9);
        QTest::newRow("above the peak") << false << 15.5 << std::optional<double>();
        QTest::newRow("no curve") << true << 1.0 << std::optional<double>();
    }

    void risingCurvature()
    {
        QFETCH(bool, empty);
        MomentCurvature curve;
        if (!empty) {
            curve.points = {{0, 2, 0}, {1, 10, 0}, {2, 15, 0}, {3, 14, 0}};
            curve.peak = 2;
        }
        QFETCH(double, M);
        QFETCH(std::optional<double>, kappa);
        const std::optional<double> found = risingCurvatureAt(curve, M);
        QCOMPARE(found.has_value(), kappa.has_value());
        if (kappa)
            COMPARE_NEAR(*found, *kappa, 1e-12);
    }

    // No ε0 carries N at κ = 0: above the squash load of this law (about 4620 kN here) or
    // below the bars' pull, 8 · 3,1416 cm² · 434,78 MPa = 1092,7 kN.
    void beyondTheSection_data()
    {
        QTest::addColumn<double>("N");
        QTest::newRow("compression") << 6000.0;
        QTest::newRow("tension") << -1100.0;
    }

    void beyondTheSection()
    {
        QFETCH(double, N);
        const GeneralConcrete c = generalConcrete(30, 18, 0);
        const MomentCurvature curve = momentCurvature(bentSection(kExample, BarLayout::B, false), c, N);
        QCOMPARE(curve.end, CurveEnd::BeyondSection);
        QVERIFY(curve.points.empty());
        QVERIFY(!curvePointAt(bentSection(kExample, BarLayout::B, false), c, N, 0));

        const GeneralMethod g = generalMethod(kExample, member(4, 0), loadCase(N, 50, 50), {});
        QVERIFY(!g.MEdII());
        QVERIFY(!g.layouts[0].equilibrium() && !g.layouts[1].equilibrium());
        QVERIFY2(g.eta() > 1, qPrintable(QString::number(g.eta())));
        QVERIFY(!g.holds());
    }

    // A column of no length is the section alone: MEd,II is M02, and λfail the factor at
    // which λ M02 reaches the largest moment of the curve at λ NEd (A: Mmax = 303,81 kNm at
    // 2000 kN, λ 1,50116; B: 304,68 kNm, λ 1,51087), layout A governing. A short one comes
    // near.
    void shortColumn_data()
    {
        QTest::addColumn<double>("l0");
        QTest::addColumn<double>("MEdII");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("l0 0") << 0.0 << 150.0 << 1e-12;
        QTest::newRow("l0 1 cm") << 0.01 << 150.0 << 1e-3;
    }

    void shortColumn()
    {
        QFETCH(double, l0);
        const GeneralMethod g = generalMethod(kExample, member(l0, 1), loadCase(2000, 150, 100), {});
        QVERIFY(g.MEdII());
        QFETCH(double, MEdII);
        QFETCH(double, tolerance);
        COMPARE_NEAR(*g.MEdII(), MEdII, tolerance);
        COMPARE_NEAR(g.layouts[0].Mmax, 303.8075808, 1e-6);
        COMPARE_NEAR(g.layouts[1].Mmax, 304.6826008, 1e-6);
        COMPARE_NEAR(g.layouts[0].eta, 0.6661535083, 2e-4);
        COMPARE_NEAR(g.layouts[1].eta, 0.6618685464, 2e-4);
        QCOMPARE(g.governing, BarLayout::A);
        COMPARE_NEAR(g.eta(), 0.6661535083, 2e-4);
        QVERIFY(g.holds());
    }

    // l0 7 m, NEd 1500 kN, a constant 100 kNm, φef 1: the imperfection and the deflection add 68,85 kNm
    // (MEd,II 168,850 kNm at mid-height, y 28,400 mm there), by the independent iteration.
    void slenderColumn()
    {
        const GeneralMethod g = generalMethod(kExample, member(7, 1), loadCase(1500, 100, 100), {});
        COMPARE_NEAR(g.ei, 0.0175, 1e-12);
        for (const BarLayout layout : {BarLayout::A, BarLayout::B}) {
            const GeneralLayout &l = layoutOf(g, layout);
            QVERIFY(l.equilibrium());
            COMPARE_NEAR(l.shape->MEdII - 100, layout == BarLayout::A ? 68.84998866 : 68.85000460, 5e-4);
            COMPARE_NEAR(l.shape->deflectionMid, layout == BarLayout::A ? 0.02839999244 : 0.02840000307, 1e-3);
            COMPARE_NEAR(l.shape->sAtMax, 3.5, 1e-3);
            COMPARE_NEAR(l.shape->deflectionAtMax, l.shape->deflectionMid, 1e-6);
        }
        QVERIFY(g.MEdII());
        COMPARE_NEAR(*g.MEdII(), 168.85, 5e-4);
        // Equilibrium under 1,22979 and 1,23156 times the loads (A, B), none under 1,23225
        // and 1,23402 times.
        QVERIFY2(g.layouts[0].lambdaFail >= 1.229787981 && g.layouts[0].lambdaFail <= 1.232250019,
                 qPrintable(QString::number(g.layouts[0].lambdaFail, 'g', 10)));
        QVERIFY2(g.layouts[1].lambdaFail >= 1.231558209 && g.layouts[1].lambdaFail <= 1.234023791,
                 qPrintable(QString::number(g.layouts[1].lambdaFail, 'g', 10)));
        QVERIFY(g.holds());
    }

    // Five bars, in double curvature (M01 = −100 kNm against M02 = 120 kNm, l0 6 m, NEd
    // 1500 kN): the negative moments bend the section turned upside down, which for an odd
    // count is the other layout; the end moment M02 stays the largest.
    void oddBarsInDoubleCurvature()
    {
        const GeneralMethod g = generalMethod(kFiveBars, member(6, 1), loadCase(1500, 120, -100), {});
        for (const BarLayout layout : {BarLayout::A, BarLayout::B}) {
            const GeneralLayout &l = layoutOf(g, layout);
            QVERIFY(l.equilibrium());
            COMPARE_NEAR(l.shape->MEdII, 120, 1e-9);
            COMPARE_NEAR(l.shape->sAtMax, 6, 1e-12);
            COMPARE_NEAR(l.shape->deflectionMid, layout == BarLayout::A ? 0.00378510188 : 0.00378511289, 2e-3);
        }
    }

    // l0 12 m, NEd 2000 kN, M02 150 kNm, M01 100 kNm, φef 1: no equilibrium at the design
    // loads. The independent iteration finds equilibrium under 0,48803 and 0,48720 times the
    // loads (layouts A, B) and none under 0,48901 and 0,48817 times.
    void withoutEquilibrium()
    {
        const GeneralMethod g = generalMethod(kExample, member(12, 1), loadCase(2000, 150, 100), {});
        QVERIFY(!g.layouts[0].equilibrium());
        QVERIFY(!g.layouts[1].equilibrium());
        QVERIFY(!g.MEdII());
        QVERIFY2(g.layouts[0].lambdaFail >= 0.48803148 && g.layouts[0].lambdaFail <= 0.48900852,
                 qPrintable(QString::number(g.layouts[0].lambdaFail, 'g', 10)));
        QVERIFY2(g.layouts[1].lambdaFail >= 0.487197315 && g.layouts[1].lambdaFail <= 0.488172685,
                 qPrintable(QString::number(g.layouts[1].lambdaFail, 'g', 10)));
        const double governing = std::min(g.layouts[0].lambdaFail, g.layouts[1].lambdaFail);
        QCOMPARE(g.lambdaFail(), governing);
        COMPARE_NEAR(g.eta(), 1 / governing, 1e-15);
        QVERIFY(g.eta() > 1);
        QVERIFY(!g.holds());
    }

    // MEd,II and ηgeneral change by less than 0,1 % when the segments and the curve's points
    // are taken four times as many.
    void refinement_data()
    {
        QTest::addColumn<ColumnSection>("section");
        QTest::addColumn<double>("l0");
        QTest::addColumn<double>("phiEf");
        QTest::addColumn<double>("NEd");
        QTest::addColumn<double>("M02");
        QTest::addColumn<double>("M01");
        QTest::newRow("slender, single curvature") << kExample << 7.0 << 1.0 << 1500.0 << 100.0 << 100.0;
        QTest::newRow("no equilibrium") << kExample << 12.0 << 1.0 << 2000.0 << 150.0 << 100.0;
        QTest::newRow("odd bars, double curvature") << kFiveBars << 6.0 << 1.0 << 1500.0 << 120.0 << -100.0;
        QTest::newRow("high axial force, triangular moment") << kExample << 10.0 << 0.0 << 3000.0 << 50.0 << 0.0;
        QTest::newRow("no creep, slender") << kExample << 9.0 << 0.0 << 800.0 << 80.0 << 40.0;
    }

    void refinement()
    {
        QFETCH(ColumnSection, section);
        QFETCH(double, l0);
        QFETCH(double, phiEf);
        QFETCH(double, NEd);
        QFETCH(double, M02);
        QFETCH(double, M01);
        const GeneralSettings normal;
        const GeneralSettings finer{4 * normal.segments, 4 * normal.curvePoints};
        const GeneralMethod a = generalMethod(section, member(l0, phiEf), loadCase(NEd, M02, M01), {}, normal);
        const GeneralMethod b = generalMethod(section, member(l0, phiEf), loadCase(NEd, M02, M01), {}, finer);
        QCOMPARE(a.MEdII().has_value(), b.MEdII().has_value());
        if (a.MEdII())
            COMPARE_NEAR(*a.MEdII(), *b.MEdII(), 1e-3);
        COMPARE_NEAR(a.eta(), b.eta(), 1e-3);
    }

    // The derivation of a result whose numbers are given: the law's values by hand, then each
    // layout's line as its outcome is, MEd,II and the governing layout's verdict.
    void derivationInEquilibrium()
    {
        GeneralMethod g;
        g.concrete = generalConcrete(30, 18, 1);
        g.segments = 64;
        g.curvePoints = 100;
        g.ei = 0.0175;
        g.layouts[0] = {ColumnShape{168.8633, 3.5, 0.028409, 0.028409}, 250.5, CurveEnd::UltimateStrain, 1.23102,
                        1 / 1.23102};
        g.layouts[1] = {ColumnShape{168.8625, 3.5, 0.028408, 0.028408}, 251.25, CurveEnd::UltimateStrain, 1.23279,
                        1 / 1.23279};
        g.governing = BarLayout::A;
        const std::vector<std::string> lines = generalDerivation(kExample, member(7, 1), g, inEnglish);
        const std::vector<std::string> expected{
            "General method (EN 1992-1-1 5.8.6): model column pinned at both ends, concrete by (3.14) with design "
            "values",
            "fcm = fck + 8 = 38,0000 MPa; Ecm = 22 · (fcm/10)^0,3 = 32,8366 GPa; Ecd = Ecm / 1,2 = 27,3638 GPa",
            "εc1 = min(0,7 · fcm^0,31; 2,8) = 2,1619 ‰",
            "εcu1 = 3,5 ‰ (fck < 50 MPa)",
            "Creep (5.8.6(4)): εc1' = εc1 · (1 + φef) = 2,1619 · (1 + 1) = 4,3238 ‰; εcu1' = εcu1 · (1 + φef) = "
            "7,0000 ‰",
            "k = 1,05 · Ecd · εc1 / fcd = 1,05 · 27,3638 · 2,1619 / 18,0000 = 3,4508; σc = fcd · (k η − η²) / (1 + "
            "(k − 2) η), η = ε / εc1'",
            "ei = l0 / 400 = 7 / 400 = 0,0175 m, as a sine over the length (5.2(7))",
            "64 segments of 0,10938 m; κ(M) from the rising branch of the moment–curvature curve at the axial force, "
            "100 points",
            "Layout A: Mmax = 250,50 kNm at NEd; in equilibrium: y(l0/2) = 28,41 mm, largest moment 168,86 kNm at s "
            "= 3,5 m with y = 28,41 mm; λfail = 1,2310",
            "Layout B: Mmax = 251,25 kNm at NEd; in equilibrium: y(l0/2) = 28,41 mm, largest moment 168,86 kNm at s "
            "= 3,5 m with y = 28,41 mm; λfail = 1,2327",
            "MEd,II = 168,86 kNm",
            "Governing layout A (the smaller λfail): ηgeneral = 1 / λfail = 1 / 1,2310 = 0,8124: holds",
        };
        QCOMPARE(lines, expected);
    }

    // C50 (εcu1 of the higher classes), no equilibrium in layout A, NEd beyond the section
    // in layout B, which governs; λfail is shown rounded down and η up.
    void derivationWithoutEquilibrium()
    {
        const ColumnSection section{0.5, 0.05, 50, 1.5, 434.78, 200, 8, 3.1416};
        GeneralMethod g;
        g.concrete = generalConcrete(50, 30, 0.5);
        g.segments = 64;
        g.curvePoints = 100;
        g.ei = 0.03;
        g.layouts[0] = {std::nullopt, 310.2, CurveEnd::UltimateStrain, 0.48852, 1 / 0.48852};
        g.layouts[1] = {std::nullopt, 0, CurveEnd::BeyondSection, 0.48768, 1 / 0.48768};
        g.governing = BarLayout::B;
        const std::vector<std::string> lines = generalDerivation(section, member(12, 0.5), g, inEnglish);
        const std::vector<std::string> expected{
            "General method (EN 1992-1-1 5.8.6): model column pinned at both ends, concrete by (3.14) with design "
            "values",
            "fcm = fck + 8 = 58,0000 MPa; Ecm = 22 · (fcm/10)^0,3 = 37,2779 GPa; Ecd = Ecm / 1,2 = 31,0649 GPa",
            "εc1 = min(0,7 · fcm^0,31; 2,8) = 2,4647 ‰",
            "εcu1 = 2,8 + 27 · ((98 − fcm)/100)^4 = 3,4912 ‰",
            "Creep (5.8.6(4)): εc1' = εc1 · (1 + φef) = 2,4647 · (1 + 0,5) = 3,6970 ‰; εcu1' = εcu1 · (1 + φef) = "
            "5,2368 ‰",
            "k = 1,05 · Ecd · εc1 / fcd = 1,05 · 31,0649 · 2,4647 / 30,0000 = 2,6798; σc = fcd · (k η − η²) / (1 + "
            "(k − 2) η), η = ε / εc1'",
            "ei = l0 / 400 = 12 / 400 = 0,03 m, as a sine over the length (5.2(7))",
            "64 segments of 0,1875 m; κ(M) from the rising branch of the moment–curvature curve at the axial force, "
            "100 points",
            "Layout A: Mmax = 310,20 kNm at NEd; no equilibrium under the design loads; λfail = 0,4885",
            "Layout B: NEd beyond the section, no moment–curvature curve; λfail = 0,4876",
            "MEd,II = — (no equilibrium)",
            "Governing layout B (the smaller λfail): ηgeneral = 1 / λfail = 1 / 0,4876 = 2,0506: fails",
        };
        QCOMPARE(lines, expected);
    }

    // Every pattern goes through the translator, and the numbers are put into what it gives.
    void derivationTranslated()
    {
        GeneralMethod g;
        g.concrete = generalConcrete(30, 18, 0);
        g.segments = 64;
        g.curvePoints = 100;
        const Translator marked = [](const char *, const char *english) { return "«" + std::string(english) + "»"; };
        const std::vector<std::string> lines = generalDerivation(kExample, member(0, 0), g, marked);
        QCOMPARE(lines.size(), std::size_t{12});
        for (const std::string &line : lines)
            QVERIFY2(line.starts_with("«"), line.c_str());
        QCOMPARE(lines[2], std::string("«εc1 = min(0,7 · fcm^0,31; 2,8) = 2,1619 ‰»"));
        QVERIFY(lines.back().ends_with(": «holds»»"));
    }
};

QTEST_APPLESS_MAIN(tst_GeneralMethod)
#include "tst_general_method.moc"
