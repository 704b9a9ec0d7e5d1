#pragma once
// The reinforcement search as the window and the report show it, in the language of the
// Translator: the settings in words, the line above the table, the table's captions and the
// cells of a bar set's row. UTF-8.

#include "analysis/texts/core_text.h"
#include "analysis/section/integration_options.h"
#include "analysis/member/load_cases.h"
#include "analysis/design/reinforcement_search.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zw {

// The captions of the search's settings.
enum class SearchCaption {
    Bars,
    OddBars,
    EvenBarsOnly,
    Diameters,
    ClearCover,
    ClearCoverBlank, // what a blank clear cover means, after the window's caption
    AsTheField,      // the clear cover of a search that kept the section's
    Integration,
};
std::string searchCaption(SearchCaption caption, Translator translator);

// The settings a search ran with, one "caption: value" line each: the bar counts (and
// whether odd ones were tried), the diameters, the clear cover, the detailing settings and
// the integration of its curves (`options` as the search used them, on the grid of podział
// X × Y).
std::vector<std::string> searchSettingsLines(const SearchSettings &settings, const IntegrationOptions &options,
                                             std::int32_t podzialX, std::int32_t podzialY, Translator translator);

// The candidates of the table's rows, in its order: the chosen set, the other lightest
// passing sets, then the lighter sets that fail; when none passes, the closest set alone.
std::vector<std::size_t> searchTableRows(const SearchResult &result);

inline constexpr std::size_t kSearchColumns = 7;
std::array<std::string, kSearchColumns> searchColumnCaptions(Translator translator);
// A bar set's row: bars, φ in mm, As in cm², ρ in %, η rounded up ("—" without a verdict),
// the failing rule's name or the governing case (of `cases`), the verdict.
std::array<std::string, kSearchColumns> searchRowCells(const CandidateOutcome &candidate,
                                                       const std::vector<LoadCase> &cases, Translator translator);

// The line above the table: the lightest set, or the closest one and what to change.
std::string searchSummary(const SearchResult &result, Translator translator);

} // namespace zw
