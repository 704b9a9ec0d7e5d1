/*
 * Builds the list of bar sets that the settings allow, sorts it by steel area, checks each set
 * against the detailing rules and the load cases, and reports the first that passes. Both
 * searchReinforcement overloads lead to searchWith, which calls searchCandidates, where bad
 * settings throw before an evaluator is made, and then has workers fill one outcome per set. The
 * answer, the count of lighter sets and the table of the lightest are all read off positions in
 * that sorted list. When nothing passes, the closest set is given with a hint on what to change.
 */
#include "analysis/design/reinforcement_search.h"

#include "analysis/parallel.h"
#include "platform/numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>

namespace zw {

namespace {

// A value as the fields write it, with the decimal comma ("0,25", "1E308"), in every
// language; one that is not a number as "nan".
std::string number(double value)
{
    return std::isfinite(value) ? formatGeneral(value) : std::to_string(value);
}

// Bar counts as typed: "4-16", or "8" for one count.
std::string countsText(const SearchSettings &settings)
{
    const std::string from = std::to_string(settings.barsFrom);
    return settings.barsFrom == settings.barsTo ? from : from + "-" + std::to_string(settings.barsTo);
}

void checkBarCounts(const SearchSettings &settings)
{
    if (settings.barsFrom < kSearchFewestBars || settings.barsTo > kSearchMostBars
        || settings.barsFrom > settings.barsTo)
        throw SearchSettingsError(
            SearchSetting::BarCounts, QT_TRANSLATE_NOOP("SearchSettings", "bar counts %1 are not a range within %2-%3"),
            {countsText(settings), std::to_string(kSearchFewestBars), std::to_string(kSearchMostBars)});
    // Only a single odd count can leave nothing to try: 5-5 holds no even count, while 5-6 still
    // holds 6. Refusing it here keeps the candidate list from being empty, which searchWith relies
    // on.
    if (!settings.oddBars && settings.barsFrom == settings.barsTo && settings.barsFrom % 2 != 0)
        throw SearchSettingsError(
            SearchSetting::BarCounts,
            QT_TRANSLATE_NOOP("SearchSettings", "bar counts %1 hold no even count and odd counts are not allowed"),
            {countsText(settings)});
}

// The list's diameters, ascending, each once; a list is judged by its distinct diameters.
std::vector<double> checkedDiameters(const SearchSettings &settings)
{
    std::vector<double> diameters = settings.diameters_mm;
    // The negated range test also refuses NaN, which the sort below could not order.
    for (double phi : diameters)
        if (!(phi >= kThinnestBar_mm && phi <= kThickestBar_mm))
            throw SearchSettingsError(SearchSetting::Diameters,
                                      QT_TRANSLATE_NOOP("SearchSettings", "bar diameter %1 mm is not within %2-%3 mm"),
                                      {number(phi), number(kThinnestBar_mm), number(kThickestBar_mm)});
    // unique drops only neighbouring equals, so the sort comes first. The size is judged
    // afterwards: 12, 16, 12 counts as two diameters.
    std::sort(diameters.begin(), diameters.end());
    diameters.erase(std::unique(diameters.begin(), diameters.end()), diameters.end());
    if (diameters.empty() || diameters.size() > kMostDiameters)
        throw SearchSettingsError(SearchSetting::Diameters,
                                  QT_TRANSLATE_NOOP("SearchSettings", "the list holds %1 bar diameters, not 1 to %2"),
                                  {std::to_string(diameters.size()), std::to_string(kMostDiameters)});
    return diameters;
}

void checkClearCover(const SearchSettings &settings, double D_m)
{
    if (!settings.clearCover_m)
        return;
    const double c = *settings.clearCover_m;
    // Written as a negation so that NaN is refused too. With D = 0.4 m the cover must be below 0.2
    // m.
    if (!(c >= 0 && c < D_m / 2))
        throw SearchSettingsError(
            SearchSetting::ClearCover,
            QT_TRANSLATE_NOOP("SearchSettings", "clear cover %1 m is not between 0 and the radius %2 m"),
            {number(c), number(D_m / 2)});
}

// Bar sets by steel area, exactly: nb·φ² is exact for the diameters a list holds, where
// nb·A0 may differ in its last bit between two sets of equal area.
bool lighter(const BarSet &x, const BarSet &y)
{
    // 16 × φ10 and 4 × φ20 both give 1600, so the count decides and 4 × φ20 comes first.
    const double areaX = x.nb * x.phi_mm * x.phi_mm;
    const double areaY = y.nb * y.phi_mm * y.phi_mm;
    return areaX != areaY ? areaX < areaY : x.nb < y.nb;
}

GoverningCase governingCase(const std::vector<CaseEta> &etas)
{
    GoverningCase governing;
    for (std::size_t i = 0; i < etas.size(); ++i) {
        // NaN becomes "no verdict" here, because every comparison with it is false and it could
        // slip past the test for the largest η.
        const std::optional<double> eta = etas[i].eta && !std::isnan(*etas[i].eta) ? etas[i].eta
                                                                                   : std::optional<double>{};
        if (!eta) // no verdict decides: the bar set cannot be shown to carry the case
            return {i, etas[i].fire, std::nullopt};
        // The index test guards the read of governing.eta, which is empty until a first case is
        // taken. The strict comparison keeps the first of equals: 0.8, 0.95, 0.95 gives index 1.
        if (!governing.index || *eta > *governing.eta)
            governing = {i, etas[i].fire, eta};
    }
    return governing;
}

CandidateOutcome outcome(const SearchSection &section, const SearchSettings &settings, const BarSet &bars,
                         const CandidateEvaluator &evaluate)
{
    CandidateOutcome result;
    result.bars = bars;
    result.As_cm2 = steelArea_cm2(bars);
    // The factor 1e4 turns m² into cm²: 20 cm² of steel in 0.1 m² of concrete is 20 / 1000 = 0.02.
    result.rho = result.As_cm2 / (concreteArea_m2(section.section.D_m) * 1e4);
    result.rules = checkDetailing(section.section, bars, settings.detailing);
    // With D = 0.4 m and a = 0.2 m the bar circle has no radius left, so there is nothing to
    // evaluate. The set keeps its rule results, but casesHold stays false and it cannot pass.
    if (!(section.section.D_m / 2 - bars.a_m > 0))
        return result;
    const std::vector<CaseEta> etas = evaluate(bars);
    if (etas.size() != section.caseCount)
        throw std::logic_error("the evaluator gave " + std::to_string(etas.size()) + " cases instead of "
                               + std::to_string(section.caseCount));
    result.governing = governingCase(etas);
    // The governing η is the largest, so one comparison covers all cases, and exactly 1 still
    // holds. An empty list of cases counts as held; a case without a verdict does not.
    result.casesHold = !result.governing.index || (result.governing.eta && *result.governing.eta <= 1);
    return result;
}

// How close a bar set comes to carrying every case: its governing η, a case without a
// verdict (or a set not evaluated, or no cases at all) after every number.
std::pair<bool, double> closeness(const CandidateOutcome &candidate)
{
    if (candidate.governing.eta)
        return {false, *candidate.governing.eta};
    // The flag is compared before the number, so even an infinite η ranks ahead of a set without a
    // verdict.
    return {true, std::numeric_limits<double>::infinity()};
}

bool keepsSpacing(const DetailingChecks &rules)
{
    // Relies on the array holding each rule at the index of its enum value.
    return rules[static_cast<std::size_t>(DetailingRule::BarSpacing)].holds;
}

// The clear cover asked for leaves no bar set room on its circle (each breaks the spacing
// rule of 8.2(2), or lies beyond the centre), where the settings' smallest clear cover cmin
// would leave some: the cover is the cause.
bool coverLeavesNoRoom(const std::vector<CandidateOutcome> &candidates, const SearchSection &section,
                       const SearchSettings &settings)
{
    if (!settings.clearCover_m || std::any_of(candidates.begin(), candidates.end(), [](const CandidateOutcome &c) {
            return keepsSpacing(c.rules);
        }))
        return false;
    const double smallest_m = settings.detailing.cMin_mm / 1000;
    return std::any_of(candidates.begin(), candidates.end(), [&](const CandidateOutcome &c) {
        // The same bars moved out to the smallest cover: 25 mm with φ20 puts the bar centre at
        // 0.025 + 0.010 = 0.035 m. Only the detailing is checked again; the evaluator is not
        // called.
        const BarSet closer = barsOfDiameter(c.bars.nb, c.bars.phi_mm, smallest_m + c.bars.phi_mm / 2 / 1000);
        return keepsSpacing(checkDetailing(section.section, closer, settings.detailing));
    });
}

SearchHint hint(const std::vector<CandidateOutcome> &candidates, const SearchSection &section,
                const SearchSettings &settings)
{
    // Asked first, because sets without room may also fail their cases, and the hints below would
    // then point to the section instead of the cover.
    if (coverLeavesNoRoom(candidates, section, settings))
        return SearchHint::SmallerClearCover;
    const auto needsRoomOnly = [](const CandidateOutcome &c) {
        return std::all_of(c.rules.begin(), c.rules.end(), [](const DetailingCheck &rule) {
            return rule.holds || rule.rule == DetailingRule::MaximumSteel || rule.rule == DetailingRule::BarSpacing;
        });
    };
    bool someCarry = false;
    for (const CandidateOutcome &c : candidates) {
        if (!c.casesHold)
            continue;
        // This runs only when no set passes, so a set that carries the cases breaks at least one
        // rule. If it breaks no others than these two, that one set settles the hint.
        if (needsRoomOnly(c))
            return SearchHint::LargerSection;
        someCarry = true;
    }
    return someCarry ? SearchHint::DetailingSettings : SearchHint::LargerSectionOrConcreteClass;
}

// The search with `workers` workers, each evaluating with an evaluator it makes.
SearchResult searchWith(const SearchSection &section, const SearchSettings &settings,
                        const EvaluatorMaker &makeEvaluator, unsigned workers)
{
    SearchResult result;
    const std::vector<BarSet> sets = searchCandidates(settings, section.section.D_m, section.a_m);
    // Sized before the workers start, so that each writes to an element of its own and nothing is
    // reallocated under them.
    result.candidates.resize(sets.size());
    eachInParallel(sets.size(), workers, [&] {
        const CandidateEvaluator evaluate = makeEvaluator();
        return [&, evaluate](std::size_t k) { result.candidates[k] = outcome(section, settings, sets[k], evaluate); };
    });

    // The list is sorted by area, so the first passing sets are the lightest and the loop can stop
    // at kLightestRows.
    for (std::size_t i = 0; i < result.candidates.size() && result.lightest.size() < kLightestRows; ++i)
        if (result.candidates[i].passes())
            result.lightest.push_back(i);
    if (!result.lightest.empty()) {
        result.answer = result.lightest.front();
        // An answer at index 3 has the sets 0, 1 and 2 ahead of it, so its index is also their
        // count.
        result.lighterCount = *result.answer;
        return result;
    }

    result.lighterCount = result.candidates.size();
    const auto closest = std::min_element(
        result.candidates.begin(), result.candidates.end(),
        [](const CandidateOutcome &x, const CandidateOutcome &y) { return closeness(x) < closeness(y); });
    result.closest = static_cast<std::size_t>(closest - result.candidates.begin()); // the settings give a set
    result.hint = hint(result.candidates, section, settings);
    return result;
}

} // namespace

std::vector<BarSet> searchCandidates(const SearchSettings &settings, double D_m, double sectionCover_m)
{
    checkBarCounts(settings);
    const std::vector<double> diameters = checkedDiameters(settings);
    checkClearCover(settings, D_m);
    std::vector<BarSet> candidates;
    for (int nb = settings.barsFrom; nb <= settings.barsTo; ++nb) {
        if (nb % 2 != 0 && !settings.oddBars)
            continue;
        for (double phi : diameters) {
            // φ is in mm and a in m: a clear cover of 0.03 with φ20 gives 0.03 + 0.01 = 0.04.
            const double a = settings.clearCover_m ? *settings.clearCover_m + phi / 2 / 1000 : sectionCover_m;
            candidates.push_back(barsOfDiameter(nb, phi, a));
        }
    }
    // No two sets share both count and diameter, so the order is fully determined even though
    // std::sort is not stable.
    std::sort(candidates.begin(), candidates.end(), lighter);
    return candidates;
}

SearchResult searchReinforcement(const SearchSection &section, const SearchSettings &settings,
                                 const CandidateEvaluator &evaluate)
{
    return searchWith(
        section, settings, [&] { return evaluate; }, 1);
}

SearchResult searchReinforcement(const SearchSection &section, const SearchSettings &settings,
                                 const EvaluatorMaker &makeEvaluator)
{
    // hardware_concurrency may return 0 when the number of cores is not known, hence the lower
    // limit of one worker.
    return searchWith(section, settings, makeEvaluator, std::max(std::thread::hardware_concurrency(), 1u));
}

std::string searchHintText(SearchHint hint, Translator translator)
{
    for (const HintText &text : kSearchHintTexts)
        if (text.hint == hint)
            return translator("ReinforcementSearch", text.text);
    return {};
}

} // namespace zw
