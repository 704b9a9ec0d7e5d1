/*
 * Rebuilds the section and its concrete from a finished run, bends both bar layouts under the same
 * axial force and formats the two curves as one table.
 */
#include "app/cli_moment_curvature.h"

#include "analysis/member/moment_curvature.h"
#include "files/moment_curvature_table.h"

namespace zw::cli {

QByteArray momentCurvatureTable(const CalculationResults &results, double phiEf, double N)
{
    const ColumnSection section = columnSection(results.inputs, results.design.factors);
    // Both layouts share this concrete, so only the bars' placement tells their curves apart.
    const GeneralConcrete concrete = generalConcrete(section.fck, concreteDesignStrength(section), phiEf);
    const BentSection A = bentSection(section, BarLayout::A, results.integration.net);
    const BentSection B = bentSection(section, BarLayout::B, results.integration.net);
    return formatMomentCurvatureTable(A, momentCurvature(A, concrete, N), B, momentCurvature(B, concrete, N), concrete);
}

} // namespace zw::cli
