#pragma once
// Rules shared by everything that puts texts into the input fields (typing in the main
// window, loading an input file, the batch tool), so all of them end with the same texts
// and so compute the same curves.

#include <string>
#include <string_view>

namespace zw {

// The 13 fields whose change invalidates the results.
bool isCalculationInput(std::string_view control);

// The text with every leading "-" removed (the window removes them one at a time);
// a minus sign further in stays.
std::string withoutLeadingMinus(std::string_view text);

// Results no longer match the inputs: Obliczono and Pokaz_Punkt become false
// (Obliczono_Pozar stays; the chart draws fire curves only together with the normal ones).
void invalidateResults();

// The bar-count up-down keeps its position within 4 to 16.
int clampBarCount(long long count);

} // namespace zw
