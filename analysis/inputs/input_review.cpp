/*
 * Finds where the calculation departs from the typed inputs or where these are implausible, and
 * words the findings. reviewInputs first replays the changes made to each text, then derives the
 * section from the resulting texts, and only then checks ranges, because the bounds of the cover
 * and the fire depth come from that section. Findings are gathered per field and returned in table
 * order, which lets issueLines join those of one field into one line.
 */
#include "analysis/inputs/input_review.h"

#include "analysis/section/calculation_run.h"
#include "analysis/inputs/field_defaults.h"
#include "analysis/inputs/field_rules.h"
#include "analysis/section/section_geometry.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

#include <array>
#include <string_view>
#include <utility>

namespace zw {

namespace {

// The words of the messages: %1 the text, %2 the value taken, %3 and %4 the bounds, %5 the
// unit.
enum class Phrase : std::uint8_t {
    // The order must match kPhrases, which is indexed by these numbers. phraseOf also casts most
    // issue kinds straight to a phrase, so those kinds must keep the same numbers in IssueKind.
    notANumber,
    empty,
    minusDropped,
    barCountClamped,
    coverCorrected,
    outsideRange,
    coverOutside,
    fireDepthOutside,
    // Belongs to no issue; noVerdictNote picks it directly.
    noVerdict,
    pileCover,
};

// With fewer than ten texts the array would still compile and end in null pointers, so a new
// phrase needs its text and a new size together.
constexpr std::array<const char *, 10> kPhrases{
    QT_TRANSLATE_NOOP("InputReview", "'%1' is not a number — computed with %2"),
    QT_TRANSLATE_NOOP("InputReview", "the field is empty — computed with %2"),
    QT_TRANSLATE_NOOP("InputReview", "'%1' with its minus dropped — computed with %2"),
    QT_TRANSLATE_NOOP("InputReview", "'%1' is not a bar count from 4 to 16 — computed with %2"),
    QT_TRANSLATE_NOOP("InputReview", "'%1' is larger than the radius — computed with a tenth of the radius, %2"),
    QT_TRANSLATE_NOOP("InputReview", "'%1' lies outside the plausible range %3 to %4%5"),
    QT_TRANSLATE_NOOP("InputReview", "'%1' does not lie between the bar radius %3 and the section's radius %4%5"),
    QT_TRANSLATE_NOOP("InputReview", "'%1' is not less than the section's radius less the cover, %4%5"),
    QT_TRANSLATE_NOOP("InputReview",
                      "No verdict: the curves were computed from inputs other than typed, or from implausible ones."),
    QT_TRANSLATE_NOOP(
        "InputReview",
        "'%1' leaves a cover of %2 m to the bored pile's design diameter, not more than the bar radius %3%5"),
};

Phrase phraseOf(const InputIssue &issue)
{
    // Taken out before the cast below, which would use the kind's own number as a phrase number.
    if (issue.kind == IssueKind::pileCover)
        return Phrase::pileCover;
    if (issue.kind != IssueKind::outsideRange)
        return static_cast<Phrase>(issue.kind);
    if (issue.field == Field::cover)
        return Phrase::coverOutside;
    return issue.field == Field::fireDepth ? Phrase::fireDepthOutside : Phrase::outsideRange;
}

std::string bound(const std::optional<double> &value)
{
    // A missing bound becomes an empty text. The fire depth has no lower bound, and its phrase
    // leaves out %3.
    return value ? formatSignificant(*value, 4) : std::string();
}

std::string phrase(const InputIssue &issue, Translator translator)
{
    const std::string_view unit = fieldRow(issue.field).unit;
    // Every phrase gets all five values and uses those it names. The unit brings its own leading
    // space, so a field without one, such as gamma_C, leaves no gap.
    return withValues(translator("InputReview", kPhrases[static_cast<std::size_t>(phraseOf(issue))]),
                      {issue.typed, issue.used, bound(issue.low), bound(issue.high),
                       unit.empty() ? std::string() : " " + std::string(unit)});
}

// The field's value as the calculation reads the text; nothing for a number beyond a
// double, which the run itself reports.
std::optional<double> valueOf(Field field, const std::string &text)
{
    try {
        return static_cast<double>(readReal(text, fieldRow(field).fallback));
    } catch (const FloatingPointError &) {
        return std::nullopt;
    }
}

// The issue of a value outside its plausible range: the table's, or for the cover and the
// fire depth the bounds the section gives.
std::optional<InputIssue> rangeIssue(const FieldRow &row, const std::string &text, const SectionGeometry &section)
{
    const auto value = valueOf(row.id, text);
    if (!value)
        return std::nullopt;
    // The text stands for both typed and used, since an implausible value is still computed as it
    // is.
    InputIssue issue{row.id, IssueKind::outsideRange, text, text};
    bool plausible = true;
    if (row.id == Field::cover) {
        issue.low = section.rb;
        issue.high = section.R;
        // Both ends are excluded: with R = 0.25 a cover of 0.25 is already reported.
        plausible = section.rb < *value && *value < section.R;
    } else if (row.id == Field::fireDepth) {
        issue.high = section.Rc;
        // A depth of 0 or less passes even when Rc is not positive, so a section without fire gets
        // no finding here.
        plausible = *value <= 0 || *value < section.Rc;
    } else {
        issue.low = row.range.low;
        issue.high = row.range.high;
        // An absent bound rejects nothing, and the bounds themselves are plausible: for fck, 8 and
        // 100 pass and 101 does not.
        plausible = !(issue.low && *value < *issue.low) && !(issue.high && *value > *issue.high);
    }
    if (plausible)
        return std::nullopt;
    return issue;
}

// A bored pile whose bars do not stay inside its design diameter.
std::optional<InputIssue> pileCoverIssue(const GivenTexts &used, const SectionGeometry &section)
{
    const std::string &cover = used[static_cast<std::size_t>(Field::cover)];
    const auto D = valueOf(Field::diameter, used[static_cast<std::size_t>(Field::diameter)]);
    const auto a = valueOf(Field::cover, cover);
    if (!D || !a)
        return std::nullopt;
    const double pileCover = designSection(*D, *a, true).a_m;
    // The cover is measured to the bar centre, so the bar stays inside only while this exceeds its
    // radius; equality is reported too.
    if (pileCover > section.rb)
        return std::nullopt;
    // Here the used value is the computed pile cover, not a replacement text, because the phrase
    // shows it as %2.
    InputIssue issue{Field::cover, IssueKind::pileCover, cover, formatSignificant(pileCover, 4)};
    issue.low = section.rb;
    return issue;
}

} // namespace

GivenTexts givenTexts(const CalculationHost &host)
{
    GivenTexts texts;
    for (const FieldRow &row : kMainWindowFields)
        texts[static_cast<std::size_t>(row.id)] = host.givenText(row.id);
    return texts;
}

std::vector<InputIssue> reviewInputs(const GivenTexts &given, const SectionFactors &factors)
{
    // Kept per field because a corrected cover is found only after the loop, yet has to stand
    // among the cover's other findings.
    std::array<std::vector<InputIssue>, kFieldCount> found;
    const auto add = [&found](InputIssue issue) { found[static_cast<std::size_t>(issue.field)].push_back(issue); };
    // This copy is turned step by step into the texts the calculation reads; the given texts stay
    // as typed.
    GivenTexts used = given;
    for (const FieldRow &row : kMainWindowFields) {
        if (!row.calculationInput)
            continue;
        std::string &text = used[static_cast<std::size_t>(row.id)];
        if (row.id == Field::barCount) {
            // The bar count is clamped instead of losing its minus, so "-5" gives 4 and "20" gives
            // 16. A text that is not a number is left to the fallback check below.
            if (const auto count = parseInteger(text); count && clampBarCount(*count) != *count) {
                add({row.id, IssueKind::barCountClamped, text, std::to_string(clampBarCount(*count))});
                text = std::to_string(clampBarCount(*count));
            }
        } else if (const std::string kept = withoutLeadingMinus(text); kept != text) {
            // Recorded before the text is replaced, so that the message shows what was typed.
            add({row.id, IssueKind::minusDropped, text, kept});
            text = kept;
        }
        // Checks the text already stripped, so one field can get two findings: "-" is reported for
        // its dropped minus and then as empty.
        if (const auto fallback = fallbackDefault(row.id, text)) {
            const bool empty = text.find_first_not_of(' ') == std::string::npos;
            add({row.id, empty ? IssueKind::empty : IssueKind::notANumber, text, *fallback});
        }
    }

    const SectionGeometry section = sectionGeometry(
        {used[static_cast<std::size_t>(Field::diameter)], used[static_cast<std::size_t>(Field::barArea)],
         used[static_cast<std::size_t>(Field::cover)], used[static_cast<std::size_t>(Field::fireDepth)],
         used[static_cast<std::size_t>(Field::barCount)]});
    if (section.correctedCover)
        add({Field::cover, IssueKind::coverCorrected, used[static_cast<std::size_t>(Field::cover)],
             *section.correctedCover});

    std::vector<InputIssue> issues;
    for (const FieldRow &row : kMainWindowFields) {
        std::vector<InputIssue> &ofField = found[static_cast<std::size_t>(row.id)];
        // Skipped for a field that already has a finding, so a replaced value is not reported
        // twice. Whole-number fields have no range in the table.
        if (ofField.empty() && row.calculationInput && !row.whole)
            if (auto outside = rangeIssue(row, used[static_cast<std::size_t>(row.id)], section))
                ofField.push_back(std::move(*outside));
        // Runs after the range check, so an empty list also means that the cover lies within the
        // section's bounds.
        if (ofField.empty() && row.id == Field::cover && factors.boredPile)
            if (auto pile = pileCoverIssue(used, section))
                ofField.push_back(std::move(*pile));
        issues.insert(issues.end(), ofField.begin(), ofField.end());
    }
    return issues;
}

std::string noVerdictNote(Translator translator)
{
    return translator("InputReview", kPhrases[static_cast<std::size_t>(Phrase::noVerdict)]);
}

std::vector<std::string> issueLines(const std::vector<InputIssue> &issues, Translator translator,
                                    const std::function<std::string(Field)> &names)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < issues.size(); ++i) {
        // Compares neighbours only, so issues of one field must stand together, as reviewInputs
        // returns them. The first issue always starts a line, which keeps lines.back() valid.
        const bool sameField = i > 0 && issues[i - 1].field == issues[i].field;
        if (sameField)
            lines.back() += "; " + phrase(issues[i], translator);
        else
            lines.push_back(names(issues[i].field) + ": " + phrase(issues[i], translator));
    }
    return lines;
}

} // namespace zw
