#pragma once
// The moment–curvature curve of a section at an axial force N (EN 1992-1-1 5.8.6): the
// plane strain ε(y) = ε0 + κ y (y upwards from the centre, compression positive), for each
// curvature κ ≥ 0 the smallest ε0 whose internal force is N with the top fibre at most at
// εcu1', and the moment of the stresses about the centre (positive when the compression
// lies above it).
//
// Units: ε in ‰, κ in 1/km (‰ per m, so that ε0 + κ y is in ‰), y in m, N in kN, M in kNm.
// The concrete of the compressed depth is integrated by Gauss–Legendre after y = ±(R − t²)
// (the chord width's square-root ends disappear), split at the centre and where the law
// passes its peak: about 1e-10 of the forces.

#include "analysis/member/bent_section.h"
#include "analysis/member/general_concrete.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zw {

// The internal forces of one plane strain.
struct SectionForces {
    double N = 0;      // kN
    double M = 0;      // kNm
    double dNdEps = 0; // kN per ‰ of ε0, the tangent of N
    double dMdEps = 0; // kNm per ‰ of ε0, the tangent of M
};

SectionForces sectionForces(const BentSection &section, const GeneralConcrete &concrete, double eps0, double kappa);

struct CurvePoint {
    double kappa = 0; // 1/km
    double M = 0;     // kNm
    double eps0 = 0;  // ‰, strain at the centre
};

// Why the curve ends.
enum class CurveEnd {
    UltimateStrain,       // the top fibre reached εcu1'
    AxialForceNotCarried, // near the squash load: no ε0 carries N any more
    BeyondSection,        // no ε0 carries N even at κ = 0: no curve
};

struct MomentCurvature {
    double N = 0; // kN
    // From κ = 0 to the end, κ rising: evenly spaced, with the largest moment found between
    // them added in its place.
    std::vector<CurvePoint> points;
    std::size_t peak = 0; // index of the largest moment
    CurveEnd end = CurveEnd::BeyondSection;

    double Mmax() const { return points.empty() ? 0 : points[peak].M; }
};

// The point of the curve at N and the curvature κ ≥ 0 (1/km), followed from κ = 0; none
// when no ε0 carries N there.
std::optional<CurvePoint> curvePointAt(const BentSection &section, const GeneralConcrete &concrete, double N,
                                       double kappa);

inline constexpr int kCurvePoints = 100;

// The curve at N with `count` (at least 3) evenly spaced curvatures from 0 to the end.
MomentCurvature momentCurvature(const BentSection &section, const GeneralConcrete &concrete, double N,
                                int count = kCurvePoints);

// κ (1/km) where the rising branch of `curve` (from κ = 0 to its largest moment) reaches the
// moment M (kNm), linear between its points, as the model column reads it: 0 at or below
// the moment at κ = 0; none above the largest moment, or without a curve.
std::optional<double> risingCurvatureAt(const MomentCurvature &curve, double M);

} // namespace zw
