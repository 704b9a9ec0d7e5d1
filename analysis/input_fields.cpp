/*
 * Builds a field's label from its row, adding the element unless elementUse is none.
 */
#include "analysis/input_fields.h"

namespace zw {

std::string fieldLabel(Field field)
{
    const FieldRow &row = fieldRow(field);
    std::string label(row.name);
    if (row.elementUse != ElementUse::none)
        label.append(" (element ").append(row.element).append(")");
    return label;
}

} // namespace zw
