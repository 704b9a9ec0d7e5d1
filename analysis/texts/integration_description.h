#pragma once
// The curves' integration in words, in the language of the Translator, for the
// chart's corner and the report. UTF-8.

#include "analysis/texts/core_text.h"
#include "analysis/section/integration_options.h"

#include <cstdint>
#include <string>

namespace zw {

// How the curves were integrated in a few words: "exact integration" or "grid 20 × 20",
// with ", net section" after it for the net section.
std::string integrationNote(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY,
                            Translator translator);

// The chart's short note on which curves it shows; empty for the grid over the gross
// section, the curves the chart shows without a word.
std::string curvesNote(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY,
                       Translator translator);

// The report's line on the curves' accuracy: the grid, or the exact integration when the
// concrete was integrated exactly (the grid then plays no part).
std::string accuracyLine(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY,
                         Translator translator);

// One or two sentences on how the concrete of the curves was summed, for the report.
std::string integrationDescription(const IntegrationOptions &options, std::int32_t podzialX, std::int32_t podzialY,
                                   Translator translator);

} // namespace zw
