// The column check: a case resolved into the plane of its moments, its design moment by
// EN 1992-1-1 5.8 on hand-worked numbers (one row per branch and limit), and its verdict on
// curves whose answers are plain.

#include "analysis/section/chart_value.h"
#include "analysis/member/column_check.h"
#include "analysis/section/indexed_curve.h"
#include "calculation_host_support.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

using namespace zw;

// Named values of the derivation a row expects, as a details pane would list them.
using Values = std::vector<std::pair<QString, double>>;

// Lets QtTest carry these types as columns of a data table. The macro has to stand at global scope
// and before the first addColumn or QFETCH that uses the type. Values needs its alias here because
// the comma inside the pair would split the macro's argument.
Q_DECLARE_METATYPE(zw::ColumnSection)
Q_DECLARE_METATYPE(zw::ColumnMember)
Q_DECLARE_METATYPE(zw::ColumnCase)
Q_DECLARE_METATYPE(zw::DesignMomentBranch)
Q_DECLARE_METATYPE(zw::Verdict)
Q_DECLARE_METATYPE(Values)

namespace {

// NaN stands for "no such check expected" in a column of doubles. It compares unequal to itself,
// so rows that use it are tested with isnan, never with ==.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// The utilisation expected of a column that buckles: there is no finite design moment to divide,
// yet the case must still count as failed.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The section of the worked example: D 0,5 m, a 0,05 m, 8 bars of 3,1416 cm², C30, γc 1,5,
// fyd 434,78 MPa, Es 200 GPa; the same with D 0,9 m; and one with ρ below 0,002.
const ColumnSection kExample{0.5, 0.05, 30, 1.5, 434.78, 200, 8, 3.1416};
// The larger D makes D/30 = 0,03 m exceed the 20 mm minimum of e0; with D 0,5 m it is only 0,0167
// m and the 20 mm governs.
const ColumnSection kWide{0.9, 0.05, 30, 1.5, 434.78, 200, 8, 3.1416};
// 4 bars of 0,9 cm² give As 0,00036 m² on the same Ac of 0,19635 m², so ρ = 0,00183; the worked
// example has 0,0128.
const ColumnSection kThin{0.5, 0.05, 30, 1.5, 434.78, 200, 4, 0.9};

// Builds a member from the four inputs the rows vary; whatever else ColumnMember holds keeps its
// default. l0 in metres; 0 means no member, so the check stays at first order.
ColumnMember member(double l0, double phiEf, bool braced, SecondOrderMethod method)
{
    ColumnMember m;
    m.l0 = l0;
    m.phiEf = phiEf;
    m.braced = braced;
    m.method = method;
    return m;
}

// Short names for the two methods, and the worked example's member under each: l0 6 m, creep ratio
// 1, braced. With i = D/4 = 0,125 m this gives λ = 48.
constexpr auto kCurvature = SecondOrderMethod::NominalCurvature;
constexpr auto kStiffness = SecondOrderMethod::NominalStiffness;
const ColumnMember kCurvatureMember = member(6, 1, true, kCurvature);
const ColumnMember kStiffnessMember = member(6, 1, true, kStiffness);

// An omitted moment stays empty, which is not the same as 0: an empty M01 takes the value of MEd
// and an empty M01z that of MEdz, while a typed 0 is a real zero at that end.
ColumnCase loadCase(double NEd, double MEd, std::optional<double> M01 = {}, std::optional<double> MEdz = {},
                    std::optional<double> M01z = {})
{
    ColumnCase c;
    c.NEd = NEd;
    c.MEd = MEd;
    c.M01 = M01;
    c.MEdz = MEdz;
    c.M01z = M01z;
    return c;
}

// Works on its own copy, so a shared case such as the example stays unchanged. A nullopt leaves
// that one force to its default from the load level.
ColumnCase withFire(ColumnCase c, std::optional<double> NEdFi, std::optional<double> MEdFi)
{
    c.NEdFi = NEdFi;
    c.MEdFi = MEdFi;
    return c;
}

using Field = std::function<std::optional<double>(const DesignMoment &)>;

// Makes a reader for one number inside an optional part of the derivation. The reader returns
// nullopt when the branch did not produce the part, so a row naming such a value fails with a
// message instead of dereferencing an empty optional. It captures the two member pointers by value
// and so may outlive this call.
template <typename Part>
Field in(std::optional<Part> DesignMoment::*part, double Part::*field)
{
    return [=](const DesignMoment &d) -> std::optional<double> {
        const std::optional<Part> &p = d.*part;
        return p ? std::optional<double>((*p).*field) : std::nullopt;
    };
}

// Maps the names used in the rows to readers of a DesignMoment, so that a row can list just the
// values its branch turns on. A name used in a row must have an entry here, because the lookup is
// by at(), which throws for an unknown key.
const std::map<QString, Field> &fields()
{
    using D = DesignMoment;
    // Keys differ by case: M02 and M01 are the resolved end moments, m02 and m01 the same with NEd
    // · ei added, for example 80 and 80 + 1500 · 0,015 = 102,5. Built once, on the first call.
    static const std::map<QString, Field> table{
        {"M02", [](const D &d) { return std::optional<double>(d.M02); }},
        {"M01", [](const D &d) { return std::optional<double>(d.M01); }},
        {"fcd", in(&D::section, &SectionConstants::fcd)},
        {"epsYd", in(&D::section, &SectionConstants::epsYd)},
        {"Ac", in(&D::section, &SectionConstants::Ac)},
        {"As", in(&D::section, &SectionConstants::As)},
        {"rs", in(&D::section, &SectionConstants::rs)},
        {"n", in(&D::slenderness, &Slenderness::n)},
        {"omega", in(&D::slenderness, &Slenderness::omega)},
        {"i", in(&D::slenderness, &Slenderness::i)},
        {"lambda", in(&D::slenderness, &Slenderness::lambda)},
        {"rm", in(&D::slenderness, &Slenderness::rm)},
        {"A", in(&D::slenderness, &Slenderness::A)},
        {"B", in(&D::slenderness, &Slenderness::B)},
        {"C", in(&D::slenderness, &Slenderness::C)},
        {"lambdaLim", in(&D::slenderness, &Slenderness::lambdaLim)},
        {"ei", in(&D::slenderness, &Slenderness::ei)},
        {"m02", in(&D::slenderness, &Slenderness::m02)},
        {"m01", in(&D::slenderness, &Slenderness::m01)},
        {"e0", in(&D::slenderness, &Slenderness::e0)},
        {"NEdE0", in(&D::slenderness, &Slenderness::NEdE0)},
        {"M0e", [](const D &d) { return d.M0e; }},
        {"Kr", in(&D::curvature, &NominalCurvature::Kr)},
        {"beta", in(&D::curvature, &NominalCurvature::beta)},
        {"KPhi", in(&D::curvature, &NominalCurvature::KPhi)},
        {"d", in(&D::curvature, &NominalCurvature::d)},
        {"1/r", in(&D::curvature, &NominalCurvature::curvature)},
        {"M2", in(&D::curvature, &NominalCurvature::M2)},
        {"M0e+M2", in(&D::curvature, &NominalCurvature::M0eM2)},
        {"m01+M2/2", in(&D::curvature, &NominalCurvature::m01M2)},
        {"rho", in(&D::stiffness, &NominalStiffness::rho)},
        {"Ecm", in(&D::stiffness, &NominalStiffness::Ecm)},
        {"Ecd", in(&D::stiffness, &NominalStiffness::Ecd)},
        {"Ic", in(&D::stiffness, &NominalStiffness::Ic)},
        {"Is", in(&D::stiffness, &NominalStiffness::Is)},
        {"k1", in(&D::stiffness, &NominalStiffness::k1)},
        {"k2", in(&D::stiffness, &NominalStiffness::k2)},
        {"Kc", in(&D::stiffness, &NominalStiffness::Kc)},
        {"Ks", in(&D::stiffness, &NominalStiffness::Ks)},
        {"EI", in(&D::stiffness, &NominalStiffness::EI)},
        {"NB", in(&D::stiffness, &NominalStiffness::NB)},
        {"magnification", in(&D::stiffness, &NominalStiffness::magnification)},
        {"magnified", in(&D::stiffness, &NominalStiffness::magnified)},
        {"design", [](const D &d) { return d.value; }},
    };
    return table;
}

// The tolerance is relative for expected values above 1 and absolute below, so an expected 0 can
// still be met. A small value such as Is = 5,03e-05 is therefore held less tightly in relative
// terms. A NaN value never passes, since a comparison with NaN is false.
bool near(double value, double expected, double relative = 1e-12)
{
    // The difference of two infinities is NaN and would fail the test below, so an infinite
    // expectation is compared directly, sign included.
    if (std::isinf(expected))
        return value == expected;
    return std::fabs(value - expected) <= relative * std::max(1.0, std::fabs(expected));
}

// The utilisation of a check, or NaN for no check.
double etaOf(const std::optional<PairCheck> &check)
{
    return check ? check->eta : kNone;
}

// An expected NaN is met only by NaN, that is by no check at all; a number where none is expected
// fails, and so does a missing check where a number is expected.
bool sameEta(double value, double expected)
{
    return std::isnan(expected) ? std::isnan(value) : near(value, expected);
}

// Open rectangles: every ray that meets the side M = const gives |M| / M of that side.
TTab_SilaMoment box(double M, double Nlow, double Nhigh)
{
    // Points are (M, N), from the low end of N round to the high end. The side along M = 0 is left
    // out, and only positive moments are covered.
    return {{0, Nlow}, {M, Nlow}, {M, Nhigh}, {0, Nhigh}};
}

// A is the smaller box, so the expected utilisations are the design moment over 200. The N range
// is wide enough for the rows: a ray from the origin through (80, 1500) reaches M = 200 at N =
// 3750, still below 5000, and so meets the side and not the top.
const TTab_SilaMoment kCurveA = box(200, -1000, 5000);
const TTab_SilaMoment kCurveB = box(250, -1000, 5000);
// The fire pair, A before B. The default fire point (56, 1050) lies on a ray that reaches M = 100
// at N = 1875, within the 2500 of the box; the 3000 kN row of the chart test lies outside it.
const std::array<TTab_SilaMoment, 2> kFireCurves{box(100, -500, 2500), box(120, -500, 2500)};

} // namespace

// QtTest runs each private slot as a test and pairs it by name with the slot ending in _data,
// which supplies its rows. Renaming one of a pair without the other leaves the test without its
// rows.
class tst_column_check : public QObject {
    Q_OBJECT

private slots:
    // The numbers of the worked example, as they are shown (λ and λlim with 2 decimals,
    // moments with 2).
    void workedExample_data()
    {
        // Both rows share the section, the forces and M0e = 86,5 kNm, and differ only in the
        // second-order part: 86,5 + M2 of 76,53 gives 163,03, and 86,5 · 1,62835 gives 140,85.
        QTest::addColumn<SecondOrderMethod>("method");
        QTest::addColumn<double>("designMoment");
        QTest::newRow("nominal curvature") << kCurvature << 163.03;
        QTest::newRow("nominal stiffness") << kStiffness << 140.85;
    }

    void workedExample()
    {
        // Compares text rounded to two decimals, not doubles, because the displayed result is what
        // is being pinned. The unrounded values of the same two cases are tested in
        // designMoment().
        QFETCH(SecondOrderMethod, method);
        QFETCH(double, designMoment);
        const ColumnMember m = member(6, 1, true, method);
        const DesignMoment d = zw::designMoment(kExample, m, resolveCase(loadCase(1500, 80, 40), m));
        // QVERIFY leaves the slot on failure, so the dereferences below are reached only when both
        // optionals are filled.
        QVERIFY(d.slenderness && d.value);
        QCOMPARE(QString::number(d.slenderness->lambda, 'f', 2), QStringLiteral("48.00"));
        QCOMPARE(QString::number(d.slenderness->lambdaLim, 'f', 2), QStringLiteral("39.05"));
        QCOMPARE(QString::number(*d.value, 'f', 2), QString::number(designMoment, 'f', 2));
    }

    void resolution_data()
    {
        // M02 is expected as the magnitude at the governing end. M01 carries a sign relative to
        // it: positive when both ends bend the same way, negative for double curvature. The
        // default fire forces are 0,7 times NEd and M02.
        QTest::addColumn<ColumnCase>("typed");
        QTest::addColumn<double>("M02");
        QTest::addColumn<double>("M01");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<double>("NEdFi");
        QTest::addColumn<double>("MEdFi");
        // The sign of a lone moment drops out: -80 resolves to M02 = 80, with M01 equal to it.
        // Fire takes 0,7 · 1500 = 1050 and 0,7 · 80 = 56.
        QTest::newRow("M01 empty: constant moment") << loadCase(1500, -80) << 80.0 << 80.0 << false << 1050.0 << 56.0;
        QTest::newRow("single curvature") << loadCase(1500, 80, 40) << 80.0 << 40.0 << false << 1050.0 << 56.0;
        // Only the relative sign of the ends survives: -80 and 40 become 80 and -40.
        QTest::newRow("double curvature") << loadCase(1500, -80, 40) << 80.0 << -40.0 << false << 1050.0 << 56.0;
        // The typed M01 is the larger in magnitude, so the ends change places. The fire moment
        // follows the governing end after the swap: 0,7 · 80 = 56, not 0,7 · 40.
        QTest::newRow("other end larger: swapped") << loadCase(1000, 40, -80) << 80.0 << -40.0 << true << 700.0 << 56.0;
        // Each end combines its two axes: √(60² + 45²) = 75 and √(30² + 45²) = 54,083, the second
        // with MEdz standing in for the empty M01z.
        QTest::newRow("two axes, M01z empty takes MEdz")
            << loadCase(1500, 60, 30, 45) << 75.0 << 54.083269131959838 << false << 1050.0 << 52.5;
        // The first axis alone, 10 and 30, bends in single curvature. Both together give 10 · 30 +
        // 60 · (-45) = -2400, and the negative sign makes M01 = -54,083.
        QTest::newRow("two axes, the second decides double curvature")
            << loadCase(1500, 10, 30, 60, -45) << 60.827625302982199 << -54.083269131959838 << false << 1050.0
            << 42.579337712087536;
        // Here 60 · 0 + 0 · 30 = 0, the limit between the two signs, and it counts as single
        // curvature.
        QTest::newRow("two axes, ends at right angles: +")
            << loadCase(1500, 60, 0, 0, 30) << 60.0 << 30.0 << false << 1050.0 << 42.0;
        // The ends are compared by their combined moments: (30, 40) gives 50 and (60, 45) gives
        // 75, so they swap.
        QTest::newRow("two axes, swapped") << loadCase(1500, 30, 60, 40, 45) << 75.0 << 50.0 << true << 1050.0 << 52.5;
        // Swapping puts the zero moment into M01, so the design starts from 50 and not from 0.
        QTest::newRow("M02 = 0 after the swap") << loadCase(1500, 0, 50) << 50.0 << 0.0 << true << 1050.0 << 35.0;
        // Typed fire forces are kept as they are, the sign of the moment included; no load level
        // is applied to them.
        QTest::newRow("fire forces typed")
            << withFire(loadCase(1500, 80), 900, -30) << 80.0 << 80.0 << false << 900.0 << -30.0;
        // Each fire force defaults on its own: the typed 100 stands beside the derived 0,7 · 80 =
        // 56.
        QTest::newRow("fire force typed, moment default")
            << withFire(loadCase(-400, 80), 100, std::nullopt) << 80.0 << 80.0 << false << 100.0 << 56.0;
        // Tension keeps its sign through the load level: 0,7 · (-400) = -280.
        QTest::newRow("tension, fire defaults") << loadCase(-400, 80) << 80.0 << 80.0 << false << -280.0 << 56.0;
    }

    void resolution()
    {
        QFETCH(ColumnCase, typed);
        QFETCH(double, M02);
        QFETCH(double, M01);
        QFETCH(bool, swapped);
        QFETCH(double, NEdFi);
        QFETCH(double, MEdFi);
        // A default ColumnMember is enough, since the rows expect only the forces and the load
        // level of 0,7 to matter.
        const ResolvedCase r = resolveCase(typed, ColumnMember{});
        // The message prints 17 significant digits, enough to tell any two doubles apart, so a
        // failure shows the exact value found.
        QVERIFY2(near(r.M02, M02), qPrintable(QString::number(r.M02, 'g', 17)));
        QVERIFY2(near(r.M01, M01), qPrintable(QString::number(r.M01, 'g', 17)));
        QCOMPARE(r.swapped, swapped);
        QCOMPARE(r.NEd, typed.NEd);
        QVERIFY2(near(r.NEdFi, NEdFi), qPrintable(QString::number(r.NEdFi, 'g', 17)));
        QVERIFY2(near(r.MEdFi, MEdFi), qPrintable(QString::number(r.MEdFi, 'g', 17)));
        // The flags record whether a fire force was typed, whatever its value, so that a derived
        // one can be told from a typed one.
        QCOMPARE(r.NEdFiTyped, typed.NEdFi.has_value());
        QCOMPARE(r.MEdFiTyped, typed.MEdFi.has_value());
    }

    // Every row worked by hand; the values listed are those its branch or limit turns on.
    void designMoment_data()
    {
        QTest::addColumn<ColumnSection>("section");
        QTest::addColumn<ColumnMember>("member");
        QTest::addColumn<ColumnCase>("typed");
        QTest::addColumn<DesignMomentBranch>("branch");
        QTest::addColumn<Values>("values");
        using B = DesignMomentBranch;

        // The part common to both methods, for NEd 1500, moments 80 and 40, l0 6 m. With fcd 18
        // MPa, Ac · fcd = 3534,3 kN and n = 1500 / 3534,3 = 0,4244. λlim = 20 · 0,8333 · 1,2721 ·
        // 1,2 / √0,4244 = 39,05, below λ = 48, so the column is slender. M0e = 0,6 · 102,5 + 0,4 ·
        // 62,5 = 86,5.
        const Values firstOrder{{"n", 0.424413181578388},
                                {"omega", 0.309177611878946},
                                {"i", 0.125},
                                {"lambda", 48},
                                {"rm", 0.5},
                                {"A", 0.833333333333333},
                                {"B", 1.27214591291954},
                                {"C", 1.2},
                                {"lambdaLim", 39.054626672866},
                                {"ei", 0.015},
                                {"m02", 102.5},
                                {"m01", 62.5},
                                {"e0", 0.02},
                                {"NEdE0", 30},
                                {"M0e", 86.5},
                                {"fcd", 18},
                                {"epsYd", 0.0021739},
                                {"Ac", 0.196349540849362},
                                {"As", 0.00251328},
                                {"rs", 0.2}};
        // Starts as a copy of the shared list, so the row also proves that the choice of method
        // leaves the first-order values alone.
        Values curvature = firstOrder;
        // Kr = (1,3092 - 0,4244) / (1,3092 - 0,4) = 0,9731, with 1 + omega = 1,3092. β = 0,35 +
        // 30/200 - 48/150 = 0,18. M2 = 1500 · 0,014172 · 6² / 10 = 76,53. The design moment is the
        // largest of m02 = 102,5, M0e + M2 = 163,03, m01 + M2/2 = 100,77 and NEd · e0 = 30.
        curvature.insert(curvature.end(), {{"Kr", 0.973148061215526},
                                           {"beta", 0.18},
                                           {"KPhi", 1.18},
                                           {"d", 0.39142135623731},
                                           {"1/r", 0.0141724019292324},
                                           {"M2", 76.5309704178552},
                                           {"M0e+M2", 163.030970417855},
                                           {"m01+M2/2", 100.765485208928},
                                           {"design", 163.030970417855}});
        Values stiffness = firstOrder;
        // k2 = 0,4244 · 48 / 170 = 0,1198 and Kc = 1,2247 · 0,1198 / 2 = 0,0734. EI is 6160,6 from
        // the concrete plus 10053,1 from the steel. NB = π² · 16213,7 / 6² = 4445 kN, and the
        // factor is 1 + (π²/8) / (4445/1500 - 1) = 1,628.
        stiffness.insert(stiffness.end(), {{"rho", 0.012800029931968},
                                           {"Ecm", 32.8365680313308},
                                           {"Ecd", 27.3638066927757},
                                           {"Ic", 0.00306796157577128},
                                           {"Is", 5.02656e-05},
                                           {"k1", 1.22474487139159},
                                           {"k2", 0.119834310092721},
                                           {"Kc", 0.0733832283514048},
                                           {"Ks", 1},
                                           {"EI", 16213.7232920456},
                                           {"NB", 4445.08429892272},
                                           {"magnification", 1.62835241282607},
                                           {"magnified", 140.852483709455},
                                           {"design", 140.852483709455}});

        QTest::newRow("worked example, nominal curvature")
            << kExample << kCurvatureMember << loadCase(1500, 80, 40) << B::NominalCurvature << curvature;
        QTest::newRow("worked example, nominal stiffness")
            << kExample << kStiffnessMember << loadCase(1500, 80, 40) << B::NominalStiffness << stiffness;
        // With l0 = 0 the resolved M02 is the design moment as it stands: neither imperfection nor
        // minimum eccentricity is added, though NEd is compressive.
        QTest::newRow("no member") << kExample << member(0, 1, true, kCurvature) << loadCase(1500, -80, 40)
                                   << B::NoMember << Values{{"M02", 80}, {"M01", -40}, {"design", 80}};
        QTest::newRow("tension") << kExample << kCurvatureMember << loadCase(-200, 80, 40) << B::Tension
                                 << Values{{"design", 80}};
        // The limit itself: NEd = 0 belongs to the tension branch, which spares the later steps an
        // axial force of zero.
        QTest::newRow("no axial force") << kExample << kCurvatureMember << loadCase(0, 80, 40) << B::Tension
                                        << Values{{"design", 80}};
        // λ = 3 / 0,125 = 24 stays below the limit, so no second-order moment is added. The
        // imperfection still is: 80 + 1500 · 3/400 = 91,25, above NEd · e0 = 30.
        QTest::newRow("not slender, imperfection governs")
            << kExample << member(3, 1, true, kCurvature) << loadCase(1500, 80, 40) << B::NotSlender
            << Values{
                   {"lambda", 24}, {"lambdaLim", 39.054626672866}, {"ei", 0.0075}, {"m02", 91.25}, {"design", 91.25}};
        // The small moment gives m02 = 10 + 1500 · 2/400 = 17,5, so the minimum 1500 · 0,02 = 30
        // takes over. Equal ends give rm = 1 and C = 0,7, hence the lower limit of 22,78.
        QTest::newRow("not slender, 20 mm governs")
            << kExample << member(2, 1, true, kStiffness) << loadCase(1500, 10, 10) << B::NotSlender
            << Values{{"lambda", 16}, {"lambdaLim", 22.7818655591718}, {"m02", 17.5}, {"e0", 0.02}, {"NEdE0", 30},
                      {"design", 30}};
        // e0 = 0,9 / 30 = 0,03 m, so 1500 · 0,03 = 45 outweighs m02 = 21,25.
        QTest::newRow("not slender, D/30 governs")
            << kWide << member(3, 1, true, kCurvature) << loadCase(1500, 10, 10) << B::NotSlender
            << Values{{"lambda", 13.3333333333333},
                      {"lambdaLim", 35.1765677472525},
                      {"m02", 21.25},
                      {"e0", 0.03},
                      {"NEdE0", 45},
                      {"design", 45}};
        // The worked example with its ends exchanged must end at the same 163,03; only the
        // resolution step differs.
        QTest::newRow("swapped ends") << kExample << kCurvatureMember << loadCase(1500, 40, 80) << B::NominalCurvature
                                      << Values{{"M02", 80},
                                                {"M01", 40},
                                                {"rm", 0.5},
                                                {"m01", 62.5},
                                                {"M0e", 86.5},
                                                {"lambdaLim", 39.054626672866},
                                                {"design", 163.030970417855}};
        // The worked example with one end reversed: C rises from 1,2 to 1,7 + 0,5 = 2,2 and lifts
        // λlim to 71,6, above λ = 48. The same column is then no longer slender and m02 = 102,5 is
        // the answer.
        QTest::newRow("double curvature, not slender")
            << kExample << kCurvatureMember << loadCase(1500, 80, -40) << B::NotSlender
            << Values{{"rm", -0.5}, {"C", 2.2}, {"lambdaLim", 71.6001489002544}, {"m01", -17.5}, {"design", 102.5}};
        // 0,6 · 367,5 - 0,4 · 232,5 = 127,5 falls short of the floor 0,4 · 367,5 = 147, which M0e
        // takes. Even with M2 that makes only 301,9, so the end moment 367,5 governs a column that
        // is slender.
        QTest::newRow("double curvature, 0,4 m02 and m02 govern")
            << kExample << member(9, 1, true, kCurvature) << loadCase(3000, 300, -300) << B::NominalCurvature
            << Values{{"rm", -1},
                      {"lambdaLim", 62.1355305534583},
                      {"m02", 367.5},
                      {"m01", -232.5},
                      {"M0e", 147},
                      {"Kr", 0.506338082578594},
                      {"M2", 154.892207532816},
                      {"M0e+M2", 301.892207532816},
                      {"m01+M2/2", -155.053896233592},
                      {"design", 367.5}};
        // Same forces as the double-curvature row above, but without bracing C stays at 0,7
        // although rm = -0,5. λlim drops to 22,78 and the column becomes slender: 54,5 + 76,53 =
        // 131,03.
        QTest::newRow("unbraced") << kExample << member(6, 1, false, kCurvature) << loadCase(1500, 80, -40)
                                  << B::NominalCurvature
                                  << Values{{"rm", -0.5},
                                            {"C", 0.7},
                                            {"lambdaLim", 22.7818655591718},
                                            {"M0e", 54.5},
                                            {"M2", 76.5309704178552},
                                            {"design", 131.030970417855}};
        // The axes combine before the derivation: (60, 45) gives 75 and (30, 40) gives 50. From
        // there on the case runs as one with a single axis.
        QTest::newRow("two axes")
            << kExample << kCurvatureMember << loadCase(1500, 60, 30, 45, 40) << B::NominalCurvature
            << Values{{"M02", 75},   {"M01", 50},   {"lambdaLim", 33.6303729683013}, {"m02", 97.5},
                      {"m01", 72.5}, {"M0e", 87.5}, {"M2", 76.5309704178552},        {"design", 164.030970417855}};
        // The ratio rm would be 0/0 here; it is taken as 1, which gives the low C = 0,7. The
        // imperfection alone supplies the first-order moment, 1500 · 0,015 = 22,5 at both ends.
        QTest::newRow("M02 = 0")
            << kExample << kCurvatureMember << loadCase(1500, 0) << B::NominalCurvature
            << Values{{"rm", 1},     {"C", 0.7},    {"lambdaLim", 22.7818655591718}, {"m02", 22.5},
                      {"m01", 22.5}, {"M0e", 22.5}, {"M2", 76.5309704178552},        {"design", 99.0309704178552}};
        // Creep enters twice: A = 1 / (1 + 0,2 · 2) = 0,714 lowers the limit, and KPhi = 1 + 0,18
        // · 2 = 1,36 raises the curvature. β itself does not depend on it.
        QTest::newRow("creep ratio 2") << kExample << member(6, 2, true, kCurvature) << loadCase(1500, 80, 40)
                                       << B::NominalCurvature << Values{{"A", 0.714285714285714},
                                                                        {"lambdaLim", 33.475394291028},
                                                                        {"beta", 0.18},
                                                                        {"KPhi", 1.36},
                                                                        {"1/r", 0.0163342937489459},
                                                                        {"M2", 88.2051862443076},
                                                                        {"design", 174.705186244308}};
        // The low axial force gives (1,3092 - 0,2264) / 0,9092 = 1,19, which is cut to 1. β = 0,5
        // - 72/150 = 0,02 is still just positive, so KPhi stays above its own limit.
        QTest::newRow("Kr clamped at 1") << kExample << member(9, 1, true, kCurvature) << loadCase(800, 80, 40)
                                         << B::NominalCurvature
                                         << Values{{"n", 0.226353696841807},
                                                   {"lambda", 72},
                                                   {"lambdaLim", 53.4777500091791},
                                                   {"Kr", 1},
                                                   {"beta", 0.02},
                                                   {"KPhi", 1.02},
                                                   {"1/r", 0.0125887527293714},
                                                   {"M2", 81.5751176863264},
                                                   {"design", 163.575117686326}};
        // n = 1,41 exceeds 1 + omega = 1,31, so the quotient turns negative and is held at 0;
        // otherwise M2 would reduce the moment. What remains is m02 = 5000 · 0,015 = 75 against
        // the minimum 5000 · 0,02 = 100.
        QTest::newRow("Kr clamped at 0, NEd e0 governs")
            << kExample << kCurvatureMember << loadCase(5000, 0) << B::NominalCurvature
            << Values{{"n", 1.41471060526129},
                      {"lambdaLim", 12.4781416688085},
                      {"Kr", 0},
                      {"1/r", 0},
                      {"M2", 0},
                      {"m02", 75},
                      {"M0e", 75},
                      {"NEdE0", 100},
                      {"design", 100}};
        // At λ = 80, β = 0,5 - 80/150 = -0,033 turns negative. 1 + β · 1 would be 0,967, and KPhi
        // is held at 1 so that creep cannot lower the curvature.
        QTest::newRow("Kphi at its limit 1")
            << kExample << member(10, 1, true, kCurvature) << loadCase(1500, 80, 40) << B::NominalCurvature
            << Values{{"lambda", 80},
                      {"beta", -0.0333333333333333},
                      {"KPhi", 1},
                      {"Kr", 0.973148061215526},
                      {"1/r", 0.012010510109519},
                      {"M2", 180.157651642785},
                      {"design", 281.657651642785}};
        // Opposite ends put M0e at its floor, 0,4 · 317,5 = 127. Magnified by 1,417 it reaches
        // 180, still below the end moment of 317,5, so the larger of the two has to be taken here
        // as well.
        QTest::newRow("stiffness, m02 governs")
            << kExample << member(7, 0, false, kStiffness) << loadCase(1000, 300, -300) << B::NominalStiffness
            << Values{{"lambdaLim", 33.4823676051941},
                      {"m02", 317.5},
                      {"M0e", 127},
                      {"k2", 0.0932044634054498},
                      {"Kc", 0.11415168854663},
                      {"EI", 19636.2806765153},
                      {"NB", 3955.14943236656},
                      {"magnification", 1.41747484463017},
                      {"magnified", 180.019305268032},
                      {"design", 317.5}};
        // Only the imperfection acts: 1500 · 4,5/400 = 16,875, magnified to 22,4, and the minimum
        // of 30 still exceeds it.
        QTest::newRow("stiffness, NEd e0 governs")
            << kExample << member(4.5, 1, true, kStiffness) << loadCase(1500, 0) << B::NominalStiffness
            << Values{{"lambdaLim", 22.7818655591718},
                      {"M0e", 16.875},
                      {"k2", 0.0898757325695409},
                      {"NB", 7151.72125531275},
                      {"magnification", 1.3274313685348},
                      {"magnified", 22.4004043440247},
                      {"NEdE0", 30},
                      {"design", 30}};
        // 0,4244 · 96 / 170 = 0,2397 is cut to 0,20. Without creep, NB = 2098 kN is still above
        // NEd = 1500 and the factor stays finite, though large at 4,09.
        QTest::newRow("stiffness, k2 at its limit 0,20")
            << kExample << member(12, 0, true, kStiffness) << loadCase(1500, 80, 40) << B::NominalStiffness
            << Values{{"lambda", 96},
                      {"k2", 0.2},
                      {"Kc", 0.244948974278318},
                      {"EI", 30616.8576717196},
                      {"NB", 2098.44634183563},
                      {"magnification", 4.09225856327907},
                      {"magnified", 446.056183397418},
                      {"design", 446.056183397418}};
        // The previous column with creep ratio 1: Kc halves, and NB = 1394 kN falls below NEd =
        // 1500. The magnification formula would give a negative factor, so the row lists no
        // magnification and no design moment.
        QTest::newRow("buckles") << kExample << member(12, 1, true, kStiffness) << loadCase(1500, 80, 40) << B::Buckles
                                 << Values{{"k2", 0.2},
                                           {"Kc", 0.122474487139159},
                                           {"EI", 20334.9888358598},
                                           {"NB", 1393.73816187851}};
        // NB = 2084 kN lies above NEd, so it is the low reinforcement ratio and not buckling that
        // withholds the design moment. The stiffness values found on the way are still given.
        QTest::newRow("rho below 0,002") << kThin << kStiffnessMember << loadCase(1500, 80, 40)
                                         << B::StiffnessNotApplied
                                         << Values{{"As", 0.00036},
                                                   {"rho", 0.00183346494441863},
                                                   {"NB", 2083.74854728075}};
    }

    void designMoment()
    {
        QFETCH(ColumnSection, section);
        // This local hides the helper of the same name for the rest of the slot.
        QFETCH(ColumnMember, member);
        QFETCH(ColumnCase, typed);
        QFETCH(DesignMomentBranch, branch);
        QFETCH(Values, values);
        // Qualified with zw:: because inside the class the plain name finds this slot and not the
        // function under test. The member goes to both steps: to the resolution and to the
        // derivation.
        const DesignMoment d = zw::designMoment(section, member, resolveCase(typed, member));
        QCOMPARE(d.branch, branch);

        // What the derivation writes out follows from the branch.
        using B = DesignMomentBranch;
        // The branches form stages: loaded ones carry section constants and slenderness, slender
        // ones M0e as well. A new branch has to be placed in these conditions, or the presence
        // checks below will misjudge it.
        const bool loaded = branch != B::NoMember && branch != B::Tension;
        const bool slender = loaded && branch != B::NotSlender;
        QCOMPARE(d.section.has_value(), loaded);
        QCOMPARE(d.slenderness.has_value(), loaded);
        QCOMPARE(d.M0e.has_value(), slender);
        QCOMPARE(d.curvature.has_value(), branch == B::NominalCurvature);
        // The stiffness part is filled for three branches, including the two that end without a
        // design moment, so that a reader can see why they do.
        QCOMPARE(d.stiffness.has_value(), slender && branch != B::NominalCurvature);
        QCOMPARE(d.value.has_value(), branch != B::StiffnessNotApplied && branch != B::Buckles);

        for (const auto &[name, expected] : values) {
            // at() throws on a name missing from fields(), so a misspelt key in a row cannot pass
            // unnoticed.
            const std::optional<double> value = fields().at(name)(d);
            QVERIFY2(value, qPrintable(name + " is not given"));
            // Ten times wider than the default tolerance, as the expected values are written to
            // about 15 digits. For expected values below 1 the 1e-11 is absolute.
            QVERIFY2(near(*value, expected, 1e-11),
                     qPrintable(QStringLiteral("%1 = %2, expected %3")
                                    .arg(name, QString::number(*value, 'g', 17), QString::number(expected, 'g', 17))));
        }
    }

    // The case's verdict: the normal curves at (design moment, NEd), the fire curves at the
    // fire forces, first order. The curves are boxes with MRd 200 (A) and 250 (B) kNm, in
    // fire 100 and 120 kNm.
    void check_data()
    {
        // These rows also serve checkAgainstPreparedCurves, so a change here alters both tests.
        // NEd is 1500 in each row, which is why both can expect the same MRd values throughout.
        QTest::addColumn<ColumnSection>("section");
        QTest::addColumn<ColumnMember>("member");
        QTest::addColumn<ColumnCase>("typed");
        QTest::addColumn<bool>("fire");
        QTest::addColumn<double>("eta");     // NaN: no normal check
        QTest::addColumn<double>("etaFire"); // NaN: no fire check
        QTest::addColumn<Verdict>("verdict");
        const ColumnCase example = loadCase(1500, 80, 40);
        // 163,03 / 200 = 0,815 on curve A, the smaller one. The fire check uses the first-order
        // moment, 0,7 · 80 = 56 over 100.
        QTest::newRow("holds on the design moment, fire at the load level")
            << kExample << kCurvatureMember << example << true << 0.815154852089276 << 0.56 << Verdict::Holds;
        // The typed moment alone would hold: 150 / 200 = 0,75. With imperfection and M2 it becomes
        // 172,5 + 76,53 = 249,03, and 249,03 / 200 = 1,245 fails.
        QTest::newRow("fails on the design moment alone") << kExample << kCurvatureMember << loadCase(1500, 150)
                                                          << false << 1.24515485208928 << kNone << Verdict::Fails;
        QTest::newRow("no member: first order")
            << kExample << ColumnMember{} << loadCase(1500, 80) << true << 0.4 << 0.56 << Verdict::Holds;
        // There is no design moment, but the check is present with an infinite utilisation.
        // Leaving it empty would read as "no verdict" instead of a failure.
        QTest::newRow("buckles") << kExample << member(12, 1, true, kStiffness) << example << true << kInfinity << 0.56
                                 << Verdict::Fails;
        // A fire check that holds does not make up for a missing normal check: the case as a whole
        // stays without a verdict.
        QTest::newRow("stiffness not applicable: no verdict")
            << kThin << kStiffnessMember << example << true << kNone << 0.56 << Verdict::None;
        // The other way round, a failed fire check is decisive even where the normal check gives
        // no answer: 150 / 100 = 1,5.
        QTest::newRow("no verdict, fails in fire") << kThin << kStiffnessMember << withFire(example, std::nullopt, 150)
                                                   << true << kNone << 1.5 << Verdict::Fails;
        QTest::newRow("holds, fails in fire") << kExample << ColumnMember{} << withFire(loadCase(1500, 80), 900, 130)
                                              << true << 0.4 << 1.3 << Verdict::Fails;
        // The typed fire forces would fail at 130 / 100, but without fire curves no fire check is
        // made and the verdict rests on the normal one.
        QTest::newRow("no fire curves") << kExample << kCurvatureMember << withFire(example, 900, 130) << false
                                        << 0.815154852089276 << kNone << Verdict::Holds;
    }

    void check()
    {
        QFETCH(ColumnSection, section);
        QFETCH(ColumnMember, member);
        QFETCH(ColumnCase, typed);
        QFETCH(bool, fire);
        QFETCH(double, eta);
        QFETCH(double, etaFire);
        QFETCH(Verdict, verdict);
        // An absent pair of fire curves is what switches the fire check off; the case and its
        // forces are passed on unchanged.
        const CheckedCurves curves{kCurveA, kCurveB, fire ? std::optional(kFireCurves) : std::nullopt};
        const ColumnCaseCheck c = checkColumnCase(section, member, typed, curves);
        // The resistances are expected in every row, also where buckling or low reinforcement
        // leaves the case without a design moment.
        QCOMPARE(c.MRdA, std::optional<double>(200));
        QCOMPARE(c.MRdB, std::optional<double>(250));
        QVERIFY2(sameEta(etaOf(c.normal), eta), qPrintable(QString::number(etaOf(c.normal), 'g', 17)));
        QVERIFY2(sameEta(etaOf(c.fire), etaFire), qPrintable(QString::number(etaOf(c.fire), 'g', 17)));
        QCOMPARE(c.verdict(), verdict);
        // The table's numbers are the derivation's.
        const DesignMoment d = zw::designMoment(section, member, c.resolved);
        QCOMPARE(c.branch, d.branch);
        QCOMPARE(c.MEdd, d.value);
        QCOMPARE(c.lambda.has_value(), d.slenderness.has_value());
        // λ and λlim are filled together with the slenderness, so they are compared only when a
        // row reaches that stage.
        if (d.slenderness) {
            QCOMPARE(*c.lambda, d.slenderness->lambda);
            QCOMPARE(*c.lambdaLim, d.slenderness->lambdaLim);
        }
        // A whole list gives each case the answer it gets alone.
        const std::vector<ColumnCaseCheck> list = checkColumnCases(section, member, {example(), typed}, curves);
        // The case under test is second, behind a different one, so a result carried over from its
        // neighbour or put at the wrong index would show.
        QCOMPARE(list.size(), std::size_t(2));
        QVERIFY(sameEta(etaOf(list[1].normal), eta) && sameEta(etaOf(list[1].fire), etaFire));
        QCOMPARE(list[1].verdict(), verdict);
    }

    // The chart marks a case at (design moment, NEd) with its verdict against the normal
    // curves, and with fire curves its fire point (|MEd,fi|, NEd,fi) with the fire check's
    // verdict. Curves as in check(): MRd 200 and 250 kNm, in fire 100 and 120 kNm for
    // -500 ≤ N ≤ 2500 kN; no member, so the design moment is MEd; ηfi 0,7.
    void chartMarkers_data()
    {
        // The two verdicts of a marker are independent: the first rows have one pass while the
        // other fails. In check() the same combination gives a single failed verdict.
        QTest::addColumn<ColumnCase>("typed");
        QTest::addColumn<bool>("fire");
        QTest::addColumn<double>("M");
        QTest::addColumn<bool>("holds");
        QTest::addColumn<double>("fireM"); // NaN: no fire point
        QTest::addColumn<double>("fireN");
        QTest::addColumn<bool>("fireHolds");
        QTest::newRow("fails at ULS, holds in fire")
            << withFire(loadCase(1500, 300), 900, 50) << true << 300.0 << false << 50.0 << 900.0 << true;
        QTest::newRow("holds at ULS, fails in fire")
            << withFire(loadCase(1500, 80), 900, 130) << true << 80.0 << true << 130.0 << 900.0 << false;
        // The chart is drawn with magnitudes, so -60 is marked at 60 and judged as 60 / 100.
        QTest::newRow("fire moment of the other sign")
            << withFire(loadCase(1500, 80), 900, -60) << true << 80.0 << true << 60.0 << 900.0 << true;
        QTest::newRow("fire forces at the load level: 0,7 · 1500, 0,7 · 80")
            << loadCase(1500, 80) << true << 80.0 << true << 56.0 << 1050.0 << true;
        // A moment of 10 is far below 100, but N = 3000 lies above the box, which ends at 2500.
        // The point must fail for its axial force alone.
        QTest::newRow("fire forces beyond the fire curves' N range")
            << withFire(loadCase(1500, 80), 3000, 10) << true << 80.0 << true << 10.0 << 3000.0 << false;
        QTest::newRow("no fire curves") << withFire(loadCase(1500, 80), 900, 130) << false << 80.0 << true << kNone
                                        << 0.0 << false;
    }

    void chartMarkers()
    {
        QFETCH(ColumnCase, typed);
        QFETCH(bool, fire);
        QFETCH(double, M);
        QFETCH(bool, holds);
        QFETCH(double, fireM);
        QFETCH(double, fireN);
        QFETCH(bool, fireHolds);
        // The rows leave the name out; it is set on the fetched copy to show that the marker takes
        // it over.
        typed.name = "S1";
        const CheckedCurves curves{kCurveA, kCurveB, fire ? std::optional(kFireCurves) : std::nullopt};
        const std::vector<ColumnCase> cases{typed};
        // The markers are built from the cases and their checks side by side, so both must come
        // from the same list in the same order. The empty braces are a default member.
        const std::vector<LoadCaseMarker> markers = columnCaseMarkers(cases, checkColumnCases(kExample, {}, cases, curves),
                                                                      false);
        QCOMPARE(markers.size(), std::size_t(1));
        const LoadCaseMarker &marker = markers.front();
        QCOMPARE(marker.name, std::string("S1"));
        QCOMPARE(marker.MEd, M);
        // Fixed, because all rows type NEd = 1500 and vary only the moments and the fire forces.
        QCOMPARE(marker.NEd, 1500.0);
        QCOMPARE(marker.holds, holds);
        // NaN in the row means that the marker must have no fire point at all, not one at zero.
        QCOMPARE(marker.fire.has_value(), !std::isnan(fireM));
        if (marker.fire) {
            QVERIFY2(near(marker.fire->MEd, fireM), qPrintable(QString::number(marker.fire->MEd, 'g', 17)));
            QVERIFY2(near(marker.fire->NEd, fireN), qPrintable(QString::number(marker.fire->NEd, 'g', 17)));
            QCOMPARE(marker.fire->holds, fireHolds);
        }
    }

    // The same cases against curves prepared once and kept, as the load-case table keeps
    // them: each alone and in a list, the same numbers and verdicts.
    void checkAgainstPreparedCurves_data() { check_data(); }

    void checkAgainstPreparedCurves()
    {
        QFETCH(ColumnSection, section);
        QFETCH(ColumnMember, member);
        QFETCH(ColumnCase, typed);
        QFETCH(bool, fire);
        QFETCH(double, eta);
        QFETCH(double, etaFire);
        QFETCH(Verdict, verdict);
        // Built outside the loop, so both passes and the list below share one object; any state it
        // keeps between calls would show as a different answer in the second pass.
        const IndexedCurves prepared(CheckedCurves{kCurveA, kCurveB, fire ? std::optional(kFireCurves) : std::nullopt});
        for (int k = 0; k < 2; ++k) { // the second time against the curves already used
            const ColumnCaseCheck c = checkColumnCase(section, member, typed, prepared);
            QCOMPARE(c.MRdA, std::optional<double>(200));
            QCOMPARE(c.MRdB, std::optional<double>(250));
            QVERIFY2(sameEta(etaOf(c.normal), eta), qPrintable(QString::number(etaOf(c.normal), 'g', 17)));
            QVERIFY2(sameEta(etaOf(c.fire), etaFire), qPrintable(QString::number(etaOf(c.fire), 'g', 17)));
            // The fire forces of these rows are 900 or 1050 kN, within the boxes' -500 to 2500, so
            // each curve must report its own width as MRd.
            if (c.fire) { // each fire curve of its own, where NEd,fi lies within them
                QCOMPARE(c.fire->A.MRd, std::optional<double>(100));
                QCOMPARE(c.fire->B.MRd, std::optional<double>(120));
            }
            QCOMPARE(c.verdict(), verdict);
            const std::vector<ColumnCaseCheck> list = checkColumnCases(section, member, {example(), typed}, prepared);
            QVERIFY(sameEta(etaOf(list[1].normal), eta) && sameEta(etaOf(list[1].fire), etaFire));
            QCOMPARE(list[1].verdict(), verdict);
        }
    }

    // A computed fire run's four curves prepared once give every case of a spread the answer
    // the curves give as the run hands them over, bit for bit, alone or in the list.
    void preparedCurvesOfARunGiveTheSameAnswers()
    {
        const CheckedCurves curves = test::fireRunCurves();
        const IndexedCurves prepared(curves);
        std::vector<ColumnCase> cases;
        // The spread runs from NEd = -2000 to 9940 kN in steps of 60. The moments cycle through
        // seven values from -136,5 to 136,5 and M01 through three, so tension, zero moments and
        // both kinds of curvature occur.
        for (int k = 0; k < 200; ++k) {
            // Every fourth case types its fire forces; the others take them from the load level,
            // so both sources meet the prepared curves.
            ColumnCase c = loadCase(-2000 + 60 * k, (k % 7 - 3) * 45.5, (k % 3 - 1) * 20.25);
            if (k % 4 == 0)
                c = withFire(c, 0.6 * c.NEd, 0.5 * c.MEd);
            cases.push_back(c);
        }
        // Compares with == and not with near(), since preparing the curves may not change even the
        // last bit. Two NaN utilisations count as equal, because a check missing on both sides is
        // agreement.
        const auto same = [](const ColumnCaseCheck &x, const ColumnCaseCheck &y) {
            const auto etas = [](const ColumnCaseCheck &c) {
                return std::vector<double>{etaOf(c.normal), etaOf(c.fire)};
            };
            const std::vector<double> ex = etas(x), ey = etas(y);
            return x.MRdA == y.MRdA && x.MRdB == y.MRdB && x.MEdd == y.MEdd && x.verdict() == y.verdict()
                   && std::equal(ex.begin(), ex.end(), ey.begin(),
                                 [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); });
        };
        // The answers from the plain curves are the reference; the list and the single calls on
        // the prepared curves are both held against them.
        const std::vector<ColumnCaseCheck> asGiven = checkColumnCases(kExample, kCurvatureMember, cases, curves);
        const std::vector<ColumnCaseCheck> list = checkColumnCases(kExample, kCurvatureMember, cases, prepared);
        for (std::size_t k = 0; k < cases.size(); ++k) {
            QVERIFY2(same(list[k], asGiven[k]), qPrintable(QString::number(k)));
            QVERIFY2(same(checkColumnCase(kExample, kCurvatureMember, cases[k], prepared), asGiven[k]),
                     qPrintable(QString::number(k)));
        }
    }

    // Garbage or huge numbers raise the arithmetic's message with the case they came from,
    // never a verdict.
    void failure_data()
    {
        QTest::addColumn<ColumnSection>("section");
        QTest::addColumn<ColumnCase>("typed");
        QTest::addColumn<QString>("message");
        // With fck = 0 the design strength becomes 0, and n and omega divide by it. The case has
        // to be in compression to get there, as tension ends before the section constants are
        // needed.
        ColumnSection noStrength = kExample;
        noStrength.fck = 0;
        QTest::newRow("fck 0") << noStrength << loadCase(1500, 80) << QString(kDivisionByZero);
        // Each moment is still a finite double, but √2 · 1,7e308 exceeds the largest one, about
        // 1,8e308, so combining the axes overflows. The nullopt only fills the place of M01.
        QTest::newRow("moments beyond range")
            << kExample << loadCase(1500, 1.7e308, std::nullopt, 1.7e308) << QString(kOverflow);
    }

    void failure()
    {
        QFETCH(ColumnSection, section);
        QFETCH(ColumnCase, typed);
        QFETCH(QString, message);
        const CheckedCurves curves{kCurveA, kCurveB, std::nullopt};
        try {
            // The first case is in tension and passes even with fck = 0, so the index 1 expected
            // below shows that the failure names the case that caused it, not just the first of
            // the list.
            checkColumnCases(section, kCurvatureMember, {loadCase(-100, 10), typed}, curves);
            // Reached only if nothing was thrown. Another exception type is not caught here and
            // fails the test as well.
            QFAIL("no failure");
        } catch (const ColumnCaseFailure &e) {
            QCOMPARE(QString(e.what()), message);
            QCOMPARE(e.caseIndex, std::size_t(1));
        }
    }

private:
    // The worked example's forces, used as a row and as the neighbour in the two-case lists.
    static ColumnCase example() { return loadCase(1500, 80, 40); }
};

// Starts the tests on a core application without a GUI, so they need no display. The moc include
// has to follow the class, because a Q_OBJECT class defined in a source file needs its generated
// code in the same file.
QTEST_GUILESS_MAIN(tst_column_check)
#include "tst_column_check.moc"
