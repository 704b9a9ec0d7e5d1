/*
 * Converts between the texts of the member form and the typed settings behind them. readMember
 * walks the kMemberFields table and, by each row's kind, parses a number, a flag or a choice into
 * a MemberReading, collecting problems rather than stopping at the first. memberTexts goes the
 * other way, beginning with the table's start texts and overwriting them from the settings. Text
 * arrays are indexed by the field's id, not by its row in the table, and a new field has to be
 * handled in both directions.
 */
#include "analysis/member/member_fields.h"

#include "platform/numbers/number_text.h"

#include <algorithm>
#include <stdexcept>

namespace zw {

namespace {

// True for an empty text too; only spaces and tabs count as blank.
bool blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Puts a number field's value in its place.
void setNumber(MemberReading &reading, MemberField field, long double typed)
{
    const auto value = static_cast<double>(typed);
    switch (field) {
    case MemberField::length:
        reading.member.l0 = value;
        return;
    case MemberField::creepRatio:
        reading.member.phiEf = value;
        return;
    case MemberField::fireLoadLevel:
        reading.member.etaFi = value;
        return;
    case MemberField::minBarDiameter:
        reading.detailing.phiMin_mm = value;
        return;
    case MemberField::aggregateSize:
        reading.detailing.dg_mm = value;
        return;
    case MemberField::minClearCover:
        reading.detailing.cMin_mm = value;
        return;
    case MemberField::alphaCc:
        // The one number kept in long double; the others are stored as the narrowed value.
        reading.factors.alphaCc = typed;
        return;
    case MemberField::fireGammaC:
        reading.factors.gammaCFire = value;
        return;
    case MemberField::relativeHumidity:
        reading.member.creep.RH_percent = value;
        return;
    case MemberField::loadingAge:
        reading.member.creep.t0_days = value;
        return;
    case MemberField::dryingShare:
        reading.member.creep.dryingShare = value;
        return;
    case MemberField::creepMomentRatio:
        reading.member.creep.ratio = value;
        return;
    case MemberField::braced:
    case MemberField::method:
    case MemberField::boredPile:
    case MemberField::cement:
    case MemberField::creepZero:
        break;
    }
    // Reached when a row marked as a number has no place above: a mistake in the table, not in
    // what the user typed.
    throw std::logic_error("not a number field");
}

// Where a flag field's value goes.
bool *flagOf(MemberReading &reading, MemberField field)
{
    if (field == MemberField::braced)
        return &reading.member.braced;
    if (field == MemberField::boredPile)
        return &reading.factors.boredPile;
    if (field == MemberField::creepZero)
        return &reading.member.creep.zeroWhereAllowed;
    throw std::logic_error("not a flag field");
}

} // namespace

// Keeps the order of the choice tables, which readMember relies on when it uses a position found
// here as an index into them. Empty for a field without choices.
std::vector<ChoiceText> memberChoices(MemberField field)
{
    std::vector<ChoiceText> choices;
    if (field == MemberField::cement)
        for (const CementChoice &choice : kCementChoices)
            choices.push_back({choice.text, choice.caption});
    else if (field == MemberField::method)
        for (const MethodChoice &choice : kMethodChoices)
            choices.push_back({choice.text, choice.caption});
    return choices;
}

MemberTexts startMemberTexts()
{
    MemberTexts texts;
    for (const MemberFieldRow &row : kMemberFields)
        texts[static_cast<std::size_t>(row.id)] = std::string(row.startText);
    return texts;
}

// Any field with a problem keeps the default that MemberReading gives it, so look at problems
// before using the values.
MemberReading readMember(const MemberTexts &texts)
{
    MemberReading reading;
    for (const MemberFieldRow &row : kMemberFields) {
        const std::string &typed = texts[static_cast<std::size_t>(row.id)];
        // A blank field is read as its start text. Other text is not trimmed here, so a flag typed
        // as "1" with a space before it is reported as not valid.
        const std::string_view text = blank(typed) ? row.startText : std::string_view(typed);
        // Keeps the text as typed, not the start text that may have replaced it.
        const auto problem = [&](MemberProblemKind kind) { reading.problems.push_back({row.id, kind, typed}); };
        switch (row.kind) {
        case MemberFieldKind::number: {
            if (text.empty())
                break; // the length's start: no member; γc,fi's: γc
            const std::optional<long double> value = parseReal(text);
            if (!value) {
                problem(MemberProblemKind::notValid);
                break;
            }
            // Compared as the bounds are held, so that a typed 0,8 is the bound 0,8.
            const auto taken = static_cast<double>(*value);
            // Both bounds are inclusive and either may be absent. Without the narrowing, a wider
            // long double nearest to 0,8 lies just under the double 0,8 and would fail a lower
            // bound of 0,8.
            if ((row.range.low && taken < *row.range.low) || (row.range.high && taken > *row.range.high)) {
                problem(MemberProblemKind::outsideRange);
                break;
            }
            // Passes the unnarrowed value on, so that alphaCc keeps its full precision.
            setNumber(reading, row.id, *value);
            break;
        }
        case MemberFieldKind::flag:
            if (text == "1" || text == "0")
                *flagOf(reading, row.id) = text == "1";
            else
                problem(MemberProblemKind::notValid);
            break;
        case MemberFieldKind::choice: {
            const std::vector<ChoiceText> choices = memberChoices(row.id);
            const auto choice = std::find_if(choices.begin(), choices.end(),
                                             [&](const ChoiceText &c) { return c.text == text; });
            // Equals the number of choices when nothing matched, so it may be used as an index
            // only after the test below.
            const auto k = static_cast<std::size_t>(choice - choices.begin());
            if (choice == choices.end())
                problem(MemberProblemKind::notValid);
            else if (row.id == MemberField::cement)
                reading.member.creep.cement = kCementChoices[k].cement;
            else
                reading.member.method = kMethodChoices[k].method;
            break;
        }
        }
    }
    return reading;
}

// The reverse of readMember. An unset optional becomes an empty text, which readMember takes as
// the start text; it therefore comes back unset only while that start text is empty. A length of
// zero or less is written as empty as well.
MemberTexts memberTexts(const ColumnMember &member, const DetailingSettings &detailing, const SectionFactors &factors)
{
    MemberTexts texts = startMemberTexts();
    const auto set = [&](MemberField field, std::string text) {
        texts[static_cast<std::size_t>(field)] = std::move(text);
    };
    set(MemberField::length, member.l0 > 0 ? formatGeneral(member.l0) : std::string());
    set(MemberField::creepRatio, formatGeneral(member.phiEf));
    set(MemberField::braced, member.braced ? "1" : "0");
    // Looked up by value, so the order of kMethodChoices is free here; with no match the start
    // text stays.
    for (const MethodChoice &choice : kMethodChoices)
        if (choice.method == member.method)
            set(MemberField::method, std::string(choice.text));
    set(MemberField::fireLoadLevel, formatGeneral(member.etaFi));
    set(MemberField::minBarDiameter, formatGeneral(detailing.phiMin_mm));
    set(MemberField::aggregateSize, formatGeneral(detailing.dg_mm));
    set(MemberField::minClearCover, formatGeneral(detailing.cMin_mm));
    set(MemberField::alphaCc, formatGeneral(static_cast<double>(factors.alphaCc)));
    set(MemberField::fireGammaC, factors.gammaCFire ? formatGeneral(*factors.gammaCFire) : std::string());
    set(MemberField::boredPile, factors.boredPile ? "1" : "0");
    // The cement text below is indexed by the enum's value, so kCementChoices must stay in the
    // order S, N, R.
    const CreepCauses &creep = member.creep;
    set(MemberField::relativeHumidity, creep.RH_percent ? formatGeneral(*creep.RH_percent) : std::string());
    set(MemberField::loadingAge, formatGeneral(creep.t0_days));
    set(MemberField::cement, std::string(kCementChoices[static_cast<std::size_t>(creep.cement)].text));
    set(MemberField::dryingShare, formatGeneral(creep.dryingShare));
    set(MemberField::creepMomentRatio, creep.ratio ? formatGeneral(*creep.ratio) : std::string());
    set(MemberField::creepZero, creep.zeroWhereAllowed ? "1" : "0");
    return texts;
}

} // namespace zw
