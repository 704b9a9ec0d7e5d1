/*
 * Turns a finished general-method result into printable lines, calculating almost nothing itself.
 * Each line is a pattern picked by a Ph value, translated, then filled with numbers already
 * formatted as text. The order of the add calls in generalDerivation is the order on the page:
 * concrete law, creep, imperfection and segments, one line per bar layout, then the design moment
 * and the verdict. Constants written inside the patterns, such as 1,2 or 400, are plain text, so
 * they have to be kept in step with the calculation by hand.
 */
#include "analysis/member/general_derivation.h"

#include "platform/numbers/number_text.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace zw {

namespace {

// Every line pattern; %1 … %9 are the numbers put in.
enum class Ph : int {
    // The enumerator's value is the index into kPhrases, so a new line needs an entry at the same
    // position in both. Fails has to stay last, because the static_assert derives the expected
    // size from it; that assert catches a missing pattern but not two swapped ones.
    Title,
    Moduli,
    EpsC1,
    EpsCu1Lower,
    EpsCu1Higher,
    Creep,
    K,
    Imperfection,
    Segments,
    Beyond,
    Equilibrium,
    NoEquilibrium,
    Governing,
    MEdII,
    MEdIINone,
    Holds,
    Fails,
};

// The patterns in Ph's order. A pattern that is a formula alone reads the same in every
// language and is not marked for translation.
// clang-format off
constexpr std::array kPhrases{
    QT_TRANSLATE_NOOP("GeneralDerivation", "General method (EN 1992-1-1 5.8.6): model column pinned at both ends, concrete by (3.14) with design values"),
    "fcm = fck + 8 = %1 MPa; Ecm = 22 · (fcm/10)^0,3 = %2 GPa; Ecd = Ecm / 1,2 = %3 GPa",
    "εc1 = min(0,7 · fcm^0,31; 2,8) = %1 ‰",
    QT_TRANSLATE_NOOP("GeneralDerivation", "εcu1 = 3,5 ‰ (fck < 50 MPa)"),
    "εcu1 = 2,8 + 27 · ((98 − fcm)/100)^4 = %1 ‰",
    QT_TRANSLATE_NOOP("GeneralDerivation", "Creep (5.8.6(4)): εc1' = εc1 · (1 + φef) = %1 · (1 + %2) = %3 ‰; εcu1' = εcu1 · (1 + φef) = %4 ‰"),
    "k = 1,05 · Ecd · εc1 / fcd = 1,05 · %1 · %2 / %3 = %4; σc = fcd · (k η − η²) / (1 + (k − 2) η), η = ε / εc1'",
    QT_TRANSLATE_NOOP("GeneralDerivation", "ei = l0 / 400 = %1 / 400 = %2 m, as a sine over the length (5.2(7))"),
    QT_TRANSLATE_NOOP("GeneralDerivation", "%1 segments of %2 m; κ(M) from the rising branch of the moment–curvature curve at the axial force, %3 points"),
    QT_TRANSLATE_NOOP("GeneralDerivation", "Layout %1: NEd beyond the section, no moment–curvature curve; λfail = %2"),
    QT_TRANSLATE_NOOP("GeneralDerivation", "Layout %1: Mmax = %2 kNm at NEd; in equilibrium: y(l0/2) = %3 mm, largest moment %4 kNm at s = %5 m with y = %6 mm; λfail = %7"),
    QT_TRANSLATE_NOOP("GeneralDerivation", "Layout %1: Mmax = %2 kNm at NEd; no equilibrium under the design loads; λfail = %3"),
    QT_TRANSLATE_NOOP("GeneralDerivation", "Governing layout %1 (the smaller λfail): ηgeneral = 1 / λfail = 1 / %2 = %3: %4"),
    "MEd,II = %1 kNm",
    QT_TRANSLATE_NOOP("GeneralDerivation", "MEd,II = — (no equilibrium)"),
    QT_TRANSLATE_NOOP("GeneralDerivation", "holds"),
    QT_TRANSLATE_NOOP("GeneralDerivation", "fails"),
};
// clang-format on
static_assert(kPhrases.size() == static_cast<std::size_t>(Ph::Fails) + 1);

// Moments with two decimals, strains in ‰ and ratios with four, lengths in m with five
// significant digits and deflections in mm with two, typed values as typed.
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
    return formatSignificant(v, 5);
}
std::string millimetres(double v)
{
    // Takes metres: a deflection of 0,01234 m prints as 12,34.
    return formatFixed(v * 1000, 2);
}
std::string typed(double v)
{
    return formatGeneral(v);
}
// λfail rounded down and η up, so that neither reads better than it is.
std::string factor(double lambda)
{
    // Cutting to four decimals before formatting leaves nothing to round up: 1,23456 becomes 12345
    // / 10000 and prints as 1,2345. Infinity is caught first and shown as a symbol.
    return std::isinf(lambda) ? std::string("∞") : formatFixed(std::floor(lambda * 1e4) / 1e4, 4);
}
std::string utilisation(double eta)
{
    return std::isinf(eta) ? std::string("∞") : formatFixedUp(eta, 4);
}

// Gathers the lines in the order they are added, looking each pattern up through the one
// translator.
class Lines {
public:
    explicit Lines(Translator translator) : translator_(translator) {}

    std::string text(Ph phrase, std::initializer_list<std::string> values = {}) const
    {
        // The context string must equal the one in the QT_TRANSLATE_NOOP marks, or the
        // translations are not found. Unmarked formula patterns take the same path.
        return withValues(translator_("GeneralDerivation", kPhrases[static_cast<std::size_t>(phrase)]), values);
    }
    void add(Ph phrase, std::initializer_list<std::string> values = {}) { lines_.push_back(text(phrase, values)); }
    // Moves the lines out, so call it last.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    Translator translator_;
    std::vector<std::string> lines_;
};

} // namespace

std::vector<std::string> generalDerivation(const ColumnSection &section, const ColumnMember &member,
                                           const GeneralMethod &g, Translator translator)
{
    Lines out(translator);
    const GeneralConcrete &c = g.concrete;
    out.add(Ph::Title);
    out.add(Ph::Moduli, {ratio(c.fcm), ratio(c.Ecm), ratio(c.Ecd)});
    out.add(Ph::EpsC1, {ratio(c.epsC1)});
    // The same limit as in generalConcrete, so the printed formula is the one that gave epsCu1. At
    // fck = 50 the second applies: 2,8 + 27 · 0,4^4 = 3,49 ‰.
    if (section.fck < 50)
        out.add(Ph::EpsCu1Lower);
    else
        out.add(Ph::EpsCu1Higher, {ratio(c.epsCu1)});
    out.add(Ph::Creep, {ratio(c.epsC1), typed(c.phiEf), ratio(c.epsC1Ef), ratio(c.epsCu1Ef)});
    out.add(Ph::K, {ratio(c.Ecd), ratio(c.epsC1), ratio(c.fcd), ratio(c.k)});
    out.add(Ph::Imperfection, {typed(member.l0), metres(g.ei)});
    // The segment length is derived here from l0, so g.segments must not be zero.
    out.add(Ph::Segments, {std::to_string(g.segments), metres(member.l0 / g.segments), std::to_string(g.curvePoints)});
    for (const BarLayout layout : {BarLayout::A, BarLayout::B}) {
        const GeneralLayout &l = g.layouts[layout == BarLayout::A ? 0 : 1];
        const std::string name = layout == BarLayout::A ? "A" : "B";
        // The order of the tests matters. A force beyond the section has no curve and so no Mmax
        // to print; only after that does a missing shape mean that a curve exists but no
        // equilibrium was found.
        if (l.curveEnd == CurveEnd::BeyondSection)
            out.add(Ph::Beyond, {name, factor(l.lambdaFail)});
        else if (l.shape)
            out.add(Ph::Equilibrium,
                    {name, kNm(l.Mmax), millimetres(l.shape->deflectionMid), kNm(l.shape->MEdII),
                     metres(l.shape->sAtMax), millimetres(l.shape->deflectionAtMax), factor(l.lambdaFail)});
        else
            out.add(Ph::NoEquilibrium, {name, kNm(l.Mmax), factor(l.lambdaFail)});
    }
    if (const std::optional<double> MEdII = g.MEdII())
        out.add(Ph::MEdII, {kNm(*MEdII)});
    else
        out.add(Ph::MEdIINone);
    // The verdict word comes from text(), which returns a phrase without adding a line. It rests
    // on g.holds(), not on the rounded figures: λfail = 0,99999 prints as 0,9999 and η as 1,0001,
    // so the numbers do not contradict a failure.
    out.add(Ph::Governing, {g.governing == BarLayout::A ? "A" : "B", factor(g.lambdaFail()), utilisation(g.eta()),
                            out.text(g.holds() ? Ph::Holds : Ph::Fails)});
    return out.take();
}

} // namespace zw
