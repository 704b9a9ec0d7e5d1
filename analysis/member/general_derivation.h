#pragma once
// The general method's part of a case's derivation, written out as the nominal methods'
// (column_derivation.h): the concrete law with its design values and creep, the model
// column's discretisation, and per bar layout the deflection, MEd,II and λfail, in the
// language of the Translator.

#include "analysis/texts/core_text.h"
#include "analysis/member/model_column.h"

#include <string>
#include <vector>

namespace zw {

// The lines (UTF-8, decimal comma) for `result`, from generalMethod with the same section
// and member; the case's own lines (its forces, the plane of its moments) are the column
// derivation's.
std::vector<std::string> generalDerivation(const ColumnSection &section, const ColumnMember &member,
                                           const GeneralMethod &result, Translator translator);

} // namespace zw
