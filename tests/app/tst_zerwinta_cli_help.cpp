// zerwinta-cli --help speaks one language throughout: Polish without --lang and with
// --lang pl, English with --lang en, Qt's frame of the help, the description and every
// option alike.

#include "cli_run_support.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using zw::test::Run;
using zw::test::runCli;

namespace {

// Qt's frame of the help and the value names, as the user reads them.
const QStringList kPolishFrame{"Sposób użycia:", "[opcje] [DANE]", "Opcje:", "Argumenty:", "-o, --output <PLIK>"};
const QStringList kEnglishFrame{"Usage:", "[options] [INPUT]", "Options:", "Arguments:", "-o, --output <FILE>"};

// Words that only the one language's sentences hold (the English help quotes the program's
// Polish captions, "Wczytaj dane", which hold none of these).
const QRegularExpression kEnglishWords(QStringLiteral("\\b(the|of|and|with|without|instead|default|Displays)\\b"),
                                       QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression kPolishWords(QStringLiteral("\\b(lub|oraz|jest|zamiast|przypadki|pliku|domyślnie)\\b"),
                                      QRegularExpression::UseUnicodePropertiesOption);

// Two words in a row: a line of sentences rather than of names or numbers.
const QRegularExpression kProse(QStringLiteral("\\p{L}{2,} \\p{L}{2,}"));

// The help's text; empty when the run does not end with status 0 and nothing on standard error.
QString help(const QStringList &arguments)
{
    const Run run = runCli(arguments);
    if (run.exitCode != 0 || !run.err.isEmpty())
        qWarning("exit status %d, standard error: %s", run.exitCode, qPrintable(run.err));
    return run.exitCode == 0 && run.err.isEmpty() ? QString::fromUtf8(run.out) : QString();
}

// The options' column of the help, each option's names with its description (empty for none).
QMap<QString, QString> optionDescriptions(const QString &help)
{
    static const QRegularExpression line(
        QStringLiteral("^  (-[\\w?-]+(?:, -[\\w?-]+)*)(?: <[^>]+>)?(?: {2,}(\\S.*))?$"),
        QRegularExpression::MultilineOption);
    QMap<QString, QString> options;
    for (const QRegularExpressionMatch &match : line.globalMatch(help))
        options.insert(match.captured(1), match.captured(2));
    return options;
}

} // namespace

class tst_ZerwintaCliHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFile::exists(ZERWINTA_CLI_PATH), "build zerwinta-cli first"); }

    void speaksOneLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("polish");
        QTest::newRow("without --lang, Polish") << QStringList{"--help"} << true;
        QTest::newRow("--lang pl") << QStringList{"--lang", "pl", "--help"} << true;
        QTest::newRow("--lang en") << QStringList{"--lang", "en", "--help"} << false;
        QTest::newRow("--lang en after -h") << QStringList{"-h", "--lang", "en"} << false;
    }

    void speaksOneLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, polish);
        const QString text = help(arguments);
        QVERIFY(!text.isEmpty());
        for (const QString &part : polish ? kPolishFrame : kEnglishFrame)
            QVERIFY2(text.contains(part), qPrintable(part));
        for (const QString &part : polish ? kEnglishFrame : kPolishFrame)
            QVERIFY2(!text.contains(part), qPrintable(part));
        const QStringList lines = text.split(u'\n');
        for (const QString &line : lines)
            QVERIFY2(!(polish ? kEnglishWords : kPolishWords).match(line).hasMatch(), qPrintable(line));

        // No line of sentences of the other language's help is in this one.
        const QString other = help({"--lang", polish ? "en" : "pl", "--help"});
        QVERIFY(!other.isEmpty());
        int sentences = 0;
        for (const QString &line : other.split(u'\n'))
            if (kProse.match(line).hasMatch()) {
                ++sentences;
                QVERIFY2(!lines.contains(line), qPrintable(line));
            }
        QVERIFY(sentences > 100);
    }

    // Every option is listed in both languages, each with a description of its own language.
    void everyOptionInBothLanguages()
    {
        const QMap<QString, QString> english = optionDescriptions(help({"--lang", "en", "--help"}));
        const QMap<QString, QString> polish = optionDescriptions(help({"--lang", "pl", "--help"}));
        for (const char *option :
             {"-h, --help", "-v, --version", "--grid-x", "-o, --output", "--chart", "--report", "--lang", "--batch",
              "--loads", "--check", "--design", "--m-kappa", "--l0", "--method", "--unbraced", "--c-min"})
            QVERIFY2(english.contains(option), option);
        QCOMPARE(QSet<QString>(polish.keyBegin(), polish.keyEnd()),
                 QSet<QString>(english.keyBegin(), english.keyEnd()));
        for (auto each = english.cbegin(); each != english.cend(); ++each) {
            QVERIFY2(!each.value().isEmpty(), qPrintable(each.key() + " has no description"));
            QVERIFY2(polish.value(each.key()) != each.value(), qPrintable(each.key() + ": " + each.value()));
        }
    }
};

QTEST_GUILESS_MAIN(tst_ZerwintaCliHelp)
#include "tst_zerwinta_cli_help.moc"
