/*
 * Words the curves' integration from two switches, options.exact and options.net. The grid size
 * enters a text only when exact is off. Phrases are translated before their numbers are filled in,
 * so a translation can put %1 where its grammar needs it. curvesNote only decides whether to speak
 * and leaves the wording to integrationNote.
 */
#include "analysis/texts/integration_description.h"

namespace zw {

namespace {

// The context here must match the one in the callers' QT_TRANSLATE_NOOP, or the lookup misses the
// extracted entry.
std::string said(Translator translator, const char *english)
{
    return translator("Integration", english);
}

std::string grid(std::int32_t podzialX, std::int32_t podzialY)
{
    return std::to_string(podzialX) + " × " + std::to_string(podzialY);
}

std::string exactIntegration(Translator translator)
{
    return said(translator, QT_TRANSLATE_NOOP("Integration", "exact integration"));
}

} // namespace

std::string accuracyLine(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY,
                         Translator translator)
{
    // Filled from the inside out: a 20 by 30 grid gives "grid X × Y = 20 × 30", which then
    // replaces the %1 of "Accuracy: %1". options.net has no effect here.
    return withValues(said(translator, QT_TRANSLATE_NOOP("Integration", "Accuracy: %1")),
                      {options.exact ? exactIntegration(translator)
                                     : withValues(said(translator, QT_TRANSLATE_NOOP("Integration", "grid X × Y = %1")),
                                                  {grid(podzialX, podzialY)})});
}

std::string integrationNote(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY,
                            Translator translator)
{
    std::string note = options.exact ? exactIntegration(translator)
                                     : withValues(said(translator, QT_TRANSLATE_NOOP("Integration", "grid %1")),
                                                  {grid(podzialX, podzialY)});
    // Follows either form, so exact with net reads "exact integration, net section" in English.
    if (options.net)
        note += ", " + said(translator, QT_TRANSLATE_NOOP("Integration", "net section"));
    return note;
}

std::string curvesNote(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY,
                       Translator translator)
{
    // Net alone is enough to bring the note, as in "grid 20 × 20, net section".
    if (!options.exact && !options.net)
        return {};
    return integrationNote(options, podzialX, podzialY, translator);
}

std::string integrationDescription(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY,
                                   Translator translator)
{
    std::string text;
    if (options.exact)
        text = said(translator,
                    QT_TRANSLATE_NOOP("Integration",
                                      "Concrete integrated exactly over the section's circle (Gauss-Legendre "
                                      "quadrature after the substitution y = R sin θ, split at the neutral "
                                      "axis, at the level of εc2 and at the circle's edge)"));
    else
        text = withValues(
            said(translator,
                 QT_TRANSLATE_NOOP("Integration", "Concrete summed over a grid of %1 cells (grid X × grid Y)")),
            {grid(podzialX, podzialY)});
    // Method and section are chosen independently, so this joins any of four combinations; gross
    // is spelled out too, unlike in integrationNote.
    text += "; ";
    if (options.net)
        text += said(translator, QT_TRANSLATE_NOOP("Integration", "net section: at each bar the concrete stress at its "
                                                                  "centre times the bar's area is deducted."));
    else
        text += said(translator, QT_TRANSLATE_NOOP("Integration", "gross section: the concrete displaced by the bars "
                                                                  "is not deducted."));
    return text;
}

} // namespace zw
