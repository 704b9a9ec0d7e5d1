#pragma once
// The load-case file: one case a line, "name; NEd; MEd", as a spreadsheet writes it; and
// the table of a check's results, which reads back as its cases.
//
// Reading: fields separated by ";" or a tab (a field in double quotes may hold either, ""
// standing for one quote), numbers as readCaseNumber reads them, blanks around fields
// dropped, UTF-8 (with or without BOM) or, when the bytes are not UTF-8, Windows-1250 as
// Polish spreadsheets save it, or UTF-16 after its byte-order mark (a spreadsheet's
// "Unicode text"). The first line that is not blank is a header when a field after its
// first names a column (load_case_columns.h) or when its second and third fields are words
// (not empty, no digit in them); any other line is a case. A header names each column by
// any of its names, in any letter case, a unit in brackets ("[kN]" or "(kN)") after it
// allowed, which must be the column's own; the results' columns are passed over, so a
// results table or a table copied out of the load-case window reads back as its cases.
// Without a column "name" the first column names the cases unless it holds an input. A
// header naming a column not known, a column twice or not NEd and MEd is refused whole.
// Without a header the columns are "name; NEd; MEd; M01". Fields beyond the header's or
// those four, and those under an empty header field, are ignored. An empty optional field
// is an input not given. Blank lines are ignored. At most kMaxLoadCases cases are read. A
// case named as an earlier one is told to the warning.
//
// The table: a header line, then per case
//   name; NEd; MEd; MRd_A; MRd_B; eta_A; eta_B; eta; verdict
// with the optional inputs that any case gave after MEd ("M01; MEdz; M01z"), with a member
// "lambda; lambda_lim; MEd_d" before MRd_A (under the general method "lambda; lambda_lim;
// MEd_II; lambda_fail; eta_general", the verdict then the general method's and MRd, eta_A,
// eta_B and eta the first-order check at |M02|), and with fire curves
// "; NEd_fi; MEd_fi; MRd_fire_A; MRd_fire_B; eta_fire; verdict_fire" after them, and when a case
// lies above the squash load "; note" last, "NEd above NRd,max = … kN"; "; "
// between fields, decimal comma, slendernesses with 2 decimals, forces and moments with
// 3, utilisations with 4 (rounded up), "inf" for a case that the curve carries at no scale
// and for a column that buckles, an empty field for a value that does not exist, verdicts
// "OK" / "NOT OK" and an empty verdict where the check gives none. A name that a
// spreadsheet would take as a formula (its first character one of "=+-@") is written
// quoted after an apostrophe, "'=1+2", which reading removes again. The table is the same
// in both languages so that scripts and the read-back never depend on one. UTF-8, CR LF
// after every line.

#include "analysis/member/column_check.h"
#include "analysis/member/load_cases.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zw {

// The largest cases file read: room for more than 10,000 cases even as a results table
// with the fire columns (about 150 bytes a line).
inline constexpr qint64 kLoadCaseFileLimit = 4 * 1024 * 1024;

// The most load cases a list holds, in every file and paste.
inline constexpr std::size_t kMaxLoadCases = 10'000;

// A number of a cases file and a load-case table's cell: a decimal comma or point, its whole
// part perhaps split into groups of three digits by blanks or (narrow) no-break spaces
// ("1 500,5"); nothing for any other text. A number beyond a double throws the overflow
// FloatingPointError.
std::optional<double> readCaseNumber(const QString &text);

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

// Which columns a results table has beyond name, NEd, MEd and the normal check's.
struct LoadCaseColumns {
    bool M01 = false; // the optional inputs, each when any case gave it
    bool MEdz = false;
    bool M01z = false;
    bool M0Eqp = false;
    bool member = false; // lambda, lambda_lim and the design moment
    bool general = false; // with a member, the general method's columns in place of the design moment
    bool fire = false;   // the fire forces and the fire check
};

// The columns of the check of `cases` with `member` (an effective length above 0 is a
// member) and, with `fire`, against fire curves.
LoadCaseColumns loadCaseColumns(const std::vector<LoadCase> &cases, const ColumnMember &member, bool fire);

// The results table of `checks`, one line per case of `cases`, with `columns`.
QByteArray formatLoadCaseTable(const std::vector<LoadCase> &cases, const std::vector<ColumnCaseCheck> &checks,
                               const LoadCaseColumns &columns);

// The table of first-order checks of the cases as typed (name, NEd, MEd); with `fire`,
// checked against the fire curves with the same forces.
QByteArray formatLoadCaseTable(const std::vector<LoadCase> &cases, const std::vector<LoadCaseCheck> &checks, bool fire);

// A name and a utilisation as the table writes them, for the other tables of the command line.
std::string tableNameField(const std::string &name);
std::string tableUtilisationField(double eta);

} // namespace zw
