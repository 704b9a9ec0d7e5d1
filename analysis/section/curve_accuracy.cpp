/*
 * Compares two curves entry by entry, once for N and once for M, after making sure they have
 * equally many entries, since the shared loop indexes both by the exact curve's size.
 */
#include "analysis/section/curve_accuracy.h"

#include "platform/numbers/errors.h"

#include <algorithm>
#include <cmath>

namespace zw {

namespace {

template <typename Value>
LargestDifference largest(const TTab_SilaMoment &grid, const TTab_SilaMoment &exact, Value value)
{
    LargestDifference result;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        result.largest = std::max(result.largest, std::fabs(value(exact[i])));
        const double difference = value(grid[i]) - value(exact[i]);
        // Magnitudes are compared but the sign is kept: −3 followed by 3 leaves −3.
        if (std::fabs(difference) > std::fabs(result.difference)) {
            result.difference = difference;
            result.entry = static_cast<int>(i);
        }
    }
    // Relative to the curve's peak, not that entry's value: a difference of −3 against 200 gives
    // 1.5.
    if (result.largest > 0)
        result.percent = std::fabs(result.difference) / result.largest * 100;
    return result;
}

} // namespace

CurveDifference largestDifference(const TTab_SilaMoment &grid, const TTab_SilaMoment &exact)
{
    if (grid.size() != exact.size())
        throw Error("The curves to compare have different numbers of entries");
    return {largest(grid, exact, [](const TSilaMoment &e) { return e.N; }),
            largest(grid, exact, [](const TSilaMoment &e) { return e.M; })};
}

} // namespace zw
