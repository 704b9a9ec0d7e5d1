#pragma once
// The strain diagram of the two bar layouts at MRd, drawn beside the section: the section's
// depth downward, the strain to the right for compression, each layout's plane in the colour
// of its curve (layout A green, B blue), with its extreme bars marked and its neutral axis where it crosses zero.

#include "analysis/section/strain_state.h"

#include <array>
#include <optional>

namespace zw {

class Canvas;

// On the whole canvas, the section's top edge at row `top` and its bottom edge at row
// `bottom`, of a section of diameter D [m]; states of layouts A and B, none for a layout
// without MRd at the axial force. Nothing but the edges and the zero line without either.
void paintStrainDiagram(Canvas &canvas, int top, int bottom, double D,
                        const std::array<std::optional<StrainState>, 2> &layouts);

} // namespace zw
