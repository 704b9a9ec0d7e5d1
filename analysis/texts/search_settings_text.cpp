/*
 * Turns typed search settings into a SearchSettings value and supplies the texts the fields start
 * with. readSearchTexts picks a text by its SearchField and hands bars, diameters and cover to
 * readers that return a value or throw SearchSettingsError quoting the text. The readers judge
 * form alone: a reversed range or a repeated diameter passes through.
 */
#include "analysis/texts/search_settings_text.h"

#include "platform/numbers/number_text.h"

#include <string>
#include <tuple>

namespace zw {

SearchTexts startSearchTexts()
{
    SearchTexts texts;
    for (std::size_t k = 0; k < kSearchFieldCount; ++k)
        texts[k] = kSearchFields[k].startText;
    return texts;
}

// Works on its own copy of settings, so members not assigned here keep the caller's values;
// SearchField::exact is not read. With several bad texts, the error names the first in the order
// bars, diameters, cover.
SearchSettings readSearchTexts(const SearchTexts &texts, SearchSettings settings)
{
    const auto text = [&](SearchField field) -> const std::string & { return texts[static_cast<std::size_t>(field)]; };
    std::tie(settings.barsFrom, settings.barsTo) = readBarRange(text(SearchField::bars));
    settings.diameters_mm = readDiameterList(text(SearchField::diameters));
    settings.clearCover_m = readClearCover(text(SearchField::clearCover));
    // Any text other than exactly "1" means off, without an error.
    settings.oddBars = text(SearchField::oddBars) == "1";
    return settings;
}

namespace {

bool separator(char c)
{
    return c == ',' || c == ';' || c == ' ' || c == '\t';
}

// The whole numbers of a text split at `isSeparator`, nothing for a text that is not one.
template <typename Separator>
std::optional<std::vector<int>> wholeNumbers(std::string_view text, Separator isSeparator)
{
    std::vector<int> numbers;
    std::size_t k = 0;
    while (k < text.size()) {
        // Runs of separators are skipped, so "12,, 16" gives 12 and 16.
        if (isSeparator(text[k])) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        const std::optional<std::int32_t> value = parseInteger(text.substr(k, end - k));
        if (!value)
            return std::nullopt;
        numbers.push_back(*value);
        k = end;
    }
    return numbers;
}

} // namespace

std::vector<double> readDiameterList(std::string_view text)
{
    const std::optional<std::vector<int>> numbers = wholeNumbers(text, separator);
    // A text of separators alone gives an empty list, not nullopt, hence the second test.
    if (!numbers || numbers->empty())
        throw SearchSettingsError(
            SearchSetting::Diameters,
            QT_TRANSLATE_NOOP("SearchSettings", "'%1' is not a list of bar diameters in whole millimetres"),
            {std::string(text)});
    return {numbers->begin(), numbers->end()};
}

std::pair<int, int> readBarRange(std::string_view text)
{
    // The search starts after the first non-blank character, so a leading minus stays a sign:
    // "-4-16" splits at index 2 into "-4" and "16". For a blank text npos + 1 wraps to 0, still a
    // valid start.
    const std::size_t dash = text.find('-', text.find_first_not_of(" \t") + 1);
    const auto whole = [](std::string_view part) { return parseInteger(part); };
    const std::optional<std::int32_t> from = whole(text.substr(0, dash));
    // Without a dash the single count serves as both ends: "8" gives {8, 8}.
    const std::optional<std::int32_t> to = dash == std::string_view::npos ? from : whole(text.substr(dash + 1));
    if (!from || !to)
        throw SearchSettingsError(
            SearchSetting::BarCounts,
            QT_TRANSLATE_NOOP("SearchSettings", "'%1' is not a bar count or a range such as 4-16"),
            {std::string(text)});
    return {*from, *to};
}

std::optional<double> readClearCover(std::string_view text)
{
    // Blank is a valid answer meaning no cover was given, so it is caught before parseReal.
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return std::nullopt;
    const std::optional<long double> value = parseReal(text);
    if (!value)
        throw SearchSettingsError(SearchSetting::ClearCover,
                                  QT_TRANSLATE_NOOP("SearchSettings", "'%1' is not a number"), {std::string(text)});
    return static_cast<double>(*value);
}

} // namespace zw
