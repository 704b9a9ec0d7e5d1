#pragma once
// --m-kappa: the moment–curvature curves of the input's section at an axial force.

#include "analysis/section/calculation_results.h"

#include <QByteArray>

namespace zw::cli {

// files/moment_curvature_table.h's table of layouts A and B of the run's section (net when
// the run is) at N (kN), with the creep ratio φef. N beyond the section, or numbers the
// arithmetic cannot take, throw the message.
QByteArray momentCurvatureTable(const CalculationResults &results, double phiEf, double N);

} // namespace zw::cli
