#include "ui/language_setting.h"

#include <QSettings>
#include <QString>

namespace zw {

namespace {

const QString kKey = QStringLiteral("language");
// The kept values, by language: words, so that the file reads plainly.
const QString kValues[] = {QStringLiteral("pl"), QStringLiteral("en")};

} // namespace

int rememberedLanguage()
{
    return QSettings().value(kKey).toString() == kValues[1] ? 1 : 0;
}

void rememberLanguage(int jezyk)
{
    QSettings().setValue(kKey, kValues[jezyk == 1 ? 1 : 0]);
}

} // namespace zw
