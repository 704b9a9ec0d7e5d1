/*
 * Puts the bar search's settings and result into words, in Polish when the language is 0 and in
 * English otherwise. For a result, searchTableRows chooses which candidates to show and in what
 * order, searchRowCells turns one candidate into its cells, and searchSummary gives the result in
 * a sentence or two. The outcomes are taken as the search left them, so the load cases passed in
 * must be the ones it ran with, in the same order.
 */
#include "analysis/design_text.h"

#include "analysis/integration_description.h"
#include "analysis/member_fields.h"
#include "platform/numbers/number_text.h"

namespace zw {

namespace {

// A text in Polish and in English.
struct Text {
    std::string_view pl;
    std::string_view en;

    std::string_view in(int language) const { return language == 0 ? pl : en; }
};

// In SearchCaption's order.
constexpr std::array<Text, 8> kCaptions{{
    {"Liczba prętów (od-do)", "Number of bars (from-to)"},
    {"także nieparzyste", "odd counts too"},
    {"tylko parzyste", "even counts only"},
    {"Średnice prętów [mm]", "Bar diameters [mm]"},
    {"Otulina w świetle c [m]", "Clear cover c [m]"},
    {"(puste: jak w polu)", "(empty: as the field)"},
    {"jak w polu", "as the field"},
    {"Krzywe", "Curves"},
}};

// The order must match the cells that searchRowCells returns, since captions and cells are paired
// only by position.
constexpr std::array<Text, kSearchColumns> kColumns{{
    {"Pręty", "Bars"},
    {"φ [mm]", "φ [mm]"},
    {"As [cm2]", "As [cm2]"},
    {"ρ [%]", "ρ [%]"},
    {"η", "η"},
    {"Decyduje", "Governing"},
    {"Wynik", "Verdict"},
}};

constexpr Text kHolds{"spełnia", "holds"};
constexpr Text kFails{"nie spełnia", "fails"};
constexpr Text kFire{" (pożar)", " (fire)"};
constexpr Text kLightest{"Najlżejszy zestaw: ", "Lightest set: "};
constexpr Text kNonePasses{"Żaden zestaw nie spełnia; najbliższy: ", "No set passes; the closest: "};

// "8 × φ20 mm"
std::string barSet(const BarSet &bars)
{
    return std::to_string(bars.nb) + " × φ" + formatFixed(bars.phi_mm, 0) + " mm";
}

// η rounded up, so that a failing set never reads 1,0000; "—" without a verdict.
std::string eta(const GoverningCase &governing)
{
    // For example, 1.00001 is written 1,0001, which agrees with the failing verdict beside it.
    return governing.eta ? formatFixedUp(*governing.eta, 4) : "—";
}

std::string line(std::string_view caption, const std::string &value)
{
    return std::string(caption) + ": " + value;
}

} // namespace

std::string_view searchCaption(SearchCaption caption, int language)
{
    // The enum value is the index, with no range check. The returned view points into a string
    // literal, so it stays valid.
    return kCaptions[static_cast<std::size_t>(caption)].in(language);
}

std::vector<std::string> searchSettingsLines(const SearchSettings &settings, const IntegrationOptions &options,
                                             std::int32_t podzialX, std::int32_t podzialY, int language)
{
    // A range reads "4-16, even counts only", a single count "8, even counts only".
    std::string counts = std::to_string(settings.barsFrom);
    if (settings.barsTo != settings.barsFrom)
        counts += "-" + std::to_string(settings.barsTo);
    counts += ", ";
    counts += searchCaption(settings.oddBars ? SearchCaption::OddBars : SearchCaption::EvenBarsOnly, language);
    std::string diameters;
    for (const double phi : settings.diameters_mm)
        diameters += (diameters.empty() ? "" : ", ") + formatGeneral(phi);
    std::vector<std::string> lines{
        line(searchCaption(SearchCaption::Bars, language), counts),
        line(searchCaption(SearchCaption::Diameters, language), diameters),
        line(searchCaption(SearchCaption::ClearCover, language),
             settings.clearCover_m ? formatGeneral(*settings.clearCover_m)
                                   : std::string(searchCaption(SearchCaption::AsTheField, language))),
    };
    const DetailingSettings &d = settings.detailing;
    // These three settings take their captions from the member fields' table, so a caption changed
    // there changes here too.
    for (const auto &[field, value] :
         {std::pair{MemberField::minBarDiameter, d.phiMin_mm}, std::pair{MemberField::aggregateSize, d.dg_mm},
          std::pair{MemberField::minClearCover, d.cMin_mm}}) {
        const MemberFieldRow &row = memberFieldRow(field);
        lines.push_back(line(language == 0 ? row.captionPl : row.captionEn, formatGeneral(value)));
    }
    lines.push_back(line(searchCaption(SearchCaption::Integration, language),
                         integrationNote(options, podzialX, podzialY, language)));
    return lines;
}

std::vector<std::size_t> searchTableRows(const SearchResult &result)
{
    // Without an answer the table is the closest set alone, or empty when the result holds no
    // closest set either.
    if (!result.answer)
        return result.closest ? std::vector<std::size_t>{*result.closest} : std::vector<std::size_t>{};
    // Passing sets come first, then the rejected ones ahead of the answer. With lightest 3 and 5
    // and lighterCount 3 the rows are 3, 5, 0, 1, 2. No row repeats, because the smallest index in
    // lightest equals lighterCount.
    std::vector<std::size_t> rows(result.lightest.begin(), result.lightest.end());
    for (std::size_t k = 0; k < result.lighterCount; ++k)
        rows.push_back(k);
    return rows;
}

std::array<std::string, kSearchColumns> searchColumnCaptions(int language)
{
    std::array<std::string, kSearchColumns> captions;
    for (std::size_t k = 0; k < kSearchColumns; ++k)
        captions[k] = kColumns[k].in(language);
    return captions;
}

std::array<std::string, kSearchColumns> searchRowCells(const CandidateOutcome &candidate,
                                                       const std::vector<LoadCase> &cases, int language)
{
    std::string governing;
    // A broken detailing rule is named even if a load case fails too. Otherwise the governing case
    // gives its name; at() throws if the list is too short for the index. The cell stays empty
    // when neither exists.
    if (const DetailingCheck *rule = firstFailure(candidate.rules))
        governing = detailingRuleKey(rule->rule);
    else if (candidate.governing.index)
        governing = cases.at(*candidate.governing.index).name
                    + (candidate.governing.fire ? std::string(kFire.in(language)) : std::string());
    // ρ is held as a ratio and its column is in percent, so 0.0125 is shown as 1.25 in the
    // language's number format.
    return {std::to_string(candidate.bars.nb),
            formatFixed(candidate.bars.phi_mm, 0),
            formatFixed(candidate.As_cm2, 2),
            formatFixed(100 * candidate.rho, 2),
            eta(candidate.governing),
            governing,
            std::string((candidate.passes() ? kHolds : kFails).in(language))};
}

std::string searchSummary(const SearchResult &result, int language)
{
    if (result.answer) {
        const CandidateOutcome &c = result.candidates[*result.answer];
        return std::string(kLightest.in(language)) + barSet(c.bars) + ", As = " + formatFixed(c.As_cm2, 2) + " cm²";
    }
    // A result with neither an answer nor a closest set, such as a default one, gives an empty
    // text.
    if (!result.closest)
        return {};
    const CandidateOutcome &c = result.candidates[*result.closest];
    return std::string(kNonePasses.in(language)) + barSet(c.bars) + " (η = " + eta(c.governing) + "). "
           + std::string(searchHintText(result.hint, language));
}

} // namespace zw
