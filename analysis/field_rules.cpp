/*
 * Decides which fields feed the curves, brings typed texts and bar counts into the accepted form,
 * and clears the result flags after a change.
 */
#include "analysis/field_rules.h"

#include "analysis/calculation_run.h"
#include "analysis/unt_struktury.h"

#include <algorithm>
#include <array>

namespace zw {

bool isCalculationInput(std::string_view control)
{
    static constexpr std::array inputs{
        field::Fck,       field::GammaC,   field::Srednica, field::Otulina,    field::Fyd,
        field::Es,        field::PodzialX, field::PodzialY, field::LiczbaPret, field::PolePret,
        field::Glebokosc, field::FydPozar, field::EsPozar,
    };
    return std::find(inputs.begin(), inputs.end(), control) != inputs.end();
}

std::string withoutLeadingMinus(std::string_view text)
{
    // An empty text or one of minus signs only gives npos, and substr(npos) would throw, so both
    // become an empty text. "--5-2" gives "5-2".
    const auto first = text.find_first_not_of('-');
    return std::string(first == std::string_view::npos ? std::string_view{} : text.substr(first));
}

void invalidateResults()
{
    Obliczono = false;
    Pokaz_Punkt = false;
}

int clampBarCount(long long count)
{
    // Clamped before the cast, so a count too large for int becomes 16.
    return static_cast<int>(std::clamp<long long>(count, 4, 16));
}

std::string_view startText(std::string_view control)
{
    for (const auto &[name, text] : kFieldStartTexts)
        if (name == control)
            return text;
    return {};
}

} // namespace zw
