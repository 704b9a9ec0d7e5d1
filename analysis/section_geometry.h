#pragma once
// What the section view reads from the fields at every drawing, with its own defaults,
// and the cover correction it applies: a cover larger than the radius becomes a tenth of
// the radius. Only the calculation's redraw writes the corrected cover into its field.

#include <optional>
#include <string>

namespace zw {

struct SectionTexts {
    std::string diameter; // lbe_Srednica_, m
    std::string barArea;  // lbe_Pole_Pret, cm²
    std::string cover;    // lbe_Otulina_, m
    std::string depth;    // lbe_Glebokosc_, m
    std::string barCount; // lbe_Liczba_Pret_
};

struct SectionGeometry {
    double R = 0;  // m, radius (half the diameter, a diameter of at most 1e-8 taken as 1e-8)
    double rb = 0; // m, bar radius (at least 1e-8)
    double a = 0;  // m, cover after the correction
    double Rc = 0; // m, radius of the circle through the bar centres
    double Rf = 0; // m, radius of the fire-reduced section
    int n = 0;     // number of bars
    // The new text of the cover field when the cover was corrected.
    std::optional<std::string> correctedCover;
};

SectionGeometry sectionGeometry(const SectionTexts &texts);

} // namespace zw
