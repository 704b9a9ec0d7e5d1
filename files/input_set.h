#pragma once
// The input set that "Zapisz dane" saves and "Wczytaj dane" loads: the texts of the fields
// that have an element in kMainWindowFields, in a text file (the fields with a line, one per
// line) or an XML file (one element each, with the integration options and the load cases).
// Nothing is parsed on saving; on loading only the bar count and the options become numbers.

#include "analysis/section/calculation_run.h"
#include "files/project.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zw {

// The texts of the input set as the fields hold them now.
InputTexts inputTexts(const CalculationHost &host);

// The integration options' elements of the XML format, each 0 (off, also when absent) or 1.
struct IntegrationElement {
    std::string_view element;
    bool IntegrationOptions::*option;
};
inline constexpr std::array kIntegrationElements{
    IntegrationElement{"calkowanie_dokladne", &IntegrationOptions::exact},
    IntegrationElement{"przekroj_netto", &IntegrationOptions::net},
};

// What loading read: the whole file, checked, before any field is touched.
struct InputSetReading {
    // The values in kInputSet's order (texts[k] belongs to kInputSet[k]; the text format
    // has only its lines) when the whole file was read and is good; empty when `error` is
    // present.
    std::vector<std::string> texts;
    // The up-down position read from the bar-count value; meaningful only with `texts`.
    std::int32_t barCount = 0;
    // Why the file cannot be loaded, naming the file and the value.
    std::optional<std::string> error;
    // The load-case list, when the file carries one (only an XML file can); a file
    // without it leaves the list the program holds as it is.
    std::optional<std::vector<LoadCase>> loadCases = std::nullopt;
    // The integration options of an XML file; a text file has none and leaves them as they are.
    std::optional<IntegrationOptions> integration = std::nullopt;
    // The member data's texts, from an XML file (an absent element is its start text); a
    // text file has none.
    std::optional<MemberTexts> member = std::nullopt;
    // The report's title block, from an XML file (an absent element is an empty text); a
    // text file has none.
    std::optional<TitleTexts> title = std::nullopt;
    // The search's settings, from an XML file (an absent element is its start text); a text
    // file has none.
    std::optional<SearchTexts> search = std::nullopt;
    // What this program's own file (an XML file with its root) holds that the program does
    // not know, an element or a case attribute, one line each naming the file: passed over,
    // as it may come from another writer, but told.
    std::vector<std::string> warnings = {};

    // The project the file holds, all that it leaves out at its start value (the window
    // keeps what it holds instead); meaningful only with `texts`.
    Project project() const;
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
// setText (with the ordinary change handling), the bar count as the number read, which
// the host keeps within 4 to 16 as the up-down does. A reading with an error throws FileError with it and changes no
// field.
void applyInputSet(CalculationHost &host, const InputSetReading &reading);

// The message of a bar count that is not a whole number: "'<text>' is not a valid integer value".
std::string notAnInteger(std::string_view text);

// Reads an input file of either format, told apart by its content: a file whose first
// character after blanks (and a UTF-8 byte-order mark) is "<" is XML, any other a text file.
InputSetReading readInputSetFile(const QString &path);

} // namespace zw
