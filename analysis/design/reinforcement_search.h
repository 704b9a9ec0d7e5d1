#pragma once
// The search for the lightest bar set that passes the detailing rules and carries every
// load case. The search tries every bar count of a range with every diameter of a list;
// what a case asks of a bar set (the curves, the column's second-order moments) is the
// caller's evaluator, so the search itself only orders, filters and explains.

#include "analysis/texts/core_text.h"
#include "analysis/design/detailing.h"
#include "platform/numbers/errors.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zw {

// The bounds of the search's settings; a setting outside them is refused before any work.
inline constexpr int kSearchFewestBars = kFewestBars;
inline constexpr int kSearchMostBars = 16; // the main window's bar count reaches no further
inline constexpr std::size_t kMostDiameters = 20;
inline constexpr double kThinnestBar_mm = 6;
inline constexpr double kThickestBar_mm = 50;
// The table of the lightest passing bar sets has at most this many rows.
inline constexpr std::size_t kLightestRows = 10;

struct SearchSettings {
    int barsFrom = kSearchFewestBars;
    int barsTo = kSearchMostBars;
    bool oddBars = false; // the main window's up-down steps through even counts
    std::vector<double> diameters_mm{12, 16, 20, 25, 28, 32, 40};
    // m; given, the cover to the bar centre becomes clearCover + φ/2 for each diameter,
    // otherwise it stays the section's.
    std::optional<double> clearCover_m;
    DetailingSettings detailing;
};

// The setting that a SearchSettingsError refuses.
enum class SearchSetting { BarCounts, Diameters, ClearCover };

// A setting outside its bounds, or a text that does not read as one. The message, in
// English, is for the log; the window and the command line say it in the user's language
// and name the setting by its caption from `setting`.
struct SearchSettingsError : Error {
    // `pattern` is marked for translation, context "SearchSettings"; %1 … are the values.
    SearchSettingsError(SearchSetting refused, const char *pattern, std::vector<std::string> values)
        : Error(withValues(pattern, values)), setting(refused), pattern_(pattern), values_(std::move(values))
    {
    }
    SearchSetting setting;
    // The message in the language of `translator`.
    std::string said(Translator translator) const
    {
        return withValues(translator("SearchSettings", pattern_), values_);
    }

private:
    const char *pattern_;
    std::vector<std::string> values_;
};

// The η of one load case for one bar set.
struct CaseEta {
    std::optional<double> eta; // nothing (or not a number): the case has no verdict
    bool fire = false;         // the fire check gives the case's η
};

// Gives the η of every load case, in the cases' order, for a bar set. It must give
// `caseCount` entries (see SearchSection) for every bar set.
using CandidateEvaluator = std::function<std::vector<CaseEta>(const BarSet &bars)>;

struct SearchSection {
    DetailingSection section;
    double a_m = 0; // m, the section's cover to the bar centre
    std::size_t caseCount = 0;
};

// The case that decides a bar set: one without a verdict, else the one with the largest η
// (the first of equals); nothing when there are no cases or the set was not evaluated.
struct GoverningCase {
    std::optional<std::size_t> index;
    bool fire = false;
    std::optional<double> eta; // nothing: the case has no verdict (or was not evaluated)
};

struct CandidateOutcome {
    BarSet bars;
    double As_cm2 = 0;
    double rho = 0; // As / Ac
    DetailingChecks rules{};
    GoverningCase governing;
    bool casesHold = false; // every case has a verdict with η ≤ 1

    bool passes() const { return !firstFailure(rules) && casesHold; }
};

// What to change when no bar set passes.
enum class SearchHint {
    None,
    // A bar set carries every case and breaks only rules that a larger section relaxes
    // (As,max, the spacing): the bars need room.
    LargerSection,
    // Every bar set that carries every case breaks a rule of the user's settings (bar
    // diameter, clear cover) or As,min: the settings or the diameter list.
    DetailingSettings,
    // No bar set carries every case.
    LargerSectionOrConcreteClass,
    // The clear cover given leaves no bar set room between its bars, where the smallest
    // clear cover of the settings would leave some.
    SmallerClearCover,
};

// What a hint says.
struct HintText {
    SearchHint hint;
    const char *text; // marked for translation, context "ReinforcementSearch"
};
inline constexpr std::array kSearchHintTexts{
    HintText{SearchHint::LargerSection,
             QT_TRANSLATE_NOOP("ReinforcementSearch", "The bars need room: a larger section diameter.")},
    HintText{SearchHint::DetailingSettings,
             QT_TRANSLATE_NOOP("ReinforcementSearch", "Change the detailing settings or the diameter list.")},
    HintText{SearchHint::LargerSectionOrConcreteClass,
             QT_TRANSLATE_NOOP("ReinforcementSearch", "A larger section diameter or a higher concrete class.")},
    HintText{
        SearchHint::SmallerClearCover,
        QT_TRANSLATE_NOOP("ReinforcementSearch", "The clear cover leaves the bars no room: a smaller clear cover.")},
};
std::string searchHintText(SearchHint hint, Translator translator); // empty for None

struct SearchResult {
    // Every bar set tried, the lightest first (equal areas: fewer bars first).
    std::vector<CandidateOutcome> candidates;
    // The lightest passing bar set.
    std::optional<std::size_t> answer;
    // Up to kLightestRows passing bar sets, the answer first.
    std::vector<std::size_t> lightest;
    // candidates[0, lighterCount) are lighter than the answer and each is rejected by its
    // first failing rule or else by its governing case; all of them when none passes.
    std::size_t lighterCount = 0;
    // None passes: the bar set with the smallest governing η (the lighter of equals).
    std::optional<std::size_t> closest;
    SearchHint hint = SearchHint::None;
};

// The bar sets of the settings, lightest first. Throws SearchSettingsError for settings
// outside their bounds.
std::vector<BarSet> searchCandidates(const SearchSettings &settings, double D_m, double sectionCover_m);

// Evaluates every bar set whose bar circle has a positive radius (the others break the
// spacing rule and are not handed to the evaluator). Throws SearchSettingsError before
// any evaluation for settings outside their bounds, std::logic_error when the evaluator
// gives another number of cases than `section.caseCount`.
SearchResult searchReinforcement(const SearchSection &section, const SearchSettings &settings,
                                 const CandidateEvaluator &evaluate);

// Makes the evaluator of one worker; each worker calls it once, on its own thread.
using EvaluatorMaker = std::function<CandidateEvaluator()>;

// searchReinforcement with the bar sets evaluated side by side, one worker a processor
// core, each with an evaluator of its own; the result is the same as one evaluator's in
// turn, and of the bar sets whose evaluation throws, the lightest one's exception leaves.
SearchResult searchReinforcement(const SearchSection &section, const SearchSettings &settings,
                                 const EvaluatorMaker &makeEvaluator);

} // namespace zw
