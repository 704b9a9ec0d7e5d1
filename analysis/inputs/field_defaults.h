#pragma once
// What the calculation takes for a field whose text is not a number (an empty field, a
// number written with a point, "abc"): the field's fallback of kMainWindowFields, which
// the review of the inputs (input_review.h) names, so that such a fallback never goes
// unnoticed.

#include "analysis/section/calculation_run.h"

#include <optional>
#include <string>
#include <string_view>

namespace zw {

// The fallback, as a field shows it ("1,4"), when the text makes the calculation use it;
// nothing when the text is a number. Fields read strictly where it matters never count:
// "Pokaż (NEd, MEd)" reports a text that is not a number.
std::optional<std::string> fallbackDefault(Field field, std::string_view text);

} // namespace zw
