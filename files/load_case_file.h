#pragma once
// The load-case file: one case a line, "name; NEd; MEd", as a spreadsheet writes it; and
// the table of a check's results, which reads back as its cases.
//
// Reading: fields separated by ";" or a tab (a field in double quotes may hold either, ""
// standing for one quote), numbers with a decimal comma or point, blanks around fields
// dropped, UTF-8 (with or without BOM) or, when the bytes are not UTF-8, Windows-1250 as
// Polish spreadsheets save it, or UTF-16 after its byte-order mark (a spreadsheet's
// "Unicode text"). A number's whole part may be split into groups of three digits by
// blanks or no-break spaces ("5 000"). The first line that is not blank is a header when
// its second and third fields are words (not empty, no digit in them); any other line is
// a case. Blank lines are ignored and fields after the third too, so a results table
// reads back as its cases. At most kMaxLoadCases cases are read.
//
// The table: a header line, then per case
//   name; NEd; MEd; MRd_A; MRd_B; eta_A; eta_B; eta; verdict
// and with fire curves "; MRd_fire_A; MRd_fire_B; eta_fire; verdict_fire"; "; " between
// fields, decimal comma, forces and moments with 3 decimals, utilisations with 4, "inf"
// for a case that the curve carries at no scale, an empty field for an MRd that does not
// exist, verdicts "OK" / "NOT OK". A name that a spreadsheet would take as a formula (its
// first character one of "=+-@") is written quoted after an apostrophe, "'=1+2", which
// reading removes again. The table is the same in both languages so that scripts
// and the read-back never depend on one. UTF-8, CR LF after every line.

#include "analysis/load_cases.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zw {

// The largest cases file read: room for more than 10,000 cases even as a results table
// with the fire columns (about 150 bytes a line).
inline constexpr qint64 kLoadCaseFileLimit = 4 * 1024 * 1024;

// The most load cases a list holds, in every file and paste.
inline constexpr std::size_t kMaxLoadCases = 10'000;

// Receives what the user should know about a file that was read all the same (one line).
using LoadCaseWarning = std::function<void(const std::string &)>;

// The cases of a file's bytes. A bad line throws FileError naming the file (`fileLabel`,
// its path or what else the bytes came from, quoted as messages quote files), the line
// number and what is wrong; a file without any case too, and one with more than
// kMaxLoadCases. Bytes read as Windows-1250 are told to `warn`, once.
std::vector<LoadCase> parseLoadCases(const QByteArray &bytes, const QString &fileLabel,
                                     const LoadCaseWarning &warn = {});

// The cases of a pasted text; one longer than kLoadCaseFileLimit bytes is refused unread.
std::vector<LoadCase> parsePastedLoadCases(const QString &text, const QString &fileLabel);

// Reads and parses a cases file; one larger than kLoadCaseFileLimit is refused unread.
std::vector<LoadCase> readLoadCases(const QString &fileName, const LoadCaseWarning &warn = {});

// The results table of `checks`, one line per case of `cases`; with `fire`, the fire columns.
QByteArray formatLoadCaseTable(const std::vector<LoadCase> &cases, const std::vector<LoadCaseCheck> &checks, bool fire);

// A name and a utilisation as the table writes them, for the other tables of the command line.
std::string tableNameField(const std::string &name);
std::string tableUtilisationField(double eta);

} // namespace zw
