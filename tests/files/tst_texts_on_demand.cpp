// The translations are read when a text is first asked for: a command-line run that
// writes only numbers asks for none, and the first text, from any thread, comes in the
// installed language.

#include "analysis/texts/search_settings_text.h"
#include "files/batch_job.h"
#include "files/text_fields_host.h"
#include "files_support.h"
#include "platform/qt/translations.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <future>
#include <vector>

using namespace zw;

namespace {

// Notes every text asked for and gives none, so that the texts come in English.
class NotingTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        asked.append(QString::fromUtf8(sourceText));
        return {};
    }
    bool isEmpty() const override { return false; }
    mutable QStringList asked;
};

// The text input format, eleven lines: 0,5 m, 8 bars of 2,02 cm²; `cover` as typed.
QByteArray textInput(const QByteArray &cover)
{
    return "0,5\r\n" + cover + "\r\n30\r\n1,5\r\n434,78\r\n200\r\n0\r\n434,78\r\n200\r\n8\r\n2,02\r\n";
}

} // namespace

class tst_TextsOnDemand : public QObject {
    Q_OBJECT

private slots:
    // The command line's calculation at the start values or of a file taken as given asks
    // for no text; a file with a value the calculation takes otherwise is told, in words.
    void calculationAsksForTextsOnlyToTell_data()
    {
        QTest::addColumn<QByteArray>("input"); // empty: the start values
        QTest::addColumn<bool>("told");
        QTest::newRow("the start values") << QByteArray() << false;
        QTest::newRow("a file taken as given") << textInput("0,05") << false;
        QTest::newRow("a file with a cover that is not a number") << textInput("x") << true;
    }

    void calculationAsksForTextsOnlyToTell()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, told);
        QTemporaryDir dir;
        BatchJob job;
        if (!input.isEmpty()) {
            job.inputFile = dir.filePath("slup.txt");
            test::writeBytes(job.inputFile, input);
        }
        NotingTranslator noting;
        QVERIFY(QCoreApplication::installTranslator(&noting));
        TextFieldsHost host;
        std::vector<std::string> warnings;
        runBatchJob(host, job, [&](const std::string &line) { warnings.push_back(line); });
        QCoreApplication::removeTranslator(&noting);
        QCOMPARE(!warnings.empty(), told);
        QVERIFY2(noting.asked.isEmpty() != told, qPrintable(noting.asked.join(" | ")));
    }

    // Installed to be read on the first text, Polish comes at once to four threads asking
    // together, and English after it.
    void firstTextComesInTheLanguage()
    {
        installLanguage(0, LanguageLoading::FirstText);
        std::vector<std::future<std::string>> asked;
        for (int k = 0; k < 4; ++k)
            asked.push_back(std::async(std::launch::async, [] {
                try {
                    readClearCover("x");
                } catch (const SearchSettingsError &e) {
                    return e.said(translated);
                }
                return std::string();
            }));
        for (auto &text : asked)
            QCOMPARE(QString::fromStdString(text.get()), "'x' nie jest liczbą");
        installLanguage(1, LanguageLoading::FirstText);
        QCOMPARE(QString::fromStdString(translated("SearchSettings", "'%1' is not a number")), "'%1' is not a number");
    }
};

QTEST_GUILESS_MAIN(tst_TextsOnDemand)
#include "tst_texts_on_demand.moc"
