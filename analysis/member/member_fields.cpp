#include "analysis/member/member_fields.h"

#include "platform/numbers/number_text.h"

#include <algorithm>
#include <stdexcept>

namespace zw {

namespace {

bool blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Where a number field's value goes.
double *numberOf(MemberReading &reading, MemberField field)
{
    switch (field) {
    case MemberField::length:
        return &reading.member.l0;
    case MemberField::creepRatio:
        return &reading.member.phiEf;
    case MemberField::fireLoadLevel:
        return &reading.member.etaFi;
    case MemberField::minBarDiameter:
        return &reading.detailing.phiMin_mm;
    case MemberField::aggregateSize:
        return &reading.detailing.dg_mm;
    case MemberField::minClearCover:
        return &reading.detailing.cMin_mm;
    case MemberField::braced:
    case MemberField::method:
        break;
    }
    throw std::logic_error("not a number field");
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
            if ((row.range.low && *value < *row.range.low) || (row.range.high && *value > *row.range.high)) {
                problem(MemberProblemKind::outsideRange);
                break;
            }
            *numberOf(reading, row.id) = static_cast<double>(*value);
            break;
        }
        case MemberFieldKind::flag:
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

MemberTexts memberTexts(const ColumnMember &member, const DetailingSettings &detailing)
{
    MemberTexts texts = startMemberTexts();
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
    set(MemberField::minBarDiameter, formatGeneral(detailing.phiMin_mm));
    set(MemberField::aggregateSize, formatGeneral(detailing.dg_mm));
    set(MemberField::minClearCover, formatGeneral(detailing.cMin_mm));
    return texts;
}

} // namespace zw
