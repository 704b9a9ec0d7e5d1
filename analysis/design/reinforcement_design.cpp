#include "analysis/design/reinforcement_design.h"

#include "analysis/member/column_check.h"
#include "analysis/section/unt_struktury.h"
#include "platform/numbers/errors.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace zw {

namespace {

// The typed texts, read once so that runs on other threads never touch the typed host,
// with a bar set's count, bar area and cover given as numbers; what a run writes back (a
// corrected cover) is not kept, and its message stops the search.
class BarSetTexts : public CalculationHost {
public:
    explicit BarSetTexts(const CalculationHost &typed) : translator_(typed.translator()), factors_(typed.factors())
    {
        for (std::size_t k = 0; k < kFieldCount; ++k)
            texts_[k] = typed.text(static_cast<Field>(k));
    }

    std::string text(Field field) const override { return texts_[static_cast<std::size_t>(field)]; }
    void setText(Field, const std::string &) override {}
    void message(const std::string &text) override { throw Error(text); }
    Translator translator() const override { return translator_; }
    SectionFactors factors() const override { return factors_; }
    std::optional<double> number(Field field) const override
    {
        if (!bars_)
            return std::nullopt;
        switch (field) {
        case Field::barCount:
            return bars_->nb;
        case Field::barArea:
            return bars_->A0_cm2;
        case Field::cover: // the search's cover is from the surface of the checked section
            return typedCover_m(*typedDiameter_, bars_->a_m, factors_.boredPile);
        default:
            return std::nullopt;
        }
    }
    void setBars(const BarSet &bars, double typedDiameter_m)
    {
        bars_ = bars;
        typedDiameter_ = typedDiameter_m;
    }

private:
    Translator translator_;
    SectionFactors factors_;
    std::optional<double> typedDiameter_;
    std::array<std::string, kFieldCount> texts_;
    std::optional<BarSet> bars_;
};

CalculationResults run(CalculationState &state, CalculationHost &host, const IntegrationOptions &options)
{
    std::optional<CalculationResults> results = runCalculation(state, host, options);
    if (!results) // the run stops only by its message, which throws above
        throw Error(host.translator()("CalculationRun", kFireDepthTooLarge));
    return std::move(*results);
}

CaseEta etaOf(const ColumnCaseCheck &check)
{
    if (check.verdict() == Verdict::None)
        return {};
    // The general method's η where it gives the verdict, not the first-order one beside it.
    const double normal = check.general ? check.general->eta : check.normal->eta;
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
    BarSetTexts texts(typed);
    CalculationState typedState;
    const CalculationResults asTyped = run(typedState, texts, options);
    const FieldValues &in = asTyped.inputs;

    std::vector<double> forces(cases.size());
    std::transform(cases.begin(), cases.end(), forces.begin(), [](const LoadCase &c) { return c.NEd; });
    // The search lays its bars in the section the checks take (a bored pile's design diameter).
    const ColumnSection checked = columnSection(in, asTyped.design.factors);
    const SearchSection section{{checked.D, in[Field::fyd], largestCompression_kN(forces)}, checked.a, cases.size()};

    // Each worker computes its bar sets in a state of its own, which keeps the concrete
    // its sets share.
    return searchReinforcement(section, settings, [&]() -> CandidateEvaluator {
        auto state = std::make_shared<CalculationState>();
        auto host = std::make_shared<BarSetTexts>(texts);
        return [&, state, host](const BarSet &bars) {
            host->setBars(bars, in[Field::diameter]);
            const CalculationResults results = run(*state, *host, options);
            const std::vector<ColumnCaseCheck> checks = checkColumnCases(
                columnSection(results.inputs, results.design.factors), member, cases, results.curves, options);
            std::vector<CaseEta> etas(checks.size());
            std::transform(checks.begin(), checks.end(), etas.begin(), etaOf);
            return etas;
        };
    });
}

} // namespace zw
