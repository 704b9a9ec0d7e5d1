#pragma once
// Whole-file reads of a bounded size, whole-file writes that either succeed or leave the
// old file as it was, and the way a file is named in error messages.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace zw {

// The file as messages name it: its path in the system's notation, in quotes.
std::string fileLabel(const QString &path);

// The message of a file that cannot be opened: the file and the system's reason.
std::string cannotOpen(const QFile &file);

// The whole file, when it holds at most `limit` bytes; FileError naming the file for one
// that cannot be opened or read and, before reading anything, for a larger one, which no
// file of the `kind` read is.
QByteArray readFileContents(const QString &path, qint64 limit, const char *kind = "input data file");

// Files written together, all or none. add() writes each one in full beside its target
// (checking every write, also the last one that a full disk refuses); commit() puts them
// in their targets' places only once every one was written. A file whose folder does not
// let us create files, and a target that is not a regular file (a device, a pipe), are
// written directly into the target, at commit(), before the others take their places.
// Every failure throws FileError naming the file and the system's reason; files added
// but not committed leave nothing behind.
class FileSet {
public:
    FileSet();
    ~FileSet();
    FileSet(const FileSet &) = delete;
    FileSet &operator=(const FileSet &) = delete;

    void add(const QString &path, const QByteArray &bytes);
    void commit();

private:
    struct Pending;
    std::vector<std::unique_ptr<Pending>> pending_;
};

// Creates or replaces one file with `bytes`, as a FileSet of one.
void saveFileContents(const QString &path, const QByteArray &bytes);

} // namespace zw
