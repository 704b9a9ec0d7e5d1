#pragma once
// "Zapisz M-N": the two interaction curves side by side, one line per neutral-axis depth,
// "M_A; N_A; M_B; N_B" with each number as "%8.3f" with the decimal comma, CR LF after
// every line, plain ASCII. The same curves also go into a CSV table for spreadsheets.

#include "analysis/section/calculation_records.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace zw {

// The two fire curves, layout A then layout B, as in Tab_SilaMoment_Pozar.
using FireCurves = std::array<TTab_SilaMoment, 2>;

// The file's bytes: line i from entry i of both curves. Curves of different lengths
// (never after a calculation) throw Error.
QByteArray formatResults(const TTab_SilaMoment &a, const TTab_SilaMoment &b);

// Writes the file, replacing an existing one. A failure throws FileError naming the file
// and leaves no partly written file behind.
void writeResults(const QString &path, const TTab_SilaMoment &a, const TTab_SilaMoment &b);

// The CSV table for a spreadsheet: a header line with the column names and units, then
// one line per depth with M and N of layout A and of layout B and, when `fire` is given,
// M and N of both fire curves. Fields are separated by ";" without padding, numbers have
// three decimals and a decimal comma, CR LF after every line, plain ASCII. Curves of
// different lengths throw Error.
QByteArray formatResultsCsv(const TTab_SilaMoment &a, const TTab_SilaMoment &b, const FireCurves *fire);

// Writes the CSV table as writeResults writes its file.
void writeResultsCsv(const QString &path, const TTab_SilaMoment &a, const TTab_SilaMoment &b, const FireCurves *fire);

} // namespace zw
