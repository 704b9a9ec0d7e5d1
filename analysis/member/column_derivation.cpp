/*
 * Writes the calculation of one load case as a list of text lines, each a translated pattern with
 * numbers put in. columnDerivation() runs the steps in the order a reader follows them: the typed
 * case, the design moment, the check against the curves and the fire check. All of them append to
 * one Lines object, whose content is returned at the end. The design moment is worked out again by
 * designMoment(), because the check result holds only the table's figures, so the section, member
 * and case passed in must be those the check was made with. Two smaller functions word the
 * member's problems and its data.
 */
#include "analysis/member/column_derivation.h"

#include "analysis/member/general_derivation.h"
#include "analysis/member/member_fields.h"
#include "platform/numbers/number_text.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace zw {

namespace {

// Every line pattern of the derivation; %1 … %9 are the numbers put in.
enum class Ph : int {
    // An enumerator's value is its index in kPhrases, so a new one goes in at the same position in
    // both lists. The static_assert after the table compares the counts alone: two patterns in
    // swapped order would compile and print the wrong sentence. It counts from PhiEfZero, which
    // therefore stays last.
    Case,
    AlsoTyped,
    OneAxis,
    TwoAxes,
    TwoAxesOther,
    Swapped,
    NoMember,
    Tension,
    Fcd,
    AcAs,
    EpsRs,
    N,
    Omega,
    Lambda,
    Rm,
    RmConstant,
    A,
    B,
    CBraced,
    CUnbraced,
    LambdaLim,
    Ei,
    M02,
    M01,
    E0,
    NotSlender,
    Slender,
    MaxNotSlender,
    M0e,
    Curvature,
    Kr,
    KrKept,
    Beta,
    KPhi,
    D,
    OneOverR,
    M2,
    MaxCurvature,
    Stiffness,
    Rho,
    RhoLow,
    Ecm,
    IcIs,
    K1K2,
    Kc,
    EI,
    NB,
    Buckles,
    Magnification,
    MaxStiffness,
    Governs,
    Check,
    CheckNone,
    Fire,
    NEdFi,
    NEdFiTyped,
    MEdFi,
    MEdFiTyped,
    FireCheck,
    Holds,
    Fails,
    Yes,
    No,
    NoLength,
    NotValid,
    OutsideRange,
    AboveSquash,
    MomentDoubled,
    NearBuckling,
    GeneralSlenderness,
    FirstOrderCheck,
    GeneralFire,
    FcdPile,
    BoredPile,
    CreepCauses,
    H0,
    H0Infinite,
    PhiRHLow,
    PhiRHHigh,
    PhiRHLowInfinite,
    PhiRHHighInfinite,
    BetaFcm,
    T0,
    BetaT0,
    Phi0,
    PhiEfTyped,
    PhiEfRatio,
    PhiEfZero,
};

// The patterns in Ph's order. A pattern that is a formula alone reads the same in every
// language and is not marked for translation.
// clang-format off
constexpr std::array kPhrases{
    QT_TRANSLATE_NOOP("ColumnDerivation", "Case “%1”: NEd = %2 kN, MEd = %3 kNm"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "Also typed: %1"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "M02 = |MEd| = %1 kNm; M01 signed relative to M02 = %2 kNm"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "M02 = √(MEd² + MEdz²) = √(%1² + %2²) = %3 kNm (plane of the resultant moment)"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "|M01| = √(M01² + M01z²) = √(%1² + %2²) = %3 kNm; sign from M01·MEd + M01z·MEdz: M01 = %4 kNm"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "|M01| > |MEd|: the ends are swapped"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "No member data (l0 empty or 0): first order, MEd,d = M02 = %1 kNm"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "NEd = %1 kN ≤ 0 (tension): no second-order effects, MEd,d = M02 = %2 kNm"),
    "fcd = αcc · fck / γc = %1 · %2 / %3 = %4 MPa (EN 1992-1-1 3.1.6(1))",
    "Ac = π D² / 4 = π · %1² / 4 = %2 m²; As = nb · A0 = %3 · %4 cm² = %5 cm²",
    "εyd = fyd / Es = %1 MPa / %2 GPa = %3; rs = D/2 − a = %4 / 2 − %5 = %6 m",
    "n = NEd / (Ac fcd) = %1 / (%2 · %3 · 1000) = %4",
    "ω = As fyd / (Ac fcd) = %1 · %2 / (%3 · %4) = %5",
    "i = D / 4 = %1 m; λ = l0 / i = %2 / %3 = %4",
    "rm = M01 / M02 = %1 / %2 = %3",
    QT_TRANSLATE_NOOP("ColumnDerivation", "rm = 1 (M02 = 0, a constant moment)"),
    "A = 1 / (1 + 0,2 φef) = 1 / (1 + 0,2 · %1) = %2",
    "B = √(1 + 2ω) = √(1 + 2 · %1) = %2",
    QT_TRANSLATE_NOOP("ColumnDerivation", "C = 1,7 − rm = 1,7 − %1 = %2 (braced)"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "C = 0,7 (unbraced)"),
    "λlim = 20 · A · B · C / √n = 20 · %1 · %2 · %3 / √%4 = %5 (EN 1992-1-1 5.8.3.1)",
    QT_TRANSLATE_NOOP("ColumnDerivation", "ei = l0 / 400 = %1 / 400 = %2 m (imperfection, 5.2(7))"),
    "m02 = |M02| + NEd · ei = %1 + %2 · %3 = %4 kNm",
    "m01 = M01 + NEd · ei = %1 + %2 · %3 = %4 kNm",
    QT_TRANSLATE_NOOP("ColumnDerivation", "e0 = max(D/30; 20 mm) = %1 m; NEd · e0 = %2 kNm (minimum eccentricity, 6.1(4))"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "λ = %1 ≤ λlim = %2: not slender, no second-order effects"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "λ = %1 > λlim = %2: slender, second-order effects"),
    "MEd,d = max(m02; NEd · e0) = max(%1; %2) = %3 kNm",
    "M0e = max(0,6 m02 + 0,4 m01; 0,4 m02) = max(%1; %2) = %3 kNm (5.8.8.2(2))",
    QT_TRANSLATE_NOOP("ColumnDerivation", "Nominal curvature method (EN 1992-1-1 5.8.8):"),
    "Kr = (1 + ω − n) / (1 + ω − 0,4) = (1 + %1 − %2) / (1 + %1 − 0,4) = %3",
    QT_TRANSLATE_NOOP("ColumnDerivation", "Kr = (1 + ω − n) / (1 + ω − 0,4) = (1 + %1 − %2) / (1 + %1 − 0,4) = %3, kept within 0 … 1: Kr = %4"),
    "β = 0,35 + fck/200 − λ/150 = 0,35 + %1/200 − %2/150 = %3",
    "Kφ = max(1; 1 + β φef) = max(1; 1 + %1 · %2) = %3",
    "d = D/2 + rs/√2 = %1 / 2 + %2 / √2 = %3 m",
    "1/r = Kr · Kφ · εyd / (0,45 d) = %1 · %2 · %3 / (0,45 · %4) = %5 1/m",
    "M2 = NEd · (1/r) · l0² / 10 = %1 · %2 · %3² / 10 = %4 kNm",
    "MEd,d = max(M0e + M2; m02; m01 + 0,5 M2; NEd · e0) = max(%1; %2; %3; %4) = %5 kNm",
    QT_TRANSLATE_NOOP("ColumnDerivation", "Nominal stiffness method (EN 1992-1-1 5.8.7):"),
    "ρ = As / Ac = %1 / %2 = %3",
    QT_TRANSLATE_NOOP("ColumnDerivation", "ρ = %1 < 0,002: the nominal stiffness method does not apply (5.8.7.2(2)); no verdict"),
    "Ecm = 22 · ((fck + 8)/10)^0,3 = 22 · ((%1 + 8)/10)^0,3 = %2 GPa; Ecd = Ecm / 1,2 = %3 GPa",
    "Ic = π D⁴ / 64 = %1 m⁴; Is = As · rs² / 2 = %2 · %3² / 2 = %4 m⁴",
    "k1 = √(fck / 20) = %1; k2 = min(0,20; n λ / 170) = min(0,20; %2 · %3 / 170) = %4",
    "Kc = k1 k2 / (1 + φef) = %1 · %2 / (1 + %3) = %4; Ks = 1",
    "EI = Kc Ecd Ic + Ks Es Is = (%1 · %2 · %3 + %4 · %5) · 10⁶ = %6 kNm²",
    "NB = π² EI / l0² = π² · %1 / %2² = %3 kN",
    QT_TRANSLATE_NOOP("ColumnDerivation", "NEd = %1 kN ≥ NB = %2 kN: the column buckles; η = ∞, fails"),
    "1 + (π²/8) / (NB/NEd − 1) = 1 + (π²/8) / (%1 / %2 − 1) = %3",
    "MEd,d = max(M0e · (1 + (π²/8) / (NB/NEd − 1)); m02; NEd · e0) = max(%1; %2; %3) = %4 kNm",
    QT_TRANSLATE_NOOP("ColumnDerivation", "governed by %1"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "At NEd: MRd A = %1 kNm, MRd B = %2 kNm; η = %3: %4"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "At NEd: MRd A = %1 kNm, MRd B = %2 kNm; no verdict"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "Fire, first order (no imperfection, no second-order effects), load level ηfi = %1:"),
    "NEd,fi = ηfi · NEd = %1 · %2 = %3 kN",
    QT_TRANSLATE_NOOP("ColumnDerivation", "NEd,fi = %1 kN (typed)"),
    "MEd,fi = ηfi · M02 = %1 · %2 = %3 kNm",
    QT_TRANSLATE_NOOP("ColumnDerivation", "MEd,fi = %1 kNm (typed)"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "Fire: MRd A = %1 kNm, MRd B = %2 kNm; η fire = %3: %4"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "holds"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "fails"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "yes"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "no"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "empty (no member)"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "%1: “%2” is not a valid value; no verdict"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "%1: %2 is outside %3 … %4; no verdict"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "NEd = %1 kN above NRd,max = %2 kN: the section cannot carry the axial force, "
                                          "so there is no MRd at NEd"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "MEd,d / M0e = %1 / %2 = %3 > 2: the second-order moment more than doubles "
                                          "the first-order one; the result depends strongly on the method (consider the "
                                          "general method, EN 1992-1-1 5.8.6)"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "NEd / NB = %1 / %2 = %3 > 0,7: close to buckling; the result depends strongly "
                                          "on the method (consider the general method, EN 1992-1-1 5.8.6)"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "λ = %1, λlim = %2: the general method includes the second-order effects whatever the slenderness"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "First order at NEd and |M02|: MRd A = %1 kNm, MRd B = %2 kNm; η = %3 (the verdict is the general method's)"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "The general method takes the normal check only: the fire check stays first order."),
    "fcd = αcc · fck / (γc · kf) = %1 · %2 / (%3 · %4) = %5 MPa (EN 1992-1-1 3.1.6(1))",
    QT_TRANSLATE_NOOP("ColumnDerivation", "Bored pile without permanent casing: D is the design diameter (EN 1992-1-1 "
                                          "2.3.4.2(2)), a the cover to its surface; kf = %1 on γc (2.4.2.5(2))"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "φef from its causes (EN 1992-1-1 5.8.4, Annex B): RH = %1 %, t0,T = %2 days, "
                                          "cement %3, fcm = fck + 8 = %4 MPa"),
    "h0 = 2 Ac / u = D / (2 · u/πD) = %1 / (2 · %2) = %3 mm",
    QT_TRANSLATE_NOOP("ColumnDerivation", "u = 0 (a pile in the ground): h0 → ∞"),
    "φRH = 1 + (1 − RH/100) / (0,1 · h0^(1/3)) = %1 (fcm ≤ 35 MPa)",
    "φRH = [1 + (1 − RH/100) / (0,1 · h0^(1/3)) · α1] · α2 = %1 (α1 = (35/fcm)^0,7 = %2, α2 = (35/fcm)^0,2 = %3)",
    "φRH = 1 (fcm ≤ 35 MPa, h0 → ∞)",
    "φRH = α2 = (35/fcm)^0,2 = %1 (h0 → ∞)",
    "β(fcm) = 16,8 / √fcm = 16,8 / √%1 = %2",
    "t0 = t0,T · (9 / (2 + t0,T^1,2) + 1)^α = %1 (α = %2, B.9)",
    "β(t0) = 1 / (0,1 + t0^0,20) = %1",
    "φ(∞,t0) = φRH · β(fcm) · β(t0) = %1 · %2 · %3 = %4",
    "φef = φ(∞,t0) · M0Eqp / M0Ed = %1 · %2 / %3 = %4 (5.8.4(2))",
    QT_TRANSLATE_NOOP("ColumnDerivation", "φef = φ(∞,t0) · M0Eqp / M0Ed = %1 · %2 = %3 (5.8.4(2); the member's ratio, "
                                          "the case has no M0Eqp)"),
    QT_TRANSLATE_NOOP("ColumnDerivation", "φef = 0 (5.8.4(4), as ticked: φ(∞,t0) = %1 ≤ 2, λ = %2 ≤ 75, M0Ed / NEd = "
                                          "%3 m ≥ h = %4 m)"),
};
// clang-format on
static_assert(kPhrases.size() == static_cast<std::size_t>(Ph::PhiEfZero) + 1);

// The numbers as the derivation writes them: forces and moments with two decimals, ratios
// with four, lengths in m with three, values typed by the user as typed.
std::string kNm(double v)
{
    return formatFixed(v, 2);
}
std::string ratio(double v)
{
    return formatFixed(v, 4);
}
std::string metres(double v)
{
    return formatFixed(v, 3);
}
std::string typed(double v)
{
    return formatGeneral(v);
}
std::string small(double v)
{
    // Significant digits instead of fixed decimals, because these values can be far below 1: a
    // strain of 435 / 200000 = 0.002175 would come out as 0.0022 with four decimals and 0.002 with
    // three.
    return formatSignificant(v, 5);
}
// A bar's area in cm², to four significant digits as tables give it.
std::string barArea(double v)
{
    return formatSignificant(v, 4);
}
// A number written after an operator: a negative one in parentheses, "1,7 − (−0,5000)".
std::string operand(std::string number)
{
    // Works on the finished text: the leading ASCII hyphen is dropped and a typographic minus
    // written in its place, inside the parentheses. A number without that hyphen passes unchanged.
    if (number.starts_with('-'))
        return "(−" + number.substr(1) + ")";
    return number;
}

// Collects the lines in the order they are added. text() only builds a phrase, so that a word such
// as the verdict can be put inside another line, while add() stores it. governs() extends the line
// added last, so it must directly follow the add() of its max(...) formula and must not be called
// on an empty list.
class Lines {
public:
    explicit Lines(Translator translator) : translator_(translator) {}

    std::string text(Ph phrase, std::initializer_list<std::string> values = {}) const
    {
        // The pattern is looked up first and the numbers are put in afterwards, so the key of the
        // translation is the constant text of the table. The formulas not marked for translation
        // take the same way.
        return withValues(translator_("ColumnDerivation", kPhrases[static_cast<std::size_t>(phrase)]), values);
    }
    void add(Ph phrase, std::initializer_list<std::string> values = {}) { lines_.push_back(text(phrase, values)); }
    // The last line gets ", governed by <term>".
    void governs(const std::string &term) { lines_.back() += ", " + text(Ph::Governs, {term}); }
    void append(std::vector<std::string> lines) { lines_.insert(lines_.end(), lines.begin(), lines.end()); }
    // Moves the list out, so it is the last call on the object.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    Translator translator_;
    std::vector<std::string> lines_;
};

// The term of a max(...) that gives its value: the first of the largest.
std::string winner(std::initializer_list<std::pair<std::string_view, double>> terms)
{
    // The list must not be empty, since its first element is read at the end. The comparison is
    // strict, so of equal terms the one listed first is named: with m02 and NEd · e0 both 45 the
    // answer is m02. The values compared are unrounded, so a term can win over another that prints
    // the same two decimals.
    const auto *best = terms.begin();
    for (const auto *t = terms.begin(); t != terms.end(); ++t)
        if (t->second > best->second)
            best = t;
    return std::string(best->first);
}

std::string capacity(const std::optional<double> &MRd)
{
    // An MRd is missing when the axial force lies outside the curve's N range; a dash keeps that
    // apart from a capacity of 0.
    return MRd ? kNm(*MRd) : std::string("—");
}

std::string utilisation(double eta)
{
    // Infinity is what the check gives for a column that buckles, and it has no digits to format.
    return std::isinf(eta) ? std::string("∞") : formatFixedUp(eta, 4);
}

void caseLines(Lines &out, const ColumnCase &c, const ResolvedCase &r)
{
    out.add(Ph::Case, {c.name, kNm(c.NEd), kNm(c.MEd)});
    std::string optional;
    // Appends one optional input to the comma-separated list if it was typed. A typed 0 still
    // counts as typed and is listed; an empty list gets no line at all.
    const auto also = [&](std::string_view symbol, const std::optional<double> &value, std::string_view unit) {
        if (value)
            optional += (optional.empty() ? "" : ", ") + std::string(symbol) + " = " + kNm(*value) + " "
                        + std::string(unit);
    };
    also("M01", c.M01, "kNm");
    also("MEdz", c.MEdz, "kNm");
    also("M01z", c.M01z, "kNm");
    also("NEd,fi", c.NEdFi, "kN");
    also("MEd,fi", c.MEdFi, "kNm");
    if (!optional.empty())
        out.add(Ph::AlsoTyped, {optional});
    if (c.MEdz) {
        // An end moment left out takes the value of the other end, a moment constant along the
        // member. With MEd = 30, MEdz = 40 and neither M01 nor M01z typed, both resultants are
        // √(30² + 40²) = 50.
        const double M01 = c.M01.value_or(c.MEd);
        const double M01z = c.M01z.value_or(*c.MEdz);
        out.add(Ph::TwoAxes, {operand(kNm(c.MEd)), operand(kNm(*c.MEdz)), kNm(std::hypot(c.MEd, *c.MEdz))});
        out.add(Ph::TwoAxesOther, {operand(kNm(M01)), operand(kNm(M01z)), kNm(std::hypot(M01, M01z)),
                                   kNm(r.swapped ? r.M02 : r.M01)});
    } else {
        out.add(Ph::OneAxis, {kNm(r.M02), kNm(r.M01)});
    }
    if (r.swapped)
        out.add(Ph::Swapped);
}

// Puts the figures of designMoment() into the formulas up to λlim and the first-order moments;
// nothing is decided here. `m` must already carry the φef of the case, which the line for A
// prints.
void slendernessLines(Lines &out, const ColumnSection &s, const ColumnMember &m, const ResolvedCase &r,
                      const SectionConstants &c, const Slenderness &k)
{
    // A factor of exactly 1 leaves γc as it is, so the pile wording is left out. With αcc = 1, fck
    // = 30, γc = 1.5 and kf = 1.1 the pile line reads 30 / 1.65 = 18.18 MPa.
    if (s.kf != 1) {
        out.add(Ph::BoredPile, {typed(s.kf)});
        out.add(Ph::FcdPile, {typed(s.alphaCc), typed(s.fck), typed(s.gammaC), typed(s.kf), small(c.fcd)});
    } else {
        out.add(Ph::Fcd, {typed(s.alphaCc), typed(s.fck), typed(s.gammaC), small(c.fcd)});
    }
    // As is held in m² and shown in cm² here, hence the factor 1e4: 0.00314 m² is 31.4 cm². The
    // area of one bar is already in cm².
    out.add(Ph::AcAs, {typed(s.D), small(c.Ac), std::to_string(s.nb), barArea(s.A0), small(c.As * 1e4)});
    out.add(Ph::EpsRs, {typed(s.fyd), typed(s.Es), small(c.epsYd), typed(s.D), typed(s.a), metres(c.rs)});
    // Ac in m² times fcd in MPa gives MN, so the pattern has a factor of 1000 to match NEd in kN.
    // For D = 0.6 m, fcd = 20 MPa and NEd = 1500 kN: 1500 / (0.28274 · 20 · 1000) = 0.2653.
    out.add(Ph::N, {kNm(r.NEd), small(c.Ac), small(c.fcd), ratio(k.n)});
    out.add(Ph::Omega, {small(c.As), typed(s.fyd), small(c.Ac), small(c.fcd), ratio(k.omega)});
    out.add(Ph::Lambda, {metres(k.i), typed(m.l0), metres(k.i), formatFixed(k.lambda, 2)});
    // With M02 = 0 the quotient M01 / M02 would have no value, so the line states the ratio taken
    // instead of a division by zero.
    if (r.M02 == 0)
        out.add(Ph::RmConstant);
    else
        out.add(Ph::Rm, {kNm(r.M01), kNm(r.M02), ratio(k.rm)});
    out.add(Ph::A, {typed(m.phiEf), ratio(k.A)});
    out.add(Ph::B, {ratio(k.omega), ratio(k.B)});
    // The sign of rm matters here: ends bent in opposite directions with rm = −0.5 give C = 1.7 −
    // (−0.5) = 2.2 and so a higher limit, while rm = 1 gives 0.7, the same as the fixed value of
    // an unbraced member.
    if (m.braced)
        out.add(Ph::CBraced, {operand(ratio(k.rm)), ratio(k.C)});
    else
        out.add(Ph::CUnbraced);
    out.add(Ph::LambdaLim, {ratio(k.A), ratio(k.B), ratio(k.C), ratio(k.n), formatFixed(k.lambdaLim, 2)});
    out.add(Ph::Ei, {typed(m.l0), small(k.ei)});
    // kN times m gives kNm without a factor. For l0 = 9 m, ei = 9 / 400 = 0.0225 m, and NEd = 1500
    // kN adds 33.75 kNm.
    out.add(Ph::M02, {kNm(r.M02), kNm(r.NEd), small(k.ei), kNm(k.m02)});
    // The same addition goes to the signed M01, so a negative end moment shrinks or changes its
    // sign: −20 + 33.75 = 13.75 kNm.
    out.add(Ph::M01, {kNm(r.M01), kNm(r.NEd), small(k.ei), kNm(k.m01)});
    out.add(Ph::E0, {small(k.e0), kNm(k.NEdE0)});
}

// Writes the steps from Kr to the second-order moment M2 and the largest of the four candidate
// moments. `value` is that maximum as designMoment() gave it, not worked out again.
void curvatureLines(Lines &out, const ColumnSection &s, const ColumnMember &m, const ResolvedCase &r,
                    const SectionConstants &c, const Slenderness &k, const NominalCurvature &v, double value)
{
    out.add(Ph::Curvature);
    const double nu = 1 + k.omega;
    // Kr before it is kept within 0 … 1, worked out again to show whether the limit took effect.
    // For ω = 0.3 and n = 0.2 it is 1.1 / 0.9 = 1.2222, kept at 1; for n = 0.6 it is 0.7 / 0.9 =
    // 0.7778 and stays.
    const double raw = (nu - k.n) / (nu - 0.4);
    // An exact comparison of doubles: it relies on this expression being evaluated as the one
    // behind v.Kr. Rearranging either could differ in the last bit and print the "kept within"
    // line for a value that was not limited.
    if (raw == v.Kr)
        out.add(Ph::Kr, {ratio(k.omega), ratio(k.n), ratio(v.Kr)});
    else
        out.add(Ph::KrKept, {ratio(k.omega), ratio(k.n), ratio(raw), ratio(v.Kr)});
    // β falls as λ grows and can be negative: fck = 30 and λ = 90 give 0.35 + 0.15 − 0.6 = −0.1.
    // The max in the next formula then leaves Kφ at 1.
    out.add(Ph::Beta, {typed(s.fck), formatFixed(k.lambda, 2), ratio(v.beta)});
    out.add(Ph::KPhi, {ratio(v.beta), typed(m.phiEf), ratio(v.KPhi)});
    out.add(Ph::D, {typed(s.D), metres(c.rs), metres(v.d)});
    out.add(Ph::OneOverR, {ratio(v.Kr), ratio(v.KPhi), small(c.epsYd), metres(v.d), small(v.curvature)});
    out.add(Ph::M2, {kNm(r.NEd), small(v.curvature), typed(m.l0), kNm(v.M2)});
    out.add(Ph::MaxCurvature, {kNm(v.M0eM2), kNm(k.m02), kNm(v.m01M2), kNm(k.NEdE0), kNm(value)});
    // The names and values are the four terms of the line just added, in the same order; a change
    // to that formula has to be made in both.
    out.governs(winner({{"M0e + M2", v.M0eM2}, {"m02", k.m02}, {"m01 + 0,5 M2", v.m01M2}, {"NEd · e0", k.NEdE0}}));
}

// A design moment more than twice the first-order one it magnifies.
void methodNote(Lines &out, const DesignMoment &d)
{
    constexpr double kDoubled = 2;
    // A missing value (the column buckles, or the method does not apply) gets no note, and the
    // test for M0e > 0 comes before the division. 130 / 60 = 2.1667 is noted, a ratio of exactly 2
    // is not.
    if (d.value && d.M0e && *d.M0e > 0 && *d.value / *d.M0e > kDoubled)
        out.add(Ph::MomentDoubled, {kNm(*d.value), kNm(*d.M0e), ratio(*d.value / *d.M0e)});
}

// Follows the nominal stiffness as far as the branch got. d.stiffness must be set. The two early
// returns are the branches without a design moment, and they must stay ahead of the lines that
// read *d.value.
void stiffnessLines(Lines &out, const ColumnSection &s, const ColumnMember &m, const ResolvedCase &r,
                    const SectionConstants &c, const Slenderness &k, const DesignMoment &d)
{
    const NominalStiffness &v = *d.stiffness;
    out.add(Ph::Stiffness);
    out.add(Ph::Rho, {small(c.As), small(c.Ac), ratio(v.rho)});
    if (d.branch == DesignMomentBranch::StiffnessNotApplied) {
        out.add(Ph::RhoLow, {ratio(v.rho)});
        return;
    }
    out.add(Ph::Ecm, {typed(s.fck), small(v.Ecm), small(v.Ecd)});
    out.add(Ph::IcIs, {small(v.Ic), small(c.As), metres(c.rs), small(v.Is)});
    out.add(Ph::K1K2, {ratio(v.k1), ratio(k.n), formatFixed(k.lambda, 2), ratio(v.k2)});
    out.add(Ph::Kc, {ratio(v.k1), ratio(v.k2), typed(m.phiEf), ratio(v.Kc)});
    // Ecd and Es are in GPa, which is 10⁶ kN/m², so with the second moments in m⁴ the factor in
    // the pattern gives kNm².
    out.add(Ph::EI, {ratio(v.Kc), small(v.Ecd), small(v.Ic), typed(s.Es), small(v.Is), formatFixed(v.EI, 0)});
    out.add(Ph::NB, {formatFixed(v.EI, 0), typed(m.l0), kNm(v.NB)});
    // With NEd at or above NB the term NB/NEd − 1 is zero or negative and the magnification below
    // has no meaning, so the derivation ends with the buckling line.
    if (d.branch == DesignMomentBranch::Buckles) {
        out.add(Ph::Buckles, {kNm(r.NEd), kNm(v.NB)});
        return;
    }
    // For NB = 6000 kN and NEd = 1500 kN: 1 + 1.2337 / (4 − 1) = 1.4112.
    out.add(Ph::Magnification, {kNm(v.NB), kNm(r.NEd), ratio(v.magnification)});
    out.add(Ph::MaxStiffness, {kNm(v.magnified), kNm(k.m02), kNm(k.NEdE0), kNm(*d.value)});
    out.governs(winner({{"M0e · (1 + …)", v.magnified}, {"m02", k.m02}, {"NEd · e0", k.NEdE0}}));
    // Near NB the magnification grows without bound: a small change of EI moves the result.
    constexpr double kNearBuckling = 0.7;
    // At NEd / NB = 0.75 the magnification is 1 + 1.2337 / 0.3333 = 4.70, at 0.9 it is already
    // 12.10.
    if (r.NEd / v.NB > kNearBuckling)
        out.add(Ph::NearBuckling, {kNm(r.NEd), kNm(v.NB), ratio(r.NEd / v.NB)});
}

// φ(∞,t0) of Annex B.1 with its factors, then the case's φef (5.8.4(2), (4)).
void creepLines(Lines &out, const ColumnSection &s, const ColumnMember &m, const ResolvedCase &r,
                const CaseCreep &creep)
{
    const CreepCoefficient &c = creep.coefficient;
    const CreepCauses &causes = m.creep;
    // The cement's name is read from kCementChoices by the value of the enum, so that table must
    // keep the order of CementClass.
    out.add(Ph::CreepCauses, {typed(causes.RH_percent.value_or(0)), typed(causes.t0_days),
                              std::string(kCementChoices[static_cast<std::size_t>(causes.cement)].text), typed(c.fcm)});
    // No h0 means no drying perimeter, where 2 Ac / u would divide by zero. A fully exposed circle
    // has h0 = D / 2: D = 0.6 m gives 300 mm, the diameter being put in in metres and the result
    // in mm.
    if (c.h0_mm)
        out.add(Ph::H0, {typed(s.D), typed(causes.dryingShare), formatFixed(*c.h0_mm, 1)});
    else
        out.add(Ph::H0Infinite);
    // Two conditions choose among four patterns. Up to fcm = 35 MPa the factors α1 and α2 are left
    // out, and with h0 → ∞ the drying term vanishes, so φRH is 1 or α2 alone.
    const bool low = c.fcm <= 35;
    if (c.h0_mm && low)
        out.add(Ph::PhiRHLow, {ratio(c.phiRH)});
    else if (c.h0_mm)
        out.add(Ph::PhiRHHigh, {ratio(c.phiRH), ratio(c.alpha1), ratio(c.alpha2)});
    else if (low)
        out.add(Ph::PhiRHLowInfinite);
    else
        out.add(Ph::PhiRHHighInfinite, {ratio(c.phiRH)});
    out.add(Ph::BetaFcm, {typed(c.fcm), ratio(c.betaFcm)});
    // The exponent α of B.9 by cement class, for the text; the adjusted age itself comes from the
    // coefficient. Class N has 0, which leaves the age as typed. For 28 days the bracket is
    // 1.1592, so S gives about 24.15 days and the remaining class about 32.46.
    const int alpha = causes.cement == CementClass::S ? -1 : causes.cement == CementClass::N ? 0 : 1;
    out.add(Ph::T0, {ratio(c.t0), std::to_string(alpha)});
    out.add(Ph::BetaT0, {ratio(c.betaT0)});
    out.add(Ph::Phi0, {ratio(c.phiRH), ratio(c.betaFcm), ratio(c.betaT0), ratio(c.phi0)});
    // The ticked zero rule comes first, as it overrides both ratios. λ is formed here from l0 and
    // D / 4 because the slenderness lines come later, and NEd is positive since tension returned
    // earlier. The case's own M0Eqp is used only with M0Ed > 0, which it is divided by: φ(∞,t0) =
    // 2.1 with 40 / 60 gives φef = 1.4. Otherwise the member's ratio stands.
    if (creep.zeroed)
        out.add(Ph::PhiEfZero,
                {ratio(c.phi0), formatFixed(m.l0 / (s.D / 4), 2), metres(creep.M0Ed / r.NEd), typed(s.D)});
    else if (creep.M0Eqp && creep.M0Ed > 0)
        out.add(Ph::PhiEfTyped, {ratio(c.phi0), kNm(std::fabs(*creep.M0Eqp)), kNm(creep.M0Ed), ratio(creep.phiEf)});
    else
        out.add(Ph::PhiEfRatio, {ratio(c.phi0), ratio(creep.ratio), ratio(creep.phiEf)});
}

// Follows the branch designMoment() took and stops where that branch ends. The order of the tests
// matters: the branches without a member and in tension return before the section and slenderness
// figures are read.
void designLines(Lines &out, const ColumnSection &s, const ColumnMember &typedMember, const ColumnCase &loadCase,
                 const ResolvedCase &r)
{
    const DesignMoment d = designMoment(s, typedMember, r, loadCase.M0Eqp);
    if (d.branch == DesignMomentBranch::NoMember) {
        out.add(Ph::NoMember, {kNm(r.M02)});
        return;
    }
    if (d.branch == DesignMomentBranch::Tension) {
        out.add(Ph::Tension, {kNm(r.NEd), kNm(r.M02)});
        return;
    }
    // The lines below take the case's φef.
    ColumnMember m = typedMember;
    // Changed in a copy, since the parameter is const. With the typed ratio left in, the lines for
    // A, Kφ and Kc would show a φef that does not lead to their results whenever it was derived
    // from the creep causes.
    m.phiEf = d.phiEf;
    if (d.creep)
        creepLines(out, s, m, r, *d.creep);
    const SectionConstants &c = *d.section;
    const Slenderness &k = *d.slenderness;
    slendernessLines(out, s, m, r, c, k);
    const std::string lambda = formatFixed(k.lambda, 2), lambdaLim = formatFixed(k.lambdaLim, 2);
    // The moment of this branch comes from the model column, whose lines columnDerivation()
    // appends after these.
    if (d.branch == DesignMomentBranch::General) {
        out.add(Ph::GeneralSlenderness, {lambda, lambdaLim});
        return;
    }
    if (d.branch == DesignMomentBranch::NotSlender) {
        out.add(Ph::NotSlender, {lambda, lambdaLim});
        out.add(Ph::MaxNotSlender, {kNm(k.m02), kNm(k.NEdE0), kNm(*d.value)});
        out.governs(winner({{"m02", k.m02}, {"NEd · e0", k.NEdE0}}));
        return;
    }
    out.add(Ph::Slender, {lambda, lambdaLim});
    // Both candidates are formed again for display; the result is the stored one. With m02 = 93.75
    // and m01 = 13.75: max(56.25 + 5.5; 37.5) = 61.75 kNm. The second term takes over once m01 is
    // below −0.5 m02: m01 = −80 gives max(24.25; 37.5) = 37.5.
    out.add(Ph::M0e, {kNm(0.6 * k.m02 + 0.4 * k.m01), kNm(0.4 * k.m02), kNm(*d.M0e)});
    // Which result is present tells the method used. Without a curvature result the stiffness one
    // must be set, because stiffnessLines() reads it unconditionally.
    if (d.curvature)
        curvatureLines(out, s, m, r, c, k, *d.curvature, *d.value);
    else
        stiffnessLines(out, s, m, r, c, k, d);
    methodNote(out, d);
}

} // namespace

// `check` must be the result for this same case and member: the verdicts and capacities are taken
// from it, while the steps before them are computed anew. `options` must likewise be those of the
// check, or the general method's lines could show other figures than the table.
std::vector<std::string> columnDerivation(const ColumnSection &section, const ColumnMember &member,
                                          const ColumnCase &loadCase, const ColumnCaseCheck &check,
                                          Translator translator, const IntegrationOptions &options)
{
    Lines out(translator);
    const ResolvedCase &r = check.resolved;
    caseLines(out, loadCase, r);
    designLines(out, section, member, loadCase, r);
    const auto verdict = [&](bool holds) { return out.text(holds ? Ph::Holds : Ph::Fails); };
    // The general method is run again here, as the check keeps only its summary. Its verdict
    // replaces the normal one, so the first-order line carries a utilisation but no "holds" or
    // "fails".
    if (check.general) {
        out.append(generalDerivation(section, member, generalMethod(section, member, loadCase, options), translator));
        out.add(Ph::FirstOrderCheck, {capacity(check.MRdA), capacity(check.MRdB),
                                      check.normal ? utilisation(check.normal->eta) : std::string("—")});
        if (check.fire)
            out.add(Ph::GeneralFire);
    } else if (check.normal)
        out.add(Ph::Check, {capacity(check.MRdA), capacity(check.MRdB), utilisation(check.normal->eta),
                            verdict(check.normal->holds)});
    else
        out.add(Ph::CheckNone, {capacity(check.MRdA), capacity(check.MRdB)});
    // Placed after the capacities to explain a dash printed there for MRd.
    if (check.NRdMax)
        out.add(Ph::AboveSquash, {kNm(r.NEd), kNm(*check.NRdMax)});
    // Written whenever there are fire curves, whatever the normal check gave. A typed fire force
    // is shown as typed; otherwise it is the load level times the normal value, for example 0.7 ·
    // 1500 = 1050 kN.
    if (check.fire) {
        out.add(Ph::Fire, {typed(member.etaFi)});
        if (r.NEdFiTyped)
            out.add(Ph::NEdFiTyped, {kNm(r.NEdFi)});
        else
            out.add(Ph::NEdFi, {typed(member.etaFi), kNm(r.NEd), kNm(r.NEdFi)});
        if (r.MEdFiTyped)
            out.add(Ph::MEdFiTyped, {kNm(r.MEdFi)});
        else
            out.add(Ph::MEdFi, {typed(member.etaFi), kNm(r.M02), kNm(r.MEdFi)});
        // The capacities come from the fire pair itself; MRdA and MRdB of the check belong to the
        // normal curves.
        out.add(Ph::FireCheck, {capacity(check.fire->A.MRd), capacity(check.fire->B.MRd), utilisation(check.fire->eta),
                                verdict(check.fire->holds)});
    }
    return out.take();
}

// One line per problem, in the order given; no problems give an empty list.
std::vector<std::string> memberProblemLines(const std::vector<MemberProblem> &problems, Translator translator)
{
    Lines out(translator);
    for (const MemberProblem &problem : problems) {
        const MemberFieldRow &row = memberFieldRow(problem.field);
        // Captions are translated in the context of the member fields, so the message names a
        // field with the wording of that context, not one of kPhrases.
        const std::string caption = translator("MemberFields", row.caption);
        if (problem.kind == MemberProblemKind::notValid)
            out.add(Ph::NotValid, {caption, problem.text});
        else
            out.add(Ph::OutsideRange,
                    {caption, problem.text, typed(row.range.low.value_or(0)), typed(row.range.high.value_or(0))});
    }
    return out.take();
}

std::vector<std::string> memberDataLines(const ColumnMember &member, Translator translator)
{
    // Const because it serves only to build phrases with text(); nothing is added to it, and the
    // list is put together in the return statement.
    const Lines out(translator);
    const auto caption = [&](MemberField field) { return translator("MemberFields", memberFieldRow(field).caption); };
    std::string method;
    // The caption is looked up by the method's value, so the order of the choices does not matter.
    // A method without an entry would leave the text after the colon empty.
    for (const MethodChoice &choice : kMethodChoices)
        if (choice.method == member.method)
            method = translator("MemberFields", choice.caption);
    // A length of 0 or less is written as "empty (no member)". The creep ratio is the member's
    // typed one, not the φef derived for a case.
    return {
        caption(MemberField::length) + ": " + (member.l0 > 0 ? typed(member.l0) : out.text(Ph::NoLength)),
        caption(MemberField::creepRatio) + ": " + typed(member.phiEf),
        caption(MemberField::braced) + ": " + out.text(member.braced ? Ph::Yes : Ph::No),
        caption(MemberField::method) + ": " + method,
        caption(MemberField::fireLoadLevel) + ": " + typed(member.etaFi),
    };
}

} // namespace zw
