#pragma once
// The general method of EN 1992-1-1 5.8.6 for a load case: the model column pinned at both
// ends, length l0, under a constant NEd and the first-order moment M0(s) = M01 + (M02 −
// M01) s / l0 in the plane of the resultant moment (the ends resolved as the column check
// resolves them), with the initial imperfection ei sin(π s / l0), ei = l0 / 400 (5.2(7)).
// The deflection y solves y'' = −κ(M(s)), M(s) = M0(s) + NEd (ei sin(π s / l0) + y(s)),
// y(0) = y(l0) = 0, with κ(M) from the rising branch of the moment–curvature curve at NEd
// (moment_curvature.h); a negative moment bends the section turned upside down.
//
// Along s the equation is discretised in equal segments by Numerov's formula (exact to the
// fourth order in the segment length); the iteration on y is Newton's method on the
// discrete equations, started from below (no deflection, or that of a lower load level).
// With the default segments and curve points MEd,II and ηgeneral change by less than
// 0,1 % on refinement.

#include "analysis/member/column_case.h"
#include "analysis/section/integration_options.h"
#include "analysis/member/general_concrete.h"
#include "analysis/member/moment_curvature.h"

#include <array>
#include <optional>

namespace zw {

struct GeneralSettings {
    int segments = 64;              // segments of the column's length (made even)
    int curvePoints = kCurvePoints; // points of each moment–curvature curve
};

// The bent column in equilibrium at one load level.
struct ColumnShape {
    double MEdII = 0;           // kNm, the largest |M(s)|
    double sAtMax = 0;          // m, where it acts
    double deflectionMid = 0;   // m, y(l0/2)
    double deflectionAtMax = 0; // m, y(sAtMax)
};

// One bar layout.
struct GeneralLayout {
    std::optional<ColumnShape> shape;            // at the design loads; none without equilibrium
    double Mmax = 0;                             // kNm, the largest moment of the curve at NEd (0 without a curve)
    CurveEnd curveEnd = CurveEnd::BeyondSection; // of the curve at NEd
    // The largest λ (to a relative 1e-4, from below) for which the column under λ NEd,
    // λ M01, λ M02 is in equilibrium; +infinity when every λ up to 2^40 is (a case without
    // loads), 0 (and η +infinity) when none down to 2^-40 is.
    double lambdaFail = 0;
    double eta = 0; // 1 / λfail

    bool equilibrium() const { return shape.has_value(); }
};

struct GeneralMethod {
    ResolvedCase resolved;
    GeneralConcrete concrete;
    int segments = 0;
    int curvePoints = 0;                  // of each moment–curvature curve
    double ei = 0;                        // m, l0 / 400
    std::array<GeneralLayout, 2> layouts; // A, B
    BarLayout governing = BarLayout::A;   // the smaller λfail

    const GeneralLayout &governingLayout() const { return layouts[governing == BarLayout::A ? 0 : 1]; }
    // kNm, MEd,II of the governing layout; none without equilibrium.
    std::optional<double> MEdII() const;
    double lambdaFail() const { return governingLayout().lambdaFail; }
    double eta() const { return governingLayout().eta; }
    bool holds() const { return eta() <= 1; }
};

// The general method for a case of the section and member (l0 and φef; the member's method
// is not read). The concrete is integrated over the true circle; `options.net` deducts the
// concrete under the bars. Garbage or huge numbers raise the arithmetic's FloatingPointError.
GeneralMethod generalMethod(const ColumnSection &section, const ColumnMember &member, const ColumnCase &loadCase,
                            const IntegrationOptions &options, const GeneralSettings &settings = {});

} // namespace zw
