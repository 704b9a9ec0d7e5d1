#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>

namespace zw {

namespace {

// The languages by the caption table's column: the code of their translation files.
constexpr std::array<const char *, 2> kLanguageCodes{"pl", "en"};

// The program's own translations, and Qt's for its dialogs and buttons.
std::unique_ptr<QTranslator> ownTexts;
std::unique_ptr<QTranslator> qtTexts;

// A translator for the file, or none when there is no such file (English, the language of
// the code, has none of its own; a system without Qt's translations leaves Qt's dialogs in
// English).
std::unique_ptr<QTranslator> loaded(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

void installLanguage(int jezyk)
{
    // Removed by their destructors, each raising the language change the new ones raise too.
    ownTexts.reset();
    qtTexts.reset();
    const QString code = QString::fromLatin1(kLanguageCodes.at(static_cast<std::size_t>(jezyk)));
    qtTexts = loaded(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ownTexts = loaded(QStringLiteral("zerwinta_") + code, QStringLiteral(":/i18n"));
}

std::string translated(const char *context, const char *english)
{
    return QCoreApplication::translate(context, english).toStdString();
}

} // namespace zw
