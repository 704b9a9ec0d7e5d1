/*
 * Merges the curvatures of both layouts' curves into one rising list and writes a row for each,
 * with each layout's moment looked up at that curvature. The moment is the curve's stored one
 * where it has a point there, else the one curvePointAt finds at the curve's own N. When both
 * curves are empty it throws; a single empty curve only leaves its column blank.
 */
#include "files/moment_curvature_table.h"

#include "files/message_text.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zw {

namespace {

// M of `curve` at κ: its own point when it has one there, else the point followed from
// κ = 0; empty beyond its end.
std::string momentAt(const BentSection &section, const MomentCurvature &curve, const GeneralConcrete &concrete,
                     double kappa)
{
    // Emptiness is tested first, as back() needs an element. The points must be stored with κ
    // rising, so that the last one marks the curve's end.
    if (curve.points.empty() || kappa > curve.points.back().kappa)
        return {};
    // Exact equality finds the point because every κ asked for is an unchanged copy of a stored
    // one.
    const auto own = std::find_if(curve.points.begin(), curve.points.end(),
                                  [kappa](const CurvePoint &p) { return p.kappa == kappa; });
    if (own != curve.points.end())
        return formatFixed(own->M, 3);
    const std::optional<CurvePoint> point = curvePointAt(section, concrete, curve.N, kappa);
    return point ? formatFixed(point->M, 3) : std::string();
}

} // namespace

QByteArray formatMomentCurvatureTable(const BentSection &sectionA, const MomentCurvature &A,
                                      const BentSection &sectionB, const MomentCurvature &B,
                                      const GeneralConcrete &concrete)
{
    if (A.points.empty() && B.points.empty())
        throw Error(message("MomentCurvature",
                            QT_TRANSLATE_NOOP("MomentCurvature",
                                              "N = %1 kN lies beyond the section: no strain plane with the top fibre "
                                              "within εcu1' carries it, so there is no moment–curvature curve"),
                            {formatGeneral(A.N)}));
    std::vector<double> kappas;
    for (const MomentCurvature *curve : {&A, &B})
        for (const CurvePoint &p : curve->points)
            kappas.push_back(p.kappa);
    std::sort(kappas.begin(), kappas.end());
    // unique drops only neighbouring equals, hence the sort before it. Curves at 0, 1, 2.5 and 0,
    // 2 give rows 0, 1, 2, 2.5, the second curve's field being empty at 2.5. Curvatures that
    // differ only past the fourth decimal stay separate rows.
    kappas.erase(std::unique(kappas.begin(), kappas.end()), kappas.end());
    std::string text = "kappa [1/km]; M_A [kNm]; M_B [kNm]\r\n";
    for (const double kappa : kappas)
        text += formatFixed(kappa, 4) + "; " + momentAt(sectionA, A, concrete, kappa) + "; "
                + momentAt(sectionB, B, concrete, kappa) + "\r\n";
    return QByteArray::fromStdString(text);
}

} // namespace zw
