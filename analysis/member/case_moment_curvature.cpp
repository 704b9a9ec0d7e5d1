/*
 * Builds the moment–curvature chart of one case that has already been checked. It computes the
 * curves of both bar layouts at the case's axial force, picks the moment to mark and the governing
 * layout from the general method or from the check, and then looks up the curvature of that
 * moment.
 */
#include "analysis/member/case_moment_curvature.h"

namespace zw {

CaseMomentCurvature caseMomentCurvature(const ColumnSection &section, const ColumnMember &member,
                                        const ColumnCase &loadCase, const ColumnCaseCheck &check,
                                        const IntegrationOptions &options)
{
    CaseMomentCurvature chart;
    chart.NEd = check.resolved.NEd;
    chart.concrete = generalConcrete(section.fck, concreteDesignStrength(section), member.phiEf);
    for (const BarLayout layout : {BarLayout::A, BarLayout::B})
        chart.curves[layout == BarLayout::A ? 0 : 1] = momentCurvature(bentSection(section, layout, options.net),
                                                                       chart.concrete, chart.NEd);
    chart.holds = check.normalVerdict() == Verdict::Holds;
    if (check.general) {
        // The governing layout is not kept in a list's check: the model column is solved again.
        const GeneralMethod general = generalMethod(section, member, loadCase, options);
        chart.kind = MarkedMoment::GeneralMEdII;
        chart.governing = general.governing;
        chart.M = general.MEdII();
    } else {
        chart.kind = check.branch == DesignMomentBranch::NoMember ? MarkedMoment::FirstOrder
                                                                  : MarkedMoment::DesignMoment;
        // Layout B governs only with a strictly larger utilisation; on a tie, or without a normal
        // check, layout A stays from the default.
        if (check.normal && check.normal->B.eta > check.normal->A.eta)
            chart.governing = BarLayout::B;
        chart.M = check.MEdd;
    }
    // The governing layout must be settled by now, as governingCurve() chooses the curve by it.
    if (chart.M)
        chart.kappa = risingCurvatureAt(chart.governingCurve(), *chart.M);
    return chart;
}

} // namespace zw
