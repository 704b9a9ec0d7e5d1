#include "platform/numbers/rounding.h"

#include "platform/numbers/errors.h"

#include <cmath>

namespace zw {

std::int64_t rnd(long double value)
{
    // The default rounding mode rounds halves to the even neighbour.
    const long double rounded = std::nearbyint(value);
    constexpr long double limit = 9223372036854775808.0L; // 2^63
    if (!(rounded >= -limit && rounded < limit))
        throw FloatingPointError(kInvalidOperation);
    return static_cast<std::int64_t>(rounded);
}

} // namespace zw
