#include "files/file_access.h"

#include "platform/numbers/errors.h"

#include <QDir>
#include <QSaveFile>

namespace zw {

std::string fileLabel(const QString &path)
{
    return ('"' + QDir::toNativeSeparators(path) + '"').toStdString();
}

void saveFileContents(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError("Cannot create " + fileLabel(path) + ": " + file.errorString().toStdString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw FileError("Cannot write " + fileLabel(path) + ": " + file.errorString().toStdString());
}

std::string cannotOpen(const QFile &file)
{
    return "Cannot open " + fileLabel(file.fileName()) + ": " + file.errorString().toStdString();
}

} // namespace zw
