// zerwinta-cli as a user runs it: the built program, its exit status, its standard
// output and error, and the files it leaves.

#include "analysis/section/calculation_run.h"
#include "analysis/section/chart_value.h"
#include "app/cli_batch.h"
#include "cli_run_support.h"
#include "document_tools_support.h"
#include "files/results_export.h"
#include "files/text_fields_host.h"
#include "files_support.h"
#include "input_files_support.h"
#include "painting/chart_painting.h"
#include "small_disk_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

#include <csignal>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zw;
using zw::test::FieldTexts;
using zw::test::kStartElements;
using zw::test::kStartOtherElements;
using zw::test::kStartTextFile;
using zw::test::kStartXmlFile;
using zw::test::Run;
using zw::test::runCli;
using zw::test::xmlFile;

namespace {

// Builds the export text that a run is expected to write. The curves are calculated inside the
// test process by calculateDirectly and formatted by formatResults, so comparing with it checks
// the program's reading, options and writing against a second path. `texts` names just the fields
// that differ from the start values: an empty map stands for the start values. The fire curves are
// left out even when a depth is given.
QByteArray directExport(const FieldTexts &texts)
{
    // Curve A comes first in the formatted line and B second, the order in which the tests below
    // pass the fire curves too.
    const CalculationResults results = test::calculateDirectly(texts);
    return formatResults(results.curves.A, results.curves.B);
}

// The arguments with INPUT and OUT replaced by paths in `dir`.
QStringList withPaths(QStringList arguments, const QTemporaryDir &dir)
{
    // The patterns are anchored at both ends, so a placeholder must be a whole argument: "INPUT"
    // is replaced, while "nosuch.txt" or an argument such as "OUTDIR/wyniki" passes unchanged. A
    // path put in by one step cannot match a later one. The list is a copy, so the caller's own
    // stays as it was.
    arguments.replaceInStrings(QRegularExpression("^INPUT$"), dir.filePath("dane_obwiednia.txt"));
    arguments.replaceInStrings(QRegularExpression("^OUT$"), dir.filePath("wyniki_M-N.txt"));
    arguments.replaceInStrings(QRegularExpression("^FIRE$"), dir.filePath("pozar_M-N.txt"));
    arguments.replaceInStrings(QRegularExpression("^CSV$"), dir.filePath("wyniki_M-N.csv"));
    return arguments;
}

// The CSV file as Python's csv module reads it with ";" between the fields: the header
// cells joined by ";", then each row's cells as numbers (decimal comma read as a point).
// A cell with blanks around it, or one that is no number, fails the reading.
struct CsvReading {
    // Stays false on the failing return, so header and rows count only after this has been
    // checked.
    bool ok = false;
    QString header;
    QList<QList<double>> rows;
    // What python3 reported, for the test's failure message; left empty when the reading succeeds.
    QString error;
};

// Passes the file through a python3 process whose output is simpler to split: first the header
// cells, then one line per row with blanks between the numbers. A failed assert or float() ends
// the script with a non-zero exit status, which comes back as `ok` false with the traceback in
// `error`.
CsvReading readCsvWithPython(const QString &path)
{
    // newline='' hands the line ends to the csv module untouched, and the ascii codec makes a byte
    // above 127 an error. repr() prints a float with enough digits to read back as the same
    // double, so the pipe adds no rounding of its own to the values that the caller compares.
    static const char *const script = R"py(
import csv, sys
with open(sys.argv[1], newline='', encoding='ascii') as f:
    rows = list(csv.reader(f, delimiter=';'))
print(';'.join(rows[0]))
for row in rows[1:]:
    assert all(cell == cell.strip() for cell in row), row
    print(' '.join(repr(float(cell.replace(',', '.'))) for cell in row))
)py";
    QProcess python;
    python.start("python3", {"-c", script, path});
    CsvReading reading;
    // Three different failures end here: python3 did not start or ran over a minute, it crashed,
    // or the script raised an exception. The exit status is asked before the exit code because the
    // code means nothing after a crash.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        reading.error = "python3 (exit " + QString::number(python.exitCode()) + ", " + python.errorString()
                        + "): " + QString::fromUtf8(python.readAllStandardError());
        return reading;
    }
    QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Taking the header off leaves the data rows alone for the loop below.
    reading.header = lines.takeFirst().trimmed();
    for (const QString &line : lines) {
        QList<double> row;
        for (const QString &cell : line.split(' '))
            row << cell.toDouble();
        reading.rows << row;
    }
    reading.ok = true;
    return reading;
}

} // namespace

// QtTest calls the private slots in the order of declaration. A slot ending in _data fills a
// table, and the slot of the same name without the ending then runs once per row. The class has no
// fields: the tests hand nothing to one another, and those that need files make a temporary folder
// of their own. The usual path is to write an input, start the built program on it, then compare
// exit code, standard error and files with a calculation made in this process.
class tst_ZerwintaCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startValuesOnStandardOutput();
    void inputFileAsTheWindowReadsIt_data();
    void inputFileAsTheWindowReadsIt();
    void fireCurvesToTheirOwnFile();
    void csvForSpreadsheets_data();
    void csvForSpreadsheets();
    void exportMatchesTheReference_data();
    void exportMatchesTheReference();
    void fallbackToDefaultsIsWarned();
    void substitutionsAreWarned_data();
    void substitutionsAreWarned();
    void projectValuesTheOptionsReplaceAreWarned_data();
    void projectValuesTheOptionsReplaceAreWarned();
    void badInput_data();
    void badInput();
    void failureKeepsAnExistingOutputFile();
    void outputsAreWrittenAsASet();
    void overwritesAFileInAFolderClosedToNewFiles();
    void helpExplainsTheOptions();
    void chartAsTheWindowDrawsIt_data();
    void chartAsTheWindowDrawsIt();
    void chartOfPartialFactorZero();
    void badChartOptions_data();
    void badChartOptions();
    void needsTheGuiPartOnlyForDrawing();
    void chartFormatBySuffix_data();
    void chartFormatBySuffix();
    void report_data();
    void report();
    void batchWritesWhatSeparateRunsWrite();
    void batchOfManyInputsWritesEveryOne();
    void badBatch_data();
    void badBatch();
    void badOutputNames_data();
    void badOutputNames();
    void outputsToTheNullDevice();
    void valuesTooLargeToDrawAreNamed_data();
    void valuesTooLargeToDrawAreNamed();
    void folderAsATargetWritesNoneOfTheSet();
    void unwritableBatchFolder_data();
    void unwritableBatchFolder();
    void killedBatchLeavesNoWorkerAndNoStagedFile();
    void concurrentBatchesKeepEachOthersFiles();
    void batchMessagesWholeInTheOrderOfTheInputs();
    void workersWithinTheMemory_data();
    void workersWithinTheMemory();
    void writtenInPlaceOnAFullDiskKeepsTheOldFile();
};

// QtTest runs this slot before the tests, and a failure in it stops the whole class, so an unbuilt
// program gives one clear message in place of a failure per test.
void tst_ZerwintaCli::initTestCase()
{
    QVERIFY2(QFile::exists(ZERWINTA_CLI_PATH), "build zerwinta-cli first");
}

// Without an input file or -o the program computes the start values and prints them on standard
// output. The four columns are M and N of curve A, then M and N of curve B. The first line can be
// checked by hand: 435 MPa is 43,5 kN/cm², and 4 × 43,5 × 2,02 = 351,48 kN.
void tst_ZerwintaCli::startValuesOnStandardOutput()
{
    const Run run = runCli({});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // Nearly pure tension: only the four bars, all yielding: N = -4 × 435 MPa × 2,02 cm²
    // = -351,48 kN, and no moment, the rings being symmetric.
    QVERIFY2(run.out.startsWith("   0,000; -351,480;    0,000; -351,480\r\n"), run.out.left(80).constData());
    // A curve has 129 points, and the last line too ends in CR LF, so the count of line ends
    // equals the count of points.
    QCOMPARE(run.out.count("\r\n"), 129);
    QCOMPARE(run.out, directExport({}));
}

// Pairs the bytes of an input file with the field texts that lead to the same results. `fields`
// lists the differences from the start values, so an empty map claims that the file and the
// options amount to the start values.
void tst_ZerwintaCli::inputFileAsTheWindowReadsIt_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<FieldTexts>("fields"); // what the window shows after loading the file

    // Both formats carry the same eleven values, so these two rows must give identical results.
    QTest::newRow("text file with the start values") << kStartTextFile << QStringList{} << FieldTexts{};
    QTest::newRow("XML file with the start values") << xmlFile(kStartElements) << QStringList{} << FieldTexts{};
    // The lines are, in order, diameter, cover, fck, gamma_C, fyd, Es, fire depth, fyd and Es in
    // fire, number of bars and bar area. "-0,6" is taken as 0,6 and "--40" loses both signs. The
    // radius is then 0,3, the cover 0,4 is larger, and a tenth of the radius, 0,03, takes its
    // place. The fire depth and the two fire values keep their start texts and so are not among
    // the fields.
    QTest::newRow("leading minus dropped, 5 bars, too large cover replaced")
        << QByteArray("-0,6\r\n0,4\r\n--40\r\n1,5\r\n500\r\n-210\r\n0\r\n435\r\n200\r\n5\r\n3,14\r\n") << QStringList{}
        << FieldTexts{{"lbe_Srednica_", "0,6"},  {"lbe_Otulina_", "0,03"}, {"lbe_Fck_", "40"},
                      {"lbe_gammaC_", "1,5"},    {"lbe_Fyd_", "500"},      {"lbe_Es_", "210"},
                      {"lbe_Liczba_Pret_", "5"}, {"lbe_Pole_Pret", "3,14"}};
    // The new diameter is appended after the other elements and the old one is then removed. The
    // removal matches the text with 0,5, so the appended 0,9 stays, now last. That the results are
    // those of 0,9 shows that elements are found by name and not by place.
    QTest::newRow("20 bars kept at 16, elements in another order")
        << xmlFile(QByteArray(kStartElements).replace("<liczba_pretow>4<", "<liczba_pretow>20<")
                   + "  <sred>0,9</sred>\r\n")
               .replace("  <sred>0,5</sred>\r\n", "")
        << QStringList{} << FieldTexts{{"lbe_Srednica_", "0,9"}, {"lbe_Liczba_Pret_", "16"}};
    // The cover's line is part of the pattern so that the 50 of fck is the one changed. "C50"
    // falls back to a default equal to the start value, so fck is not among the fields. "3.14" is
    // no number either, and the expected side reaches the same default by giving the bar area an
    // empty text.
    QTest::newRow("a non-number takes the field's default, a point is no decimal separator")
        << QByteArray(kStartTextFile).replace("0,05\r\n50\r\n", "0,05\r\nC50\r\n").replace("2,02", "3.14")
        << QStringList{} << FieldTexts{{"lbe_Pole_Pret", ""}};
    // The text format holds the eleven section values and no grid, so here the grid comes from the
    // options alone.
    QTest::newRow("grid from the options") << kStartTextFile << QStringList{"--grid-x", "7", "--grid-y", "333"}
                                           << FieldTexts{{"lbe_podziaX_", "7"}, {"lbe_podziaY_", "333"}};
    // The grid is the project's, as the window has it after loading, unless an option gives it.
    const QByteArray project = xmlFile(kStartElements
                                       + QByteArray(kStartOtherElements)
                                             .replace("<podzial_X>50<", "<podzial_X>-80<")
                                             .replace("<podzial_Y>100<", "<podzial_Y>30<"));
    // The minus of "-80" is dropped for the grid as it is for the section's values.
    QTest::newRow("a project's grid is the run's")
        << project << QStringList{} << FieldTexts{{"lbe_podziaX_", "80"}, {"lbe_podziaY_", "30"}};
    // An option replaces just its own value: X becomes 7 while Y stays at the project's 30.
    QTest::newRow("a project's grid gives way to the options")
        << project << QStringList{"--grid-x", "7"} << FieldTexts{{"lbe_podziaX_", "7"}, {"lbe_podziaY_", "30"}};
}

// Runs the program on the row's file and compares the output byte for byte with the direct
// calculation from the row's fields.
void tst_ZerwintaCli::inputFileAsTheWindowReadsIt()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    QFETCH(FieldTexts, fields);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The XML rows are written under this .txt name as well, so they also show that the format is
    // told by the content.
    test::writeBytes(dir.filePath("dane_obwiednia.txt"), file);

    // The positional INPUT comes last, after the row's options. withPaths then turns OUT and INPUT
    // into paths in the temporary folder.
    const Run run = runCli(withPaths(options << "-o"
                                             << "OUT"
                                             << "INPUT",
                                     dir));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // With -o the results go to the file, and standard output must stay empty.
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(test::readBytes(dir.filePath("wyniki_M-N.txt")), directExport(fields));
}

// With a fire depth there are two pairs of curves: the ordinary ones go to standard output, as no
// -o is given, and the fire ones to the file of --fire-output.
void tst_ZerwintaCli::fireCurvesToTheirOwnFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The pair 435, 200 occurs twice in the file. Including the bar count 4 that follows picks the
    // fire pair, since the ordinary pair is followed by the fire depth. The fire depth becomes
    // 0,05 and the fire values 300 and 150.
    test::writeBytes(dir.filePath("dane_obwiednia.txt"), QByteArray(kStartTextFile)
                                                             .replace("200\r\n0\r\n", "200\r\n0,05\r\n")
                                                             .replace("\r\n435\r\n200\r\n4", "\r\n300\r\n150\r\n4"));

    const Run run = runCli(withPaths({"--fire-output", "FIRE", "INPUT"}, dir));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    const CheckedCurves direct = test::calculateDirectly(
                                     {{"lbe_Glebokosc_", "0,05"}, {"lbe_Fyd_Pozar_", "300"}, {"lbe_Es_Pozar_", "150"}})
                                     .curves;
    // The fire curves are optional. They are dereferenced below, so their presence has to be
    // established first.
    QVERIFY(direct.fire);
    QCOMPARE(run.out, formatResults(direct.A, direct.B));
    const QByteArray fire = test::readBytes(dir.filePath("pozar_M-N.txt"));
    QCOMPARE(fire, formatResults((*direct.fire)[0], (*direct.fire)[1]));
    // Shows that the fire depth and the changed fire values had an effect; equal texts would mean
    // that the ordinary curves were written twice.
    QVERIFY(fire != run.out);
}

// The number of columns depends on the fire depth: two curves give four columns, M and N of each,
// and the two fire curves add four more.
void tst_ZerwintaCli::csvForSpreadsheets_data()
{
    QTest::addColumn<QString>("fireDepth");
    QTest::addColumn<QString>("header");

    QTest::newRow("no fire depth: layouts A and B") << "0"
                                                    << "M_A [kNm];N_A [kN];M_B [kNm];N_B [kN]";
    QTest::newRow("fire depth: the fire curves too")
        << "0,05"
        << "M_A [kNm];N_A [kN];M_B [kNm];N_B [kN];M_A_pozar [kNm];N_A_pozar [kN];M_B_pozar [kNm];N_B_pozar [kN]";
}

// Reads the CSV with an independent reader and compares it cell by cell with the directly
// calculated curves.
void tst_ZerwintaCli::csvForSpreadsheets()
{
    QFETCH(QString, fireDepth);
    QFETCH(QString, header);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // For the row with depth "0" the replacement puts back what was there, so the start values are
    // used as they are.
    test::writeBytes(dir.filePath("dane_obwiednia.txt"),
                     QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n" + fireDepth.toUtf8() + "\r\n"));
    // -o is given along with --csv, so the run writes both files and the CSV does not take the
    // place of the text export.
    const Run run = runCli(withPaths({"--csv", "CSV", "-o", "OUT", "INPUT"}, dir));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    const CsvReading csv = readCsvWithPython(dir.filePath("wyniki_M-N.csv"));
    QVERIFY2(csv.ok, qPrintable(csv.error));
    QCOMPARE(csv.header, header);

    const CheckedCurves direct = test::calculateDirectly({{"lbe_Glebokosc_", fireDepth}}).curves;
    // The pointers stand in the order of the header's column pairs: A, B and, with a fire depth,
    // the two fire curves.
    std::vector<const TTab_SilaMoment *> curves{&direct.A, &direct.B};
    if (direct.fire)
        curves.insert(curves.end(), {&(*direct.fire)[0], &(*direct.fire)[1]});
    // One row per point of a curve, the header not counted.
    QCOMPARE(csv.rows.size(), 129);
    for (qsizetype i = 0; i < 129; ++i) {
        QCOMPARE(csv.rows[i].size(), qsizetype(2 * curves.size()));
        for (std::size_t c = 0; c < curves.size(); ++c) {
            const auto &entry = (*curves[c])[std::size_t(i)];
            // The cells are rounded to three decimals, so a value may be off by half of the last
            // digit, 0,0005; the 1e-9 allows for floating-point error in the comparison itself.
            // Curve c takes columns 2c and 2c + 1: for c = 1 these are columns 2 and 3, M_B and
            // N_B.
            QVERIFY(std::abs(csv.rows[i][qsizetype(2 * c)] - entry.M) <= 0.0005 + 1e-9);
            QVERIFY(std::abs(csv.rows[i][qsizetype(2 * c + 1)] - entry.N) <= 0.0005 + 1e-9);
        }
    }
}

// Names the runs whose output is compared with files kept beside the tests.
void tst_ZerwintaCli::exportMatchesTheReference_data()
{
    QTest::addColumn<QStringList>("arguments"); // the output goes to OUT
    QTest::addColumn<QString>("reference");     // in reference/, what OUT must hold byte for byte

    QTest::newRow("start values") << QStringList{"-o", "OUT"} << "start_values_M-N.txt";
    // The ordinary curves are sent to FIRE and the fire curves to OUT. The test looks at OUT
    // alone, so swapping the two names is what brings the fire curves under comparison.
    QTest::newRow("fire curves: depth 0,05, fyd 300, Es 150")
        << QStringList{QFINDTESTDATA("reference/fire_case_dane.txt"), "-o", "FIRE", "--fire-output", "OUT"}
        << "fire_case_pozar_M-N.txt";
}

// Kept files of earlier exports: a change of any digit of a valid calculation fails here.
void tst_ZerwintaCli::exportMatchesTheReference()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reference);
    // QFINDTESTDATA gives an empty string when it finds no such file, so a reference that is
    // absent fails on the next line with its own message.
    const QString expected = QFINDTESTDATA("reference/" + reference);
    QVERIFY(!expected.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const Run run = runCli(withPaths(arguments, dir));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Other tests compare the program with a calculation from the same sources, and a change in
    // those would alter both sides alike. Here the expected bytes come from a kept file, which
    // such a change leaves alone.
    QCOMPARE(test::readBytes(dir.filePath("wyniki_M-N.txt")), test::readBytes(expected));
}

// A text that is no number does not stop a run: the default is used, the exit status stays 0 and a
// warning names the field, the text and the default.
void tst_ZerwintaCli::fallbackToDefaultsIsWarned()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // fck "abc", gamma_C "1.4" with a point, the fire modulus empty.
    test::writeBytes(dir.filePath("dane_obwiednia.txt"),
                     "0,5\r\n0,05\r\nabc\r\n1.4\r\n435\r\n200\r\n0\r\n435\r\n\r\n4\r\n2,02\r\n");
    const Run run = runCli(withPaths({"--lang", "en", "-o", "OUT", "INPUT"}, dir));
    QCOMPARE(run.exitCode, 0);
    // %1 is the field with its element, %2 the text found and %3 the default. arg() with three
    // strings fills them in one pass, so a text holding a % sign would not be expanded again.
    const QString warning = "zerwinta-cli: warning: \"" + dir.filePath("dane_obwiednia.txt")
                            + "\", %1: '%2' is not"
                              " a number; the calculation takes the default %3";
    // Comparing whole lists also fixes the number and the order of the warnings, which is the
    // order of the lines in the file. An empty line counts as a value that is no number, hence the
    // empty quotes for Es,fi.
    QCOMPARE(
        run.err.split(u'\n', Qt::SkipEmptyParts),
        (QStringList{warning.arg("fck (element fck)", "abc", "50"), warning.arg("gamma_C (element wsp)", "1.4", "1,4"),
                     warning.arg("Es,fi (element Es_pozar)", "", "200")}));
    // The results are those of the defaults, as before.
    QCOMPARE(test::readBytes(dir.filePath("wyniki_M-N.txt")),
             directExport({{"lbe_Fck_", "abc"}, {"lbe_gammaC_", "1.4"}, {"lbe_Es_Pozar_", ""}}));
}

// Each row changes one value of the start file to a number that is not taken as it stands, and
// gives the warning that follows the file's name.
void tst_ZerwintaCli::substitutionsAreWarned_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to"); // in the start values' text file
    QTest::addColumn<QString>("warning");

    // The bar count at the end of the pattern selects the fire pair of 435 and 200. Both minus
    // signs go, which leaves 435.
    QTest::newRow("a leading minus dropped")
        << QByteArray("\r\n435\r\n200\r\n4") << QByteArray("\r\n--435\r\n200\r\n4")
        << "fyd,fi (element fyd_pozar): '--435' is negative; the calculation drops the minus and takes 435";
    // A count above the range takes the upper limit: 20 becomes 16.
    QTest::newRow("20 bars") << QByteArray("\r\n4\r\n") << QByteArray("\r\n20\r\n")
                             << "number of bars (element liczba_pretow): '20' is not a bar count from 4 to 16; the "
                                "calculation takes 16";
    // For the bar count a minus is not dropped: -3 is below the range and becomes its lower limit,
    // 4, and not 3.
    QTest::newRow("-3 bars") << QByteArray("\r\n4\r\n") << QByteArray("\r\n-3\r\n")
                             << "number of bars (element liczba_pretow): '-3' is not a bar count from 4 to 16; the "
                                "calculation takes 4";
    // The diameter 0,5 gives a radius of 0,25. A cover of 0,3 is larger, so the calculation uses
    // 0,25 / 10 = 0,025.
    QTest::newRow("a cover larger than the radius")
        << QByteArray("0,05\r\n") << QByteArray("0,3\r\n")
        << "cover (element otul): '0,3' is larger than the radius; the calculation takes a tenth of the radius, "
           "0,025";
}

// Runs the changed file and expects exit status 0 with a single warning.
void tst_ZerwintaCli::substitutionsAreWarned()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray file = QByteArray(kStartTextFile).replace(from, to);
    // If the pattern were not found, replace() would return the start file unchanged; this catches
    // a row that no longer changes anything.
    QVERIFY(file != kStartTextFile);
    test::writeBytes(dir.filePath("dane_obwiednia.txt"), file);
    const Run run = runCli(withPaths({"--lang", "en", "-o", "OUT", "INPUT"}, dir));
    QCOMPARE(run.exitCode, 0);
    // Equality with the whole of standard error rules out any second message beside the expected
    // one.
    QCOMPARE(run.err, "zerwinta-cli: warning: \"" + dir.filePath("dane_obwiednia.txt") + "\", " + warning + "\n");
}

// Each row combines values saved in a project with command line options and lists the warnings
// expected, in order. An empty list means that the run must be silent.
void tst_ZerwintaCli::projectValuesTheOptionsReplaceAreWarned_data()
{
    QTest::addColumn<QByteArray>("replaced"); // the project's lines after the eleven values
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("warnings"); // after the file's name

    // A project with a design force, a negative grid X, a step for N and the exact integration,
    // each different from its start text.
    const QByteArray project = QByteArray(kStartOtherElements)
                                   .replace("<NEd>0<", "<NEd>1500<")
                                   .replace("<podzial_X>50<", "<podzial_X>-80<")
                                   .replace("<skok_N>1000<", "<skok_N>500<")
                                   .replace("<calkowanie_dokladne>0<", "<calkowanie_dokladne>1<");
    // Without options the project's values are the run's: only what the window too takes
    // otherwise than typed is told.
    QTest::newRow("a project's values without options")
        << project << QStringList{}
        << QStringList{"grid X (element podzial_X): '-80' is negative; the calculation drops the minus and takes 80"};
    // Values at their start texts say what a file without them says.
    QTest::newRow("options over a project's values")
        << QByteArray(kStartOtherElements)
               .replace("<podzial_Y>100<", "<podzial_Y>30<")
               .replace("<przekroj_netto>0<", "<przekroj_netto>1<")
        << QStringList{"--grid-y", "60", "--exact", "--ned", "10"}
        << QStringList{"grid Y (element podzial_Y): '30' is not taken: the command line sets it (--grid-y 60)"};
    // Both sides give the same values, 80, 500, exact and 1500, so nothing of the project is lost
    // and nothing is reported.
    QTest::newRow("options that agree with the project")
        << QByteArray(project).replace("<podzial_X>-80<", "<podzial_X>80<")
        << QStringList{"--grid-x", "80", "--step-n", "500", "--exact", "--ned", "1500"} << QStringList{};
    // With no elements after the eleven values the options have nothing to disagree with.
    QTest::newRow("a file of earlier versions")
        << QByteArray() << QStringList{"--grid-x", "40", "--step-m", "50", "--net"} << QStringList{};
}

// A saved project's grid, chart steps, design point and integration are the run's; an
// option given beside a value of the project wins, and a warning names both.
void tst_ZerwintaCli::projectValuesTheOptionsReplaceAreWarned()
{
    QFETCH(QByteArray, replaced);
    QFETCH(QStringList, options);
    QFETCH(QStringList, warnings);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This file is named .xml and passed by its path, because withPaths knows INPUT as the .txt
    // name.
    test::writeBytes(dir.filePath("dane_obwiednia.xml"), xmlFile(kStartElements + replaced));
    const Run run = runCli(withPaths(options << "--lang"
                                             << "en"
                                             << "-o"
                                             << "OUT" << dir.filePath("dane_obwiednia.xml"),
                                     dir));
    QCOMPARE(run.exitCode, 0);
    QString expected;
    for (const QString &warning : warnings)
        expected += "zerwinta-cli: warning: \"" + dir.filePath("dane_obwiednia.xml") + "\", " + warning + "\n";
    // The warnings are joined into one text and compared whole, so an additional, repeated or
    // reordered warning fails.
    QCOMPARE(run.err, expected);
}

// Lists input files and command lines that must be refused, with parts of the message in English
// and, for a number of them, in Polish. In these rows exit status 2 goes with a command line that
// is not accepted or a verdict that cannot be given, and 1 with a run that fails on its files,
// data or limits.
void tst_ZerwintaCli::badInput_data()
{
    QTest::addColumn<QString>("lang");    // of --lang
    QTest::addColumn<QByteArray>("file"); // written as INPUT
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("message"); // parts of the text on standard error

    // The arguments and file contents used by more than one row are named here, so that an English
    // row and its Polish counterpart describe the same failure and differ in the message alone.
    const QStringList readInput{"-o", "OUT", "INPUT"};
    const QByteArray fireDepthOverTheRadius = QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,3\r\n");
    const QByteArray barCountNotWhole = QByteArray(kStartTextFile).replace("\r\n4\r\n", "\r\n6,5\r\n");
    const QByteArray missingElement = xmlFile(QByteArray(kStartElements).replace("  <fck>50</fck>\r\n", ""));
    const QByteArray beyondADouble = QByteArray(kStartTextFile).replace("\r\n50\r\n", "\r\n1E400\r\n");
    const QByteArray notANumber = QByteArray(kStartTextFile).replace("\r\n50\r\n", "\r\nabc\r\n");
    const QStringList fireOutput{"-o", "OUT", "--fire-output", "FIRE", "INPUT"};
    const QStringList tooManyRows{"--grid-x", "1", "--grid-y", "10000000", "-o", "OUT", "INPUT"};
    // An empty `file` means that no INPUT is written for the row.
    QTest::newRow("missing file") << "en" << QByteArray() << QStringList{"-o", "OUT", "nosuch.txt"} << 1
                                  << QStringList{"Cannot open \"nosuch.txt\"", "No such file"};
    QTest::newRow("malformed XML") << "en"
                                   << xmlFile(
                                          QByteArray(kStartElements).replace("<otul>0,05</otul>", "<otul>0,05</fck>"))
                                   << readInput << 1
                                   << QStringList{"dane_obwiednia.txt\" is not well-formed XML", "line 4"};
    QTest::newRow("missing element") << "en" << missingElement << readInput << 1
                                     << QStringList{"dane_obwiednia.txt\"", "has no element <fck>"};
    // The number of bars is the tenth of the eleven lines, which is the line the message must
    // name.
    QTest::newRow("bar count not a whole number")
        << "en" << barCountNotWhole << readInput << 1
        << QStringList{"dane_obwiednia.txt\", line 10 (liczba_pretow): '6,5' is not a valid integer value"};
    // The start diameter of 0,5 has a radius of 0,25, so a depth of 0,3 does not fit in the
    // section.
    QTest::newRow("fire depth over the radius")
        << "en" << fireDepthOverTheRadius << readInput << 1
        << QStringList{"dane_obwiednia.txt\", fire depth (element glebokosc) '0,3': the fire depth exceeds the "
                       "section's radius\n"};
    // The same failure with --csv added, for the check in badInput that no CSV file appears.
    QTest::newRow("no CSV when the calculation fails")
        << "en" << fireDepthOverTheRadius << QStringList{"--csv", "CSV", "-o", "OUT", "INPUT"} << 1
        << QStringList{"the fire depth exceeds"};
    // The largest double is about 1,8E308, so the text is a well-formed number that has no value
    // in a double.
    QTest::newRow("a number beyond a double")
        << "en" << beyondADouble << readInput << 1
        << QStringList{"dane_obwiednia.txt\", fck (element fck) '1E400': Floating point overflow"};
    // The diameter 1E150 and the factor 0 each fit in a double; the overflow arises in the sums
    // calculated from them. No single field is at fault, so the message has to list several values
    // together, the grid included.
    QTest::newRow("the concrete and steel sums beyond a double")
        << "en" << QByteArray(kStartTextFile).replace("0,5\r\n", "1E150\r\n").replace("\r\n1,4\r\n", "\r\n0\r\n")
        << readInput << 1
        << QStringList{"dane_obwiednia.txt\", diameter (element sred) '1E150'", "gamma_C (element wsp) '0'",
                       "grid Y (element podzial_Y) '100'", ": Floating point overflow"};
    // The start file has a fire depth of 0, so there are no fire curves to write, and the run
    // fails instead of leaving an empty or absent file without a word. Nothing is written under -o
    // either.
    QTest::newRow("fire output without a fire depth")
        << "en" << kStartTextFile << fireOutput << 1
        << QStringList{"--fire-output: no fire curves, fire depth (element glebokosc) '0' is not greater than 0"};
    QTest::newRow("grid not a number") << "en" << kStartTextFile << QStringList{"--grid-x", "abc", "-o", "OUT"} << 2
                                       << QStringList{"--grid-x: 'abc' is not a whole number",
                                                      "\nTry 'zerwinta-cli --help'."};
    QTest::newRow("grid of zero") << "en" << kStartTextFile << QStringList{"--grid-y", "0", "-o", "OUT"} << 2
                                  << QStringList{"--grid-y: '0' is not a whole number"};
    QTest::newRow("negative grid") << "en" << kStartTextFile << QStringList{"--grid-x", "-3", "-o", "OUT"} << 2
                                   << QStringList{"--grid-x: '-3' is not a whole number"};
    // 4294967296 is 2^32, which would become 0 if cut to 32 bits. It must be refused as typed.
    QTest::newRow("grid beyond 32 bits") << "en" << kStartTextFile << QStringList{"--grid-x", "4294967296", "-o", "OUT"}
                                         << 2 << QStringList{"--grid-x: '4294967296' is not a whole number"};
    // The number itself is a valid option value, so the exit status is 1 and not 2. The expected
    // part stops at the colon: the reason that follows it is not checked.
    QTest::newRow("grid too large for memory")
        << "en" << kStartTextFile << QStringList{"--grid-x", "99999999", "-o", "OUT", "INPUT"} << 1
        << QStringList{"--grid-x 99999999 --grid-y 100: "};
    // The number of rows has a limit of its own, 100000, which applies even though a single column
    // keeps the number of cells at 10000000.
    QTest::newRow("grid rows beyond the limit")
        << "en" << kStartTextFile << tooManyRows << 1
        << QStringList{"--grid-x 1 --grid-y 10000000: Section grid too dense: grid Y = 10000000, at most 100000 "
                       "allowed."};
    // Both placeholders become the same path; naming one file twice still counts as two inputs.
    QTest::newRow("two input files") << "en" << kStartTextFile << QStringList{"-o", "OUT", "INPUT", "INPUT"} << 2
                                     << QStringList{"Only one input file"};
    QTest::newRow("unknown option") << "en" << kStartTextFile << QStringList{"--bogus", "-o", "OUT"} << 2
                                    << QStringList{"Unknown option 'bogus'"};
    // INPUT here holds a table of load cases and belongs to --loads. The section is then that of
    // the start values, and the third cell of the line is the one rejected.
    QTest::newRow("a load case that is no number")
        << "en" << QByteArray("a;1;x\n") << QStringList{"-o", "OUT", "--loads", "INPUT"} << 1
        << QStringList{"dane_obwiednia.txt\", line 1: MEd 'x' is not a number"};
    // In fallbackToDefaultsIsWarned a text like this gives a warning and exit status 0. With
    // --detailing it withholds the verdict, since a verdict would apply to the default 50 and not
    // to what the file says.
    QTest::newRow("no verdict on a value not taken as given")
        << "en" << notANumber << QStringList{"--detailing", "INPUT"} << 2
        << QStringList{"zerwinta-cli: no verdict: \"", "fck (element fck): 'abc' is not a number — computed with 50"};
    // The unknown name goes to --lang itself through the `lang` column. The message about it is in
    // English.
    QTest::newRow("an unknown language") << "xx" << kStartTextFile << QStringList{"-o", "OUT"} << 2
                                         << QStringList{
                                                "--lang: 'xx' is neither pl nor en\nTry 'zerwinta-cli --help'."};

    // The same failures in Polish, the command line's language without --lang.
    QTest::newRow("missing file, Polish") << "pl" << QByteArray() << QStringList{"-o", "OUT", "nosuch.txt"} << 1
                                          << QStringList{"Nie można otworzyć \"nosuch.txt\""};
    QTest::newRow("missing element, Polish")
        << "pl" << missingElement << readInput << 1
        << QStringList{"dane_obwiednia.txt\": <dane_obwiednia> nie ma elementu <fck>"};
    // The wording around the value is translated, while the text of the number conversion stays in
    // English, as in the overflow row below.
    QTest::newRow("bar count not a whole number, Polish")
        << "pl" << barCountNotWhole << readInput << 1
        << QStringList{"dane_obwiednia.txt\", wiersz 10 (liczba_pretow): '6,5' is not a valid integer value"};
    QTest::newRow("fire depth over the radius, Polish")
        << "pl" << fireDepthOverTheRadius << readInput << 1
        << QStringList{"dane_obwiednia.txt\", Głębokość opalenia (element glebokosc) '0,3': za duża wartość głębokości "
                       "opalenia\n"};
    QTest::newRow("a number beyond a double, Polish")
        << "pl" << beyondADouble << readInput << 1
        << QStringList{"dane_obwiednia.txt\", fck (element fck) '1E400': Floating point overflow"};
    QTest::newRow("fire output without a fire depth, Polish")
        << "pl" << kStartTextFile << fireOutput << 1
        << QStringList{"--fire-output: brak krzywych pożarowych, Głębokość opalenia (element glebokosc) '0' nie jest "
                       "większa od 0"};
    QTest::newRow("grid not a number, Polish")
        << "pl" << kStartTextFile << QStringList{"--grid-x", "abc", "-o", "OUT"} << 2
        << QStringList{"--grid-x: 'abc' nie jest liczbą całkowitą od 1 do 2147483647\nSpróbuj 'zerwinta-cli --help'."};
    QTest::newRow("grid rows beyond the limit, Polish")
        << "pl" << kStartTextFile << tooManyRows << 1
        << QStringList{"--grid-x 1 --grid-y 10000000: Za gęsta siatka przekroju: podział Y = 10000000, "
                       "dopuszczalne najwyżej 100000."};
    QTest::newRow("two input files, Polish") << "pl" << kStartTextFile << QStringList{"-o", "OUT", "INPUT", "INPUT"}
                                             << 2 << QStringList{"Można podać tylko jeden plik danych"};
    QTest::newRow("a load case that is no number, Polish")
        << "pl" << QByteArray("a;1;x\n") << QStringList{"-o", "OUT", "--loads", "INPUT"} << 1
        << QStringList{"dane_obwiednia.txt\", wiersz 1: MEd 'x' nie jest liczbą"};
    QTest::newRow("no verdict on a value not taken as given, Polish")
        << "pl" << notANumber << QStringList{"--detailing", "INPUT"} << 2
        << QStringList{"zerwinta-cli: brak werdyktu: \"", "fck (element fck): 'abc' nie jest liczbą — obliczono z 50"};
    QTest::newRow("unknown option, Polish") << "pl" << kStartTextFile << QStringList{"--bogus", "-o", "OUT"} << 2
                                            << QStringList{"Nieznana opcja \"bogus\"."};
}

// Runs a refused command line and checks three things: the exit status, the parts of the message,
// and that neither standard output nor any of the output files received something.
void tst_ZerwintaCli::badInput()
{
    QFETCH(QString, lang);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Rows with no content leave the file out of the folder.
    if (!file.isEmpty())
        test::writeBytes(dir.filePath("dane_obwiednia.txt"), file);

    // Polish is the default; English mode shows no Polish word but names.
    const Run run = runCli(withPaths(lang == "pl" ? arguments : QStringList{"--lang", lang} + arguments, dir));
    QCOMPARE(run.exitCode, exitCode);
    for (const QString &part : message)
        QVERIFY2(run.err.contains(part), qPrintable(run.err));
    // Looks for Polish words that would show an untranslated message. "nie " has a blank at its
    // end so that it matches as a word or an ending and not inside a longer word. Rows with
    // another language than "en" are not searched.
    if (lang == "en")
        for (const char *polish : {"opalenia", "siatka", "nie ", "Spróbuj"})
            QVERIFY2(!run.err.contains(QString::fromUtf8(polish)), qPrintable(run.err));
    // A failed run must not leave partial results anywhere, so all the places a row can write to
    // are looked at, whichever options the row uses.
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!QFile::exists(dir.filePath("wyniki_M-N.txt")));
    QVERIFY(!QFile::exists(dir.filePath("pozar_M-N.txt")));
    QVERIFY(!QFile::exists(dir.filePath("wyniki_M-N.csv")));
}

// A run that fails in the calculation must leave the results of an earlier run as they were, not
// emptied or removed.
void tst_ZerwintaCli::failureKeepsAnExistingOutputFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The fire depth 0,3 exceeds the radius 0,25, so the file is readable but the calculation
    // fails.
    test::writeBytes(dir.filePath("dane_obwiednia.txt"),
                     QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,3\r\n"));
    test::writeBytes(dir.filePath("wyniki_M-N.txt"), "earlier results\r\n");

    const Run run = runCli(withPaths({"-o", "OUT", "INPUT"}, dir));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(test::readBytes(dir.filePath("wyniki_M-N.txt")), QByteArray("earlier results\r\n"));
}

// Three outputs are requested and one cannot be written, because its folder does not exist. The
// other two could be written but must not be: the chart must not appear, and the earlier fire
// curves must stay.
void tst_ZerwintaCli::outputsAreWrittenAsASet()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeBytes(dir.filePath("dane_obwiednia.txt"),
                     QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,05\r\n"));
    test::writeBytes(dir.filePath("pozar_M-N.txt"), "earlier fire curves\r\n");
    const QString unwritable = dir.filePath("no such folder/wyniki_M-N.txt");

    const Run run = runCli(
        withPaths({"--chart", dir.filePath("wykres.png"), "--fire-output", "FIRE", "-o", unwritable, "INPUT"}, dir));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(unwritable), qPrintable(run.err));
    // The listing is complete, so it would also show a temporary file left beside the outputs.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"dane_obwiednia.txt", "pozar_M-N.txt"}));
    QCOMPARE(test::readBytes(dir.filePath("pozar_M-N.txt")), QByteArray("earlier fire curves\r\n"));
}

// In a folder without write permission no file can be created or renamed, so a new file cannot be
// put in the old one's place. An output that is itself writable must then be rewritten in place.
void tst_ZerwintaCli::overwritesAFileInAFolderClosedToNewFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath("wyniki_M-N.txt");
    test::writeBytes(output, "earlier results\r\n");
    // Reading and searching for everyone, without writing. The folder gets exactly this, and the
    // file gets writing added.
    const auto all = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner | QFile::ExeGroup
                     | QFile::ExeOther;
    // Writing is allowed to everyone because the program may run as a user who does not own the
    // file. The file has to exist before the next line closes the folder.
    QVERIFY(QFile::setPermissions(output, all | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(dir.path(), all));

    // Root may create files in any folder, so there the program runs as a plain user.
    std::function<void()> asPlainUser;
    // For another user the function stays empty and the program runs under the test's own
    // identity.
    if (::geteuid() == 0)
        asPlainUser = [] {
            // The groups are given up before the user, since after setuid the process no longer
            // has the right to change them. If any step fails, the child ends with 126, a code
            // that the check below tells apart from the program's own 0, 1 and 2.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(126);
        };
    const Run run = runCli({"-o", output}, asPlainUser);
    // Opens the folder again so that QTemporaryDir can remove it. This comes before the checks
    // because a failed check returns from the test at once.
    QFile::setPermissions(dir.path(), all | QFile::WriteOwner);
    // 126 means that the change of user or the start failed. -1 is accepted as a reason to skip
    // only after a change of user; under the test's own identity it goes on to fail below.
    if (run.exitCode == 126 || (run.exitCode == -1 && asPlainUser))
        QSKIP("the user nobody cannot run the program from its build folder here");

    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(test::readBytes(output), directExport({}));
    // Nothing else may be in the folder, in particular no temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"wyniki_M-N.txt"});
}

// Checks the facts the help text must contain and leaves its other wording free: option names with
// their arguments, the number format, the elements of the input in their order, and the start
// values.
void tst_ZerwintaCli::helpExplainsTheOptions()
{
    const Run run = runCli({"--lang", "en", "--help"});
    QCOMPARE(run.exitCode, 0);
    for (const char *part :
         {"[INPUT]", "--grid-x <N>", "--grid-y <N>", "-o, --output <FILE>", "--fire-output <FILE>", "--csv <FILE>",
          "%8.3f", "Exit status", "sred, otul, fck, wsp, fyd, Es, glebokosc", "diameter 0,5 m, cover 0,05 m",
          "number of bars 4, bar area 2,02 cm²", "default 50.", "default 1000."})
        QVERIFY2(run.out.contains(part), part);
}

// Both spellings of the design moment must lead to the same picture. In the input file a decimal
// point makes a text no number, while the option accepts it.
void tst_ZerwintaCli::chartAsTheWindowDrawsIt_data()
{
    QTest::addColumn<QString>("med"); // the design moment as typed, 50,5 kNm
    QTest::newRow("decimal comma") << "50,5";
    QTest::newRow("decimal point") << "50.5";
}

// Compares the PNG written by the program with a chart drawn in the test process, pixel for pixel.
void tst_ZerwintaCli::chartAsTheWindowDrawsIt()
{
    QFETCH(QString, med);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeBytes(dir.filePath("dane_obwiednia.txt"),
                     QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,05\r\n"));
    const QString png = dir.filePath("wykres.png");

    // The steps and the design point are given as options because the text file has no place for
    // them.
    const Run run = runCli(withPaths({"--chart", png, "--chart-size", "400x300", "--step-m", "50", "--ned", "1500",
                                      "--med", med, "-o", "OUT", "INPUT"},
                                     dir));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    // The window after loading the file, typing the steps and the design point, pressing
    // "Obliczenia" and then "Pokaż (NEd, MEd)".
    CalculationResults direct = test::calculateDirectly(
        {{"lbe_Glebokosc_", "0,05"}, {"lbe_skok_M_", "50"}, {"lbe_NEd_", "1500"}, {"lbe_MEd_", "50,5"}});
    // The design point has the moment first and the force second, the reverse of the options'
    // order here: 50,5 kNm and 1500 kN.
    direct.designPoint = TSilaMoment{50.5, 1500};
    // Both pictures are brought to one pixel format before the comparison, as a PNG may be loaded
    // in another format than the one it was drawn in.
    const QImage expected = renderChart(QSize(400, 300), chartValue(direct)).convertToFormat(QImage::Format_RGB32);

    const QImage written = QImage(png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(written.size(), QSize(400, 300));
    QVERIFY(written == expected);
    // Fire curves in red and the design point's green fill are on it.
    int red = 0, green = 0;
    // Two equal pictures could both lack the curves, so pixels of the exact colours are counted as
    // well. The thresholds of 100 ask for a visible amount and not for an exact number.
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x) {
            red += written.pixel(x, y) == qRgb(255, 0, 0);
            green += written.pixel(x, y) == qRgb(0, 128, 0);
        }
    QVERIFY(red > 100);
    QVERIFY(green > 100);
}

// Checks that the chart of such extreme curves is finished and equals the directly drawn one, with
// the run ending normally.
void tst_ZerwintaCli::chartOfPartialFactorZero()
{
    // A partial factor of 0 makes the design strength about 10^11 kPa: ranges of some
    // 10^9 grid steps, drawn a line per pixel.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeBytes(dir.filePath("dane_obwiednia.txt"),
                     QByteArray(kStartTextFile).replace("\r\n1,4\r\n", "\r\n0\r\n"));
    const QString png = dir.filePath("wykres.png");
    const Run run = runCli(withPaths({"--chart", png, "-o", "OUT", "INPUT"}, dir));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const CalculationResults direct = test::calculateDirectly({{"lbe_gammaC_", "0"}});
    // 482 by 460 pixels is the size of a chart when --chart-size is not given.
    QVERIFY(QImage(png).convertToFormat(QImage::Format_RGB32) == renderChart(QSize(482, 460), chartValue(direct)));
}

// Chart options that must be refused. Size and step are rejected as malformed options with status
// 2; the design values are rejected as values, with status 1.
void tst_ZerwintaCli::badChartOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("size without x") << QStringList{"--chart-size", "482"} << 2 << "--chart-size: '482'";
    QTest::newRow("size too small") << QStringList{"--chart-size", "10x10"} << 2 << "--chart-size: '10x10'";
    QTest::newRow("step of zero") << QStringList{"--step-m", "0"} << 2 << "--step-m: '0'";
    QTest::newRow("design force not a number")
        << QStringList{"--ned", "abc", "--med", "50"} << 1 << "--ned 'abc': 'abc' is not a valid floating point value";
    // A single decimal point is accepted, as chartAsTheWindowDrawsIt shows with "50.5"; a second
    // one makes the text no number.
    QTest::newRow("design moment with two points") << QStringList{"--ned", "1500", "--med", "50.5.1"} << 1
                                                   << "--med '50.5.1': '50.5.1' is not a valid floating point value";
    QTest::newRow("design moment beyond a double")
        << QStringList{"--ned", "1500", "--med", "1E400"} << 1 << "--med '1E400': Floating point overflow";
}

// The run has no --lang and so speaks Polish; the expected parts are those that read the same in
// both languages.
void tst_ZerwintaCli::badChartOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath("wykres.png");

    // The chart and the results are requested in every row, so the checks below show that a bad
    // chart option also stops the results, which do not depend on it.
    const Run run = runCli(withPaths(arguments << "--chart" << png << "-o"
                                               << "OUT",
                                     dir));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!QFile::exists(png));
    QVERIFY(!QFile::exists(dir.filePath("wyniki_M-N.txt")));
}

// The command line runs where no desktop is installed, and starts fast: it needs QtCore
// alone (its dynamic section says so) and draws charts and reports with a plug-in that only
// such runs load. A copy of the program without the plug-in at its place still computes,
// and a chart then fails naming the plug-in's file, with nothing written.
void tst_ZerwintaCli::needsTheGuiPartOnlyForDrawing()
{
    // Returns the dynamic section of a program or library as readelf prints it, or an empty array
    // if readelf is not there or fails.
    const auto needed = [](const QString &file) {
        QProcess readelf;
        readelf.start("readelf", {"-d", file});
        return readelf.waitForFinished(60000) && readelf.exitCode() == 0 ? readelf.readAllStandardOutput()
                                                                         : QByteArray();
    };
    const QByteArray cli = needed(ZERWINTA_CLI_PATH);
    // The positive check comes first on purpose of order: an empty text from a failed readelf
    // would pass the "does not contain" checks that follow.
    QVERIFY2(cli.contains("(NEEDED)") && cli.contains("libQt6Core"), cli.constData());
    for (const char *library : {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libQt6Svg"})
        QVERIFY2(!cli.contains(library), library);
    const QByteArray plugin = needed(ZERWINTA_DOCUMENTS_PATH);
    // The plug-in may use QtGui, but it too must do without QtWidgets.
    QVERIFY2(plugin.contains("libQt6Gui") && !plugin.contains("libQt6Widgets"), plugin.constData());

    QTemporaryDir dir;
    const QString copy = dir.filePath("zerwinta-cli");
    // The copy stands alone in the temporary folder, so the plug-in is not at its place relative
    // to the program.
    QVERIFY(QFile::copy(ZERWINTA_CLI_PATH, copy));
    QProcess process;
    process.start(copy, {"-o", dir.filePath("wyniki.txt")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QFile::exists(dir.filePath("wyniki.txt")));
    // The results could be computed without the plug-in, but outputs are written as a set: when
    // the chart fails, wyniki2.txt must not appear either.
    process.start(copy, {"-o", dir.filePath("wyniki2.txt"), "--chart", dir.filePath("wykres.png")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains("zerwinta-documents.so"), qPrintable(err));
    QVERIFY(!QFile::exists(dir.filePath("wykres.png")) && !QFile::exists(dir.filePath("wyniki2.txt")));
}

// The suffix chooses the format without regard to case, as "Pdf" shows. A suffix that is not
// known, or none, is a mistake in the command line with status 2.
void tst_ZerwintaCli::chartFormatBySuffix_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("SVG") << "wykres.svg" << 0;
    QTest::newRow("PDF") << "wykres.Pdf" << 0;
    QTest::newRow("unknown suffix") << "wykres.bmp" << 2;
    QTest::newRow("no suffix") << "wykres" << 2;
}

// Checks the content of the vector formats: curves as strokes, labels as text, and no picture
// inside.
void tst_ZerwintaCli::chartFormatBySuffix()
{
    QFETCH(QString, chart);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(chart);
    const Run run = runCli(withPaths({"--lang", "en", "--chart", path, "--step-n", "2000", "-o", "OUT"}, dir));
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode != 0) {
        QVERIFY2(run.err.contains("--chart: '" + path + "' does not end in .png, .svg or .pdf"), qPrintable(run.err));
        // The refusal comes before any output, so not even the results file exists. No input was
        // written, hence the folder must be empty.
        QVERIFY(QDir(dir.path()).isEmpty());
        return;
    }
    if (chart.endsWith(".svg")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // The two colours are looked for separately, so each must have a stroke with enough
        // points.
        for (const char *colour : {"#008000", "#0000ff"}) {
            const auto points = test::svgStrokePoints(svg, colour);
            QVERIFY(points);
            QVERIFY2(points->size() > 100, colour); // the 129 points of a curve, some on one pixel
        }
        // A step of 2000 for N labels 2000 and leaves 1000 out, which shows that --step-n reached
        // the drawing. The same is asked of the PDF's text below.
        QVERIFY(svg.contains(">2000</text>"));
        QVERIFY(!svg.contains(">1000</text>"));
        // An embedded image would mean that the chart was stored as pixels.
        QVERIFY(!svg.contains("<image"));
    } else {
        const QString text = test::pdfText(path);
        QVERIFY2(text.contains("2000") && text.contains("4000") && !text.contains("1000"), qPrintable(text));
        QCOMPARE(test::pdfImageCount(path), 0);
        // The page is the picture at 96 dots per inch, in whole points.
        const QSize page = test::pdfPage(path, 1, 96).size();
        // 482 pixels at 96 dots per inch are 361,5 points. Rounded to whole points and read back
        // at 96 dots per inch, that gives about 481 or 483 pixels, hence the tolerance of one. The
        // height, 460 pixels, is exactly 345 points.
        QVERIFY2(qAbs(page.width() - 482) <= 1 && qAbs(page.height() - 460) <= 1,
                 qPrintable(QString::number(page.width())));
    }
}

// For a successful run `expected` holds parts of the report's text; for a failing one its first
// entry is a part of the error message.
void tst_ZerwintaCli::report_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QByteArray>("title"); // elements of an XML input file; none: a text file
    QTest::newRow("Polish by default") << QStringList{} << 0
                                       << QStringList{"Raport obliczeń", "dane_obwiednia.txt", "Średnica", "= 0,5 m"}
                                       << QByteArray();
    QTest::newRow("English, with the design point")
        << QStringList{"--lang", "en", "--ned", "1500", "--med", "50,5"} << 0
        << QStringList{"Calculation report", "dane_obwiednia.txt", "Diameter", "= 1500 kN, 50,5 kNm", "design point"}
        << QByteArray();
    QTest::newRow("the title block of an XML project")
        << QStringList{} << 0 << QStringList{"Projekt:", "Sprawdził:", "Most", "A. Nowak"}
        << QByteArray("  <projekt>Most</projekt>\r\n  <sprawdzil>A. Nowak</sprawdzil>\r\n");
    QTest::newRow("unknown language") << QStringList{"--lang", "de"} << 2
                                      << QStringList{"--lang: 'de' is neither pl nor en"} << QByteArray();
}

// Creates a report, reads its text back from the PDF and looks for the row's parts and one
// calculated value.
void tst_ZerwintaCli::report()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, title);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file's content decides its format, whatever its name.
    test::writeBytes(dir.filePath("dane_obwiednia.txt"),
                     title.isEmpty() ? QByteArray(kStartTextFile) : xmlFile(kStartElements + title));
    const QString pdf = dir.filePath("raport.pdf");
    const Run run = runCli(withPaths(arguments << "--report" << pdf << "-o"
                                               << "OUT"
                                               << "INPUT",
                                     dir));
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode != 0) {
        QVERIFY2(run.err.contains(expected.constFirst()), qPrintable(run.err));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(dir.filePath("wyniki_M-N.txt")));
        return;
    }
    // Text taken from a PDF can have blanks in other places than the original, so they are removed
    // from both sides before the search.
    const QString text = test::pdfText(pdf).remove(' ');
    for (QString part : expected)
        QVERIFY2(text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
    const CalculationResults direct = test::calculateDirectly({});
    // The last point of curve A, with one decimal and a decimal comma, stands for the calculated
    // values: the report must show this run's results and not just its headings.
    QVERIFY(text.contains(QString::number(direct.curves.A.back().N, 'f', 1).replace('.', ',')));
}

// A batch must give, for each input, the same bytes as a run for that input alone with the same
// options. Two of the five inputs fail, and they must not keep the others from being written.
void tst_ZerwintaCli::batchWritesWhatSeparateRunsWrite()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray fire = QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,05\r\n");
    // A QMap is walked in the order of its keys, so the paths below come out as pal1, pal2, pal3,
    // pal5. In pal3 the pattern includes the 435 after the fire depth, because the cover has the
    // same text 0,05.
    const QMap<QString, QByteArray> inputs{
        {"pal1.txt", fire},
        {"pal2.xml",
         xmlFile(QByteArray(kStartElements).replace("<glebokosc>0<", "<glebokosc>0,04<").replace(">50<", ">35<"))},
        {"pal3.txt", QByteArray(fire).replace("0,05\r\n435", "0,3\r\n435")}, // fire depth over the radius
        {"pal5.txt", QByteArray(fire).replace("\r\n4\r\n", "\r\n12\r\n")},
    };
    QStringList paths;
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        test::writeBytes(dir.filePath(it.key()), it.value());
        paths << dir.filePath(it.key());
    }
    // Position 3 puts the absent file between pal3 and pal5, so the two failures are next to each
    // other in the middle of the batch.
    paths.insert(3, dir.filePath("pal4.txt")); // no such file
    const QStringList options{"--grid-x", "40", "--step-m", "50", "--ned", "1500", "--med", "50"};

    const QString out = dir.filePath("wyniki");
    // With --batch the output options take endings in place of file names: "_pozar.txt" makes
    // pal1_pozar.txt in the batch folder. The results get the ending _M-N.txt without -o being
    // given.
    const Run batch = runCli(
        QStringList{"--lang", "en", "--batch", out, "--fire-output", "_pozar.txt", "--chart", ".png"} << options
                                                                                                      << paths);
    // One failing input is enough for status 1, even though other outputs were written.
    QCOMPARE(batch.exitCode, 1);
    QCOMPARE(batch.out, QByteArray());
    const QStringList messages = batch.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[0].contains("pal3.txt\", fire depth (element glebokosc)") && messages[0].contains("'0,3'"),
             qPrintable(batch.err));
    QVERIFY2(messages[1].contains("Cannot open \"" + dir.filePath("pal4.txt") + "\""), qPrintable(batch.err));

    // pal4 is left out here, as it has no file for a single run either.
    for (const QString &name : QStringList{"pal1", "pal2", "pal3", "pal5"}) {
        // paths.filter(name) picks the one input whose path contains the name. The single run's
        // files are overwritten at each pass and compared before the next.
        const Run single = runCli(QStringList{"--lang", "en", "-o", dir.filePath("single_M-N.txt"), "--fire-output",
                                              dir.filePath("single_pozar.txt"), "--chart", dir.filePath("single.png")}
                                  << options << paths.filter(name));
        const bool computed = single.exitCode == 0;
        // Ties the expectation down: if the single runs all failed, the comparisons below would be
        // skipped without notice.
        QCOMPARE(computed, name != QString("pal3"));
        for (const QString &ending : QStringList{"_M-N.txt", "_pozar.txt", ".png"}) {
            const QString written = out + "/" + name + ending;
            QCOMPARE(QFile::exists(written), computed);
            if (computed)
                QVERIFY2(test::readBytes(written) == test::readBytes(dir.filePath("single" + ending)),
                         qPrintable(written));
        }
    }
    // Three computed inputs with three files each make nine, so pal3 and pal4 left nothing, and no
    // temporary file is there.
    QCOMPARE(QDir(out).entryList(QDir::Files).size(), 9);
}

// Outputs are committed in groups: every input of a batch larger than a group gets its
// own results, and nothing else is left in the folder.
void tst_ZerwintaCli::batchOfManyInputsWritesEveryOne()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    constexpr int kInputs = 150;
    QStringList paths;
    // Each input has a diameter of its own, from 0,400 to 0,549. Results stored under another
    // input's name would therefore differ from the single run's.
    for (int k = 0; k < kInputs; ++k) {
        paths << dir.filePath(QString("pal%1.txt").arg(k));
        test::writeBytes(paths.back(),
                         QByteArray(kStartTextFile).replace("0,5\r\n", "0," + QByteArray::number(400 + k) + "\r\n"));
    }
    const QString out = dir.filePath("wyniki");
    const Run batch = runCli(QStringList{"--batch", out} << paths);
    QCOMPARE(batch.exitCode, 0);
    // One output per input and nothing beside them.
    QCOMPARE(QDir(out).entryList(QDir::Files).size(), kInputs);
    // The positions are spread from the first input to the last; the count above covers those in
    // between.
    for (const int k : {0, 63, 64, 74, 75, 139, kInputs - 1}) {
        const Run single = runCli({"-o", dir.filePath("single_M-N.txt"), paths[k]});
        QCOMPARE(single.exitCode, 0);
        QCOMPARE(test::readBytes(QString("%1/pal%2_M-N.txt").arg(out).arg(k)),
                 test::readBytes(dir.filePath("single_M-N.txt")));
    }
}

// Command lines that --batch must refuse before writing, because outputs would collide with an
// input or with each other, or because a name is unusable.
void tst_ZerwintaCli::badBatch_data()
{
    QTest::addColumn<QStringList>("arguments"); // INPUT is dane_obwiednia.txt, OUTDIR its folder
    QTest::addColumn<QString>("message");
    QTest::newRow("no input") << QStringList{"--batch", "OUTDIR"} << "--batch: no input files";
    // The output's name is the input's name without its suffix plus the ending. With ".txt" and
    // the input's own folder this gives the input file itself.
    QTest::newRow("output replacing the input")
        << QStringList{"--batch", "OUTDIR", "-o", ".txt", "INPUT"} << "would replace the input";
    // dane_obwiednia.txt and inne/dane_obwiednia.xml differ in folder and suffix but share the
    // base name, so both would produce OUTDIR/dane_obwiednia_M-N.txt.
    QTest::newRow("two inputs of one name") << QStringList{"--batch", "OUTDIR", "INPUT", "OTHER"} << "would both write";
    // The first input's output is wyniki/dane_obwiednia_M-N.txt. The second input is that same
    // file, reached as lacze/dane_obwiednia_M-N.txt. The paths differ as text, so comparing names
    // alone would not notice it.
    QTest::newRow("an output onto an input through a linked folder")
        << QStringList{"--batch", "OUTDIR/wyniki", "INPUT", "OUTDIR/lacze/dane_obwiednia_M-N.txt"}
        << "would replace the input \"" + QStringLiteral("OUTDIR/lacze/dane_obwiednia_M-N.txt") + "\"";
    // One input and two kinds of output with the same ending give one file name twice.
    QTest::newRow("two outputs of an input in one file")
        << QStringList{"--batch", "OUTDIR", "-o", ".csv", "--csv", ".csv", "INPUT"}
        << "-o of \"INPUT\" and --csv of \"INPUT\" would both write";
    QTest::newRow("an empty ending") << QStringList{"--batch", "OUTDIR", "--csv", "", "INPUT"}
                                     << "--csv: the file name is empty";
    QTest::newRow("a report not ending in .pdf") << QStringList{"--batch", "OUTDIR", "--report", "_raport.txt", "INPUT"}
                                                 << "--report: '_raport.txt' does not end in .pdf";
}

// Prepares the folders that the rows refer to, runs the refused command and checks that the inputs
// are unchanged and no file was added.
void tst_ZerwintaCli::badBatch()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeBytes(dir.filePath("dane_obwiednia.txt"), kStartTextFile);
    QVERIFY(QDir(dir.path()).mkdir("inne"));
    test::writeBytes(dir.filePath("inne/dane_obwiednia.xml"), kStartXmlFile);
    // An earlier batch's results, kept as an input and reached through a link to their folder.
    QVERIFY(QDir(dir.path()).mkdir("wyniki"));
    test::writeBytes(dir.filePath("wyniki/dane_obwiednia_M-N.txt"), kStartTextFile);
    // The link's target is relative and is resolved from the folder of the link, so it leads to
    // the wyniki folder beside it.
    QVERIFY(QFile::link("wyniki", dir.filePath("lacze")));
    const QString input = dir.filePath("dane_obwiednia.txt");
    // This pattern has no end anchor, so it also replaces the beginning of "OUTDIR/wyniki". The
    // other two must match the whole argument.
    arguments.replaceInStrings(QRegularExpression("^OUTDIR"), dir.path());
    arguments.replaceInStrings(QRegularExpression("^INPUT$"), input);
    arguments.replaceInStrings(QRegularExpression("^OTHER$"), dir.filePath("inne/dane_obwiednia.xml"));
    message.replace("OUTDIR", dir.path()).replace("INPUT", input);

    const Run run = runCli(QStringList{"--lang", "en"} + arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(test::readBytes(dir.filePath("dane_obwiednia.txt")), kStartTextFile);
    QCOMPARE(test::readBytes(dir.filePath("wyniki/dane_obwiednia_M-N.txt")), kStartTextFile);
    // The lists hold plain files, so the folders and the link to a folder do not show up in them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"dane_obwiednia.txt"});
    QCOMPARE(QDir(dir.filePath("wyniki")).entryList(QDir::Files), QStringList{"dane_obwiednia_M-N.txt"});
}

// A single run's outputs: none onto the input (also through a link) or onto another
// output, none with an empty name, the report in a .pdf file as the chart in its format's.
void tst_ZerwintaCli::badOutputNames_data()
{
    QTest::addColumn<QStringList>("arguments"); // INPUT is dane_obwiednia.txt, LINK a link to it
    QTest::addColumn<QString>("message");
    // The comparison has to be made before writing, since the input would otherwise be overwritten
    // by its own results.
    QTest::newRow("results onto the input")
        << QStringList{"INPUT", "-o", "INPUT"} << "-o: the output \"INPUT\" would replace the input \"INPUT\"";
    QTest::newRow("results onto the input through a link")
        << QStringList{"INPUT", "-o", "LINK"} << "-o: the output \"LINK\" would replace the input \"INPUT\"";
    // withPaths gives both options the same path. The message has to name the two options and the
    // file.
    QTest::newRow("results and CSV in one file")
        << QStringList{"INPUT", "-o", "OUT", "--csv", "OUT"} << "-o and --csv would both write \"OUT\"";
    QTest::newRow("chart and report in one file")
        << QStringList{"--chart", "DIR/r.pdf", "--report", "DIR/r.pdf"} << "--chart and --report would both write";
    // One row per output option, named after it, so a failure tells which option accepted an empty
    // name.
    for (const char *option : {"-o", "--fire-output", "--csv", "--chart", "--report"})
        QTest::addRow("%s with an empty name", option)
            << QStringList{option, "", "INPUT"} << QString(option) + ": the file name is empty";
    // The first INPUT belongs to --loads and the second is the section's file.
    QTest::newRow("empty table name") << QStringList{"--loads", "INPUT", "--loads-output", "", "INPUT"}
                                      << "--loads-output: the file name is empty";
    QTest::newRow("report not ending in .pdf")
        << QStringList{"--report", "DIR/raport.txt"} << "--report: 'DIR/raport.txt' does not end in .pdf";
}

// Outputs that are to be thrown away may share the null device.
void tst_ZerwintaCli::outputsToTheNullDevice()
{
    const Run run = runCli({"-o", "/dev/null", "--csv", "/dev/null"});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
}

// Checks each refusal for status 2, the message, an unchanged input and a folder without new
// files.
void tst_ZerwintaCli::badOutputNames()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath("dane_obwiednia.txt");
    test::writeBytes(input, kStartTextFile);
    QVERIFY(QFile::link(input, dir.filePath("lacze.txt")));
    // Resolves the placeholders that withPaths does not know. DIR is replaced at the beginning of
    // a text, as in "DIR/r.pdf", and LINK wherever it stands as a word, which in a message is
    // between quotes.
    const auto paths = [&](QString text) {
        return text.replace(QRegularExpression("^DIR"), dir.path())
            .replace(QRegularExpression("\\bLINK\\b"), dir.filePath("lacze.txt"));
    };
    for (QString &argument : arguments)
        argument = paths(argument);
    // Messages contain the placeholders in the middle of a sentence, where the anchored patterns
    // do not reach, so INPUT, OUT and, on the next line, DIR are replaced as plain text.
    message = paths(message).replace("INPUT", input).replace("OUT", dir.filePath("wyniki_M-N.txt"));
    message.replace("DIR", dir.path());

    const Run run = runCli(withPaths(QStringList{"--lang", "en"} + arguments, dir));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(test::readBytes(input), kStartTextFile);
    // The link is listed as a file because it points to one. It must still be there, along with
    // the input.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"dane_obwiednia.txt", "lacze.txt"}));
}

// A chart or report that cannot be drawn because a value is too large names what it draws.
void tst_ZerwintaCli::valuesTooLargeToDrawAreNamed_data()
{
    QTest::addColumn<QByteArray>("file"); // the input
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("message"); // parts of it
    // The number is a valid double and the calculation accepts it; the drawing is what cannot take
    // it. The message must therefore name the output, the input and the design point as typed.
    QTest::newRow("a design force of 1E30")
        << kStartTextFile << QStringList{"--ned", "1E30", "--med", "50", "--chart", "DIR/wykres.png"}
        << QStringList{"--chart \"DIR/wykres.png\": ", "dane_obwiednia.txt\"", "--ned '1E30' --med '50'"};
    QTest::newRow("a design moment of 1E19")
        << kStartTextFile << QStringList{"--ned", "100", "--med", "1E19", "--report", "DIR/raport.pdf"}
        << QStringList{"--report \"DIR/raport.pdf\": ", "--ned '100' --med '1E19'"};
    // (A report gives no verdict on such a bar area: it is refused before drawing.)
    QTest::newRow("a bar area of 1E300") << QByteArray(kStartTextFile).replace("\r\n2,02\r\n", "\r\n1E300\r\n")
                                         << QStringList{"--chart", "DIR/wykres.png"}
                                         << QStringList{"--chart \"DIR/wykres.png\": ",
                                                        "the curves of \"DIR/dane_obwiednia.txt\""};
}

// Runs the chart or report and expects a failure with status 1 that leaves just the input in the
// folder, without a half-written picture.
void tst_ZerwintaCli::valuesTooLargeToDrawAreNamed()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeBytes(dir.filePath("dane_obwiednia.txt"), file);

    // DIR is replaced inside the arguments, and the input's path is appended as the last one.
    const Run run = runCli(QStringList{"--lang", "en"} + arguments.replaceInStrings("DIR", dir.path())
                           << dir.filePath("dane_obwiednia.txt"));
    QCOMPARE(run.exitCode, 1);
    for (const QString &part : message)
        QVERIFY2(run.err.contains(QString(part).replace("DIR", dir.path())), qPrintable(run.err));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"dane_obwiednia.txt"});
}

// A folder where a batch's output goes stops that input's whole set before any file of it
// changes; the other inputs are written.
void tst_ZerwintaCli::folderAsATargetWritesNoneOfTheSet()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both inputs have the same content, so a difference in their fate comes from the folder
    // prepared for p alone.
    for (const char *name : {"p.txt", "q.txt"})
        test::writeBytes(dir.filePath(name), kStartTextFile);
    const QString out = dir.filePath("wyniki");
    // A folder takes the name of p's results file. p.csv can be written, which makes it the file
    // that would change if the outputs were written one after another.
    QVERIFY(QDir().mkpath(out + "/p_M-N.txt"));
    test::writeBytes(out + "/p.csv", "earlier table\r\n");

    const Run run = runCli(
        {"--lang", "en", "--batch", out, "--csv", ".csv", dir.filePath("p.txt"), dir.filePath("q.txt")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("Cannot write \"" + out + "/p_M-N.txt\": it is a folder"), qPrintable(run.err));
    QCOMPARE(test::readBytes(out + "/p.csv"), QByteArray("earlier table\r\n"));
    // The folder p_M-N.txt is not listed because the filter asks for files. For q both outputs are
    // there.
    QCOMPARE(QDir(out).entryList(QDir::Files), (QStringList{"p.csv", "q.csv", "q_M-N.txt"}));
}

// An OUTDIR that cannot take the outputs is told once, before anything is computed.
void tst_ZerwintaCli::unwritableBatchFolder_data()
{
    QTest::addColumn<bool>("readOnly"); // a read-only file system, else a file in the folder's place
    QTest::addColumn<QString>("message");
    QTest::newRow("read-only file system") << true << "Cannot write in the folder \"OUTDIR\": Read-only file system";
    QTest::newRow("a file in its place") << false
                                         << "cannot create the folder \"OUTDIR\": a file of that name is in its place";
}

// Runs a batch of five inputs into a folder that cannot take files and expects one message for the
// batch in place of one per input.
void tst_ZerwintaCli::unwritableBatchFolder()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, message);
    const SmallDisk disk("1m");
    // Only the read-only row depends on the mount; the other one runs for any user.
    if (readOnly && !disk.mounted)
        QSKIP("a read-only folder is made by mounting a tmpfs, which needs root");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList inputs;
    for (int k = 0; k < 5; ++k) {
        inputs << dir.filePath(QString("pal%1.txt").arg(k));
        test::writeBytes(inputs.back(), kStartTextFile);
    }
    QString out = dir.filePath("wyniki");
    if (readOnly) {
        out = disk.dir.path();
        // The file system is mounted writable and switched to read-only afterwards. Taking write
        // permission from the folder would not stop root, which this row runs as.
        QCOMPARE(QProcess::execute("mount", {"-o", "remount,ro", out}), 0);
    } else {
        test::writeBytes(out, "a file\r\n");
    }

    const Run run = runCli(QStringList{"--lang", "en", "--batch", out, "--grid-x", "3000", "--grid-y", "3000"}
                           << inputs);
    QCOMPARE(run.exitCode, 1);
    // Comparing the whole text, and not a part of it, is what shows that the message appears once
    // for the five inputs.
    QCOMPARE(run.err, "zerwinta-cli: --batch: " + QString(message).replace("OUTDIR", out) + "\n");
}

namespace {

// The processes whose parent is `parent`.
QList<int> childrenOf(int parent)
{
    // Reads the parent from /proc for each process there. The result is a snapshot: processes
    // started later are not in it.
    QList<int> children;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        // Names that are no number, such as "self", give 0 and are passed over. So is a process
        // that ended between the listing and the opening.
        if (!entry.toInt() || !stat.open(QIODevice::ReadOnly))
            continue;
        // The name in parentheses may itself contain blanks and parentheses, so the fields are
        // counted from the last ")". After the blank that follows it, field 0 is the state and
        // field 1 the parent.
        const QByteArray text = stat.readAll();
        // pid (name) state ppid ...
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == parent)
            children << entry.toInt();
    }
    return children;
}

// The start time of the process, the 22nd field of its /proc/PID/stat.
QByteArray startTicks(int pid)
{
    // An unreadable file, as for a process that has ended, gives an empty text.
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    // Cutting off the pid and the name makes the state, which is the third field, index 0; the
    // 22nd field is then index 19. value() returns an empty array if there are fewer fields.
    return text.mid(text.lastIndexOf(')') + 2).split(' ').value(19);
}

// Whether the process runs (a zombie has ended).
bool running(int pid)
{
    // A process that has been collected by its parent has no entry in /proc and counts as ended.
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The state is the first character after the name. A zombie still has its entry, so opening
    // the file is not enough to tell.
    return !text.mid(text.lastIndexOf(')') + 2).startsWith('Z');
}

} // namespace

// A batch killed with SIGKILL takes its workers along, and the next batch removes the
// files it staged and left, and only those.
void tst_ZerwintaCli::killedBatchLeavesNoWorkerAndNoStagedFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Work for several seconds, should the workers outlive the batch.
    QStringList inputs;
    // 40 inputs, together with the 3000 by 3000 grid below, keep the batch busy while the test
    // finds and kills it.
    for (int k = 0; k < 40; ++k) {
        inputs << dir.filePath(QString("pal%1.txt").arg(k));
        test::writeBytes(inputs.back(), kStartTextFile);
    }
    const QString out = dir.filePath("wyniki");
    QProcess batch;
    batch.start(ZERWINTA_CLI_PATH, QStringList{"--batch", out, "--grid-x", "3000", "--grid-y", "3000"} << inputs);
    QVERIFY(batch.waitForStarted());
    // Its inputs are computed on threads: no process of its own outlives it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).isDir(), 10000);
    // The children are noted before the kill, because afterwards they would have another parent
    // and could no longer be found through this one.
    const QList<int> workers = childrenOf(int(batch.processId()));
    ::kill(pid_t(batch.processId()), SIGKILL);
    // Also collects the killed process, so it does not stay behind as a zombie.
    QVERIFY(batch.waitForFinished());
    // The wait gives a child process a moment to end. An empty list passes at once.
    for (const int worker : workers)
        QTRY_VERIFY_WITH_TIMEOUT(!running(worker), 3000);

    // Files as a killed batch leaves them (of a run that ended, or of an earlier version,
    // which named no run), beside others that are not its own: those of a run going on
    // (this test's), and names of no staged file.
    const QByteArray live = QByteArray::number(::getpid()) + '_' + startTicks(::getpid());
    // (A start time other than the pid's process's is of an earlier process of that pid.)
    const QStringList staged{"pal0_M-N.txt.3.part", "pal39_M-N.txt.12.part", "pal1_M-N.txt.4194305_17_1.part",
                             "pal2_M-N.txt." + live + "7_3.part"};
    // The four names above belong to this batch's outputs and to no running process: two carry a
    // number alone, pid 4194305 lies above the largest pid Linux gives out, and `live` with a 7
    // added has a start time that is not this process's. The names here must stay: no number, a
    // letter for the number, an input that is not in the batch, an ending that is no output's, a
    // letter for the pid, and a process that is running.
    const QStringList others{"pal0_M-N.txt.part",         "pal0_M-N.txt.x.part",  "inne_M-N.txt.3.part",
                             "pal0.txt.3.part",           "pal0_M-N.txt.a_1_2.part",
                             "pal3_M-N.txt." + live + "_3.part"};
    for (const QString &name : staged + others)
        test::writeBytes(out + "/" + name, "staged");
    // The second batch uses the default grid and the same inputs, so its output names are those
    // the staged names were made from.
    const Run rerun = runCli(QStringList{"--batch", out} << inputs);
    QCOMPARE(rerun.exitCode, 0);
    // Both lists are sorted in the same way before the comparison, since the order of a directory
    // listing need not be that of sort().
    QStringList left = QDir(out).entryList({"*.part"}, QDir::Files);
    QStringList expected = others;
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
}

// Batches started while another one writes into the same folder leave its staged files
// alone and say so: every one of them writes every output, and nothing staged is left.
void tst_ZerwintaCli::concurrentBatchesKeepEachOthersFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Enough inputs that a batch still has files staged when the next one is started.
    constexpr int kInputs = 300;
    QStringList inputs;
    for (int k = 0; k < kInputs; ++k) {
        inputs << dir.filePath(QString("pal%1.txt").arg(k));
        // The diameters run from 0,400 to 0,699, so each input has results of its own and a mix-up
        // would show in the comparison at the end.
        test::writeBytes(inputs.back(),
                         QByteArray(kStartTextFile).replace("0,5\r\n", "0," + QByteArray::number(400 + k) + "\r\n"));
    }
    const QString out = dir.filePath("wyniki");
    QDir().mkpath(out);
    // Whether a staged file is in the folder at this moment.
    const auto staging = [&] { return !QDir(out).entryList({"*.part"}, QDir::Files).isEmpty(); };
    // A QProcess can be neither copied nor moved, so the vector holds pointers. The objects also
    // stay at their place when it grows.
    std::vector<std::unique_ptr<QProcess>> batches;
    for (int b = 0; b < 3; ++b) {
        // Each one starts while the ones before have files staged.
        if (b > 0)
            QTRY_VERIFY_WITH_TIMEOUT(staging(), 20000);
        batches.push_back(std::make_unique<QProcess>());
        // The three command lines are identical, so the batches write the same names with the same
        // contents, and it does not matter which one writes a file last.
        batches.back()->start(ZERWINTA_CLI_PATH, QStringList{"--lang", "en", "--batch", out, "--csv", ".csv"}
                                                     << inputs);
        QVERIFY(batches.back()->waitForStarted());
    }
    for (int b = 0; b < 3; ++b) {
        QProcess &batch = *batches[std::size_t(b)];
        QVERIFY(batch.waitForFinished(120000));
        const QString err = QString::fromUtf8(batch.readAllStandardError());
        QVERIFY2(batch.exitStatus() == QProcess::NormalExit && batch.exitCode() == 0, qPrintable(err));
        // The folder is named once and the warning comes once per batch, however many staged files
        // of the others are found.
        const QString warning = "zerwinta-cli: warning: --batch: another batch is writing into the folder \"" + out
                                + "\"; the files it is writing are left to it\n";
        // The first batch met an empty folder and must be silent; the two later ones began while
        // files were staged and must give exactly this warning.
        QCOMPARE(err, b == 0 ? QString() : warning);
    }
    QCOMPARE(QDir(out).entryList({"*.part"}, QDir::Files), QStringList());
    // Two outputs for each of the 300 inputs make 600 files.
    QCOMPARE(QDir(out).entryList(QDir::Files).size(), 2 * kInputs);
    for (const int k : {0, 150, kInputs - 1}) {
        const Run single = runCli({"--csv", dir.filePath("single.csv"), "-o", dir.filePath("single.txt"), inputs[k]});
        QCOMPARE(single.exitCode, 0);
        QCOMPARE(test::readBytes(QString("%1/pal%2.csv").arg(out).arg(k)), test::readBytes(dir.filePath("single.csv")));
        QCOMPARE(test::readBytes(QString("%1/pal%2_M-N.txt").arg(out).arg(k)),
                 test::readBytes(dir.filePath("single.txt")));
    }
}

// Computed at once, inputs tell their messages whole, in the order of the inputs, and a
// failure names its own input alone; the others' outputs are written.
void tst_ZerwintaCli::batchMessagesWholeInTheOrderOfTheInputs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList inputs;
    // The inputs are all alike, so differences in the messages come just from the four that are
    // made to fail below.
    for (int k = 0; k < 150; ++k) {
        inputs << dir.filePath(QString("pal%1.txt").arg(k));
        test::writeBytes(inputs.back(), kStartTextFile);
    }
    const QString out = dir.filePath("wyniki");
    // Inputs that fail: missing files and one that is a folder.
    for (const int k : {5, 40, 97, 120})
        QVERIFY(QFile::remove(inputs[k]));
    // The file was removed in the loop above, so the folder can take its name.
    QVERIFY(QDir().mkpath(inputs[97]));
    const Run batch = runCli(QStringList{"--lang", "en", "--batch", out} << inputs);
    QCOMPARE(batch.exitCode, 1);
    const QString missing = "zerwinta-cli: Cannot open \"%1\": No such file or directory";
    // The list must match in order and length: 5, 40, 97, 120, whatever order the inputs were
    // finished in. The folder has a message of its own, which says that it was not read.
    QCOMPARE(batch.err.split('\n', Qt::SkipEmptyParts),
             QStringList({missing.arg(inputs[5]), missing.arg(inputs[40]),
                          "zerwinta-cli: \"" + inputs[97]
                              + "\" is a folder, which no input data file is; it was not read",
                          missing.arg(inputs[120])}));
    // 150 inputs less the 4 failing ones.
    QCOMPARE(QDir(out).entryList(QDir::Files).size(), 146);
    for (const int k : {5, 40, 97, 120})
        QVERIFY(!QFile::exists(QString("%1/pal%2_M-N.txt").arg(out).arg(k)));
}

// Cases for the number of inputs computed at once, given the number wanted, the bytes a run needs
// and the bytes available.
void tst_ZerwintaCli::workersWithinTheMemory_data()
{
    QTest::addColumn<int>("wanted");
    QTest::addColumn<quint64>("bytesPerRun");
    QTest::addColumn<quint64>("budget");
    QTest::addColumn<int>("workers");
    // The 64-bit type makes the products below quint64 as well, which the columns require: QtTest
    // accepts a value only in the exact type of its column.
    constexpr quint64 MB = 1'000'000;
    // 8 runs of 17 MB need 136 MB, far below the budget, so the wanted number stands.
    QTest::newRow("small grids: one per core") << 8 << 17 * MB << 11'000 * MB << 8;
    // 4 × 1000 MB equals the budget; the limit is inclusive.
    QTest::newRow("exactly fitting") << 4 << 1'000 * MB << 4'000 * MB << 4;
    // 5000 / 1700 is 2,9, which is rounded down: a third run would need 5100 MB.
    QTest::newRow("large grids: as many as fit") << 8 << 1'700 * MB << 5'000 * MB << 2;
    // The quotient is 0 here, but at least one worker is needed for the batch to go on.
    QTest::newRow("one grid beyond the budget: still one") << 8 << 1'700 * MB << 1'000 * MB << 1;
    QTest::newRow("one input") << 1 << 1'700 * MB << 1 * MB << 1;
}

// Calls the function itself and starts no program, so the result does not depend on the machine's
// cores or memory.
void tst_ZerwintaCli::workersWithinTheMemory()
{
    QFETCH(int, wanted);
    QFETCH(quint64, bytesPerRun);
    QFETCH(quint64, budget);
    QFETCH(int, workers);
    QCOMPARE(cli::workersWithinMemory(wanted, bytesPerRun, budget), workers);
}

// A file written in place (its folder takes no new files) on a full disk keeps its old
// contents whole, and the message gives the system's reason.
void tst_ZerwintaCli::writtenInPlaceOnAFullDiskKeepsTheOldFile()
{
    // Root is needed twice here: to mount the small disk and to run the program as another user.
    if (::geteuid() != 0)
        QSKIP("a full disk is made by mounting a small tmpfs, which needs root");
    const SmallDisk disk("64k");
    QVERIFY(disk.mounted);
    const QString output = disk.dir.filePath("wyniki_M-N.txt");
    test::writeBytes(output, "earlier results\r\n");
    // The file is opened to other users because the program runs as one who does not own it.
    QVERIFY(QFile::setPermissions(output, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    // The order matters: the old file must be on the disk before it is filled, and the filler must
    // be created before the next line closes the folder.
    fill(disk.dir.filePath("filler"));
    // Without write permission on the folder no new file can be made beside the old one, so
    // writing in place is the one way left.
    QCOMPARE(::chmod(QFile::encodeName(disk.dir.path()).constData(), 0555), 0);

    // Groups and group id are given up before the user id, which takes away the right to change
    // them. 126 marks a failure of this step.
    const Run run = runCli({"--lang", "en", "-o", output}, [] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(126);
    });
    // The user is changed in every run of this test, so -1 needs no further condition here, unlike
    // in overwritesAFileInAFolderClosedToNewFiles.
    if (run.exitCode == 126 || run.exitCode == -1)
        QSKIP("the user nobody cannot run the program from its build folder here");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("Cannot write \"" + output + "\": No space left on device"), qPrintable(run.err));
    // Opening the file for writing with truncation would already have lost these bytes by the time
    // the disk reported that it was full.
    QCOMPARE(test::readBytes(output), QByteArray("earlier results\r\n"));
}

// Expands to the main function that runs the class's slots. The .moc file is included after the
// class because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(tst_ZerwintaCli)
#include "tst_zerwinta_cli.moc"
