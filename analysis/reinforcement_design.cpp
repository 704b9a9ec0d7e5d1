/*
 * Searches for bar sets by repeating the whole section calculation for each candidate and checking
 * the load cases against the curves it gives. A first run on the typed texts supplies the
 * diameter, fyd and cover that the search starts from. Each later run sees the same texts with
 * only the bar count, bar area and cover replaced, and its checks go back to the search as one eta
 * per check. The caller's host is only read, and a message from a run ends the search as an
 * exception.
 */
#include "analysis/reinforcement_design.h"

#include "analysis/column_check.h"
#include "analysis/kept_state.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace zw {

namespace {

// The section's texts with some fields replaced; what the run writes back (a corrected
// cover) stays here, and its message stops the search.
class ReplacedTexts : public CalculationHost {
public:
    explicit ReplacedTexts(const CalculationHost &typed) : typed_(typed) {}

    std::string text(Field field) const override
    {
        // An empty optional means not replaced, so a field set to an empty text still hides the
        // typed one.
        const std::optional<std::string> &own = replaced_[static_cast<std::size_t>(field)];
        return own ? *own : typed_.text(field);
    }
    void setText(Field field, const std::string &text) override { replaced_[static_cast<std::size_t>(field)] = text; }
    void message(const std::string &text) override { throw Error(text); }
    Translator translator() const override { return typed_.translator(); }

private:
    // Held by reference, so the typed host must outlive this object.
    const CalculationHost &typed_;
    std::array<std::optional<std::string>, kFieldCount> replaced_;
};

CalculationResults run(CalculationHost &host, const IntegrationOptions &options)
{
    std::optional<CalculationResults> results = runCalculation(host, options);
    if (!results) // the run stops only by its message, which throws above
        throw Error(host.translator()("CalculationRun", kFireDepthTooLarge));
    return std::move(*results);
}

// Takes the worse of the normal and fire etas: 0.8 and 0.9 give 0.9 marked as fire, while a tie
// stays normal. Verdict None must return first, because check.normal is dereferenced unchecked
// after it.
CaseEta etaOf(const ColumnCaseCheck &check)
{
    if (check.verdict() == Verdict::None)
        return {};
    const double normal = check.normal->eta;
    if (check.fire && check.fire->eta > normal)
        return {check.fire->eta, true};
    return {normal, false};
}

} // namespace

double largestCompression_kN(const std::vector<LoadCase> &cases)
{
    std::vector<double> forces(cases.size());
    std::transform(cases.begin(), cases.end(), forces.begin(), [](const LoadCase &c) { return c.NEd; });
    return largestCompression_kN(std::span<const double>(forces));
}

SearchResult designReinforcement(const CalculationHost &typed, const IntegrationOptions &options,
                                 const ColumnMember &member, const std::vector<LoadCase> &cases,
                                 const SearchSettings &settings)
{
    const KeptState kept;
    ReplacedTexts texts(typed);
    const CalculationResults asTyped = run(texts, options);
    const FieldValues &in = asTyped.inputs;

    std::vector<double> forces(cases.size());
    std::transform(cases.begin(), cases.end(), forces.begin(), [](const LoadCase &c) { return c.NEd; });
    const SearchSection section{
        {in[Field::diameter], in[Field::fyd], largestCompression_kN(forces)}, in[Field::cover], cases.size()};

    // All candidates share one overlay, so each call sets all three fields; otherwise a cover
    // corrected in one run would carry into the next.
    return searchReinforcement(section, settings, [&](const BarSet &bars) {
        texts.setText(Field::barCount, std::to_string(bars.nb));
        texts.setText(Field::barArea, formatGeneral(bars.A0_cm2));
        texts.setText(Field::cover, formatGeneral(bars.a_m));
        const CalculationResults results = run(texts, options);
        const std::vector<ColumnCaseCheck> checks = checkColumnCases(columnSection(results.inputs), member, cases,
                                                                     results.curves);
        std::vector<CaseEta> etas(checks.size());
        std::transform(checks.begin(), checks.end(), etas.begin(), etaOf);
        return etas;
    });
}

} // namespace zw
