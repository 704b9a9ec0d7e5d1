/*
 * Finds the plug-in by a path relative to the running program, loads it and returns its root
 * object as the writers' interface. Qt owns that object, so callers must not delete it.
 */
#include "app/document_writers.h"

#include "files/file_access.h"
#include "files/message_text.h"
#include "platform/numbers/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace zw {

DocumentWriters &loadDocumentWriters()
{
    // Read before any application object exists, so from the kernel's link, not from
    // QCoreApplication::applicationDirPath().
    const QString programDir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    const QString path = QDir::cleanPath(programDir + "/" + QStringLiteral(ZERWINTA_DOCUMENTS_PLUGIN));
    static QPluginLoader loader;
    loader.setFileName(path);
    auto *writers = qobject_cast<DocumentWriters *>(loader.instance());
    // Null covers two failures: the library did not load, or its root object lacks this interface.
    if (!writers)
        throw FileError(message("CommandLine",
                                QT_TRANSLATE_NOOP("CommandLine", "Cannot load the chart and report writer %1: %2"),
                                {fileLabel(path), loader.errorString().toStdString()}));
    return *writers;
}

} // namespace zw
