#pragma once
// The windows' words for inputs the curves were not computed from as given, or that are
// not plausible: the fields named by their captions, in the window's language.

#include "analysis/inputs/input_review.h"

#include <QString>

#include <string>
#include <vector>

namespace zw {

// How the windows name a field: its caption without the unit ("Średnica", "Diameter"),
// else its name in the field table ("fyd,fi").
std::string fieldMessageName(Field field, int jezyk);

// Why there is no verdict, then one line per field ("Diameter: '0.8' is not a number —
// computed with 0,5"); empty without issues.
QString noVerdictText(const std::vector<InputIssue> &issues, int jezyk);

} // namespace zw
