/*
 * Looks fields up both ways, from control name to Field and back, in the program's own field rows;
 * a name that no row of the main window holds throws instead of standing for some other field.
 */
#pragma once
// Fields by their control names, as the tests' data rows name them.

#include "analysis/inputs/input_fields.h"

#include <QString>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zw::test {

inline Field fieldOf(std::string_view control)
{
    const auto row = std::find_if(kMainWindowFields.begin(), kMainWindowFields.end(),
                                  [&](const FieldRow &r) { return r.control == control; });
    if (row == kMainWindowFields.end())
        throw std::invalid_argument("no field named " + std::string(control));
    return row->id;
}

inline Field fieldOf(const QString &control)
{
    return fieldOf(control.toStdString());
}

inline QString controlOf(Field field)
{
    const std::string_view control = fieldRow(field).control;
    // A string_view need not end in a null character, so its length is passed too.
    return QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
}

} // namespace zw::test
