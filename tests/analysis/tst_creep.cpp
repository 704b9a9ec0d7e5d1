// φ(∞,t0) from its causes (EN 1992-1-1 Annex B.1, B.9) and φef of a case (5.8.4(2), (4)),
// each formula and branch against numbers worked by hand.

#include "analysis/member/column_check.h"
#include "analysis/member/column_derivation.h"
#include "analysis/member/creep.h"
#include "analysis/member/second_order.h"

#include <QtTest>

#include <cmath>

using namespace zw;

namespace {

// The bound is inclusive, so a tolerance of 0 demands exact equality, and a NaN on either side
// fails because its comparison is false. Both arguments appear more than once in the expansion, so
// pass expressions without side effects. On failure QVERIFY2 returns from the enclosing function,
// which ends that row's test only if the macro stands in the test slot itself.
#define COMPARE_NEAR(actual, expected, tolerance)                                                                      \
    QVERIFY2(std::fabs((actual) - (expected)) <= (tolerance),                                                          \
             qPrintable(QStringLiteral("%1 instead of %2").arg((actual), 0, 'g', 12).arg((expected), 0, 'g', 12)))

// A double column has no empty cell, so a negative value, impossible for a real size, marks the
// infinite case. The tests look only at its sign (h0 < 0, h0 > 0).
constexpr double kNoH0 = -1; // a row's h0 → ∞

} // namespace

// Qt Test runs the private slots and calls each slot once per row of the table built by the slot
// of the same name plus _data. The names and types in QFETCH must match those in addColumn, and
// each row streams its values in column order.
class tst_creep : public QObject {
    Q_OBJECT

private slots:
    // B.3: RH 50 %, h0 250 mm: (1 − 0,5) / (0,1 · 250^(1/3)) = 0,79370; fcm 38: α1 = (35/38)^0,7
    // = 0,94406, α2 = (35/38)^0,2 = 0,98369.
    void relativeHumidity_data()
    {
        QTest::addColumn<double>("h0");
        QTest::addColumn<double>("fcm");
        QTest::addColumn<double>("phiRH");
        QTest::newRow("fcm 33 ≤ 35: 1 + 0,79370") << 250.0 << 33.0 << 1.7937005;
        // α1 and α2 are both 1 at fcm 35, so the two branches meet here without a jump and give
        // the value of the row above.
        QTest::newRow("fcm 35, the bound") << 250.0 << 35.0 << 1.7937005;
        QTest::newRow("fcm 38 > 35: (1 + 0,79370 · 0,94406) · 0,98369") << 250.0 << 38.0 << 1.7207636;
        // The drying term has h0^(1/3) in its denominator, so it vanishes as h0 → ∞ and leaves 1,
        // whatever the humidity.
        QTest::newRow("h0 → ∞, fcm 33: 1") << kNoH0 << 33.0 << 1.0;
        QTest::newRow("h0 → ∞, fcm 38: α2") << kNoH0 << 38.0 << 0.9836869;
    }

    void relativeHumidity()
    {
        QFETCH(double, h0);
        QFETCH(double, fcm);
        QFETCH(double, phiRH);
        // RH stays at 50 % for the whole table, which gives the 1 − 0,5 in the expected values.
        COMPARE_NEAR(relativeHumidityFactor(50, h0 < 0 ? std::nullopt : std::optional(h0), fcm), phiRH, 1e-7);
    }

    // B.9 with t0,T = 28: (9 / (2 + 28^1,2) + 1) = 1,15922; at 1 day class S gives 0,25, kept at 0,5.
    void cementAdjustedAge_data()
    {
        QTest::addColumn<double>("t0T");
        // The enum travels as an int and is cast back in the test.
        QTest::addColumn<int>("cement");
        QTest::addColumn<double>("t0");
        // The class sets the exponent α of the bracket: −1 for S divides by 1,15922, 0 for N
        // leaves the age alone, 1 for R multiplies.
        QTest::newRow("S: 28 / 1,15922") << 28.0 << int(CementClass::S) << 24.1540952;
        QTest::newRow("N: 28") << 28.0 << int(CementClass::N) << 28.0;
        QTest::newRow("R: 28 · 1,15922") << 28.0 << int(CementClass::R) << 32.4582641;
        // The bracket is 9 / (2 + 1) + 1 = 4, so class S gives 1 / 4 = 0,25, below the floor of
        // 0,5.
        QTest::newRow("S at 1 day: 0,25, at least 0,5") << 1.0 << int(CementClass::S) << 0.5;
        QTest::newRow("R at 3 days: 3 · (9 / (2 + 3^1,2) + 1)") << 3.0 << int(CementClass::R) << 7.7061343;
    }

    void cementAdjustedAge()
    {
        QFETCH(double, t0T);
        QFETCH(int, cement);
        QFETCH(double, t0);
        COMPARE_NEAR(cementAdjustedAge_days(t0T, static_cast<CementClass>(cement)), t0, 1e-6);
    }

    // h0 = 2 Ac / u = D / (2 · share).
    void notionalSize_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<double>("h0");
        QTest::newRow("whole perimeter: D / 2") << 1.0 << 250.0;
        QTest::newRow("half: D") << 0.5 << 500.0;
        QTest::newRow("none: h0 → ∞") << 0.0 << kNoH0;
    }

    void notionalSize()
    {
        QFETCH(double, share);
        QFETCH(double, h0);
        // D goes in as metres and h0 comes out in millimetres: 0,5 / (2 · 1) = 0,25 m = 250 mm.
        const std::optional<double> got = notionalSize_mm(0.5, share);
        // This runs before the value is compared: a missing h0 in a row that expects one fails
        // here, and is not skipped by the if below.
        QCOMPARE(got.has_value(), h0 > 0);
        if (got)
            COMPARE_NEAR(*got, h0, 1e-9);
    }

    // fck 30, D 0,5 m, RH 50 %, t0 28 days, class N: φRH 1,72076, β(fcm) = 16,8 / √38 = 2,72532,
    // β(t0) = 1 / (0,1 + 28^0,2) = 0,48845; φ0 = 2,29065.
    void coefficient()
    {
        // Only RH is set, so the expected numbers rest on the defaults of CreepCauses: t0 28 days,
        // class N and the whole perimeter drying. A changed default breaks this test.
        CreepCauses causes;
        causes.RH_percent = 50;
        const CreepCoefficient c = creepCoefficient(30, 0.5, causes);
        COMPARE_NEAR(c.fcm, 38.0, 0);
        COMPARE_NEAR(*c.h0_mm, 250.0, 1e-9);
        COMPARE_NEAR(c.phiRH, 1.7207636, 1e-7);
        COMPARE_NEAR(c.betaFcm, 2.7253199, 1e-7);
        // Exact, because class N raises the bracket to the power 0, which is 1.
        COMPARE_NEAR(c.t0, 28.0, 0);
        COMPARE_NEAR(c.betaT0, 0.4884495, 1e-7);
        COMPARE_NEAR(c.phi0, 2.2906482, 1e-6);
        // A pile in the ground at RH 80 %: φRH = α2, φ0 = 0,98369 · 2,72532 · 0,48845 = 1,30947.
        causes.RH_percent = 80;
        // With no drying perimeter the RH term drops out, so the change to 80 % has no effect on
        // φ0; the φRH left is the α2 of the h0 → ∞ row at RH 50 %.
        causes.dryingShare = 0;
        COMPARE_NEAR(creepCoefficient(30, 0.5, causes).phi0, 1.3094656, 1e-6);
    }

    // φef = φ0 · M0Eqp / M0Ed with φ0 = 2 (5.8.4(2)); 5.8.4(4) when ticked: φ0 ≤ 2, λ ≤ 75 and
    // M0Ed / NEd ≥ h = 0,5 m.
    void caseRatio_data()
    {
        QTest::addColumn<double>("M0Eqp");       // NaN: none
        QTest::addColumn<double>("memberRatio"); // NaN: none
        QTest::addColumn<bool>("tick");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("NEd");
        QTest::addColumn<double>("phiEf");
        // NaN stands for "not given" and must be tested with std::isnan, since NaN compares
        // unequal even to itself.
        const double none = std::nan("");
        QTest::newRow("M0Eqp 60 of 100: 2 · 0,6") << 60.0 << none << false << 48.0 << 100.0 << 1.2;
        QTest::newRow("negative M0Eqp: its size") << -60.0 << none << false << 48.0 << 100.0 << 1.2;
        QTest::newRow("no M0Eqp, the member's 0,8") << none << 0.8 << false << 48.0 << 100.0 << 1.6;
        // With neither source the ratio is 1, the full φ0: 2 · 1 = 2.
        QTest::newRow("no M0Eqp, no ratio: 1") << none << none << false << 48.0 << 100.0 << 2.0;
        // All three conditions hold, with φ0 = 2 exactly on its bound, so this row also pins that
        // the bound is inclusive. The next two rows each break one condition and fall back to 2 ·
        // 0,6 = 1,2.
        QTest::newRow("ticked: 100 / 100 = 1 m ≥ 0,5, λ 48") << 60.0 << none << true << 48.0 << 100.0 << 0.0;
        QTest::newRow("ticked, λ 76 > 75") << 60.0 << none << true << 76.0 << 100.0 << 1.2;
        QTest::newRow("ticked, 100 / 250 = 0,4 m < 0,5") << 60.0 << none << true << 48.0 << 250.0 << 1.2;
    }

    void caseRatio()
    {
        QFETCH(double, M0Eqp);
        QFETCH(double, memberRatio);
        QFETCH(bool, tick);
        QFETCH(double, lambda);
        QFETCH(double, NEd);
        QFETCH(double, phiEf);
        CreepCoefficient coefficient;
        coefficient.phi0 = 2;
        CreepCauses causes;
        causes.zeroWhereAllowed = tick;
        if (!std::isnan(memberRatio))
            causes.ratio = memberRatio;
        // The 100 is M0Ed and the 0,5 is h in metres; both stay fixed, so the rows steer M0Ed /
        // NEd through NEd alone.
        const CaseCreep c = caseCreep(coefficient, causes, std::isnan(M0Eqp) ? std::nullopt : std::optional(M0Eqp), 100,
                                      NEd, lambda, 0.5);
        COMPARE_NEAR(c.phiEf, phiEf, 1e-12);
        // Only the row that meets every condition may set the flag; a ticked row that keeps its
        // 1,2 must leave it false.
        QCOMPARE(c.zeroed, tick && phiEf == 0);
    }

    // The column of tst_section_factors (D 0,5, fck 30, l0 6, NEd 3000, MEd 50) with φef from
    // RH 50 %, t0 28, class N: φ0 = 2,29065 and M0Eqp 30 of M02 50: φef = 1,37439. Kφ = 1 +
    // β φef with β = 0,35 + 30/200 − 48/150 = 0,18: 1,24739.
    void reachesTheDesignMoment()
    {
        const ColumnSection section{
            .D = 0.5, .a = 0.05, .fck = 30, .gammaC = 1.5, .fyd = 435, .Es = 200, .nb = 8, .A0 = 3.1416};
        ColumnMember member;
        member.l0 = 6;
        // A typed value far from the computed 1,37439, so that Kφ shows which of the two was used.
        member.phiEf = 4;
        member.creep.RH_percent = 50;
        LoadCase c{{}, 3000, 50};
        c.M0Eqp = 30;
        const DesignMoment d = designMoment(section, member, resolveCase(c, member), c.M0Eqp);
        QVERIFY(d.creep);
        COMPARE_NEAR(d.phiEf, 1.3743889, 1e-6);
        COMPARE_NEAR(d.curvature->KPhi, 1.2473900, 1e-6);
        // The typed φef 4 is not taken.
        member.creep.RH_percent.reset();
        // Without RH there are no causes to compute from, and the typed value counts: 1 + 0,18 · 4
        // = 1,72.
        COMPARE_NEAR(designMoment(section, member, resolveCase(c, member), c.M0Eqp).curvature->KPhi, 1.72, 1e-12);
    }

    // The derivation shows φ0 with its factors and the case's φef, numbers as above.
    void derivationShowsTheCauses_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<QStringList>("lines");
        // Each entry must equal a whole derived line, decimal commas and rounding included.
        // Adjacent literals without a comma between them form one entry.
        QTest::newRow("drying all round")
            << 1.0
            << QStringList{"h0 = 2 Ac / u = D / (2 · u/πD) = 0,5 / (2 · 1) = 250,0 mm",
                           "φRH = [1 + (1 − RH/100) / (0,1 · h0^(1/3)) · α1] · α2 = 1,7208 (α1 = (35/fcm)^0,7 = "
                           "0,9441, α2 = (35/fcm)^0,2 = 0,9837)",
                           "β(fcm) = 16,8 / √fcm = 16,8 / √38 = 2,7253",
                           "t0 = t0,T · (9 / (2 + t0,T^1,2) + 1)^α = 28,0000 (α = 0, B.9)",
                           "β(t0) = 1 / (0,1 + t0^0,20) = 0,4884",
                           "φ(∞,t0) = φRH · β(fcm) · β(t0) = 1,7208 · 2,7253 · 0,4884 = 2,2906",
                           "φef = φ(∞,t0) · M0Eqp / M0Ed = 2,2906 · 30,00 / 50,00 = 1,3744 (5.8.4(2))"};
        // Lists only the lines that change when u = 0; the other factors are those of the first
        // row.
        QTest::newRow("a pile in the ground")
            << 0.0
            << QStringList{"u = 0 (a pile in the ground): h0 → ∞", "φRH = α2 = (35/fcm)^0,2 = 0,9837 (h0 → ∞)",
                           "φ(∞,t0) = φRH · β(fcm) · β(t0) = 0,9837 · 2,7253 · 0,4884 = 1,3095"};
    }

    void derivationShowsTheCauses()
    {
        QFETCH(double, share);
        QFETCH(QStringList, lines);
        const ColumnSection section{
            .D = 0.5, .a = 0.05, .fck = 30, .gammaC = 1.5, .fyd = 435, .Es = 200, .nb = 8, .A0 = 3.1416};
        ColumnMember member;
        member.l0 = 6;
        member.creep.RH_percent = 50;
        member.creep.dryingShare = share;
        LoadCase c{{}, 3000, 50};
        c.M0Eqp = 30;
        // Only the resolved case is filled in; the other members keep their defaults.
        ColumnCaseCheck check;
        check.resolved = resolveCase(c, member);
        const std::vector<std::string> derived = columnDerivation(section, member, c, check, inEnglish);
        QStringList all;
        for (const std::string &line : derived)
            all << QString::fromStdString(line);
        // The expected lines may stand anywhere among the derived ones, so their order is not
        // tested. A failure prints the whole derivation.
        for (const QString &line : lines)
            QVERIFY2(all.contains(line), qPrintable(line + "\n---\n" + all.join('\n')));
        // λlim takes the case's φef: A = 1 / (1 + 0,2 · 1,37439) = 0,7844 (share 1), 1 / (1 + 0,2 · 0,7857) =
        // 0,8642 with φ0 = 1,30947 · 30 / 50 in the ground.
        const QString A = share > 0 ? "0,7844" : "0,8642";
        // Only the start and the end of the line are compared; the φef printed between them is
        // checked through the result A.
        QVERIFY2(std::any_of(all.begin(), all.end(),
                             [&](const QString &line) {
                                 return line.startsWith("A = 1 / (1 + 0,2 φef) = 1 / (1 + 0,2 · ")
                                        && line.endsWith(") = " + A);
                             }),
                 qPrintable(all.join('\n')));
    }
};

QTEST_APPLESS_MAIN(tst_creep)
#include "tst_creep.moc"
