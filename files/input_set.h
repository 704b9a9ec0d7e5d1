#pragma once
// The input set that "Zapisz dane" saves and "Wczytaj dane" loads: eleven field texts,
// always in this order, in a text file (one per line) or an XML file (one element each).
// Nothing is parsed on saving; on loading only the bar count becomes a number.

#include "analysis/calculation_run.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

struct InputSetEntry {
    std::string_view element; // XML element name
    std::string_view control; // field written on saving and (but for the bar count) set on loading
};

inline constexpr std::array<InputSetEntry, 11> kInputSet{{
    {"sred", field::Srednica},
    {"otul", field::Otulina},
    {"fck", field::Fck},
    {"wsp", field::GammaC},
    {"fyd", field::Fyd},
    {"Es", field::Es},
    {"glebokosc", field::Glebokosc},
    {"fyd_pozar", field::FydPozar},
    {"Es_pozar", field::EsPozar},
    {"liczba_pretow", field::LiczbaPret},
    {"pole_preta", field::PolePret},
}};

// Line 10 / liczba_pretow: loaded as a whole number into the bar-count up-down.
inline constexpr std::size_t kBarCountIndex = 9;

// The eleven texts in table order, UTF-8.
using InputTexts = std::array<std::string, kInputSet.size()>;

// The texts of the input set as the fields hold them now.
InputTexts inputTexts(const CalculationHost &host);

// What loading read, and how far it got.
struct InputSetReading {
    // The values read before loading stopped, in table order: texts[k] belongs to
    // kInputSet[k]. Every one of them is to be set, even when `error` is present.
    std::vector<std::string> texts;
    // The up-down position read from the bar-count value; meaningful only when
    // `texts` reaches past kBarCountIndex (the conversion succeeded).
    std::int32_t barCount = 0;
    // Why loading stopped, naming the file and the value; nothing when all eleven were read.
    std::optional<std::string> error;
};

// Puts what was read into the fields, as the main window does: each text through
// setText (with the ordinary change handling), the bar count as the up-down's position
// kept within 4 to 16. Then throws FileError with the reading's error, if any.
void applyInputSet(CalculationHost &host, const InputSetReading &reading);

// The message of a bar count that is not a whole number: "'<text>' is not a valid integer value".
std::string notAnInteger(std::string_view text);

// Reads an input file of either format, told apart by its content: a file whose first
// character after blanks (and a UTF-8 byte-order mark) is "<" is XML, any other a text file.
InputSetReading readInputSetFile(const QString &path);

} // namespace zw
