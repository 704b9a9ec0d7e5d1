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
    {field::PodzialX, 50, true},
    {field::PodzialY, 100, true},
    {field::SkokM, 100, true},
    {field::SkokN, 1000, true},
    {field::Fck, 50, false},
    {field::GammaC, 1.4L, false},
    {field::Srednica, 0.5L, false},
    {field::Otulina, 0.05L, false},
    {field::Fyd, 435, false},
    {field::Es, 200, false},
    {field::NEd, 0, false},
    {field::MEd, 0, false},
    {field::Glebokosc, 0, false},
    {field::FydPozar, 435, false},
    {field::EsPozar, 200, false},
    {field::LiczbaPret, 4, true},
    {field::PolePret, 0, false},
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
