/*
 * Builds one icon from the PNGs in the resource folder :/icons, one for each subfolder.
 */
#include "packaging/program_icon.h"

#include <QDir>

namespace zw {

QIcon programIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString &size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size + QStringLiteral("/apps/zerwinta.png")));
    return icon;
}

} // namespace zw
