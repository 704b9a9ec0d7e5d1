#pragma once
// A project: all that a project file holds, as one value. The window, the command line and
// both file formats read and write it whole (the text format only its first kTextLines
// texts), so that none of them can ignore a part of it.

#include "analysis/inputs/input_fields.h"
#include "analysis/section/integration_options.h"
#include "analysis/member/load_cases.h"
#include "analysis/member/member_fields.h"
#include "analysis/texts/search_settings_text.h"
#include "analysis/inputs/title_fields.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zw {

namespace detail {

// The rows that carry an element, the text format's lines (in line order) first, then the
// elements without a line in table order.
constexpr auto inputSetFields()
{
    constexpr std::size_t size = static_cast<std::size_t>(
        std::count_if(kMainWindowFields.begin(), kMainWindowFields.end(),
                      [](const FieldRow &row) { return row.elementUse != ElementUse::none; }));
    std::array<Field, size> fields{};
    std::size_t k = 0;
    for (const FieldRow &row : kMainWindowFields)
        if (row.elementUse != ElementUse::none)
            fields[k++] = row.id;
    const auto place = [](Field field) {
        const int textLine = fieldRow(field).textLine;
        return std::pair(textLine > 0 ? textLine : std::numeric_limits<int>::max(), field);
    };
    std::sort(fields.begin(), fields.end(), [&](Field a, Field b) { return place(a) < place(b); });
    return fields;
}

} // namespace detail

// The fields an input file carries, in the order the files hold them.
inline constexpr auto kInputSet = detail::inputSetFields();

// How many of them the text format holds, one a line: the first ones of kInputSet.
inline constexpr std::size_t kTextLines = static_cast<std::size_t>(
    std::count_if(kInputSet.begin(), kInputSet.end(), [](Field field) { return fieldRow(field).textLine > 0; }));

// The texts in kInputSet's order, UTF-8.
using InputTexts = std::array<std::string, kInputSet.size()>;

// The main window's field texts at their start texts, in kInputSet's order.
InputTexts startInputTexts();

struct Project {
    InputTexts texts = startInputTexts(); // the main window's fields
    IntegrationOptions integration;       // the chart window's options
    std::vector<LoadCase> loadCases;      // the load-case window's table
    MemberTexts member = startMemberTexts();
    TitleTexts title = {}; // the report's title block
    SearchTexts search = startSearchTexts(); // the reinforcement search's settings

    friend bool operator==(const Project &, const Project &) = default;
};

// What a text file holds of `texts`: its lines, and for the fields it leaves out the texts
// their absence stands for (their element defaults).
InputTexts keptInTextFormat(InputTexts texts);

// What a text file keeps of `project`: its lines, and for all it leaves out what their
// absence stands for (the element defaults, no options, no cases, the start member, no title,
// the start search settings).
Project keptInTextFormat(const Project &project);

} // namespace zw
