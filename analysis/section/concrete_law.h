#pragma once
// Parameters of the parabola-rectangle law of the concrete, which change above a
// characteristic strength of 50 MPa.

namespace zw {

struct ConcreteLaw {
    double n = 0;      // exponent of the parabola
    double epsC2 = 0;  // ‰, strain at which the stress reaches Fcd
    double epsCu2 = 0; // ‰, ultimate strain
    double rho = 0;    // pivot depth factor 1 − epsC2 / epsCu2 (3/7 up to 50 MPa)

    bool operator==(const ConcreteLaw &) const = default;
};

// Whether fck [MPa] takes the fixed law of the lower strength classes (EN 1992-1-1,
// Table 3.1: n = 2, epsilon_c2 = 2,0 ‰, epsilon_cu2 = 3,5 ‰ up to fck = 50 MPa) rather
// than the one that changes with fck above.
constexpr bool usesLowerConcreteLaw(double fck)
{
    return fck <= 50;
}

// fck in MPa. Valid above 90 MPa too.
ConcreteLaw concreteLaw(double fck);

} // namespace zw
