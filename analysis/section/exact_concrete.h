#pragma once
// The concrete force and moment of one strain plane integrated over the true circle,
// the alternative to the sum over the grid cells.
//
// The integral is split where the stress law changes: at the neutral axis (ε = 0), at
// the level of εc2 (where the parabola meets the plateau) and at the circle's edge. Each
// piece is integrated by Gauss–Legendre in θ after the substitution y = R sin θ, under
// which the chord width 2 √(R² − y²) dy becomes 2 R² cos² θ dθ: the square-root ends of
// the chord disappear and the integrand is smooth. For a non-whole exponent of the
// parabola (fck above 50 MPa) the stress has a power singularity (y_c2 − y)^n where the
// parabola meets the plateau; that piece is split geometrically towards that end.

#include "analysis/section/calculation_records.h"
#include "analysis/section/concrete_law.h"
#include "analysis/section/strain_plane.h"

#include <vector>

namespace zw {

// The concrete under the plane over the circle of radius R (m) centred on the origin,
// with the design strength fcd (kPa). A radius of 0 or less holds no concrete.
ConcreteResultant exactConcrete(const StrainPlane &plane, double R, const ConcreteLaw &law, double fcd);

// exactConcrete for the plane of every depth of `ksi` in a section of diameter D, entry i
// for ksi[i]. The concrete depends on neither the bars nor the steel, so both bar layouts
// share it: the table of the last call is kept in `last` and given again for the same values.
const std::vector<ConcreteResultant> &exactConcreteOfDepths(ConcreteSums &last, const TTab_Ksi &ksi, double D, double R,
                                                            const ConcreteLaw &law, double fcd);

} // namespace zw
