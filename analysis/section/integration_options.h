#pragma once
// How the concrete of the curves is summed. The start values give today's curves: the
// cells of the grid (podział X × podział Y) over the gross section.

namespace zw {

struct IntegrationOptions {
    // The concrete integrated over the true circle instead of summed over the grid cells.
    bool exact = false;
    // The concrete under the bars deducted: at each bar, the concrete stress at its
    // centre times its area.
    bool net = false;

    friend bool operator==(const IntegrationOptions &, const IntegrationOptions &) = default;
};

} // namespace zw
