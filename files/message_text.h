#pragma once
// The files layer's messages in the installed language: a pattern marked where it is
// written with QT_TRANSLATE_NOOP(context, text), its %1, %2 … filled in one pass, so a
// value that holds "%1" stays as it is.

#include "analysis/texts/core_text.h"
#include "platform/qt/translations.h"

#include <initializer_list>
#include <string>

namespace zw {

inline std::string message(const char *context, const char *pattern, std::initializer_list<std::string> values = {})
{
    return withValues(translated(context, pattern), values);
}

} // namespace zw
