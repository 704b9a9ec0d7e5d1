#pragma once
// The engineer's own factors of the section's concrete and the bored pile's reductions
// (EN 1992-1-1 3.1.6(1), 2.3.4.2(2), 2.4.2.5(2); EN 1992-1-2 2.3). The start values give the
// curves the program computed before they could be chosen.

#include <optional>

namespace zw {

struct SectionFactors {
    // αcc, long-term effects on the strength, 3.1.6(1); in the precision the calculation run
    // works in, so that the start value gives its curves bit for bit.
    long double alphaCc = 0.9L;
    std::optional<double> gammaCFire = std::nullopt; // γc,fi of the fire curves' concrete; none: γc
    bool boredPile = false;                          // cast without permanent casing

    friend bool operator==(const SectionFactors &, const SectionFactors &) = default;
};

// EN 1992-1-1 2.4.2.5(2): kf, the factor on γc of a bored pile cast without permanent casing.
inline constexpr double kBoredPileFactor = 1.1;

// MPa, fcd = αcc · fck / (γc · kf), EN 1992-1-1 3.1.6(1); kf = 1 but for a bored pile.
double concreteDesignStrength_MPa(double fck_MPa, double gammaC, double alphaCc, double kf = 1);

// mm, the design diameter of a bored pile of nominal diameter D (EN 1992-1-1 2.3.4.2(2)):
// D − 20 mm below 400 mm, 0,95 · D from 400 to 1000 mm, D − 50 mm above 1000 mm.
double boredPileDiameter_mm(double D_mm);

// The section the checks take: the design diameter of a bored pile with its bars where
// the nominal diameter puts them, else the section as typed.
struct DesignSection {
    double D_m = 0; // m, diameter of the concrete
    double a_m = 0; // m, cover to the bar centres from the concrete's surface, a − (D − Dd) / 2 for a pile
    double kf = 1;  // factor on γc
};
DesignSection designSection(double D_m, double a_m, bool boredPile);
// m, the cover as typed (from the nominal surface) of bars at `designCover_m` from the design
// surface: the inverse of designSection's cover.
double typedCover_m(double D_m, double designCover_m, bool boredPile);

} // namespace zw
