#pragma once
// The moment–curvature chart of a load case (analysis/member/case_moment_curvature.h):
// κ [1/km] to the right, M [kNm] upward, the curves of layout A in green and layout B in
// blue, the case's marked moment as a dotted line across the chart with a mark where the
// governing curve's rising branch reaches it (as the interaction chart marks load cases: a
// purple circle for a case that holds, an orange square for one that fails), and above
// the chart in words: the case and its NEd and φef, which moment is marked, and why each
// curve ends. The load-case window's chart and the report both draw it through
// paintMomentCurvature. Texts are in the installed language.

#include "analysis/member/case_moment_curvature.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <string>

namespace zw {

class Canvas;

// Where the chart's axes lie on the picture, for whoever points at it.
struct MomentCurvatureFrame {
    QRect plot;         // units of the picture, the axes' box (κ = 0 on its left edge)
    double kappaTo = 1; // 1/km at the right edge
    double MFrom = 0;   // kNm at the bottom edge
    double MTo = 1;     // kNm at the top edge

    // The unit of the picture at (κ, M).
    QPoint at(double kappa, double M) const;
};

// The lines above the chart, in the installed language.
QStringList momentCurvatureTexts(const CaseMomentCurvature &chart, const std::string &caseName);

// Paints the whole picture on the canvas; returns where its axes went. A point or moment
// that is not a number, or a range beyond a drawing, raises the arithmetic's
// FloatingPointError, leaving what was drawn so far.
MomentCurvatureFrame paintMomentCurvature(Canvas &canvas, const CaseMomentCurvature &chart,
                                          const std::string &caseName);

} // namespace zw
