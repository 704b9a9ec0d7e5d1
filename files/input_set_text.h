#pragma once
// The text format of the input set: kTextLines lines, each a field's text and CR LF, in the
// Windows-1250 code page (the Polish systems the files come from), no byte-order mark.

#include "files/input_set.h"

#include <QByteArray>
#include <QString>

namespace zw {

// The file's bytes. A text with a character that Windows-1250 cannot hold throws
// FileError naming the field, rather than saving a "?" in its place.
QByteArray formatInputSetText(const InputTexts &texts);

// Writes the file, replacing an existing one; FileError naming the file on failure.
// A failed save leaves no partly written file behind.
void writeInputSetText(const QString &path, const InputTexts &texts);

// Reads the file (see readInputFile) and parses it.
InputSetReading readInputSetText(const QString &path);

// Parses the file's bytes line by line: a line is the text up to its first CR or LF
// (blanks kept), the rest of the line up to and including its LF is skipped; lines after
// the last of kTextLines are not read. Fewer lines are the reading's error (the last line
// needs no line end, and an empty line is a line). A file that starts with
// a UTF-8 byte-order mark is UTF-8 (as an editor saved it). A bar count that is not a whole
// number is the reading's error; `path` names the file in it.
InputSetReading parseInputSetText(const QString &path, const QByteArray &bytes);

} // namespace zw
