#pragma once
// The XML format of the input set: the declaration, the root <dane_obwiednia> and one
// element per value, then one per integration option (kIntegrationElements), then one per
// member field whose text is not its start text (named by kMemberFields' element), then one
// per title text that is not empty (named by kTitleFields' element), then one per search
// setting whose text is not its start text (named by kSearchFields' element), indented
// by two spaces, CR LF after every line, UTF-8 without a byte-order mark. A non-empty
// load-case list follows them as one more element,
//   <przypadki_obciazenia>
//     <przypadek nazwa="K1" NEd="1500" MEd="120,5"/>
//   </przypadki_obciazenia>
// with the numbers in the fields' form (decimal comma) and as many digits as read back as
// the same double; loaders that know only the field values pass over it.

#include "files/input_set.h"
#include "files/load_case_file.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

namespace zw {

// The file's lines as bytes: one for each value and option and three more without load
// cases. A text holding a control character (other than a tab), U+FFFE or U+FFFF, which XML cannot
// carry and the file could not be loaded with, throws FileError naming the field or the
// case; so do more than kMaxLoadCases
// cases, a title text longer than kTitleFieldLength and a file larger than kInputFileLimit,
// which could not be loaded either.
QByteArray formatInputSetXml(const Project &project);

// Writes the file, replacing an existing one; FileError naming the file on failure.
// A failed save leaves no partly written file behind.
void writeInputSetXml(const QString &path, const Project &project);

// Reads the file (see readInputFile) and parses it.
InputSetReading readInputSetXml(const QString &path);

// Parses the whole file as a stream (time and memory grow with its size only, however
// deep it nests), finds the root <dane_obwiednia> and in it, for each value in table
// order, the first child element of that exact name; an optional element that is missing
// gives its default, a missing option is off, a missing member element its start text, a
// missing title element an empty text.
// Element order, other elements (those of later versions too), attributes and comments do
// not change what is read; an element of the root, an element of the load-case list or a
// case attribute that this program does not write is named in one of the reading's
// warnings (once per name). The reading's error is the first of: a file with an element of more than a
// few attributes (refused before it is parsed), one that is not well-formed, a missing
// root, and in table order a missing mandatory element, an element (or member element) that
// holds anything but text, a bar count that is not a whole number, then an option that is
// neither 0 nor 1, then a title element that holds anything but text or more than
// kTitleFieldLength characters, then in the first <przypadki_obciazenia> (if any) a <przypadek> without
// its three attributes or whose NEd or MEd is not a number, and more than kMaxLoadCases cases.
InputSetReading parseInputSetXml(const QString &path, const QByteArray &bytes);

} // namespace zw
