#pragma once
// The input set that "Zapisz dane" saves and "Wczytaj dane" loads: eleven field texts,
// always in this order, in a text file (one per line) or an XML file (one element each).
// Nothing is parsed on saving; on loading only the bar count becomes a number.

#include "analysis/calculation_run.h"
#include "analysis/load_cases.h"

#include <QByteArray>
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

// What loading read: the whole file, checked, before any field is touched.
struct InputSetReading {
    // The eleven values in table order (texts[k] belongs to kInputSet[k]) when the whole
    // file was read and is good; empty when `error` is present.
    std::vector<std::string> texts;
    // The up-down position read from the bar-count value; meaningful only with `texts`.
    std::int32_t barCount = 0;
    // Why the file cannot be loaded, naming the file and the value.
    std::optional<std::string> error;
    // The load-case list, when the file carries one (only an XML file can); a file
    // without it leaves the list the program holds as it is.
    std::optional<std::vector<LoadCase>> loadCases = std::nullopt;
};

// The UTF-8 byte-order mark that some editors put at a file's start.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// An input set is about a hundred bytes: a larger file is refused before it is read.
inline constexpr qint64 kInputFileLimit = 1024 * 1024;

// The file's bytes, at most kInputFileLimit of them, for a reader that parses them;
// a file that cannot be read or is too large gives a reading with its error.
InputSetReading readInputFile(const QString &path,
                              InputSetReading (*parse)(const QString &path, const QByteArray &bytes));

// Puts what was read into the fields, as the main window does: each text through
// setText (with the ordinary change handling), the bar count as the up-down's position
// kept within 4 to 16. A reading with an error throws FileError with it and changes no
// field.
void applyInputSet(CalculationHost &host, const InputSetReading &reading);

// The message of a bar count that is not a whole number: "'<text>' is not a valid integer value".
std::string notAnInteger(std::string_view text);

// Reads an input file of either format, told apart by its content: a file whose first
// character after blanks (and a UTF-8 byte-order mark) is "<" is XML, any other a text file.
InputSetReading readInputSetFile(const QString &path);

} // namespace zw
