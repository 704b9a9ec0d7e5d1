/*
 * Keeps one string list in QSettings under a single shared key; a key never written reads as
 * empty.
 */
#include "ui/recent_files_setting.h"

#include <QSettings>
#include <QString>

namespace zw {

namespace {

const QString kKey = QStringLiteral("recentFiles");

} // namespace

QStringList rememberedRecentFiles()
{
    return QSettings().value(kKey).toStringList();
}

void rememberRecentFiles(const QStringList &files)
{
    QSettings().setValue(kKey, files);
}

} // namespace zw
