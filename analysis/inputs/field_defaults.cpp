#include "analysis/inputs/field_defaults.h"

#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

namespace zw {

std::optional<std::string> fallbackDefault(Field field, std::string_view text)
{
    const FieldRow &row = fieldRow(field);
    if (row.strict)
        return std::nullopt;
    try {
        if (row.whole ? parseInteger(text).has_value() : parseReal(text).has_value())
            return std::nullopt;
    } catch (const Error &) {
        // A number the reader refuses with an error of its own is reported as that error.
        return std::nullopt;
    }
    return formatGeneral(static_cast<double>(row.fallback));
}

} // namespace zw
