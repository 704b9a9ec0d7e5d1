#pragma once
// The search's settings as the window's fields and the command line's options type them:
// a list of bar diameters in whole millimetres ("12, 16, 20" or "12,16,20": the comma
// separates, as there is no decimal comma in a whole number), a range of bar counts ("4-16",
// or one count "8"), and a clear cover in metres with the decimal comma of every field
// ("0,04"; blank: the cover stays the section's). A text that does not read throws
// SearchSettingsError naming the setting; the bounds are checked by the search itself.

#include "analysis/design/reinforcement_search.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zw {

// The search's settings as typed, one row each: the reinforcement window's fields, the
// project file's optional elements (written where the text is not the start text) and the
// command line's options. A flag is "1" or "0".
enum class SearchField : std::uint8_t { bars, diameters, clearCover, oddBars, exact };

struct SearchFieldRow {
    SearchField id = {};
    std::string_view startText = {};
    std::string_view element = {};
    std::string_view option = {}; // without "--"; empty for none
};

// The search integrates exactly unless the user chooses the grid (the command line always
// integrates exactly).
inline constexpr std::array kSearchFields{
    SearchFieldRow{SearchField::bars, "4-16", "dobor_liczba_pretow", "bars"},
    SearchFieldRow{SearchField::diameters, "12, 16, 20, 25, 28, 32, 40", "dobor_srednice", "diameters"},
    SearchFieldRow{SearchField::clearCover, "", "dobor_otulina", "clear-cover"},
    SearchFieldRow{SearchField::oddBars, "0", "dobor_nieparzyste", "odd-bars"},
    SearchFieldRow{SearchField::exact, "1", "dobor_dokladnie", ""},
};

inline constexpr std::size_t kSearchFieldCount = kSearchFields.size();

static_assert([] {
    for (std::size_t i = 0; i < kSearchFieldCount; ++i)
        if (static_cast<std::size_t>(kSearchFields[i].id) != i)
            return false;
    return true;
}());

// The texts in kSearchFields' order, UTF-8.
using SearchTexts = std::array<std::string, kSearchFieldCount>;

SearchTexts startSearchTexts();

// The settings of these texts over `settings` (its detailing kept); throws
// SearchSettingsError naming the setting of a text that does not read.
SearchSettings readSearchTexts(const SearchTexts &texts, SearchSettings settings = {});

std::vector<double> readDiameterList(std::string_view text);
std::pair<int, int> readBarRange(std::string_view text);
std::optional<double> readClearCover(std::string_view text);

} // namespace zw
