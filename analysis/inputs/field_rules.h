#pragma once
// Rules shared by everything that puts texts into the input fields (typing in the main
// window, loading an input file, the batch tool) or reads them, so all of them end with
// the same texts and so compute the same curves.

#include "analysis/inputs/input_fields.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zw {

struct CalculationState;

// The text with every leading "-" removed (the window removes them one at a time);
// a minus sign further in stays.
std::string withoutLeadingMinus(std::string_view text);

// Results no longer match the inputs: Obliczono and Pokaz_Punkt become false
// (Obliczono_Pozar stays; the chart draws fire curves only together with the normal ones).
void invalidateResults(CalculationState &state);

// The bar-count up-down keeps its position within 4 to 16.
int clampBarCount(long long count);

// Lenient whole-number read of a field: its fallback for a text that is not a number.
std::int32_t readWholeField(std::string_view text, Field field);

// A chart grid step (Field::stepM, Field::stepN) read leniently; the chart divides by its
// grid steps, so a step below 1 counts as 1.
std::int32_t readChartStep(std::string_view text, Field field);

} // namespace zw
