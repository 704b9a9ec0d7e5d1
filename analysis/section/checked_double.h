#pragma once
// The checks of platform/numbers/fp.h for plain double arithmetic, inline: the column check
// runs them for every value of every case of a list, where a call into extended precision
// for each would cost more than the derivation itself. Same messages, same rules.

#include "platform/numbers/errors.h"

#include <cmath>

namespace zw::checked {

// The value, or "Floating point overflow" for an infinity, "Invalid floating point
// operation" for a NaN.
inline double finite(double value)
{
    if (std::isfinite(value)) [[likely]]
        return value;
    throw FloatingPointError(std::isnan(value) ? kInvalidOperation : kOverflow);
}

// a / b; division by zero (a != 0) -> "Floating point division by zero", 0 / 0 -> "Invalid
// floating point operation".
inline double div(double a, double b)
{
    if (b == 0) [[unlikely]]
        throw FloatingPointError(a == 0 || std::isnan(a) ? kInvalidOperation : kDivisionByZero);
    return finite(a / b);
}

// Square root; a negative argument is invalid.
inline double sqrt(double value)
{
    if (!(value >= 0)) [[unlikely]]
        throw FloatingPointError(kInvalidOperation);
    return finite(std::sqrt(value));
}

// Real power of a non-negative base; a negative base is invalid.
inline double pow(double base, double exponent)
{
    if (!(base >= 0) || std::isnan(exponent)) [[unlikely]]
        throw FloatingPointError(kInvalidOperation);
    if (base == 0 && exponent < 0) [[unlikely]]
        throw FloatingPointError(kDivisionByZero);
    return finite(std::pow(base, exponent));
}

} // namespace zw::checked
