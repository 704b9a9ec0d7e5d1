#pragma once
// The report's title block: project, element, author and checker, one row each. The
// load-case window's fields, the input files' optional elements and the report's rows are
// derived from this table. The texts are free text as typed, UTF-8; an empty one is not
// written to a file and is left blank in the report, for a hand to fill in.

#include "analysis/texts/core_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zw {

enum class TitleField : std::uint8_t { project, element, author, checker };

struct TitleFieldRow {
    TitleField id = {};
    const char *caption = nullptr; // English, translated in kTitleFieldsContext
    std::string_view element = {}; // optional XML element of the input files
};

inline constexpr const char *kTitleFieldsContext = "zw::TitleFields";
inline constexpr std::array kTitleFields{
    TitleFieldRow{TitleField::project, QT_TRANSLATE_NOOP("zw::TitleFields", "Project"), "projekt"},
    TitleFieldRow{TitleField::element, QT_TRANSLATE_NOOP("zw::TitleFields", "Element"), "element"},
    TitleFieldRow{TitleField::author, QT_TRANSLATE_NOOP("zw::TitleFields", "Author"), "autor"},
    TitleFieldRow{TitleField::checker, QT_TRANSLATE_NOOP("zw::TitleFields", "Checked by"), "sprawdzil"},
};

inline constexpr std::size_t kTitleFieldCount = kTitleFields.size();

// The most characters a title text has: two lines of the report at most, and a bound on
// what a file may make the program hold.
inline constexpr std::size_t kTitleFieldLength = 100;

static_assert([] {
    for (std::size_t i = 0; i < kTitleFieldCount; ++i)
        if (static_cast<std::size_t>(kTitleFields[i].id) != i)
            return false;
    return true;
}());

// The texts in kTitleFields' order, UTF-8; all empty at start.
using TitleTexts = std::array<std::string, kTitleFieldCount>;

} // namespace zw
