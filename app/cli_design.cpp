/*
 * Produces the command line's design and detailing tables, each paired with a pass flag.
 * designTable runs the search and adds a hint only when no bar set passes; detailingTable checks
 * the bars of a calculation already made.
 */
#include "app/cli_design.h"

#include "analysis/design/detailing.h"
#include "analysis/design/reinforcement_design.h"
#include "files/design_table.h"
#include "files/message_text.h"

#include <utility>

namespace zw::cli {

DesignTable designTable(const CalculationHost &texts, const IntegrationOptions &options, const ColumnMember &member,
                        const std::vector<LoadCase> &cases, const SearchSettings &settings)
{
    SearchResult result = designReinforcement(texts, options, member, cases, settings);
    // The table and the pass flag are both taken from result before it is moved into out.
    QByteArray table = formatDesignTable(result, cases);
    const bool passes = result.answer.has_value();
    DesignTable out{std::move(result), std::move(table), passes, {}};
    if (!out.passes)
        out.hint = message("CommandLine",
                           QT_TRANSLATE_NOOP("CommandLine", "no bar set passes every load case and detailing rule. %1"),
                           {searchHintText(result.hint, translated)});
    return out;
}

DetailingTable detailingTable(const CalculationResults &results, const std::vector<LoadCase> &cases,
                              const DetailingSettings &settings)
{
    // The section the checks take: a bored pile's design diameter and its cover to the bars.
    const ColumnSection section = columnSection(results.inputs, results.design.factors);
    // One check covers all load cases, using the largest compression among them.
    const DetailingChecks checks = checkDetailing({section.D, section.fyd, largestCompression_kN(cases)},
                                                  barsOfArea(section.nb, section.A0, section.a), settings);
    // A null firstFailure means that no check failed, which sets the pass flag.
    return {formatDetailingTable(checks), firstFailure(checks) == nullptr};
}

} // namespace zw::cli
