#pragma once
// What the section view reads from the fields at every drawing, with its own defaults,
// and the cover correction it applies: a cover larger than the radius becomes a tenth of
// the radius. Only the calculation's redraw writes the corrected cover into its field.

#include <optional>
#include <string>

namespace zw {

struct SectionTexts {
    std::string diameter; // m
    std::string barArea;  // cm²
    std::string cover;    // m
    std::string depth;    // fire depth, m
    std::string barCount;
};

class CalculationHost;

// The texts the section view reads from the host's fields.
SectionTexts sectionTexts(const CalculationHost &host);

struct SectionGeometry {
    double R = 0;  // m, radius (half the diameter, a diameter of at most 1e-8 taken as 1e-8)
    double rb = 0; // m, bar radius (at least 1e-8)
    double a = 0;  // m, cover after the correction
    double Rc = 0; // m, radius of the circle through the bar centres
    double Rf = 0; // m, radius of the fire-reduced section
    int n = 0;     // number of bars
    double Rd = 0; // m, a bored pile's design radius (its concrete's); 0: no bored pile
    // The new text of the cover field when the cover was corrected.
    std::optional<std::string> correctedCover;
};

SectionGeometry sectionGeometry(const SectionTexts &texts);

// Radians from the x axis of bar k of a ring of n: layout B has bar 0 on top and goes on
// clockwise, π/2 − 2πk/n; layout A is turned clockwise by half a spacing, so that its two
// top bars straddle the vertical axis, π/2 − π/n − 2πk/n.
long double barAngle(long double k, long double n, bool layoutB);

// The geometry of a bored pile: its design radius (EN 1992-1-1 2.3.4.2(2)) inside the nominal
// one, the bars where they are, the fire reducing the design section.
SectionGeometry boredPileGeometry(SectionGeometry geometry);

} // namespace zw
