#pragma once
// The moment–curvature curves of a load case, as the chart of the load-case window and the
// report draw them: both bar layouts at the case's NEd with the member's creep φef (the
// concrete law and section the general method bends, net with the run's option), and the
// case's largest moment marked on the governing layout's curve.

#include "analysis/member/column_check.h"
#include "analysis/section/integration_options.h"
#include "analysis/member/model_column.h"

#include <array>
#include <optional>

namespace zw {

// Which moment of the case is marked.
enum class MarkedMoment {
    GeneralMEdII, // the general method's MEd,II, the largest M(s) of the model column
    DesignMoment, // MEd,d of a nominal method (EN 1992-1-1 5.8.7, 5.8.8)
    FirstOrder,   // no member: M02 of the section alone
};

struct CaseMomentCurvature {
    double NEd = 0;                        // kN
    GeneralConcrete concrete;              // with the member's φef
    std::array<MomentCurvature, 2> curves; // layouts A, B at NEd
    BarLayout governing = BarLayout::A;    // the general method's (the smaller λfail), else the larger η
    MarkedMoment kind = MarkedMoment::FirstOrder;
    // kNm, the marked moment; none when the case has none (no equilibrium under the general
    // method, a column that buckles or a stiffness method that does not apply).
    std::optional<double> M;
    // 1/km, where the governing curve's rising branch reaches M; none above its largest moment.
    std::optional<double> kappa;
    bool holds = false; // the case's verdict (the general method's under it)

    const MomentCurvature &governingCurve() const { return curves[governing == BarLayout::A ? 0 : 1]; }
};

// The curves and the marked moment of `loadCase`, checked as `check` (checkColumnCases with the
// same section, member and options). Garbage numbers raise the arithmetic's FloatingPointError.
CaseMomentCurvature caseMomentCurvature(const ColumnSection &section, const ColumnMember &member,
                                        const ColumnCase &loadCase, const ColumnCaseCheck &check,
                                        const IntegrationOptions &options);

} // namespace zw
