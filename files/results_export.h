#pragma once
// "Zapisz M-N": the two interaction curves side by side, one line per neutral-axis depth,
// "M_A; N_A; M_B; N_B" with each number as "%8.3f" with the decimal comma, CR LF after
// every line, plain ASCII.

#include "analysis/unt_struktury.h"

#include <QByteArray>
#include <QString>

namespace zw {

// The file's bytes: line i from entry i of both curves. Curves of different lengths
// (never after a calculation) throw Error.
QByteArray formatResults(const TTab_SilaMoment &a, const TTab_SilaMoment &b);

// Writes the file, replacing an existing one. A failure throws FileError naming the file
// and leaves no partly written file behind.
void writeResults(const QString &path, const TTab_SilaMoment &a, const TTab_SilaMoment &b);

} // namespace zw
