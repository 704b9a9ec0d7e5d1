/*
 * Normalises field texts, marks a state's results as out of date and reads whole-number fields
 * with their table fallbacks.
 */
#include "analysis/inputs/field_rules.h"

#include "analysis/section/unt_struktury.h"
#include "platform/numbers/number_text.h"

#include <algorithm>

namespace zw {

std::string withoutLeadingMinus(std::string_view text)
{
    const auto first = text.find_first_not_of('-');
    return std::string(first == std::string_view::npos ? std::string_view{} : text.substr(first));
}

void invalidateResults(CalculationState &s)
{
    s.Obliczono = false;
    s.Pokaz_Punkt = false;
}

int clampBarCount(long long count)
{
    return static_cast<int>(std::clamp<long long>(count, 4, 16));
}

std::int32_t readWholeField(std::string_view text, Field field)
{
    // The cast suits rows marked whole; a fallback of 1.4 would be cut to 1.
    return readInteger(text, static_cast<std::int32_t>(fieldRow(field).fallback));
}

std::int32_t readChartStep(std::string_view text, Field field)
{
    // Applied after the fallback: "0" gives 1, while "abc" in stepM gives 100.
    return std::max(readWholeField(text, field), 1);
}

} // namespace zw
