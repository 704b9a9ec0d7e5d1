/*
 * Builds both tables as text in memory and returns them as bytes. The search table takes its row
 * order from searchTableRows, whose indices pick the candidates; the rules table keeps the order
 * of the checks it is given.
 */
#include "files/design_table.h"

#include "analysis/texts/design_text.h"
#include "files/load_case_file.h"
#include "platform/numbers/number_text.h"

#include <string>

namespace zw {

namespace {

std::string verdict(bool holds)
{
    return holds ? "OK" : "NOT OK";
}

// A failing detailing rule is named ahead of the governing load case; with neither, the field is
// empty.
std::string governingField(const CandidateOutcome &c, const std::vector<LoadCase> &cases)
{
    if (const DetailingCheck *rule = firstFailure(c.rules))
        return std::string(detailingRuleKey(rule->rule));
    if (!c.governing.index)
        return {};
    // The index counts into `cases`, so the list must keep the search's order: at() throws past
    // the end, but a reordered list would name a wrong case.
    return tableNameField(cases.at(*c.governing.index).name + (c.governing.fire ? " (fire)" : ""));
}

// A missing eta or governing name still gets its separator, so later columns stay in place. 8 bars
// of 20 mm with 25.13 cm² begin "8; 20; 25,13; ".
std::string line(const CandidateOutcome &c, const std::vector<LoadCase> &cases)
{
    return std::to_string(c.bars.nb) + "; " + formatFixed(c.bars.phi_mm, 0) + "; " + formatFixed(c.As_cm2, 2) + "; "
           + formatFixed(c.rho, 4) + "; " + (c.governing.eta ? tableUtilisationField(*c.governing.eta) : "") + "; "
           + governingField(c, cases) + "; " + verdict(c.passes()) + "\r\n";
}

std::string_view unitKey(DetailingUnit unit)
{
    switch (unit) {
    case DetailingUnit::SquareCentimetre:
        return "cm2";
    case DetailingUnit::Bars:
        return "bars";
    case DetailingUnit::Millimetre:
        return "mm";
    }
    return {};
}

} // namespace

QByteArray formatDesignTable(const SearchResult &result, const std::vector<LoadCase> &cases)
{
    std::string text = "bars; diameter; As; rho; eta; governing; verdict\r\n";
    for (const std::size_t k : searchTableRows(result))
        text += line(result.candidates[k], cases);
    return QByteArray::fromStdString(text);
}

QByteArray formatDetailingTable(const DetailingChecks &checks)
{
    std::string text = "rule; value; limit; unit; verdict\r\n";
    for (const DetailingCheck &check : checks)
        text += std::string(detailingRuleKey(check.rule)) + "; " + formatFixed(check.value, 2) + "; "
                + formatFixed(check.limit, 2) + "; " + std::string(unitKey(check.unit)) + "; " + verdict(check.holds)
                + "\r\n";
    return QByteArray::fromStdString(text);
}

} // namespace zw
