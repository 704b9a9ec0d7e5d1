// The project value: what the XML file holds comes back whole as one value, a text file
// gives what it keeps of it, and an element or case attribute that this program does not
// know, in its own file, is named in a warning while the rest is read.

#include "files/input_set_text.h"
#include "files/input_set_xml.h"
#include "files_support.h"
#include "input_files_support.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zw;
using zw::test::kStartElements;
using zw::test::kStartOtherElements;
using zw::test::kStartOtherTexts;
using zw::test::kStartTexts;
using zw::test::writeBytes;
using zw::test::xmlFile;

// Sends project values through files and back: a case builds a Project or raw XML, puts it in a
// file, reads it with readInputSetFile() and compares the result part by part. fullProject() gives
// a value away from the start texts, which the XML case must return whole and the text case only
// in part. The warning case runs once per table row and adds that row's elements to a start file.
// The cases share one temporary directory and reuse the name pal.xml, so each writes its file
// before reading it.
class tst_Project : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, and a failure here skips the
    // test itself, so no case runs without a directory.
    void init() { QVERIFY(dir_.isValid()); }

    void everyPartComesBack();
    void searchSettingsAreElementsWhereTyped();
    void textFileKeepsItsLines();
    void unknownNamesAreWarned_data();
    void unknownNamesAreWarned();

private:
    // Lives as long as the test object, so files of earlier cases are still there and get
    // overwritten by name.
    QTemporaryDir dir_;
};

namespace {

// A project with every part away from its start.
Project fullProject()
{
    Project project;
    // The first list is the eleven texts that a text file returns; the six added after it come
    // back from a text file as start texts.
    project.texts = test::inputTexts(
        QStringList{"0,6", "0,06", "35", "1,5", "420", "205", "0,03", "380", "180", "10", "3,14"}
        + QStringList{"120,5", "1500", "50", "500", "40", "60"});
    project.integration = {true, true};
    // K1 sets further fields after its braces and K2 sets none, so the round trip covers cases
    // with and without the optional values.
    LoadCase column{"K1", 1500, 120.5};
    column.M01 = -40;
    column.NEdFi = 500;
    column.M0Eqp = 80.5;
    project.loadCases = {column, {"K2", 2500, 80}};
    // Filled by position, so the order has to follow MemberField. The "1,2" at index 1 is the text
    // that everyPartComesBack() later changes to "1,3".
    project.member = {"7,5", "1,2", "0", "stiffness", "0,6", "16", "20", "25", "1", "1,1", "1",
                      "70", "14", "R", "0", "0,7", "1"};
    project.title = {"Most", "Pal P7", "J. Kowalski", ""};
    project.search = {"6-12", "16, 20", "0,04", "1", "0"};
    return project;
}

} // namespace

void tst_Project::everyPartComesBack()
{
    const Project project = fullProject();
    const QString path = dir_.filePath("pal.xml");
    writeInputSetXml(path, project);
    const InputSetReading reading = readInputSetFile(path);
    QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    // An empty list shows that the reader knows every element and attribute the writer produced
    // for this project.
    QVERIFY(reading.warnings.empty());
    const Project read = reading.project();
    // The parts are compared singly before the whole, so that a failure points to the part that
    // was lost.
    QVERIFY(read.texts == project.texts);
    QVERIFY(read.integration == project.integration);
    QVERIFY(read.loadCases == project.loadCases);
    QVERIFY(read.member == project.member);
    QVERIFY(read.title == project.title);
    QVERIFY(read.search == project.search);
    QVERIFY(read == project);
    // Each part counts in the comparison that the modified mark rests on.
    Project other = project;
    other.member[1] = "1,3";
    QVERIFY(!(other == project));
    // Starting again from the project undoes the previous change; otherwise that older difference
    // would keep the values unequal and hide a part left out of the comparison.
    other = project;
    other.title[3] = "A. Nowak";
    QVERIFY(!(other == project));
    other = project;
    // This changes a field that fullProject() leaves alone, in the second case, so the comparison
    // has to reach every case in the list and not just the first.
    other.loadCases[1].MEdz = 1;
    QVERIFY(!(other == project));
    other = project;
    other.search[3] = "0";
    QVERIFY(!(other == project));
}

void tst_Project::searchSettingsAreElementsWhereTyped()
{
    Project project = test::project(test::inputTexts(kStartTexts + kStartOtherTexts));
    // Two of the five search texts leave their start values, so exactly two elements are expected,
    // placed after those of the other fields.
    project.search[static_cast<std::size_t>(SearchField::diameters)] = "16, 20";
    project.search[static_cast<std::size_t>(SearchField::exact)] = "0";
    QCOMPARE(formatInputSetXml(project), xmlFile(kStartElements + kStartOtherElements
                                                 + "  <dobor_srednice>16, 20</dobor_srednice>\r\n"
                                                   "  <dobor_dokladnie>0</dobor_dokladnie>\r\n"));
    // At their start texts no element is written: the file is the one of earlier versions.
    QCOMPARE(formatInputSetXml(test::project(test::inputTexts(kStartTexts + kStartOtherTexts))),
             xmlFile(kStartElements + kStartOtherElements));
    const QString path = dir_.filePath("pal.xml");
    // The reading direction: only the bars element is present, and the other search texts have to
    // come from startSearchTexts().
    writeBytes(path, xmlFile(kStartElements + "  <dobor_liczba_pretow>6-10</dobor_liczba_pretow>\r\n"));
    const InputSetReading reading = readInputSetFile(path);
    QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    QVERIFY(reading.warnings.empty());
    SearchTexts expected = startSearchTexts();
    expected[static_cast<std::size_t>(SearchField::bars)] = "6-10";
    QVERIFY(reading.project().search == expected);
    // The expected value is itself built from startSearchTexts(), so this literal is what pins the
    // start diameters.
    QCOMPARE(expected[static_cast<std::size_t>(SearchField::diameters)], std::string("12, 16, 20, 25, 28, 32, 40"));
}

void tst_Project::textFileKeepsItsLines()
{
    // Every part is away from its start here, so anything beyond the text lines that wrongly came
    // through would differ from the start values checked below.
    const Project project = fullProject();
    const QString path = dir_.filePath("pal.txt");
    writeInputSetText(path, project.texts);
    const InputSetReading reading = readInputSetFile(path);
    QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    const Project read = reading.project();
    // The eleven lines as written; the rest at the start, as the command line starts.
    QCOMPARE(test::readTexts(reading),
             QStringList({"0,6", "0,06", "35", "1,5", "420", "205", "0,03", "380", "180", "10", "3,14"}));
    // Reading a text file fills the fields after the first kTextLines from startText. The loop
    // over keptInTextFormat() further down expects elementDefault instead, so the two must not be
    // swapped.
    for (std::size_t k = kTextLines; k < kInputSet.size(); ++k)
        QCOMPARE(read.texts[k], std::string(fieldRow(kInputSet[k]).startText));
    QVERIFY(read.integration == IntegrationOptions{});
    QVERIFY(read.loadCases.empty());
    QVERIFY(read.member == startMemberTexts());
    QVERIFY(read.title == TitleTexts{});
    QVERIFY(read.search == startSearchTexts());
    // What the window compares with after saving as text: the lines, and what the file's
    // absence of the rest stands for.
    const Project kept = keptInTextFormat(project);
    // Only the first kTextLines texts are compared with the project, as those are the ones the
    // text format holds.
    QVERIFY(std::equal(kept.texts.begin(), kept.texts.begin() + kTextLines, project.texts.begin()));
    for (std::size_t k = kTextLines; k < kInputSet.size(); ++k)
        QCOMPARE(kept.texts[k], std::string(fieldRow(kInputSet[k]).elementDefault));
    QVERIFY(kept.loadCases.empty() && kept.member == startMemberTexts() && kept.title == TitleTexts{});
    QVERIFY(kept.integration == IntegrationOptions{});
    QVERIFY(kept.search == startSearchTexts());
}

void tst_Project::unknownNamesAreWarned_data()
{
    QTest::addColumn<QByteArray>("elements");  // after the start values
    QTest::addColumn<QStringList>("warnings"); // after the file's name
    QTest::addColumn<QString>("creepRatio");   // as read
    QTest::addColumn<int>("cases");

    // K2 has the misspelt m01 next to a correct M01, and K3 has m01 again and x. Two warnings
    // follow, m01 for case 2 and x for case 3: the second m01 is not told again, and all three
    // cases are still read.
    const QByteArray cases = "  <przypadki_obciazenia>\r\n"
                             "    <przypadek nazwa=\"K1\" NEd=\"1500\" MEd=\"120\"/>\r\n"
                             "    <przypadek nazwa=\"K2\" NEd=\"900\" MEd=\"60\" m01=\"30\" M01=\"-20\"/>\r\n"
                             "    <przypadek nazwa=\"K3\" NEd=\"900\" MEd=\"60\" m01=\"30\" x=\"1\"/>\r\n"
                             "  </przypadki_obciazenia>\r\n";
    QTest::newRow("a file this program writes")
        << QByteArray("  <fi_ef>1,2</fi_ef>\r\n") << QStringList{} << "1,2" << 0;
    // As the misspelt element is passed over, the creep ratio stays at "0" and does not become
    // "1,2".
    QTest::newRow("a misspelt member element")
        << QByteArray("  <phi_ef>1,2</phi_ef>\r\n")
        << QStringList{": the element <phi_ef> is not one this program knows; it was passed over"} << "0" << 0;
    // Two <uwagi> give one warning, the <b> inside gives none, and the <fi_ef> after them is still
    // read as "2".
    QTest::newRow("an unknown element twice, and one nested in it")
        << QByteArray("  <uwagi>a</uwagi>\r\n  <uwagi><b>c</b></uwagi>\r\n  <fi_ef>2</fi_ef>\r\n")
        << QStringList{": the element <uwagi> is not one this program knows; it was passed over"} << "2" << 0;
    QTest::newRow("misspelt case attributes, each named once")
        << cases
        << QStringList{", load case 2 (\"K2\"): the attribute m01 is not one this program knows; it was passed over "
                       "(known: nazwa, NEd, MEd, M01, MEdz, M01z, NEd_fi, MEd_fi, M0Eqp)",
                       ", load case 3 (\"K3\"): the attribute x is not one this program knows; it was passed over "
                       "(known: nazwa, NEd, MEd, M01, MEdz, M01z, NEd_fi, MEd_fi, M0Eqp)"}
        << "0" << 3;
    // The unknown <case> makes no load case, so one case is counted although the list holds two
    // entries.
    QTest::newRow("an unknown element in the cases' list")
        << QByteArray("  <przypadki_obciazenia>\r\n    <case nazwa=\"K1\" NEd=\"1\" MEd=\"2\"/>\r\n"
                      "    <przypadek nazwa=\"K2\" NEd=\"1\" MEd=\"2\"/>\r\n  </przypadki_obciazenia>\r\n")
        << QStringList{": the element <case> in <przypadki_obciazenia> is not one this program knows; it was "
                       "passed over"}
        << "0" << 1;
}

void tst_Project::unknownNamesAreWarned()
{
    QFETCH(QByteArray, elements);
    QFETCH(QStringList, warnings);
    QFETCH(QString, creepRatio);
    QFETCH(int, cases);
    const QString path = dir_.filePath("pal.xml");
    writeBytes(path, xmlFile(kStartElements + kStartOtherElements + elements));
    const InputSetReading reading = readInputSetFile(path);
    QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    QStringList told;
    for (const std::string &warning : reading.warnings)
        told << QString::fromStdString(warning);
    // The path is known only at run time, so the table holds the warnings without it and the
    // quoted path is put in front here.
    QStringList expected;
    for (const QString &warning : warnings)
        expected << "\"" + path + "\"" + warning;
    // Comparing whole lists checks the order and the number of warnings as well as their words.
    QCOMPARE(told, expected);
    // The rest is read as without them.
    const Project project = reading.project();
    QCOMPARE(QString::fromStdString(project.member[static_cast<std::size_t>(MemberField::creepRatio)]), creepRatio);
    QCOMPARE(int(project.loadCases.size()), cases);
    QVERIFY(std::equal(project.texts.begin(), project.texts.end(),
                       test::inputTexts(kStartTexts + kStartOtherTexts).begin()));
}

QTEST_GUILESS_MAIN(tst_Project)
#include "tst_project.moc"
