/*
 * Finds the fields whose text does not read as a number and gives the default text to use in its
 * place.
 */
#include "analysis/field_defaults.h"

#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

#include <algorithm>
#include <stdexcept>

namespace zw {

const FieldDefault &fieldDefault(std::string_view control)
{
    const auto found = std::find_if(kFieldDefaults.begin(), kFieldDefaults.end(),
                                    [&](const FieldDefault &d) { return d.control == control; });
    // An unknown name is a mistake in the calling code, so it throws instead of giving a default.
    if (found == kFieldDefaults.end())
        throw std::invalid_argument("no field named " + std::string(control));
    return *found;
}

std::optional<std::string> fallbackDefault(std::string_view control, std::string_view text)
{
    // NEd and MEd get no fallback, whatever their text.
    if (control == field::NEd || control == field::MEd)
        return std::nullopt;
    const FieldDefault &d = fieldDefault(control);
    try {
        // A field marked whole must read as an integer, the others as a real; a text that reads
        // needs no fallback.
        if (d.whole ? parseInteger(text).has_value() : parseReal(text).has_value())
            return std::nullopt;
    } catch (const Error &) {
        // A number the reader refuses with an error of its own is reported as that error.
        return std::nullopt;
    }
    return formatGeneral(static_cast<double>(d.value));
}

std::vector<FieldFallback> fieldFallbacks(const CalculationHost &host)
{
    std::vector<FieldFallback> fallbacks;
    for (const FieldDefault &d : kFieldDefaults) {
        std::string text = host.text(d.control);
        // The typed text is moved only after fallbackDefault has read it.
        if (auto defaultText = fallbackDefault(d.control, text))
            fallbacks.push_back({d.control, std::move(text), std::move(*defaultText)});
    }
    return fallbacks;
}

} // namespace zw
