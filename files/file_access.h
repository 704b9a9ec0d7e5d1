#pragma once
// Whole-file writes that either succeed or leave nothing half written, and the way a
// file is named in error messages.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace zw {

// The file as messages name it: its path in the system's notation, in quotes.
std::string fileLabel(const QString &path);

// The message of a file that cannot be opened: the file and the system's reason.
std::string cannotOpen(const QFile &file);

// Creates or replaces the file with `bytes`. The new contents take the old file's place
// only once all of them are written and flushed, so a failure (no access, disk full,
// invalid path) leaves the old file, or none, and throws FileError naming the file and
// the reason.
void saveFileContents(const QString &path, const QByteArray &bytes);

} // namespace zw
