/*
 * Turns the texts of the input fields into the lengths the section view draws with. sectionTexts
 * reads the fields, sectionGeometry parses and corrects them, and boredPileGeometry adjusts a
 * finished geometry for a bored pile. Lengths are in metres, worked out in long double and kept as
 * double.
 */
#include "analysis/section/section_geometry.h"

#include "analysis/section/calculation_run.h"
#include "analysis/inputs/field_rules.h"
#include "analysis/section/section_factors.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/fp.h"
#include "platform/numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zw {

namespace {

// A field as the section view reads it, with the view's fallback. No input stops the
// drawing: a number beyond a double is drawn with the fallback, as a text that is no
// number is (the calculation reports its overflow).
long double drawnReal(const std::string &text, Field field)
{
    const FieldRow &row = fieldRow(field);
    const long double fallback = row.viewFallback.value_or(row.fallback);
    try {
        return readReal(text, fallback);
    } catch (const FloatingPointError &) {
        return fallback;
    }
}

} // namespace

SectionTexts sectionTexts(const CalculationHost &host)
{
    return {host.text(Field::diameter), host.text(Field::barArea), host.text(Field::cover), host.text(Field::fireDepth),
            host.text(Field::barCount)};
}

SectionGeometry sectionGeometry(const SectionTexts &texts)
{
    SectionGeometry g;
    long double D = drawnReal(texts.diameter, Field::diameter);
    if (D <= 1e-8L)
        D = 1e-8L;
    g.R = fp::store(D / 2);

    const long double A0 = drawnReal(texts.barArea, Field::barArea);
    // From cm² to m², then r = √(A/π): 3.14 cm² gives about 0.01 m. A negative area is drawn by
    // its size.
    long double rb = fp::sqrt(std::fabs(A0) / 10000 / std::numbers::pi_v<long double>);
    if (rb <= 1e-8L)
        rb = 1e-8L;
    g.rb = fp::store(rb);

    long double a = drawnReal(texts.cover, Field::cover);
    // A cover equal to the radius passes uncorrected and puts the bars at the centre, Rc = 0.
    if (static_cast<long double>(g.R) - a < 0) {
        a = 0.1L * g.R;
        g.a = fp::store(a);
        g.correctedCover = formatGeneral(g.a);
    } else {
        g.a = fp::store(a);
    }
    g.Rc = fp::store(static_cast<long double>(g.R) - g.a);
    g.Rf = fp::store(static_cast<long double>(g.R) - drawnReal(texts.depth, Field::fireDepth));
    g.n = readWholeField(texts.barCount, Field::barCount);
    return g;
}

long double barAngle(long double k, long double n, bool layoutB)
{
    const long double pi = std::numbers::pi_v<long double>;
    // With n = 4, layout B has bar 0 at 90°; layout A has it at 45° and bar 3 at −225°, which is
    // 135°.
    return layoutB ? pi / 2 - 2 * pi * k / n : pi / 2 - pi / n - 2 * pi * k / n;
}

SectionGeometry boredPileGeometry(SectionGeometry g)
{
    g.Rd = boredPileDiameter_mm(2 * g.R * 1000) / 2000;
    // The fire radius shrinks by as much as the concrete's: R = 0.3, Rd = 0.285 and Rf = 0.25 give
    // 0.235. A radius of 0 or less stays as it is.
    if (g.Rf > 0)
        g.Rf = std::max(0.0, g.Rf - (g.R - g.Rd));
    return g;
}

} // namespace zw
