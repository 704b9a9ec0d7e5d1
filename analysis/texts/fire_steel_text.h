#pragma once
// Which steel values the fire curves took, in words, as the report and the main window say
// it: the bars inside the reduced section keep fyd and Es, those outside it take the fire
// fields' fyd,fi and Es,fi.

#include "analysis/texts/core_text.h"

#include <string>

namespace zw {

std::string fireSteelText(bool barsInsideReduced, Translator translator);

} // namespace zw
