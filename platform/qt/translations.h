#pragma once
// The program's texts beyond the caption table are written in English in the code and
// translated by Qt's translation system: a language other than English is one .ts file
// under platform/translations, compiled into the program at build time. Qt's own dialogs
// and buttons take Qt's translation of the same language, where the system has it.

#include <string>

namespace zw {

// Installs the translations of a language, 0 Polish, 1 English (the column of the caption
// table), in place of the ones installed before. Windows made afterwards, and texts fetched
// afterwards, speak it; open windows refresh their texts on the language change.
void installLanguage(int jezyk);

// The installed language's text for an English text of the calculation core, marked there
// with its context for the translation tools.
std::string translated(const char *context, const char *english);

} // namespace zw
