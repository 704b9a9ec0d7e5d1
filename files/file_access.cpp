#include "files/file_access.h"

#include "platform/numbers/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace zw {

namespace {

std::string reason(const QFileDevice &file)
{
    return file.errorString().toStdString();
}

// The failure of a write, which needs the system's reason (a full disk, a quota).
[[noreturn]] void cannotWrite(const QString &path, const std::string &why)
{
    throw FileError("Cannot write " + fileLabel(path) + ": " + why);
}

// Writes all of `bytes` into the open, unbuffered file and has a regular file's data
// reach the disk, so that every error shows here and not after the old file is gone.
void writeAll(QFileDevice &file, const QString &path, const QByteArray &bytes, bool regularFile)
{
    if (file.write(bytes) != bytes.size())
        cannotWrite(path, reason(file));
    if (regularFile && ::fsync(file.handle()) != 0)
        cannotWrite(path, std::strerror(errno));
}

// Whether the target is written in place: a device or pipe cannot be replaced by a
// regular file, and a file in a folder that we may not create files in can only be
// overwritten.
bool writesInPlace(const QString &path)
{
    const QFileInfo target(path);
    if (!target.exists())
        return false;
    if (!target.isFile())
        return !target.isDir();
    return !QFileInfo(QFileInfo(target.canonicalFilePath()).absolutePath()).isWritable();
}

void writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError("Cannot create " + fileLabel(path) + ": " + reason(file));
    writeAll(file, path, bytes, QFileInfo(path).isFile());
}

} // namespace

std::string fileLabel(const QString &path)
{
    return ('"' + QDir::toNativeSeparators(path) + '"').toStdString();
}

std::string cannotOpen(const QFile &file)
{
    return "Cannot open " + fileLabel(file.fileName()) + ": " + reason(file);
}

QByteArray readFileContents(const QString &path, qint64 limit, const char *kind)
{
    const auto tooLarge = [&] {
        return FileError(fileLabel(path) + " is larger than " + std::to_string(limit)
                         + " bytes, which no " + kind + " is; it was not read");
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(cannotOpen(file));
    if (file.size() > limit)
        throw tooLarge();
    // A device or a pipe tells no size: read one byte more than allowed to see it is too long.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        throw FileError("Cannot read " + fileLabel(path) + ": " + reason(file));
    if (bytes.size() > limit)
        throw tooLarge();
    return bytes;
}

struct FileSet::Pending {
    QString path;
    QByteArray bytes;                  // for a target written in place, at commit
    std::unique_ptr<QSaveFile> staged; // written in full, not yet in the target's place
};

FileSet::FileSet() = default;
FileSet::~FileSet() = default; // a staged file not committed is removed with its QSaveFile

void FileSet::add(const QString &path, const QByteArray &bytes)
{
    auto pending = std::make_unique<Pending>();
    pending->path = path;
    if (writesInPlace(path)) {
        pending->bytes = bytes;
    } else {
        pending->staged = std::make_unique<QSaveFile>(path);
        QSaveFile &file = *pending->staged;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw FileError("Cannot create " + fileLabel(path) + ": " + reason(file));
        writeAll(file, path, bytes, true);
    }
    pending_.push_back(std::move(pending));
}

void FileSet::commit()
{
    // Writes in place can fail half-way (a full device); renames hardly fail. So the
    // former go first, while every other target still holds its old contents.
    for (const auto &pending : pending_)
        if (!pending->staged)
            writeInPlace(pending->path, pending->bytes);
    for (const auto &pending : pending_)
        if (pending->staged && !pending->staged->commit())
            cannotWrite(pending->path, reason(*pending->staged));
    pending_.clear();
}

void saveFileContents(const QString &path, const QByteArray &bytes)
{
    FileSet file;
    file.add(path, bytes);
    file.commit();
}

} // namespace zw
