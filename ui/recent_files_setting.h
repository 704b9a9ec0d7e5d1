#pragma once
// The input files loaded or saved lately, most recent first, kept in the user's settings
// beside the language, so that the next run's dialogs list them and start in the folder
// of the last one.

#include <QStringList>

namespace zw {

QStringList rememberedRecentFiles();
void rememberRecentFiles(const QStringList &files);

} // namespace zw
