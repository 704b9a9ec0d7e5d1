#pragma once
// The main window's input fields, one row each. Everything that lists fields is derived
// from this table: the window's start texts, captions and tab order, the defaults of the
// lenient reads, the change rules, both input file formats, the command line's start
// values and help, and the report's inputs. Adding a field is one row here plus the code
// that uses its value. The load-case window's fields will get a table of the same shape.

#include "analysis/texts/core_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zw {

// A field as the calculation asks for it. The rows of kMainWindowFields are in this
// order, which is the window's tab order.
enum class Field : std::uint8_t {
    fck,
    gammaC,
    diameter,
    cover,
    fyd,
    steelModulus,
    designMoment,
    designForce,
    stepM,
    stepN,
    gridX,
    gridY,
    barCount,
    barArea,
    fireDepth,
    fydFire,
    steelModulusFire,
};

// Whether an input file's XML format carries the field: not at all, always (a file
// without it is refused), or optionally (a file without it sets the element's default).
enum class ElementUse : std::uint8_t { none, mandatory, optional };

// The values an engineer plausibly types, in the field's unit; a bound that depends on
// other fields is only described in `note`.
struct PlausibleRange {
    std::optional<double> low;
    std::optional<double> high;
    std::string_view note; // marked for translation, context "InputFields"
};

// The caption of a field that the language switch does not change.
inline constexpr int kFixedCaption = -1;

struct FieldRow {
    Field id = {};
    std::string_view control = {};  // the window's control name
    int captionRow = kFixedCaption; // row of the window's caption table, when switched
    std::string_view label = {};    // the fixed caption otherwise
    // How messages and the command line name the field; a name that is not a symbol is
    // marked for translation, context "InputFields".
    std::string_view name = {};
    std::string_view unit = {};                             // of the typed number, empty for none
    std::string_view startText = {};                        // the text the window starts with
    long double fallback = 0;                               // what a lenient read takes for a text that is not a number
    std::optional<long double> viewFallback = std::nullopt; // the section view's, where it differs
    bool whole = false;                                     // read as a whole number
    bool calculationInput = false;                          // a change makes the curves out of date
    // Read strictly where it matters ("Pokaż (NEd, MEd)"), which reports a text that is
    // not a number, so its fallback is never marked.
    bool strict = false;
    std::string_view element = {}; // XML element of the input files
    ElementUse elementUse = ElementUse::none;
    std::string_view elementDefault = {}; // the text an optional element's absence stands for
    int textLine = 0;                     // line of the text format, from 1; 0 for none
    PlausibleRange range = {};
    // The report's inputs table: line (from 1; 0 for none), symbol and name.
    int reportLine = 0;
    std::string_view symbol = {};
    const char *reportName = nullptr; // marked for translation, context "InputFields"
};

// clang-format off
inline constexpr std::array kMainWindowFields{
    FieldRow{.id = Field::fck, .control = "lbe_Fck_", .label = "fck [MPa]", .name = "fck", .unit = "MPa",
             .startText = "50", .fallback = 50, .calculationInput = true,
             .element = "fck", .elementUse = ElementUse::mandatory, .textLine = 3, .range = {8, 100, {}},
             .reportLine = 5, .symbol = "fck", .reportName = QT_TRANSLATE_NOOP("InputFields", "Concrete strength")},
    FieldRow{.id = Field::gammaC, .control = "lbe_gammaC_", .label = "gamma_C", .name = "gamma_C",
             .startText = "1,4", .fallback = 1.4L, .calculationInput = true,
             .element = "wsp", .elementUse = ElementUse::mandatory, .textLine = 4, .range = {1.0, 2.0, {}},
             .reportLine = 6, .symbol = "γc", .reportName = QT_TRANSLATE_NOOP("InputFields", "Partial factor")},
    FieldRow{.id = Field::diameter, .control = "lbe_Srednica_", .captionRow = 9, .name = QT_TRANSLATE_NOOP("InputFields", "diameter"), .unit = "m",
             .startText = "0,5", .fallback = 0.5L, .calculationInput = true,
             .element = "sred", .elementUse = ElementUse::mandatory, .textLine = 1, .range = {0.1, 10, {}},
             .reportLine = 1, .symbol = "D", .reportName = QT_TRANSLATE_NOOP("InputFields", "Diameter")},
    FieldRow{.id = Field::cover, .control = "lbe_Otulina_", .captionRow = 10, .name = QT_TRANSLATE_NOOP("InputFields", "cover"), .unit = "m",
             .startText = "0,05", .fallback = 0.05L, .calculationInput = true,
             .element = "otul", .elementUse = ElementUse::mandatory, .textLine = 2,
             .range = {{}, {}, QT_TRANSLATE_NOOP("InputFields", "greater than the bar radius and less than the radius")},
             .reportLine = 2, .symbol = "a", .reportName = QT_TRANSLATE_NOOP("InputFields", "Cover (to the bar centre)")},
    FieldRow{.id = Field::fyd, .control = "lbe_Fyd_", .label = "fyd [MPa]", .name = "fyd", .unit = "MPa",
             .startText = "435", .fallback = 435, .calculationInput = true,
             .element = "fyd", .elementUse = ElementUse::mandatory, .textLine = 5, .range = {100, 1000, {}},
             .reportLine = 7, .symbol = "fyd", .reportName = QT_TRANSLATE_NOOP("InputFields", "Steel strength")},
    FieldRow{.id = Field::steelModulus, .control = "lbe_Es_", .label = "Es [GPa]", .name = "Es", .unit = "GPa",
             .startText = "200", .fallback = 200, .calculationInput = true,
             .element = "Es", .elementUse = ElementUse::mandatory, .textLine = 6, .range = {100, 300, {}},
             .reportLine = 8, .symbol = "Es", .reportName = QT_TRANSLATE_NOOP("InputFields", "Steel modulus")},
    FieldRow{.id = Field::designMoment, .control = "lbe_MEd_", .label = "MEd [kNm]", .name = "MEd", .unit = "kNm",
             .startText = "0", .fallback = 0, .strict = true,
             .element = "MEd", .elementUse = ElementUse::optional, .elementDefault = "0"},
    FieldRow{.id = Field::designForce, .control = "lbe_NEd_", .label = "NEd [kN]", .name = "NEd", .unit = "kN",
             .startText = "0", .fallback = 0, .strict = true,
             .element = "NEd", .elementUse = ElementUse::optional, .elementDefault = "0"},
    FieldRow{.id = Field::stepM, .control = "lbe_skok_M_", .captionRow = 8, .name = QT_TRANSLATE_NOOP("InputFields", "grid step M"), .unit = "kNm",
             .startText = "100", .fallback = 100, .whole = true,
             .element = "skok_M", .elementUse = ElementUse::optional, .elementDefault = "100"},
    FieldRow{.id = Field::stepN, .control = "lbe_skok_N_", .captionRow = 7, .name = QT_TRANSLATE_NOOP("InputFields", "grid step N"), .unit = "kN",
             .startText = "1000", .fallback = 1000, .whole = true,
             .element = "skok_N", .elementUse = ElementUse::optional, .elementDefault = "1000"},
    FieldRow{.id = Field::gridX, .control = "lbe_podziaX_", .captionRow = 11, .name = QT_TRANSLATE_NOOP("InputFields", "grid X"),
             .startText = "50", .fallback = 50, .whole = true, .calculationInput = true,
             .element = "podzial_X", .elementUse = ElementUse::optional, .elementDefault = "50"},
    FieldRow{.id = Field::gridY, .control = "lbe_podziaY_", .captionRow = 12, .name = QT_TRANSLATE_NOOP("InputFields", "grid Y"),
             .startText = "100", .fallback = 100, .whole = true, .calculationInput = true,
             .element = "podzial_Y", .elementUse = ElementUse::optional, .elementDefault = "100"},
    FieldRow{.id = Field::barCount, .control = "lbe_Liczba_Pret_", .captionRow = 14, .name = QT_TRANSLATE_NOOP("InputFields", "number of bars"),
             .startText = "4", .fallback = 4, .whole = true, .calculationInput = true,
             .element = "liczba_pretow", .elementUse = ElementUse::mandatory, .textLine = 10,
             .reportLine = 3, .symbol = "nb", .reportName = QT_TRANSLATE_NOOP("InputFields", "Number of bars")},
    // With a bar area that is not a number the calculation takes no steel at all, while
    // the section view still draws bars of the start area.
    FieldRow{.id = Field::barArea, .control = "lbe_Pole_Pret", .captionRow = 15, .name = QT_TRANSLATE_NOOP("InputFields", "bar area"), .unit = "cm²",
             .startText = "2,02", .fallback = 0, .viewFallback = 2.02L, .calculationInput = true,
             .element = "pole_preta", .elementUse = ElementUse::mandatory, .textLine = 11, .range = {0.01, 100, {}},
             .reportLine = 4, .symbol = "A0", .reportName = QT_TRANSLATE_NOOP("InputFields", "Bar area")},
    FieldRow{.id = Field::fireDepth, .control = "lbe_Glebokosc_", .captionRow = 13, .name = QT_TRANSLATE_NOOP("InputFields", "fire depth"), .unit = "m",
             .startText = "0", .fallback = 0, .calculationInput = true,
             .element = "glebokosc", .elementUse = ElementUse::mandatory, .textLine = 7,
             .range = {{}, {}, QT_TRANSLATE_NOOP("InputFields", "less than the radius minus the cover")},
             .reportLine = 9, .symbol = "g", .reportName = QT_TRANSLATE_NOOP("InputFields", "Fire depth")},
    FieldRow{.id = Field::fydFire, .control = "lbe_Fyd_Pozar_", .label = "fyd [MPa]", .name = "fyd,fi", .unit = "MPa",
             .startText = "435", .fallback = 435, .calculationInput = true,
             .element = "fyd_pozar", .elementUse = ElementUse::mandatory, .textLine = 8, .range = {0, 1000, {}},
             .reportLine = 10, .symbol = "fyd,fi", .reportName = QT_TRANSLATE_NOOP("InputFields", "Steel strength in fire")},
    FieldRow{.id = Field::steelModulusFire, .control = "lbe_Es_Pozar_", .label = "Es [GPa]", .name = "Es,fi", .unit = "GPa",
             .startText = "200", .fallback = 200, .calculationInput = true,
             .element = "Es_pozar", .elementUse = ElementUse::mandatory, .textLine = 9, .range = {1, 300, {}},
             .reportLine = 11, .symbol = "Es,fi", .reportName = QT_TRANSLATE_NOOP("InputFields", "Steel modulus in fire")},
};
// clang-format on

inline constexpr std::size_t kFieldCount = kMainWindowFields.size();

// Rows are looked up by their field's position, so they stand in the enumeration's order.
static_assert([] {
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (static_cast<std::size_t>(kMainWindowFields[i].id) != i)
            return false;
    return true;
}());

constexpr const FieldRow &fieldRow(Field field)
{
    return kMainWindowFields[static_cast<std::size_t>(field)];
}

// A number for every field, in the field's unit.
class FieldValues {
public:
    constexpr double &operator[](Field field) { return values_[static_cast<std::size_t>(field)]; }
    constexpr double operator[](Field field) const { return values_[static_cast<std::size_t>(field)]; }

private:
    std::array<double, kFieldCount> values_{};
};

// How messages name a field: its name in the language of `translator` and, when the input
// files carry it, its element ("fck (element fck)", "grid X (element podzial_X)").
std::string fieldLabel(Field field, Translator translator);

} // namespace zw
