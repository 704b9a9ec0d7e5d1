#pragma once
// Checked floating-point arithmetic. The core computes in extended precision and stores
// doubles; where an operation can divide by zero, overflow or be invalid, it goes through
// these helpers, which throw FloatingPointError with the user's message instead of
// letting an infinity or a NaN through.

namespace zw::fp {

// a / b; division by zero (a != 0) -> "Floating point division by zero",
// 0 / 0 -> "Invalid floating point operation".
long double div(long double a, long double b);

// Throws "Floating point overflow" for an infinity and "Invalid floating point
// operation" for a NaN; returns the value otherwise.
long double check(long double value);

// The value stored as a double: throws "Floating point overflow" when it is beyond
// the range of a double, "Invalid floating point operation" for a NaN.
double store(long double value);

// Real power of a non-negative base; a negative base or a NaN result is invalid.
long double pow(long double base, long double exponent);

// Square root; a negative argument is invalid.
long double sqrt(long double value);

} // namespace zw::fp
