#pragma once
// rnd: the nearest integer, halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).

#include <cstdint>

namespace zw {

// Throws FloatingPointError "Invalid floating point operation" for NaN, infinity or a
// value outside the 64-bit integer range, as the conversion of such a value is invalid.
std::int64_t rnd(long double value);

} // namespace zw
