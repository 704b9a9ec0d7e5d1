#include "analysis/section_geometry.h"

#include "analysis/calculation_run.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/fp.h"
#include "platform/numbers/number_text.h"

#include <cmath>
#include <numbers>

namespace zw {

namespace {

// No input stops the drawing: a number beyond a double is drawn with the default, as a
// text that is no number is (the calculation reports its overflow).
long double drawnReal(const std::string &text, long double fallback)
{
    try {
        return readReal(text, fallback);
    } catch (const FloatingPointError &) {
        return fallback;
    }
}

} // namespace

SectionGeometry sectionGeometry(const SectionTexts &texts)
{
    SectionGeometry g;
    long double D = drawnReal(texts.diameter, fallback::Srednica);
    if (D <= 1e-8L)
        D = 1e-8L;
    g.R = fp::store(D / 2);

    const long double A0 = drawnReal(texts.barArea, fallback::PolePretView);
    long double rb = fp::sqrt(std::fabs(A0) / 10000 / std::numbers::pi_v<long double>);
    if (rb <= 1e-8L)
        rb = 1e-8L;
    g.rb = fp::store(rb);

    long double a = drawnReal(texts.cover, fallback::Otulina);
    if (static_cast<long double>(g.R) - a < 0) {
        a = 0.1L * g.R;
        g.a = fp::store(a);
        g.correctedCover = formatGeneral(g.a);
    } else {
        g.a = fp::store(a);
    }
    g.Rc = fp::store(static_cast<long double>(g.R) - g.a);
    g.Rf = fp::store(static_cast<long double>(g.R) - drawnReal(texts.depth, fallback::Glebokosc));
    g.n = readInteger(texts.barCount, fallback::LiczbaPret);
    return g;
}

} // namespace zw
