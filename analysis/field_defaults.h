#pragma once
// What the calculation takes for a field whose text is not a number (an empty field, a
// number written with a point, "abc"): the field's default. The run reads its defaults
// here, and the window and the batch tool find here the fields that fall back to them,
// so that such a fallback never goes unnoticed.

#include "analysis/calculation_run.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

struct FieldDefault {
    std::string_view control;
    long double value; // in the unit the field is typed in
    bool whole;        // read as a whole number
};

// The defaults of the seventeen fields. The bar area's is 0 cm² (the section view draws
// 2,02 cm² for it).
inline constexpr std::array<FieldDefault, 17> kFieldDefaults{{
    {field::PodzialX, fallback::PodzialX, true},
    {field::PodzialY, fallback::PodzialY, true},
    {field::SkokM, fallback::SkokM, true},
    {field::SkokN, fallback::SkokN, true},
    {field::Fck, fallback::Fck, false},
    {field::GammaC, fallback::GammaC, false},
    {field::Srednica, fallback::Srednica, false},
    {field::Otulina, fallback::Otulina, false},
    {field::Fyd, fallback::Fyd, false},
    {field::Es, fallback::Es, false},
    {field::NEd, fallback::NEd, false},
    {field::MEd, fallback::MEd, false},
    {field::Glebokosc, fallback::Glebokosc, false},
    {field::FydPozar, fallback::FydPozar, false},
    {field::EsPozar, fallback::EsPozar, false},
    {field::LiczbaPret, fallback::LiczbaPret, true},
    {field::PolePret, fallback::PolePret, false},
}};

// The default of a field of kFieldDefaults.
const FieldDefault &fieldDefault(std::string_view control);

// The default, as a field shows it ("1,4"), when the text makes the calculation use it;
// nothing when the text is a number. The design point's fields never count: "Pokaż
// (NEd, MEd)" reads them strictly and reports a text that is not a number.
std::optional<std::string> fallbackDefault(std::string_view control, std::string_view text);

struct FieldFallback {
    std::string_view control;
    std::string text;        // the field's text
    std::string defaultText; // the default used, as a field shows it
};

// The fields of the host whose texts fall back to their defaults, in the order of kFieldDefaults.
std::vector<FieldFallback> fieldFallbacks(const CalculationHost &host);

} // namespace zw
