#pragma once
// The table of the moment–curvature curves of a section at an axial force, one per bar
// layout, as the command line writes it:
//   kappa [1/km]; M_A [kNm]; M_B [kNm]
// a row for every curvature of either curve (κ rising, both from 0), each moment of its
// layout's own curve (found at the other's curvatures), empty beyond the curvature where
// that layout's curve ends; κ with 4 decimals, moments with 3, decimal comma, "; " between
// the fields, UTF-8, CR LF after every line, as the other tables.

#include "analysis/member/moment_curvature.h"

#include <QByteArray>

namespace zw {

// The table of `A` and `B`, the curves of `sectionA` and `sectionB` (layouts A and B) of
// `concrete` at the same N. Both beyond the section (no curve) throws the message
// naming N.
QByteArray formatMomentCurvatureTable(const BentSection &sectionA, const MomentCurvature &A,
                                      const BentSection &sectionB, const MomentCurvature &B,
                                      const GeneralConcrete &concrete);

} // namespace zw
