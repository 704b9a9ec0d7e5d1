/*
 * div, pow and sqrt refuse bad operands first, then pass their result through check, which store
 * applies to its input.
 */
#include "platform/numbers/fp.h"

#include "platform/numbers/errors.h"

#include <cmath>

namespace zw::fp {

long double check(long double value)
{
    if (std::isnan(value))
        throw FloatingPointError(kInvalidOperation);
    if (std::isinf(value))
        throw FloatingPointError(kOverflow);
    return value;
}

long double div(long double a, long double b)
{
    if (b == 0) {
        // NaN over zero is invalid, while an infinite a over zero counts as division by zero.
        if (a == 0 || std::isnan(a))
            throw FloatingPointError(kInvalidOperation);
        throw FloatingPointError(kDivisionByZero);
    }
    return check(a / b);
}

double store(long double value)
{
    check(value);
    const double stored = static_cast<double>(value);
    // A finite 1e400 passes check where long double is wider, yet narrows to infinity.
    if (std::isinf(stored))
        throw FloatingPointError(kOverflow);
    return stored;
}

long double pow(long double base, long double exponent)
{
    // Even a whole exponent is refused for a negative base, though std::pow gives (-2)^2 = 4.
    if (std::isnan(base) || std::isnan(exponent) || base < 0)
        throw FloatingPointError(kInvalidOperation);
    if (base == 0 && exponent < 0)
        throw FloatingPointError(kDivisionByZero);
    return check(std::pow(base, exponent));
}

long double sqrt(long double value)
{
    if (std::isnan(value) || value < 0)
        throw FloatingPointError(kInvalidOperation);
    return check(std::sqrt(value));
}

} // namespace zw::fp
