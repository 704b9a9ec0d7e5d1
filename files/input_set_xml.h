#pragma once
// The XML format of the input set: the declaration, the root <dane_obwiednia> and one
// element per value, indented by two spaces, CR LF after every line, UTF-8 without a
// byte-order mark.

#include "files/input_set.h"

#include <QByteArray>
#include <QString>

namespace zw {

// The file's fourteen lines as bytes.
QByteArray formatInputSetXml(const InputTexts &texts);

// Writes the file, replacing an existing one; FileError naming the file on failure.
// A failed save leaves no partly written file behind.
void writeInputSetXml(const QString &path, const InputTexts &texts);

// Parses the whole file, finds the root <dane_obwiednia> and in it, for each value in
// table order, the first child element of that exact name. Element order, other
// elements, attributes and comments do not matter. Stops at a file that is not
// well-formed (nothing read), a missing root or element, an element that holds anything
// but text, and a bar count that is not a whole number.
InputSetReading readInputSetXml(const QString &path);

} // namespace zw
