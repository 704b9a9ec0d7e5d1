/*
 * Puts into words how the concrete was integrated (exactly or over a grid) and whether the
 * concrete under the bars was deducted. Language 0 gives Polish and any other value English. The
 * short texts share the helpers for the grid and the exact wording, and curvesNote passes
 * integrationNote on only when there is something to tell; the long description has sentences of
 * its own.
 */
#include "analysis/integration_description.h"

namespace zw {

namespace {

std::string grid(std::int32_t podzialX, std::int32_t podzialY)
{
    return std::to_string(podzialX) + " × " + std::to_string(podzialY);
}

std::string exactIntegration(bool pl)
{
    return pl ? "całkowanie dokładne" : "exact integration";
}

} // namespace

// Tells the accuracy alone and leaves the net option out. With exact off, 20 and 40 in English
// give "Accuracy: grid X × Y = 20 × 40".
std::string accuracyLine(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY, int language)
{
    const bool pl = language == 0;
    return (pl ? "Dokładność: " : "Accuracy: ")
           + (options.exact ? exactIntegration(pl)
                            : (pl ? "podział X × Y = " : "grid X × Y = ") + grid(podzialX, podzialY));
}

std::string integrationNote(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY,
                            int language)
{
    const bool pl = language == 0;
    std::string note = options.exact ? exactIntegration(pl) : (pl ? "siatka " : "grid ") + grid(podzialX, podzialY);
    if (options.net)
        note += pl ? ", przekrój netto" : ", net section";
    return note;
}

// Empty for a gross section summed over a grid, so a caller must expect an empty text; either
// option alone is enough to give the full note.
std::string curvesNote(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY, int language)
{
    if (!options.exact && !options.net)
        return {};
    return integrationNote(options, podzialX, podzialY, language);
}

std::string integrationDescription(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY,
                                   int language)
{
    const bool pl = language == 0;
    std::string text;
    if (options.exact)
        text = pl ? "Beton całkowany dokładnie po kole przekroju (kwadratura Gaussa-Legendre'a po podstawieniu "
                    "y = R sin θ, z podziałem na osi obojętnej, na poziomie εc2 i na krawędzi koła)"
                  : "Concrete integrated exactly over the section's circle (Gauss-Legendre quadrature after the "
                    "substitution y = R sin θ, split at the neutral axis, at the level of εc2 and at the circle's "
                    "edge)";
    else
        text = pl ? "Beton sumowany po siatce " + grid(podzialX, podzialY) + " komórek (podział X × podział Y)"
                  : "Concrete summed over a grid of " + grid(podzialX, podzialY) + " cells (grid X × grid Y)";
    // The text so far has no full stop: each clause added here opens with a semicolon and closes
    // the sentence.
    if (options.net)
        text += pl ? "; przekrój netto: przy każdym pręcie odjęto naprężenie betonu w jego środku razy pole pręta."
                   : "; net section: at each bar the concrete stress at its centre times the bar's area is "
                     "deducted.";
    else
        text += pl ? "; przekrój brutto: beton pod prętami nie jest odejmowany."
                   : "; gross section: the concrete under the bars is not deducted.";
    return text;
}

} // namespace zw
