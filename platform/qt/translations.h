#pragma once
// The program's texts beyond the caption table are written in English in the code and
// translated by Qt's translation system: a language other than English is one .ts file
// under platform/translations, compiled into the program at build time. Qt's own dialogs
// and buttons take Qt's translation of the same language, where the system has it.

#include <string>

namespace zw {

// When the translation files are read: at once, or when the first text is asked for, so
// that a run which writes no text does not pay for them. Only a program that installs one
// language before any other thread asks for a text may wait for the first text.
enum class LanguageLoading { Now, FirstText };

// Installs the translations of a language, 0 Polish, 1 English (the column of the caption
// table), in place of the ones installed before. Windows made afterwards, and texts fetched
// afterwards, speak it; open windows refresh their texts on the language change.
void installLanguage(int jezyk, LanguageLoading loading = LanguageLoading::Now);

// The installed language's text for an English text of the calculation core, marked there
// with its context for the translation tools.
std::string translated(const char *context, const char *english);

} // namespace zw
