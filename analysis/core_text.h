#pragma once
// The calculation core writes its texts in English, each marked with
// QT_TRANSLATE_NOOP(context, text) so that the translation tools collect it; whoever shows
// the text passes a Translator that gives it in the user's language, or inEnglish.

#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zw {

using Translator = std::string (*)(const char *context, const char *english);

inline std::string inEnglish(const char * /*context*/, const char *english)
{
    return english;
}

} // namespace zw
