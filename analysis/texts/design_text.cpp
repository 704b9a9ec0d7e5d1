/*
 * Turns a reinforcement search's settings and result into the strings shown for it: setting lines,
 * table rows and a summary. Fixed words go through the caller's translator and numbers through the
 * number formatters, so nothing is kept between calls. For the table, searchTableRows picks
 * indices into the result's candidates, and searchRowCells turns one such candidate into cells in
 * the order of searchColumnCaptions. The table and the summary both look at the answer first and
 * fall back to the closest set.
 */
#include "analysis/texts/design_text.h"

#include "analysis/texts/integration_description.h"
#include "analysis/member/member_fields.h"
#include "platform/numbers/number_text.h"

namespace zw {

namespace {

// Must stay equal to the literal context in the QT_TRANSLATE_NOOP marks: texts are collected under
// that literal but looked up under this constant.
constexpr const char *kContext = "DesignText";

std::string said(Translator translator, const char *english)
{
    return translator(kContext, english);
}

// In SearchCaption's order.
constexpr std::array<const char *, 8> kCaptions{
    QT_TRANSLATE_NOOP("DesignText", "Number of bars (from-to)"),
    QT_TRANSLATE_NOOP("DesignText", "odd counts too"),
    QT_TRANSLATE_NOOP("DesignText", "even counts only"),
    QT_TRANSLATE_NOOP("DesignText", "Bar diameters [mm]"),
    QT_TRANSLATE_NOOP("DesignText", "Clear cover c [m]"),
    QT_TRANSLATE_NOOP("DesignText", "(empty: as in the field)"),
    QT_TRANSLATE_NOOP("DesignText", "as in the field"),
    QT_TRANSLATE_NOOP("DesignText", "Curves"),
};

// The unmarked entries are symbols and units, not collected for translation, yet they pass through
// the translator like the rest.
constexpr std::array<const char *, kSearchColumns> kColumns{
    QT_TRANSLATE_NOOP("DesignText", "Bars"),      "φ [mm]", "As [cm2]", "ρ [%]", "η",
    QT_TRANSLATE_NOOP("DesignText", "Governing"), QT_TRANSLATE_NOOP("DesignText", "Verdict"),
};

// "8 × φ20 mm"
std::string barSet(const BarSet &bars)
{
    return std::to_string(bars.nb) + " × φ" + formatFixed(bars.phi_mm, 0) + " mm";
}

// η rounded up, so that a failing set never reads 1,0000; "—" without a verdict.
std::string eta(const GoverningCase &governing)
{
    return governing.eta ? formatFixedUp(*governing.eta, 4) : "—";
}

std::string line(const std::string &caption, const std::string &value)
{
    return caption + ": " + value;
}

} // namespace

std::string searchCaption(SearchCaption caption, Translator translator)
{
    // The enumerator's value is the index, unchecked: a new SearchCaption needs its text at the
    // same position in kCaptions, or later captions shift or the read runs past the array.
    return said(translator, kCaptions[static_cast<std::size_t>(caption)]);
}

std::vector<std::string> searchSettingsLines(const SearchSettings &settings, const IntegrationOptions &options,
                                             std::int32_t podzialX, std::int32_t podzialY, Translator translator)
{
    // A range of 6 to 12 gives "6-12", while equal limits of 8 give just "8"; the note on odd
    // counts follows in both cases.
    std::string counts = std::to_string(settings.barsFrom);
    if (settings.barsTo != settings.barsFrom)
        counts += "-" + std::to_string(settings.barsTo);
    counts += ", ";
    counts += searchCaption(settings.oddBars ? SearchCaption::OddBars : SearchCaption::EvenBarsOnly, translator);
    std::string diameters;
    for (const double phi : settings.diameters_mm)
        diameters += (diameters.empty() ? "" : ", ") + formatGeneral(phi);
    std::vector<std::string> lines{
        line(searchCaption(SearchCaption::Bars, translator), counts),
        line(searchCaption(SearchCaption::Diameters, translator), diameters),
        line(searchCaption(SearchCaption::ClearCover, translator),
             settings.clearCover_m ? formatGeneral(*settings.clearCover_m)
                                   : std::string(searchCaption(SearchCaption::AsTheField, translator))),
    };
    const DetailingSettings &d = settings.detailing;
    for (const auto &[field, value] :
         {std::pair{MemberField::minBarDiameter, d.phiMin_mm}, std::pair{MemberField::aggregateSize, d.dg_mm},
          std::pair{MemberField::minClearCover, d.cMin_mm}}) {
        // These captions belong to the member fields, so they are looked up under "MemberFields";
        // said() would search the wrong context.
        const MemberFieldRow &row = memberFieldRow(field);
        lines.push_back(line(translator("MemberFields", row.caption), formatGeneral(value)));
    }
    lines.push_back(line(searchCaption(SearchCaption::Integration, translator),
                         integrationNote(options, podzialX, podzialY, translator)));
    return lines;
}

std::vector<std::size_t> searchTableRows(const SearchResult &result)
{
    // Without an answer the table has one row, or none when there is no closest set either.
    if (!result.answer)
        return result.closest ? std::vector<std::size_t>{*result.closest} : std::vector<std::size_t>{};
    // The lighter sets are taken as the first lighterCount candidates, so this relies on the order
    // of the candidates. With lightest {5, 6} and lighterCount 3 the rows are 5, 6, 0, 1, 2.
    std::vector<std::size_t> rows(result.lightest.begin(), result.lightest.end());
    for (std::size_t k = 0; k < result.lighterCount; ++k)
        rows.push_back(k);
    return rows;
}

std::array<std::string, kSearchColumns> searchColumnCaptions(Translator translator)
{
    std::array<std::string, kSearchColumns> captions;
    for (std::size_t k = 0; k < kSearchColumns; ++k)
        captions[k] = said(translator, kColumns[k]);
    return captions;
}

std::array<std::string, kSearchColumns> searchRowCells(const CandidateOutcome &candidate,
                                                       const std::vector<LoadCase> &cases, Translator translator)
{
    // A failed detailing rule takes precedence over the governing load case; with neither, the
    // cell stays empty. `cases` must be the list the governing index refers to, as at() throws for
    // an index beyond it.
    std::string governing;
    if (const DetailingCheck *rule = firstFailure(candidate.rules))
        governing = detailingRuleName(rule->rule, translator);
    else if (candidate.governing.index)
        governing = cases.at(*candidate.governing.index).name
                    + (candidate.governing.fire ? " " + said(translator, QT_TRANSLATE_NOOP("DesignText", "(fire)"))
                                                : std::string());
    // The order must match kColumns; every cell is a string, so a swap would still compile. rho is
    // a fraction: 0.0125 is shown as 1.25.
    return {std::to_string(candidate.bars.nb),
            formatFixed(candidate.bars.phi_mm, 0),
            formatFixed(candidate.As_cm2, 2),
            formatFixed(100 * candidate.rho, 2),
            eta(candidate.governing),
            governing,
            candidate.passes() ? said(translator, QT_TRANSLATE_NOOP("DesignText", "holds"))
                               : said(translator, QT_TRANSLATE_NOOP("DesignText", "fails"))};
}

std::string searchSummary(const SearchResult &result, Translator translator)
{
    if (result.answer) {
        const CandidateOutcome &c = result.candidates[*result.answer];
        return withValues(said(translator, QT_TRANSLATE_NOOP("DesignText", "Lightest set: %1, As = %2 cm²")),
                          {barSet(c.bars), formatFixed(c.As_cm2, 2)});
    }
    // Neither an answer nor a closest set: the summary is empty.
    if (!result.closest)
        return {};
    const CandidateOutcome &c = result.candidates[*result.closest];
    return withValues(said(translator, QT_TRANSLATE_NOOP("DesignText", "No set passes; the closest: %1 (η = %2).")),
                      {barSet(c.bars), eta(c.governing)})
           + " " + searchHintText(result.hint, translator);
}

} // namespace zw
