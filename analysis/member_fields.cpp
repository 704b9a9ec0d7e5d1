/*
 * Turns the texts of the member's input fields into a ColumnMember and back. The rows of
 * kMemberFields drive the start texts and the reading, and each text sits at the index of its
 * field's id, not of its row. Reading goes on past a bad field: it lists the problem and leaves
 * that value of the member at its default, so a member with problems is only partly filled.
 */
#include "analysis/member_fields.h"

#include "platform/numbers/number_text.h"

#include <algorithm>

namespace zw {

namespace {

bool blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

MemberTexts startMemberTexts()
{
    MemberTexts texts;
    for (const MemberFieldRow &row : kMemberFields)
        texts[static_cast<std::size_t>(row.id)] = std::string(row.startText);
    return texts;
}

MemberReading readMember(const MemberTexts &texts)
{
    MemberReading reading;
    for (const MemberFieldRow &row : kMemberFields) {
        const std::string &typed = texts[static_cast<std::size_t>(row.id)];
        // A field left empty or with only spaces and tabs counts as its start text, while a
        // problem still reports what was typed.
        const std::string_view text = blank(typed) ? row.startText : std::string_view(typed);
        const auto problem = [&](MemberProblemKind kind) { reading.problems.push_back({row.id, kind, typed}); };
        switch (row.kind) {
        case MemberFieldKind::number: {
            if (text.empty())
                break; // the length's start: no member
            const std::optional<long double> value = parseReal(text);
            if (!value) {
                problem(MemberProblemKind::notValid);
                break;
            }
            // The limits themselves are allowed, and a missing limit is not checked. The
            // comparison comes before the narrowing to double.
            if ((row.range.low && *value < *row.range.low) || (row.range.high && *value > *row.range.high)) {
                problem(MemberProblemKind::outsideRange);
                break;
            }
            const double v = static_cast<double>(*value);
            // The last branch takes every other number row, so a new number field needs a branch
            // of its own or it would overwrite etaFi.
            if (row.id == MemberField::length)
                reading.member.l0 = v;
            else if (row.id == MemberField::creepRatio)
                reading.member.phiEf = v;
            else
                reading.member.etaFi = v;
            break;
        }
        case MemberFieldKind::flag:
            // The match is exact: "1 " with a trailing space is not valid.
            if (text == "1" || text == "0")
                reading.member.braced = text == "1";
            else
                problem(MemberProblemKind::notValid);
            break;
        case MemberFieldKind::choice: {
            const auto choice = std::find_if(kMethodChoices.begin(), kMethodChoices.end(),
                                             [&](const MethodChoice &c) { return c.text == text; });
            if (choice == kMethodChoices.end())
                problem(MemberProblemKind::notValid);
            else
                reading.member.method = choice->method;
            break;
        }
        }
    }
    return reading;
}

MemberTexts memberTexts(const ColumnMember &member)
{
    // Beginning from the start texts keeps the method's start text when no choice matches the
    // member's method.
    MemberTexts texts = startMemberTexts();
    // A length of 0 is written as an empty text, which readMember takes as the length's start
    // text.
    const auto set = [&](MemberField field, std::string text) {
        texts[static_cast<std::size_t>(field)] = std::move(text);
    };
    set(MemberField::length, member.l0 > 0 ? formatGeneral(member.l0) : std::string());
    set(MemberField::creepRatio, formatGeneral(member.phiEf));
    set(MemberField::braced, member.braced ? "1" : "0");
    for (const MethodChoice &choice : kMethodChoices)
        if (choice.method == member.method)
            set(MemberField::method, std::string(choice.text));
    set(MemberField::fireLoadLevel, formatGeneral(member.etaFi));
    return texts;
}

} // namespace zw
