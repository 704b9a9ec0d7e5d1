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

// fck in MPa; 50 itself still takes the lower law. Valid above 90 MPa too.
ConcreteLaw concreteLaw(double fck);

} // namespace zw
