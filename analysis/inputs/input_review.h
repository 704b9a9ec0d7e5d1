#pragma once
// Which calculation inputs the curves were not computed from as given, or lie outside
// what an engineer plausibly types. The load-case check, the report and the command
// line's --loads and --report give no verdict on such curves; the batch tool's warnings
// tell the substitutions among them.

#include "analysis/texts/core_text.h"
#include "analysis/inputs/input_fields.h"
#include "analysis/section/section_factors.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

enum class IssueKind : std::uint8_t {
    notANumber,      // the text is not a number: the field's default is taken
    empty,           // the field is empty: the field's default is taken
    minusDropped,    // a leading minus was dropped
    barCountClamped, // the bar count was kept within 4 to 16
    coverCorrected,  // a cover larger than the radius became a tenth of the radius
    outsideRange,    // the value lies outside its plausible range
    pileCover,       // a bored pile's bars reach its design surface: `used` is the cover to it, `low` the bar radius
};

struct InputIssue {
    Field field = {};
    IssueKind kind = {};
    std::string typed; // the text this step started from (after a dropped minus, the text without it)
    std::string used;  // what the calculation takes, as a field shows it; the text itself for outsideRange
    // outsideRange: the plausible bounds in the field's unit (with the cover and the fire
    // depth, those the other fields give); a bound that is absent does not apply.
    std::optional<double> low = std::nullopt;
    std::optional<double> high = std::nullopt;
    bool operator==(const InputIssue &) const = default;
};

class CalculationHost;

// The text of every field, as given to it (see CalculationHost::givenText).
using GivenTexts = std::array<std::string, kFieldCount>;
GivenTexts givenTexts(const CalculationHost &host);

// The issues of the calculation inputs (the fields that make the curves out of date when
// changed, the grid X and Y among them), in table order, a field's steps in the order the
// program takes them: a dropped minus or a kept bar count, then the default of a text that
// is not a number, then the cover's correction. A field without any of these is checked
// against its plausible range (a fire depth of 0, no fire, has none). A bored pile's cover
// to its design surface, a − (D − Dd) / 2, must be more than the bar radius.
std::vector<InputIssue> reviewInputs(const GivenTexts &given, const SectionFactors &factors = {});

// One line per field with issues, "<name>: <why>" ("Diameter: '0.8' is not a number —
// computed with 0,5"), in the language of `translator`; `names` gives the field's
// name as the caller shows it.
std::vector<std::string> issueLines(const std::vector<InputIssue> &issues, Translator translator,
                                    const std::function<std::string(Field)> &names);

// Why a window gives no verdict, before the lines of the issues.
std::string noVerdictNote(Translator translator);

} // namespace zw
