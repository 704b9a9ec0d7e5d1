// "Zapisz dane", "Wczytaj dane" and "Zapisz M-N" driven through the main window's buttons,
// with the person at the screen scripted: the dialogs, the two formats byte for byte,
// loading field by field with the ordinary change handling, and every failure reported.

#include "input_files_support.h"
#include "main_window_support.h"
#include "rgb_support.h"

#include "files/results_export.h"
#include "ui/load_case_window.h"
#include "ui/unt_wykres.h"
#include "ui/up_down.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

using namespace zw;
using zw::test::kStartTextFile;
using zw::test::kStartXmlFile;
using zw::test::xmlFile;

namespace {

// The eleven fields of the input set, in file order.
const QStringList kInputFields{
    "lbe_Srednica_",  "lbe_Otulina_",   "lbe_Fck_",      "lbe_gammaC_",      "lbe_Fyd_",      "lbe_Es_",
    "lbe_Glebokosc_", "lbe_Fyd_Pozar_", "lbe_Es_Pozar_", "lbe_Liczba_Pret_", "lbe_Pole_Pret",
};
// Same order as kInputFields, so an index means the same field in every list here: 0 is the first
// line of a text file, 1 the cover, 9 the bar count. A fresh window shows these texts, and tests
// compare against them to prove that a cancelled dialog or a failed load changed nothing.
const QStringList kStartTexts{"0,5", "0,05", "50", "1,4", "435", "200", "0", "435", "200", "4", "2,02"};
// What the failure rows' files hold, each value different from its start text.
const QStringList kFileTexts{"0,6", "0,06", "40", "1,5", "400", "210", "0,01", "300", "190", "8", "3,14"};

// Filter numbers count from 1, in the order of the entries in the dialog's filter string, not from
// 0 as a list index would.
constexpr int kTextFilter = 1;
constexpr int kXmlFilter = 2;
constexpr int kAllFilesFilter = 3;

// The filters of "Zapisz M-N".
const QString kResultsFilter("Pliki tekstowe (*.txt)|*.txt|Arkusz kalkulacyjny CSV (*.csv)|*.csv|"
                             "Krzywe pożarowe (*.txt)|*.txt|Wszystkie pliki|*.*");
// A separate numbering for the "Zapisz M-N" dialog: 2 means CSV here but XML in the two input
// dialogs, so the two sets of constants must not be mixed.
constexpr int kCurvesFilter = 1;
constexpr int kCsvFilter = 2;
constexpr int kFireCurvesFilter = 3;
constexpr int kResultsAllFilesFilter = 4;

// What "Zapisz M-N" writes, from the curves of the last calculation.
enum class Export { Curves, Csv, FireCurves, Nothing };

// The last line gets its CRLF too: eleven texts give eleven line ends. Rows that need a file
// without the final one chop two bytes off this result.
QByteArray textFile(const QStringList &lines)
{
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

// The eleven elements of kFileTexts, one per line, with `name` holding `content` instead.
QByteArray fileElements(const QByteArray &name = {}, const QByteArray &content = {})
{
    // Runs parallel to kFileTexts, one index serving both lists, so a change in the order of one
    // has to be made in the other.
    static const QByteArrayList names{"sred",      "otul",      "fck",      "wsp",           "fyd",       "Es",
                                      "glebokosc", "fyd_pozar", "Es_pozar", "liczba_pretow", "pole_preta"};
    QByteArray elements;
    for (int k = 0; k < names.size(); ++k) {
        // Null and empty content differ here. Null, the default, leaves the named element out, as
        // fileElements("fyd") does; an empty but non-null array would write an element with no
        // text. With no name given, nothing matches and the eleven elements are written in full.
        if (names[k] == name && content.isNull())
            continue;
        // The content goes in unescaped on purpose of the failure rows: "<x>210</x>" becomes a
        // child element and "1,<!-- ? -->5" a comment between two pieces of text.
        const QByteArray text = names[k] == name ? content : kFileTexts[k].toUtf8();
        elements += "  <" + names[k] + ">" + text + "</" + names[k] + ">\r\n";
    }
    return elements;
}

// The checks of Qt Test return from the function they stand in. A failure here is recorded against
// the running test, but the caller goes on with its next statement.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as no bytes, which compares equal to an empty file. Callers
// therefore compare with non-empty contents, or test existence separately.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "%8.3f" with the decimal comma, as the C library formats it.
QByteArray fixed83(double value)
{
    // The width is a minimum: 0 gives "   0,000" in 8 characters, while 12345.6789 gives
    // "12345,679" in 9. The export test takes the expected field width from this, and checks the
    // value itself by parsing the field.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%8.3f", value);
    return QByteArray(buffer).replace('.', ',');
}

} // namespace

// Drives one main window per test row. Each test queues scripted dialog answers in the fixture,
// clicks real buttons, then compares the fields, the files in a temporary folder, the recorded
// dialogs and the collected error messages. Functions ending in _data supply the rows for the
// function of the same name. Calculation has to come before the result buttons are used, and an
// answer has to be queued before the click that opens its dialog.
class tst_MainWindowFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialogs_data();
    void dialogs();
    void eachDialogRemembersItsOwnChoice();
    void dialogsStartWhereTheLastRunLeftOff();
    void saveProposesXmlForWhatTextDrops_data();
    void saveProposesXmlForWhatTextDrops();
    void aFileGivenToTheProgramIsLoaded();
    void cancelledDialogs();
    void savingUnderAllFiles_data();
    void savingUnderAllFiles();
    void loadingFollowsTheContent_data();
    void loadingFollowsTheContent();

    void roundTrip_data();
    void roundTrip();
    void formatFollowsTheNameAndTheContent_data();
    void formatFollowsTheNameAndTheContent();
    void loadingTheSetOnScreenKeepsResults_data();
    void loadingTheSetOnScreenKeepsResults();
    void barCountGoesToTheUpDown_data();
    void barCountGoesToTheUpDown();
    void loads_data();
    void loads();
    void failures_data();
    void failures();
    void repaintOnlyAfterSuccess_data();
    void repaintOnlyAfterSuccess();
    void failedSaveIsReported_data();
    void failedSaveIsReported();

    void exportAfterCalculationWithFire();
    void exportFilters_data();
    void exportFilters();

private:
    QStringList fieldTexts() const;
    void setFieldTexts(const QStringList &texts) const;
    void clickWithFile(const char *button, const QString &path, int filter) const;
    void calculate() const;

    std::unique_ptr<MainWindowFixture> f;
    std::unique_ptr<QTemporaryDir> dir;
};

// Qt Test runs this before each row, so no row sees the fields, remembered dialog choices or files
// of another. The comparisons with kStartTexts and with the start file name depend on that.
void tst_MainWindowFiles::init()
{
    f = std::make_unique<MainWindowFixture>();
    dir = std::make_unique<QTemporaryDir>();
}

// The window goes before the folder, so no file of the project disappears while the program that
// works with it still exists.
void tst_MainWindowFiles::cleanup()
{
    f.reset();
    dir.reset();
}

QStringList tst_MainWindowFiles::fieldTexts() const
{
    QStringList texts;
    for (const QString &name : kInputFields)
        texts << f->edit(qPrintable(name))->text();
    return texts;
}

void tst_MainWindowFiles::setFieldTexts(const QStringList &texts) const
{
    // The list must hold at least eleven texts in the order of kInputFields. The texts go straight
    // into the edits, so they may be ones a calculation could not use, such as "abc".
    for (int k = 0; k < kInputFields.size(); ++k)
        f->edit(qPrintable(kInputFields[k]))->setText(texts[k]);
}

void tst_MainWindowFiles::clickWithFile(const char *button, const QString &path, int filter) const
{
    // The answer has to be waiting before the click, because the dialog takes it while the click
    // is being handled. A click with no answer queued acts as a cancelled dialog, and the tests
    // use that to look at what a dialog offers without changing anything.
    f->choices.fileAnswers.push_back(FileChoice{path, filter});
    QTest::mouseClick(f->button(button), Qt::LeftButton);
}

void tst_MainWindowFiles::calculate() const
{
    QTest::mouseClick(f->button("btn_Oblicz_"), Qt::LeftButton);
    // On failure the collected error messages are printed, since they tell why no results came. As
    // in writeFile, the failed check leaves this helper and not the test that called it.
    QVERIFY2(f->resultButtonsEnabled(), qPrintable(f->errors.messages.join(u'\n')));
}

void tst_MainWindowFiles::dialogs_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("saving");

    const QString inputFilter("Pliki tekstowe (*.txt)|*.txt|Pliki konfiguracyjne (*.xml)|*.xml|Wszystkie pliki|*.*");
    QTest::newRow("sfd_Zapisz_") << QByteArray("btn_Zapisz_") << "Zapisywanie danych"
                                 << "dane_obwiednia" << inputFilter << true;
    QTest::newRow("ofd_Wczytaj_") << QByteArray("btn_Wczytaj_") << "Wczytywanie danych"
                                  << "dane_obwiednia" << inputFilter << false;
    QTest::newRow("sfd_ZapiszMN_") << QByteArray("btn_ZapiszMN_") << "Zapisywanie danych"
                                   << "wyniki_M-N" << kResultsFilter << true;
}

void tst_MainWindowFiles::dialogs()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QFETCH(QString, filter);
    QFETCH(bool, saving);

    // The "Zapisz M-N" row needs results to save; the other two rows do not depend on them.
    calculate();
    const QString chosen = dir->filePath("chosen.xml");
    // The loading row needs a readable file at this path. It holds the start values, so loading it
    // brings in the same set; the two saving rows write over it.
    writeFile(chosen, kStartXmlFile);
    clickWithFile(button, chosen, 2);
    // No answer is queued this time, so the dialog is cancelled, yet its settings are still
    // recorded as the second entry.
    QTest::mouseClick(f->button(button), Qt::LeftButton);

    QCOMPARE(f->choices.fileDialogs.size(), 2);
    const FileDialogSettings first = f->choices.fileDialogs[0];
    QCOMPARE(first.title, title);
    QCOMPARE(first.fileName, fileName);
    QCOMPARE(first.defaultSuffix, QStringLiteral("txt"));
    QCOMPARE(first.filter, filter);
    QCOMPARE(first.filterIndex, 1);
    QCOMPARE(first.saving, saving);
    QCOMPARE(first.encodings, QStringList({"ANSI", "ASCII", "Unicode", "UTF-8"}));

    // The next time the dialog offers the file and filter chosen last.
    const FileDialogSettings second = f->choices.fileDialogs[1];
    QCOMPARE(second.fileName, chosen);
    QCOMPARE(second.filterIndex, 2);
    QCOMPARE(second.title, title);
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));
}

// The program started again lists the input files of the runs before, most recent first,
// and its file dialogs start in the folder of the last one.
void tst_MainWindowFiles::dialogsStartWhereTheLastRunLeftOff()
{
    // The folders are made beforehand because saving does not create missing ones, as
    // failedSaveIsReported shows.
    QVERIFY(QDir(dir->path()).mkpath("piles/site"));
    const QString first = dir->filePath("first.xml");
    const QString last = dir->filePath("piles/site/pal.xml");
    clickWithFile("btn_Zapisz_", first, kXmlFilter);
    clickWithFile("btn_Zapisz_", last, kXmlFilter);
    f->start();
    // Drops the records of the two saves, so that entries 0 and 1 below are the load and the save
    // dialog of the new run.
    f->choices.fileDialogs.clear();
    QTest::mouseClick(f->button("btn_Wczytaj_"), Qt::LeftButton); // cancelled
    QTest::mouseClick(f->button("btn_Zapisz_"), Qt::LeftButton);  // cancelled
    QCOMPARE(f->choices.fileDialogs.size(), 2);
    QCOMPARE(f->choices.fileDialogs[0].history, (QStringList{last, first}));
    for (const FileDialogSettings &dialog : f->choices.fileDialogs)
        QCOMPARE(QFileInfo(dialog.fileName).absolutePath(), dir->filePath("piles/site"));
    // After a restart the folder carries over but the save dialog's file name does not: it
    // proposes the start name inside piles/site, not pal.xml.
    QCOMPARE(QFileInfo(f->choices.fileDialogs[1].fileName).fileName(), QStringLiteral("dane_obwiednia"));
}

void tst_MainWindowFiles::saveProposesXmlForWhatTextDrops_data()
{
    QTest::addColumn<QByteArray>("what"); // what the project holds beyond the eleven values
    QTest::addColumn<int>("filter");
    QTest::newRow("nothing: text") << QByteArray() << kTextFilter;
    QTest::newRow("a load case") << QByteArray("case") << kXmlFilter;
    QTest::newRow("member data") << QByteArray("member") << kXmlFilter;
    QTest::newRow("a title") << QByteArray("title") << kXmlFilter;
    // Uses lbe_NEd_, which is not among the eleven fields of kInputFields and so has no line in a
    // text file.
    QTest::newRow("a field without a line") << QByteArray("field") << kXmlFilter;
}

// Loaded from a text file, the project is proposed as text again unless it now holds what
// a text file would drop: then as XML, under the same name with ".xml".
void tst_MainWindowFiles::saveProposesXmlForWhatTextDrops()
{
    QFETCH(QByteArray, what);
    QFETCH(int, filter);
    const QString text = dir->filePath("pal.txt");
    writeFile(text, kStartTextFile);
    // Loading makes pal.txt the project's file, which is where the later save proposal takes its
    // folder and base name from.
    clickWithFile("btn_Wczytaj_", text, kTextFilter);
    LoadCaseWindow &cases = *f->window->loadCaseWindow();
    if (what == "case")
        cases.setCases({{"K1", 1500, 80}});
    if (what == "member")
        cases.setMemberTexts({"7,5", "1,2", "1", "curvature", "0,7", "12", "16", "0"});
    if (what == "title") {
        TitleTexts title{};
        title[0] = "Pale";
        cases.setTitleTexts(title);
    }
    if (what == "field")
        f->edit("lbe_NEd_")->setText("1234");
    QTest::mouseClick(f->button("btn_Zapisz_"), Qt::LeftButton); // cancelled
    QCOMPARE(f->choices.fileDialogs.size(), 2);
    const FileDialogSettings proposed = f->choices.fileDialogs[1];
    QCOMPARE(proposed.filterIndex, filter);
    // Just the suffix changes: pal.txt in the temporary folder becomes pal.xml in the same folder,
    // with the filter moved from 1 to 2 along with it. With nothing extra in the project both stay
    // as they were loaded.
    QCOMPARE(proposed.fileName, dir->filePath(filter == kXmlFilter ? "pal.xml" : "pal.txt"));
}

// `zerwinta FILE`: the file loaded as "Wczytaj dane" loads it, the project's file.
void tst_MainWindowFiles::aFileGivenToTheProgramIsLoaded()
{
    const QString path = dir->filePath("pal.xml");
    writeFile(path, xmlFile(fileElements()));
    f->window->openInputFile(path);
    // Each text in kFileTexts differs from the start text of its field, so a field the load
    // skipped would show up here.
    QCOMPARE(fieldTexts(), kFileTexts);
    QVERIFY2(f->window->windowTitle().contains("pal.xml"), qPrintable(f->window->windowTitle()));
    // Filling the fields from the file must not leave the project marked as changed, though the
    // texts on screen are new.
    QVERIFY(!f->window->isWindowModified());
    QTest::mouseClick(f->button("btn_Wczytaj_"), Qt::LeftButton); // cancelled
    // The load dialog offers this path although it was not open before: a file given to the
    // program counts as its last choice.
    QCOMPARE(f->choices.fileDialogs.back().fileName, path);
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));
}

void tst_MainWindowFiles::eachDialogRemembersItsOwnChoice()
{
    clickWithFile("btn_Zapisz_", dir->filePath("saved.xml"), kXmlFilter);
    QTest::mouseClick(f->button("btn_Wczytaj_"), Qt::LeftButton); // cancelled
    QTest::mouseClick(f->button("btn_Zapisz_"), Qt::LeftButton);  // cancelled

    QCOMPARE(f->choices.fileDialogs.size(), 3);
    // Within one run the choice made in the save dialog does not reach the load dialog, which
    // still offers the bare start name and the first filter. Entry 0 is the save itself, 1 the
    // load dialog and 2 the second save dialog.
    QCOMPARE(f->choices.fileDialogs[1].fileName, QStringLiteral("dane_obwiednia"));
    QCOMPARE(f->choices.fileDialogs[1].filterIndex, 1);
    QCOMPARE(f->choices.fileDialogs[2].fileName, dir->filePath("saved.xml"));
    QCOMPARE(f->choices.fileDialogs[2].filterIndex, kXmlFilter);
}

void tst_MainWindowFiles::cancelledDialogs()
{
    calculate();
    // Taken before the clicks, to show afterwards that a cancelled printout leaves the chart
    // window at its size.
    const QSize chartSize = f->window->chartWindow()->size();
    for (const char *button : {"btn_Zapisz_", "btn_Wczytaj_", "btn_ZapiszMN_", "btn_Wydruk_"})
        QTest::mouseClick(f->button(button), Qt::LeftButton);

    // Four buttons are clicked: three open file dialogs and the fourth opens the print dialog,
    // which is counted separately.
    QCOMPARE(f->choices.fileDialogs.size(), 3);
    QCOMPARE(f->choices.printDialogs, 1);
    QCOMPARE(fieldTexts(), kStartTexts);
    QVERIFY(f->resultButtonsEnabled());
    QCOMPARE(f->window->chartWindow()->size(), chartSize);
    QVERIFY(QDir(dir->path()).isEmpty());
    QVERIFY(f->errors.messages.isEmpty());
    // The next dialog offers the start file name again.
    QTest::mouseClick(f->button("btn_Zapisz_"), Qt::LeftButton);
    QCOMPARE(f->choices.fileDialogs.last().fileName, QStringLiteral("dane_obwiednia"));
}

void tst_MainWindowFiles::savingUnderAllFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("file");

    // Under "all files" the last suffix decides, whatever its case. DANE.XML is therefore XML,
    // while dane.xml.bak ends in .bak and is written as text, like a name with no suffix.
    QTest::newRow(".xml: XML") << "dane.xml" << kStartXmlFile;
    QTest::newRow(".XML: XML") << "DANE.XML" << kStartXmlFile;
    QTest::newRow(".txt: text") << "dane.txt" << kStartTextFile;
    QTest::newRow("no suffix: text") << "dane" << kStartTextFile;
    QTest::newRow(".xml.bak: text") << "dane.xml.bak" << kStartTextFile;
}

void tst_MainWindowFiles::savingUnderAllFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, file);

    const QString path = dir->filePath(fileName);
    clickWithFile("btn_Zapisz_", path, kAllFilesFilter);
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));
    QCOMPARE(readFile(path), file);
}

void tst_MainWindowFiles::loadingFollowsTheContent_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    // Three filters with three files each give nine rows. Neither the filter nor the suffix may
    // affect how a file is read, so the expectation in a row does not depend on the filter.
    for (const auto &[filterName, filter] : {std::pair{"text files", kTextFilter}, std::pair{"xml files", kXmlFilter},
                                             std::pair{"all files", kAllFilesFilter}}) {
        QTest::addRow("%s: XML content in a .txt file", filterName)
            << filter << "dane.txt" << xmlFile(fileElements()) << "";
        QTest::addRow("%s: text content in a .xml file", filterName)
            << filter << "dane.xml" << textFile(kFileTexts) << "";
        // Closing otul with the tag of sred breaks the nesting, but the file still begins as XML.
        // It must be reported as a broken XML document and not be tried as lines of text.
        QTest::addRow("%s: broken XML is reported as XML", filterName)
            << filter << "dane.txt" << xmlFile(fileElements().replace("</otul>", "</sred>"))
            << "nie jest poprawnym dokumentem XML";
    }
}

void tst_MainWindowFiles::loadingFollowsTheContent()
{
    QFETCH(int, filter);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    const QString path = dir->filePath(fileName);
    writeFile(path, file);
    clickWithFile("btn_Wczytaj_", path, filter);
    // An empty message in the row stands for a load that succeeds. Otherwise exactly one error is
    // expected and the fields keep their start texts.
    if (message.isEmpty()) {
        QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));
        QCOMPARE(fieldTexts(), kFileTexts);
    } else {
        QCOMPARE(f->errors.messages.size(), 1);
        QVERIFY2(f->errors.messages[0].contains(message), qPrintable(f->errors.messages[0]));
        QCOMPARE(fieldTexts(), kStartTexts);
    }
}

void tst_MainWindowFiles::roundTrip_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("file");

    // Covers markup characters, an empty text and a text that is no number. The bar count at index
    // 9 is left alone, because a load refuses one that is not an integer, while the other fields
    // take their text as it is.
    QStringList odd = kStartTexts;
    odd[2] = "<&>";
    odd[5] = "";
    odd[10] = "abc";

    QTest::newRow("text, start values") << kTextFilter << kStartTexts << kStartTextFile;
    QTest::newRow("text, odd texts") << kTextFilter << odd
                                     << QByteArray("0,5\r\n0,05\r\n<&>\r\n1,4\r\n435\r\n\r\n0\r\n435\r\n200\r\n4\r\n"
                                                   "abc\r\n");
    QTest::newRow("xml, start values") << kXmlFilter << kStartTexts << kStartXmlFile;
    // In the saved XML "<" and "&" are escaped and ">" is not. An empty field is written as an
    // opening and a closing tag, so it loads back as an empty text and not as a missing element.
    QTest::newRow("xml, odd texts") << kXmlFilter << odd
                                    << QByteArray(kStartXmlFile)
                                           .replace("<fck>50</fck>", "<fck>&lt;&amp;></fck>")
                                           .replace("<Es>200</Es>", "<Es></Es>")
                                           .replace("<pole_preta>2,02</pole_preta>", "<pole_preta>abc</pole_preta>");
}

void tst_MainWindowFiles::roundTrip()
{
    QFETCH(int, filter);
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, file);

    setFieldTexts(texts);
    // A name without ".txt" or ".xml": the filter decides the format.
    const QString path = dir->filePath("dane_obwiednia");
    clickWithFile("btn_Zapisz_", path, filter);
    QCOMPARE(readFile(path), file);

    // Each text differs from the saved one in its field, in both the start and the odd set.
    // Without this step a load that did nothing would pass.
    setFieldTexts({"1", "0,1", "30", "1,5", "500", "190", "0,02", "400", "180", "6", "3"});
    clickWithFile("btn_Wczytaj_", path, filter);
    QCOMPARE(fieldTexts(), texts);
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));
}

void tst_MainWindowFiles::formatFollowsTheNameAndTheContent_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("file");

    const std::pair<const char *, int> filters[] = {
        {"text files", kTextFilter}, {"xml files", kXmlFilter}, {"all files", kAllFilesFilter}};
    for (const auto &[filterName, filter] : filters) {
        // A name ending in .xml or .txt overrides the filter: pal_P1.TXT saved under the XML
        // filter is still text. The filter matters for a name like pal_P1.dat, and there "all
        // files" means text.
        QTest::addRow("%s: p1.xml is XML", filterName) << filter << "pal_P1.xml" << kStartXmlFile;
        QTest::addRow("%s: p1.TXT is text", filterName) << filter << "pal_P1.TXT" << kStartTextFile;
        QTest::addRow("%s: another name takes the filter's format", filterName)
            << filter << "pal_P1.dat" << (filter == kXmlFilter ? kStartXmlFile : kStartTextFile);
    }
}

// Saved under every filter, loaded back under every filter: the fields come back.
void tst_MainWindowFiles::formatFollowsTheNameAndTheContent()
{
    QFETCH(int, filter);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, file);

    const QString path = dir->filePath(fileName);
    clickWithFile("btn_Zapisz_", path, filter);
    QCOMPARE(readFile(path), file);
    // Saving shows no message even where the name and the filter disagree.
    QCOMPARE(f->choices.messages.size(), 0);

    for (const int loadFilter : {kTextFilter, kXmlFilter, kAllFilesFilter}) {
        // Puts other values on screen before each of the three loads, so that each one has to
        // bring the start texts back by itself.
        setFieldTexts(kFileTexts);
        clickWithFile("btn_Wczytaj_", path, loadFilter);
        QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));
        QCOMPARE(fieldTexts(), kStartTexts);
    }
}

void tst_MainWindowFiles::loadingTheSetOnScreenKeepsResults_data()
{
    QTest::addColumn<int>("filter");
    QTest::newRow("text") << kTextFilter;
    QTest::newRow("xml") << kXmlFilter;
}

void tst_MainWindowFiles::loadingTheSetOnScreenKeepsResults()
{
    QFETCH(int, filter);
    calculate();
    const QString path = dir->filePath("dane");
    clickWithFile("btn_Zapisz_", path, filter);
    clickWithFile("btn_Wczytaj_", path, filter);
    // The file holds the texts already on screen, so no value changes and the calculated results
    // stay valid. The buttons and the stored results are both checked, as either could be cleared
    // without the other.
    QVERIFY(f->resultButtonsEnabled());
    QVERIFY(f->window->results());
    QVERIFY(f->errors.messages.isEmpty());
}

void tst_MainWindowFiles::barCountGoesToTheUpDown_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("shown");

    for (const auto &[format, filter] : {std::pair{"text", kTextFilter}, std::pair{"xml", kXmlFilter}}) {
        // The up-down holds the count between 4 and 16: 20 becomes 16 and 2 becomes 4. A count
        // inside the range is kept even when the arrows would step over it, as with 5. Correcting
        // the count is not an error, so no message is expected.
        QTest::addRow("%s: 20 is held at 16", format) << filter << "20"
                                                      << "16";
        QTest::addRow("%s: 6", format) << filter << "6"
                                       << "6";
        QTest::addRow("%s: 5, between the arrows' steps", format) << filter << "5"
                                                                  << "5";
        QTest::addRow("%s: 2 is held at 4", format) << filter << "2"
                                                    << "4";
    }
}

void tst_MainWindowFiles::barCountGoesToTheUpDown()
{
    QFETCH(int, filter);
    QFETCH(QString, count);
    QFETCH(QString, shown);

    QStringList texts = kStartTexts;
    texts[9] = count;
    const QString path = dir->filePath("dane");
    writeFile(path, filter == kTextFilter ? textFile(texts) : xmlFile(fileElements("liczba_pretow", count.toUtf8())));
    clickWithFile("btn_Wczytaj_", path, filter);

    QCOMPARE(f->edit("lbe_Liczba_Pret_")->text(), shown);
    // The field and the up-down hold the count separately, so both must show the corrected number.
    QCOMPARE(f->window->findChild<UpDown *>("upd_Liczba_Pret_")->position(), shown.toInt());
    QVERIFY(f->errors.messages.isEmpty());
}

void tst_MainWindowFiles::loads_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("texts");

    QStringList blanks = kFileTexts;
    blanks[0] = " 0,6 ";
    // The text format needs at least eleven lines and ignores the rest, here x and y. Blanks
    // around a value are part of the text and reach the field unchanged.
    QTest::newRow("text: LF line ends, blanks kept, lines after the eleventh unread")
        << kTextFilter << QByteArray(" 0,6 \n0,06\n40\n1,5\n400\n210\n0,01\n300\n190\n8\n3,14\nx\ny\n") << blanks;
    QTest::newRow("text: last line without its line end")
        << kTextFilter << textFile(kFileTexts).chopped(2) << kFileTexts;
    QStringList minus = kFileTexts;
    minus[0] = "0,5";
    minus[4] = "4-00";
    QTest::newRow("text: leading minus signs removed by the field")
        << kTextFilter << textFile(kFileTexts).replace("0,6\r\n", "-0,5\r\n").replace("400", "--4-00") << minus;
    // Elements are found by name among the root's direct children, and the first one counts. The
    // fck of 1 inside x is passed over for the later 40, and the second sred, 0,9, is ignored
    // after 0,6.
    QTest::newRow("xml: other order, extra elements, comments, attributes")
        << kXmlFilter
        << xmlFile("  <pole_preta>3,14</pole_preta><uwaga>0</uwaga>\r\n"
                   "  <!-- fire --><Es_pozar>190</Es_pozar><fyd_pozar a=\"1\">300</fyd_pozar>\r\n"
                   "  <glebokosc>0,01</glebokosc><Es>210</Es><fyd>400</fyd><wsp>1,5</wsp><x><fck>1</fck></x>\r\n"
                   "  <fck>40</fck><otul>0,06</otul><sred>0,6</sred><liczba_pretow>8</liczba_pretow>\r\n"
                   "  <sred>0,9</sred>\r\n")
        << kFileTexts;
}

void tst_MainWindowFiles::loads()
{
    QFETCH(int, filter);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, texts);

    const QString path = dir->filePath("dane");
    writeFile(path, file);
    clickWithFile("btn_Wczytaj_", path, filter);
    QCOMPARE(fieldTexts(), texts);
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));
}

void tst_MainWindowFiles::failures_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    QTest::newRow("text: five lines") << kTextFilter << textFile(kFileTexts.mid(0, 5))
                                      << "ma wierszy: 5, a nie 11 jak plik danych; brak wiersza 6 (Es)";
    QStringList notANumber = kFileTexts;
    notANumber[9] = "8x";
    QTest::newRow("text: line 10 not a number")
        << kTextFilter << textFile(notANumber) << "'8x' is not a valid integer value";

    QTest::newRow("xml: not well-formed, on line 4")
        << kXmlFilter << xmlFile(fileElements().replace("</otul>", "</sred>")) << "wiersz 4";
    QTest::newRow("xml: no root dane_obwiednia") << kXmlFilter << xmlFile(fileElements(), "dane") << "<dane_obwiednia>";
    QTest::newRow("xml: element fyd missing") << kXmlFilter << xmlFile(fileElements("fyd")) << "<fyd>";
    QTest::newRow("xml: element with a child element")
        << kXmlFilter << xmlFile(fileElements("Es", "<x>210</x>")) << "pojedynczego węzła tekstowego";
    // The comment splits the value into the text pieces "1," and "5", so the element no longer
    // holds a single text node.
    QTest::newRow("xml: text mixed with a comment")
        << kXmlFilter << xmlFile(fileElements("wsp", "1,<!-- ? -->5")) << "pojedynczego węzła tekstowego";
    QTest::newRow("xml: liczba_pretow not a number")
        << kXmlFilter << xmlFile(fileElements("liczba_pretow", "osiem")) << "'osiem' is not a valid integer value";
    // A null array marks the row without a file. The expected word is the file's own name, which
    // the message has to mention.
    QTest::newRow("missing file") << kTextFilter << QByteArray() << "missing";
}

// A file that cannot be loaded changes no field: the whole file is checked first.
void tst_MainWindowFiles::failures()
{
    QFETCH(int, filter);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    // Tests for null, not for empty: an empty array would still be written, as a file of zero
    // bytes.
    const QString path = dir->filePath(file.isNull() ? "missing" : "dane");
    if (!file.isNull())
        writeFile(path, file);
    clickWithFile("btn_Wczytaj_", path, filter);

    QCOMPARE(f->errors.messages.size(), 1);
    QVERIFY2(f->errors.messages[0].contains(message), qPrintable(f->errors.messages[0]));
    QCOMPARE(fieldTexts(), kStartTexts);
}

void tst_MainWindowFiles::repaintOnlyAfterSuccess_data()
{
    QTest::addColumn<QString>("barCount");
    QTest::addColumn<bool>("repainted");
    QTest::addColumn<QString>("cover");

    // The section view, redrawn by the repaint, shows the 8 loaded bars, with the cover
    // larger than the radius (0,3 > 0,25) drawn as a tenth of the radius but kept in its
    // field; a failed load changes no field.
    QTest::newRow("loaded: repainted") << "8" << true << "0,3";
    QTest::newRow("failed: nothing changed") << "x" << false << "0,05";
}

void tst_MainWindowFiles::repaintOnlyAfterSuccess()
{
    QFETCH(QString, barCount);
    QFETCH(bool, repainted);
    QFETCH(QString, cover);

    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    QStringList texts = kStartTexts;
    // The diameter stays at its start text 0,5, so the radius is 0,25 and this cover is larger
    // than it.
    texts[1] = "0,3";
    texts[9] = barCount;
    const QString path = dir->filePath("dane");
    writeFile(path, textFile(texts));
    clickWithFile("btn_Wczytaj_", path, kTextFilter);
    // The first bar of layout A at 22,5° clockwise from the top, 0,225 m from the centre
    // of the 258-pixel picture at 496 pixels per metre.
    const QPoint bar(qRound(129 + 496 * 0.225 * std::sin(std::numbers::pi / 8)),
                     qRound(129 - 496 * 0.225 * std::cos(std::numbers::pi / 8)));
    // Green is expected at this point after the load alone. When the load fails the picture still
    // shows the start set, with four bars and a cover of 0,05, and no bar lies there.
    QCOMPARE(f->window->sectionPicture().pixel(bar) == zw::test::kGreen, repainted);
    QCOMPARE(f->edit("lbe_Otulina_")->text(), cover);
}

void tst_MainWindowFiles::failedSaveIsReported_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("filter");
    QTest::newRow("input set, text") << QByteArray("btn_Zapisz_") << kTextFilter;
    QTest::newRow("input set, xml") << QByteArray("btn_Zapisz_") << kXmlFilter;
    // Filter 1 is the text format in the input dialogs and the curves in this one, so the constant
    // fits both.
    QTest::newRow("curves") << QByteArray("btn_ZapiszMN_") << kTextFilter;
}

void tst_MainWindowFiles::failedSaveIsReported()
{
    QFETCH(QByteArray, button);
    QFETCH(int, filter);

    calculate();
    const QString path = dir->filePath("no/such/folder/dane.txt");
    clickWithFile(button, path, filter);
    QCOMPARE(f->errors.messages.size(), 1);
    QVERIFY2(f->errors.messages[0].contains("dane.txt"), qPrintable(f->errors.messages[0]));
    // The failed save must not have created the missing folders and left a file there.
    QVERIFY(!QFile::exists(path));
}

void tst_MainWindowFiles::exportAfterCalculationWithFire()
{
    // A fire depth other than 0 makes the calculation deliver fire curves as well, which this
    // export has to leave out.
    f->edit("lbe_Glebokosc_")->setText("0,05");
    calculate();
    QVERIFY(f->curves().fire);
    // Values whose fields the file must show in full.
    CalculationResults results = *f->window->results();
    // Each value tries another width: 0 is padded to 8 characters, -250,000 fills 8 exactly,
    // 12345,679 needs 9 and -10000,000 needs 10. The changed copy has to go back through
    // takeResults before curves is read, so that the file and the expected values come from the
    // same results.
    results.curves.A[0].M = 0;
    results.curves.A[1].N = -250;
    results.curves.B[2].N = 12345.6789;
    results.curves.B[3].M = -10000;
    f->window->takeResults(results);
    const CheckedCurves &curves = f->curves();

    const QString path = dir->filePath("wyniki_M-N.txt");
    clickWithFile("btn_ZapiszMN_", path, kCurvesFilter);
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));

    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.endsWith("\r\n"));
    const QByteArrayList lines = bytes.chopped(2).split('\n');
    QCOMPARE(lines.size(), 129);
    // Every field "%8.3f" with the decimal comma: the value to three decimals, right-aligned
    // in 8 characters or as wide as it needs.
    const QRegularExpression number(QRegularExpression::anchoredPattern(" *-?[0-9]+,[0-9]{3}"));
    for (int i = 0; i < 129; ++i) {
        // Removes the carriage return where there is one, so that it does not count towards the
        // width of the fourth field.
        const QByteArrayList fields = lines[i].chopped(i < 128 ? 1 : 0).split(';');
        QCOMPARE(fields.size(), 4);
        const double values[] = {curves.A[i].M, curves.A[i].N, curves.B[i].M, curves.B[i].N};
        for (int c = 0; c < 4; ++c) {
            // Fields are separated by a semicolon and a blank. From the second field on the blank
            // is taken off here and required by the next check, which leaves the padded number
            // alone.
            const QByteArray field = c == 0 ? fields[c] : fields[c].mid(1);
            QVERIFY2(number.match(QString::fromLatin1(field)).hasMatch() && (c == 0 || fields[c][0] == ' '),
                     lines[i].constData());
            QCOMPARE(field.size(), std::max<qsizetype>(8, fixed83(values[c]).trimmed().size()));
            // Half a unit of the third decimal is the largest error rounding can cause; the extra
            // 1e-9 allows for binary fractions.
            QVERIFY2(std::abs(QByteArray(field).replace(',', '.').toDouble() - values[c]) <= 0.0005 + 1e-9,
                     lines[i].constData());
        }
    }
    QCOMPARE(lines[0].left(8), QByteArray("   0,000"));
    QCOMPARE(lines[1].split(';')[1], QByteArray(" -250,000"));
    // This line was split without removing its line end, so the carriage return belongs to the
    // expected field. The leading blank is the separator's.
    QCOMPARE(lines[2].split(';')[3], QByteArray(" 12345,679\r"));
    QCOMPARE(lines[3].split(';')[2], QByteArray(" -10000,000"));
    // The fire curves are not written: they differ from the normal ones.
    QVERIFY((*curves.fire)[0][64].N != curves.A[64].N);
}

void tst_MainWindowFiles::exportFilters_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("fireDepth");
    QTest::addColumn<Export>("written");

    QTest::newRow("text files: the curves") << kCurvesFilter << "wyniki.txt"
                                            << "0,05" << Export::Curves;
    // In this dialog the CSV filter wins over the name: wyniki.txt becomes a CSV file. That
    // differs from saving the input set, where a .txt or .xml suffix overrides the filter.
    QTest::newRow("CSV without a fire depth") << kCsvFilter << "wyniki.txt"
                                              << "0" << Export::Csv;
    QTest::newRow("CSV with the fire columns") << kCsvFilter << "wyniki.csv"
                                               << "0,05" << Export::Csv;
    QTest::newRow("fire curves alone") << kFireCurvesFilter << "pozar.txt"
                                       << "0,05" << Export::FireCurves;
    QTest::newRow("fire curves without a fire depth") << kFireCurvesFilter << "pozar.txt"
                                                      << "0" << Export::Nothing;
    // Under "all files" the suffix decides, without regard to case, and a name that is not .csv
    // gets the curves.
    QTest::newRow("all files, .csv: CSV") << kResultsAllFilesFilter << "wyniki.CSV"
                                          << "0,05" << Export::Csv;
    QTest::newRow("all files, other name: the curves") << kResultsAllFilesFilter << "wyniki.dat"
                                                       << "0,05" << Export::Curves;
}

void tst_MainWindowFiles::exportFilters()
{
    QFETCH(int, filter);
    QFETCH(QString, fileName);
    QFETCH(QString, fireDepth);
    QFETCH(Export, written);

    f->edit("lbe_Glebokosc_")->setText(fireDepth);
    calculate();
    const QString path = dir->filePath(fileName);
    clickWithFile("btn_ZapiszMN_", path, filter);

    // Asking for fire curves when the depth was 0 is an error and leaves no file behind. The
    // return matters, because the checks after it expect a file and no messages.
    if (written == Export::Nothing) {
        QCOMPARE(f->errors.messages.size(), 1);
        QVERIFY2(f->errors.messages[0].startsWith("Brak krzywych pożarowych do zapisania"),
                 qPrintable(f->errors.messages[0]));
        QVERIFY(!QFile::exists(path));
        return;
    }
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));
    const QByteArray bytes = readFile(path);
    const CheckedCurves &curves = f->curves();
    switch (written) {
    case Export::Curves:
        QCOMPARE(bytes, formatResults(curves.A, curves.B));
        break;
    case Export::FireCurves:
        QCOMPARE(bytes, formatResults((*curves.fire)[0], (*curves.fire)[1]));
        // Makes sure the two sets differ in this row; otherwise the comparison before it would
        // also pass for the normal curves.
        QVERIFY(bytes != formatResults(curves.A, curves.B));
        break;
    // Just the CSV rows get here, since Nothing has already returned.
    default:
        // The header names eight columns with the fire curves, four without.
        QCOMPARE(bytes.left(bytes.indexOf('\r')).count(';'), curves.fire ? 7 : 3);
        QCOMPARE(bytes, formatResultsCsv(curves.A, curves.B, curves.fire ? &*curves.fire : nullptr));
    }
}

// Supplies the program's main function with an application object for the widgets. The moc output
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_MainWindowFiles)
#include "tst_main_window_files.moc"
