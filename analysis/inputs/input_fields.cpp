/*
 * Builds a field's label from its translated name and, where input files carry the field, a
 * translated pattern around its element.
 */
#include "analysis/inputs/input_fields.h"

namespace zw {

std::string fieldLabel(Field field, Translator translator)
{
    const FieldRow &row = fieldRow(field);
    const std::string name = translator("InputFields", std::string(row.name).c_str());
    if (row.elementUse == ElementUse::none)
        return name;
    return withValues(translator("InputFields", QT_TRANSLATE_NOOP("InputFields", "%1 (element %2)")),
                      {name, std::string(row.element)});
}

} // namespace zw
