#pragma once
// The calculation core writes its texts in English, each marked with
// QT_TRANSLATE_NOOP(context, text) so that the translation tools collect it; whoever shows
// the text passes a Translator that gives it in the user's language, or inEnglish.

#include <string>
#include <string_view>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zw {

using Translator = std::string (*)(const char *context, const char *english);

inline std::string inEnglish(const char * /*context*/, const char *english)
{
    return english;
}

// The pattern with %1 … %9 replaced by the values, in order ("%3" by the third); a number
// without its value is dropped. Translated patterns place the values where their language
// puts them.
inline std::string withValues(std::string_view pattern, const std::vector<std::string> &values)
{
    std::string text;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (pattern[k] == '%' && k + 1 < pattern.size() && pattern[k + 1] >= '1' && pattern[k + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[++k] - '1');
            if (index < values.size())
                text += values[index];
        } else {
            text += pattern[k];
        }
    }
    return text;
}

} // namespace zw
