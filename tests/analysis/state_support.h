#pragma once
// The calculation state the tests' runs share, as the window's runs share its one: a test
// that runs twice sees what the first run left.

#include "analysis/section/unt_struktury.h"

namespace zw::test {

inline CalculationState state;

} // namespace zw::test
