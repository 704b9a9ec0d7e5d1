#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>
#include <mutex>

namespace zw {

namespace {

// The languages by the caption table's column: the code of their translation files.
constexpr std::array<const char *, 2> kLanguageCodes{"pl", "en"};

// The program's own translations of a language, and Qt's for its dialogs and buttons, read
// when they are installed or else when the first text is asked for. English, the language
// of the code, has no file of its own; a system without Qt's translations leaves Qt's
// dialogs in English.
class LanguageTexts : public QTranslator {
public:
    explicit LanguageTexts(int jezyk) : code_(QString::fromLatin1(kLanguageCodes.at(static_cast<std::size_t>(jezyk))))
    {
    }

    void load() const
    {
        // Texts may be asked for by several threads of a batch at once.
        std::call_once(loaded_, [this] {
            (void)own_.load(QStringLiteral("zerwinta_") + code_, QStringLiteral(":/i18n"));
            (void)qt_.load(QStringLiteral("qtbase_") + code_, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        load();
        const QString own = own_.translate(context, sourceText, disambiguation, n);
        return own.isNull() ? qt_.translate(context, sourceText, disambiguation, n) : own;
    }

    // Not known before reading; one that says it is empty raises no language change.
    bool isEmpty() const override { return false; }

private:
    const QString code_;
    mutable std::once_flag loaded_;
    mutable QTranslator own_;
    mutable QTranslator qt_;
};

std::unique_ptr<LanguageTexts> installed;

} // namespace

void installLanguage(int jezyk, LanguageLoading loading)
{
    // The one before is removed by its destructor, raising the language change the new one raises too.
    installed.reset();
    installed = std::make_unique<LanguageTexts>(jezyk);
    // Read here, outside the application's lock on its translators, which reading a file
    // within a translation would take a second time.
    if (loading == LanguageLoading::Now)
        installed->load();
    QCoreApplication::installTranslator(installed.get());
}

std::string translated(const char *context, const char *english)
{
    return QCoreApplication::translate(context, english).toStdString();
}

} // namespace zw
