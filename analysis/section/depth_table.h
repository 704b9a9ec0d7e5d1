#pragma once
// The neutral-axis depths of the curves' 129 entries, as fractions of the diameter.

#include "analysis/section/calculation_records.h"

namespace zw {

TTab_Ksi depthTable();

} // namespace zw
