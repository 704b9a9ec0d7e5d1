#pragma once
// The integration of one curve done literally: every cell of the grid for every depth,
// in the order the algorithm is written, summing into the stored doubles of the entry.
// Slow on purpose; it is what the fast integration is checked and measured against.

#include "state_support.h"

namespace zw::test {

// Fills the 129 entries of `table` from the current state, as Licz_SilaMoment does.
// With `magnitudes`, also the sums of the magnitudes of the terms of each entry
// (Σ|σ × cell area| and Σ|σ × cell area × Y| plus the bars), the scale at which
// rounding of the entry can be judged when its terms cancel.
void Licz_SilaMoment_Wzorzec(TTab_SilaMoment &table, const TTab_Pret &bars, TTab_SilaMoment *magnitudes = nullptr);

} // namespace zw::test
