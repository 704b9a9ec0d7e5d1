// zerwinta-cli as a user runs it: the built program, its exit status, its standard
// output and error, and the files it leaves.

#include "analysis/calculation_run.h"
#include "analysis/unt_struktury.h"
#include "files/results_export.h"
#include "files/text_fields_host.h"
#include "files_support.h"
#include "input_files_support.h"
#include "ui/painting/chart_painting.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zw;
using zw::test::kStartElements;
using zw::test::kStartTextFile;
using zw::test::kStartXmlFile;
using zw::test::xmlFile;

namespace {

using FieldTexts = QList<QPair<QString, QString>>;

// Starts the built program as a separate process and compares its exit status, streams and files
// with the same calculation done inside the test. calculateDirectly() sets field texts on a
// TextFieldsHost and runs the calculation, which leaves its curves in global tables, and
// directExport() formats those tables as the expected bytes. Tables of arguments use words such as
// INPUT and OUT, which withPaths() turns into paths in a temporary directory. Status 0 means
// success, 1 that an input or its calculation failed, and 2 that the command line was refused.
struct Run {
    // Stays at -1 when the program did not start, ran out of time or crashed, so such a run
    // matches none of the expected statuses.
    int exitCode = -1;
    QByteArray out;
    QString err;
};

Run runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(ZERWINTA_CLI_PATH, arguments);
    Run run;
    // The limit is two minutes. A crash also counts as finished, so the exit status is checked
    // before the exit code is read.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // Output is kept as raw bytes, so that line ends and padding can be compared exactly; the
    // error text is decoded because messages can hold Polish letters.
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The program's fields at their start texts, then the given ones typed in, then
// "Obliczenia": the results the desktop program exports.
void calculateDirectly(const FieldTexts &texts)
{
    // The calculation's state is global and outlives a call, so it is set anew first; otherwise
    // values of an earlier row could reach this one.
    Zeruj_Stan();
    Ustaw_Stan_Domyslny();
    TextFieldsHost host;
    // The texts go through setText() and so follow its rules for typed text. The cover is not
    // corrected here, so a row has to list it as already corrected.
    for (const auto &[control, text] : texts)
        host.setText(control.toStdString(), text.toStdString());
    run_calculation(host);
    // Qt's check returns only from this helper: a failure is recorded, but the calling test
    // carries on.
    QVERIFY(Obliczono);
}

QByteArray directExport(const FieldTexts &texts)
{
    calculateDirectly(texts);
    return formatResults(Tab_SilaMoment_A, Tab_SilaMoment_B);
}




// The arguments with INPUT and OUT replaced by paths in `dir`.
QStringList withPaths(QStringList arguments, const QTemporaryDir &dir)
{
    // The pattern matches a whole argument, so an option or a path that merely contains the word
    // is left alone.
    arguments.replaceInStrings(QRegularExpression("^INPUT$"), dir.filePath("dane_obwiednia.txt"));
    arguments.replaceInStrings(QRegularExpression("^OUT$"), dir.filePath("wyniki_M-N.txt"));
    arguments.replaceInStrings(QRegularExpression("^FIRE$"), dir.filePath("pozar_M-N.txt"));
    return arguments;
}

} // namespace

class tst_ZerwintaCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startValuesOnStandardOutput();
    void inputFileAsTheWindowReadsIt_data();
    void inputFileAsTheWindowReadsIt();
    void fireCurvesToTheirOwnFile();
    void badInput_data();
    void badInput();
    void failureKeepsAnExistingOutputFile();
    void helpExplainsTheOptions();
    void chartAsTheWindowDrawsIt();
    void badChartOptions_data();
    void badChartOptions();
    void batchWritesWhatSeparateRunsWrite();
    void badBatch_data();
    void badBatch();
};

void tst_ZerwintaCli::initTestCase()
{
    // A failure here stops the whole run, so a program that was not built gives one clear message
    // and not a failure in every case.
    QVERIFY2(QFile::exists(ZERWINTA_CLI_PATH), "build zerwinta-cli first");
}

void tst_ZerwintaCli::startValuesOnStandardOutput()
{
    // With no arguments the start values are calculated and the curves go to standard output.
    const Run run = runCli({});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // Nearly pure tension: only the four bars, all yielding: N = -4 × 435 MPa × 2,02 cm²
    // = -351,48 kN, and no moment, the rings being symmetric.
    QVERIFY2(run.out.startsWith("   0,000; -351,480;    0,000; -351,480\r\n"), run.out.left(80).constData());
    QCOMPARE(run.out.count("\r\n"), 129);
    QCOMPARE(run.out, directExport({}));
}

void tst_ZerwintaCli::inputFileAsTheWindowReadsIt_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<FieldTexts>("fields"); // what the window shows after loading the file

    QTest::newRow("text file with the start values") << kStartTextFile << QStringList{} << FieldTexts{};
    QTest::newRow("XML file with the start values") << xmlFile(kStartElements) << QStringList{} << FieldTexts{};
    // The diameter 0,6 gives a radius of 0,3; the cover 0,4 is larger and becomes a tenth of it,
    // 0,03. The leading minus signs of "-0,6", "--40" and "-210" are dropped, and 5 bars stay 5.
    QTest::newRow("leading minus dropped, 5 bars, too large cover replaced")
        << QByteArray("-0,6\r\n0,4\r\n--40\r\n1,5\r\n500\r\n-210\r\n0\r\n435\r\n200\r\n5\r\n3,14\r\n") << QStringList{}
        << FieldTexts{{"lbe_Srednica_", "0,6"}, {"lbe_Otulina_", "0,03"}, {"lbe_Fck_", "40"},
                      {"lbe_gammaC_", "1,5"},   {"lbe_Fyd_", "500"},       {"lbe_Es_", "210"},
                      {"lbe_Liczba_Pret_", "5"}, {"lbe_Pole_Pret", "3,14"}};
    // <sred> is taken from its place and added at the end with 0,9, so the reader must find
    // elements by name and not by position.
    QTest::newRow("20 bars kept at 16, elements in another order")
        << xmlFile(QByteArray(kStartElements).replace("<liczba_pretow>4<", "<liczba_pretow>20<") +
                   "  <sred>0,9</sred>\r\n")
                   .replace("  <sred>0,5</sred>\r\n", "")
        << QStringList{} << FieldTexts{{"lbe_Srednica_", "0,9"}, {"lbe_Liczba_Pret_", "16"}};
    // "C50" is not a number, and the field's default gives the same curves as the start text 50,
    // so fck is not among the expected fields.
    QTest::newRow("a non-number takes the field's default, a point is no decimal separator")
        << QByteArray(kStartTextFile).replace("0,05\r\n50\r\n", "0,05\r\nC50\r\n").replace("2,02", "3.14")
        << QStringList{} << FieldTexts{{"lbe_Pole_Pret", ""}};
    // The two options act like typing into the grid division fields.
    QTest::newRow("grid from the options") << kStartTextFile << QStringList{"--grid-x", "7", "--grid-y", "333"}
                                           << FieldTexts{{"lbe_podziaX_", "7"}, {"lbe_podziaY_", "333"}};
}

void tst_ZerwintaCli::inputFileAsTheWindowReadsIt()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    QFETCH(FieldTexts, fields);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeBytes(dir.filePath("dane_obwiednia.txt"), file);

    const Run run = runCli(withPaths(options << "-o" << "OUT" << "INPUT", dir));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // With -o the curves go to the file and standard output stays empty.
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(test::readBytes(dir.filePath("wyniki_M-N.txt")), directExport(fields));
}

void tst_ZerwintaCli::fireCurvesToTheirOwnFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The first replacement sets the fire depth to 0,05. The second changes the fire strength and
    // modulus to 300 and 150; its pattern runs on to the bar count 4, so the equal pair 435 and
    // 200 higher up is not touched.
    test::writeBytes(dir.filePath("dane_obwiednia.txt"),
                     QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,05\r\n").replace("\r\n435\r\n200\r\n4",
                                                                                              "\r\n300\r\n150\r\n4"));

    // Without -o the ordinary curves still go to standard output, while the fire curves go to
    // their own file.
    const Run run = runCli(withPaths({"--fire-output", "FIRE", "INPUT"}, dir));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    calculateDirectly({{"lbe_Glebokosc_", "0,05"}, {"lbe_Fyd_Pozar_", "300"}, {"lbe_Es_Pozar_", "150"}});
    QVERIFY(Obliczono_Pozar);
    QCOMPARE(run.out, formatResults(Tab_SilaMoment_A, Tab_SilaMoment_B));
    const QByteArray fire = test::readBytes(dir.filePath("pozar_M-N.txt"));
    QCOMPARE(fire, formatResults(Tab_SilaMoment_Pozar[0], Tab_SilaMoment_Pozar[1]));
    // Guards the checks above: had the fire data no effect, the same curves written twice would
    // pass them.
    QVERIFY(fire != run.out);
}

void tst_ZerwintaCli::badInput_data()
{
    QTest::addColumn<QByteArray>("file"); // written as INPUT
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("message"); // parts of the text on standard error

    // Rows with an output option also show that a failed run creates no file, which badInput()
    // checks at its end.
    const QStringList readInput{"-o", "OUT", "INPUT"};
    // Empty file bytes mean that badInput() writes no INPUT at all.
    QTest::newRow("missing file") << QByteArray() << QStringList{"-o", "OUT", "nosuch.txt"} << 1
                                  << QStringList{"Cannot open \"nosuch.txt\"", "No such file"};
    QTest::newRow("malformed XML")
        << xmlFile(QByteArray(kStartElements).replace("<otul>0,05</otul>", "<otul>0,05</fck>")) << readInput << 1
        << QStringList{"dane_obwiednia.txt\" is not well-formed XML", "line 4"};
    QTest::newRow("missing element")
        << xmlFile(QByteArray(kStartElements).replace("  <fck>50</fck>\r\n", "")) << readInput << 1
        << QStringList{"dane_obwiednia.txt\"", "has no element <fck>"};
    QTest::newRow("bar count not a whole number")
        << QByteArray(kStartTextFile).replace("\r\n4\r\n", "\r\n6,5\r\n") << readInput << 1
        << QStringList{"dane_obwiednia.txt\", line 10 (liczba_pretow): '6,5' is not a valid integer value"};
    // The start diameter 0,5 gives a radius of 0,25, so a depth of 0,3 is too large.
    QTest::newRow("fire depth over the radius")
        << QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,3\r\n") << readInput << 1
        << QStringList{"dane_obwiednia.txt\", glebokosc", "'0,3'", "za duża wartość głębokości opalenia"};
    // The start file has depth 0 and so no fire curves. Asking for them is an error, and the
    // ordinary output is not written either.
    QTest::newRow("fire output without a fire depth")
        << kStartTextFile << QStringList{"-o", "OUT", "--fire-output", "FIRE", "INPUT"} << 1
        << QStringList{"--fire-output", "glebokosc", "'0'"};
    QTest::newRow("grid not a number") << kStartTextFile << QStringList{"--grid-x", "abc", "-o", "OUT"} << 2
                                       << QStringList{"--grid-x: 'abc' is not a whole number"};
    QTest::newRow("grid of zero") << kStartTextFile << QStringList{"--grid-y", "0", "-o", "OUT"} << 2
                                  << QStringList{"--grid-y: '0' is not a whole number"};
    QTest::newRow("negative grid") << kStartTextFile << QStringList{"--grid-x", "-3", "-o", "OUT"} << 2
                                   << QStringList{"--grid-x: '-3' is not a whole number"};
    // 4294967296 is 2 to the power of 32, which would wrap to 0 if it were cut to 32 bits; it must
    // be refused instead.
    QTest::newRow("grid beyond 32 bits") << kStartTextFile << QStringList{"--grid-x", "4294967296", "-o", "OUT"}
                                         << 2 << QStringList{"--grid-x: '4294967296' is not a whole number"};
    // The number is a proper whole number, so the command line is accepted and the run itself
    // fails, with status 1. The message names both divisions, with 100 for the one not given.
    QTest::newRow("grid too large for memory") << kStartTextFile
                                               << QStringList{"--grid-x", "99999999", "-o", "OUT", "INPUT"} << 1
                                               << QStringList{"--grid-x 99999999 --grid-y 100: "};
    QTest::newRow("two input files") << kStartTextFile << QStringList{"-o", "OUT", "INPUT", "INPUT"} << 2
                                     << QStringList{"Only one input file"};
    QTest::newRow("unknown option") << kStartTextFile << QStringList{"--bogus", "-o", "OUT"} << 2
                                    << QStringList{"Unknown option 'bogus'"};
}

void tst_ZerwintaCli::badInput()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!file.isEmpty())
        test::writeBytes(dir.filePath("dane_obwiednia.txt"), file);

    const Run run = runCli(withPaths(arguments, dir));
    QCOMPARE(run.exitCode, exitCode);
    for (const QString &part : message)
        QVERIFY2(run.err.contains(part), qPrintable(run.err));
    QCOMPARE(run.out, QByteArray());
    // Checked for every row, so no failure may leave an output file behind, not even an empty one.
    QVERIFY(!QFile::exists(dir.filePath("wyniki_M-N.txt")));
    QVERIFY(!QFile::exists(dir.filePath("pozar_M-N.txt")));
}

void tst_ZerwintaCli::failureKeepsAnExistingOutputFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A depth of 0,3 over the radius 0,25 makes the run fail after the arguments were accepted,
    // with an output file already in place.
    test::writeBytes(dir.filePath("dane_obwiednia.txt"),
                     QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,3\r\n"));
    test::writeBytes(dir.filePath("wyniki_M-N.txt"), "earlier results\r\n");

    const Run run = runCli(withPaths({"-o", "OUT", "INPUT"}, dir));
    QCOMPARE(run.exitCode, 1);
    // The old bytes must be whole, so a failing run may not empty the output file before its
    // results are ready.
    QCOMPARE(test::readBytes(dir.filePath("wyniki_M-N.txt")), QByteArray("earlier results\r\n"));
}

void tst_ZerwintaCli::helpExplainsTheOptions()
{
    const Run run = runCli({"--help"});
    QCOMPARE(run.exitCode, 0);
    for (const char *part : {"[INPUT]", "--grid-x <N>", "--grid-y <N>", "-o, --output <FILE>", "--fire-output <FILE>",
                             "%8.3f", "Exit status"})
        QVERIFY2(run.out.contains(part), part);
}

void tst_ZerwintaCli::chartAsTheWindowDrawsIt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A fire depth is needed for fire curves to be drawn; the count of red pixels below relies on
    // it.
    test::writeBytes(dir.filePath("dane_obwiednia.txt"), QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,05\r\n"));
    const QString png = dir.filePath("wykres.png");

    const Run run = runCli(withPaths({"--chart", png, "--chart-size", "400x300", "--step-m", "50", "--ned", "1500",
                                      "--med", "50,5", "-o", "OUT", "INPUT"},
                                     dir));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    // The window after loading the file, typing the steps and the design point, pressing
    // "Obliczenia" and then "Pokaż (NEd, MEd)".
    calculateDirectly({{"lbe_Glebokosc_", "0,05"}, {"lbe_skok_M_", "50"}, {"lbe_NEd_", "1500"}, {"lbe_MEd_", "50,5"}});
    // Set after calculateDirectly(), which begins by setting the state anew and could otherwise
    // undo these values. renderChart() is given only a size, so the design point has to reach it
    // through the globals.
    NEd = 1500;
    MEd = 50.5;
    Pokaz_Punkt = true;
    // Both pictures are brought to one pixel format, so that the comparison is about pixels and
    // not about how the PNG was loaded.
    const QImage expected = renderChart(QSize(400, 300)).convertToFormat(QImage::Format_RGB32);

    const QImage written = QImage(png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(written.size(), QSize(400, 300));
    QVERIFY(written == expected);
    // Fire curves in red and the design point's green fill are on it.
    int red = 0, green = 0;
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x) {
            // Each comparison adds 1 or 0, so the sums count the pixels of exactly that colour.
            red += written.pixel(x, y) == qRgb(255, 0, 0);
            green += written.pixel(x, y) == qRgb(0, 128, 0);
        }
    // Two pictures that both lacked the curves or the point would be equal, so these counts make
    // sure that something was drawn.
    QVERIFY(red > 100);
    QVERIFY(green > 100);
}

void tst_ZerwintaCli::badChartOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // A malformed or too small size and a step of zero are refused as options, with status 2.
    QTest::newRow("size without x") << QStringList{"--chart-size", "482"} << 2 << "--chart-size: '482'";
    QTest::newRow("size too small") << QStringList{"--chart-size", "10x10"} << 2 << "--chart-size: '10x10'";
    QTest::newRow("step of zero") << QStringList{"--step-m", "0"} << 2 << "--step-m: '0'";
    // A design force is reported as a bad value, with status 1, unlike the size and step options
    // above.
    QTest::newRow("design force not a number")
        << QStringList{"--ned", "abc", "--med", "50"} << 1 << "'abc' is not a valid floating point value";
    // The decimal separator is a comma, so "50.5" is refused although "50,5" is accepted.
    QTest::newRow("design moment with a point")
        << QStringList{"--ned", "1500", "--med", "50.5"} << 1 << "'50.5' is not a valid floating point value";
}

void tst_ZerwintaCli::badChartOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath("wykres.png");

    const Run run = runCli(withPaths(arguments << "--chart" << png << "-o" << "OUT", dir));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Neither the picture nor the curves may be left behind when one option is wrong.
    QVERIFY(!QFile::exists(png));
    QVERIFY(!QFile::exists(dir.filePath("wyniki_M-N.txt")));
}

void tst_ZerwintaCli::batchWritesWhatSeparateRunsWrite()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray fire = QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,05\r\n");
    // The map keeps its keys sorted, so the paths come out as pal1, pal2, pal3, pal5 and the
    // position used for pal4 below is right.
    const QMap<QString, QByteArray> inputs{
        {"pal1.txt", fire},
        {"pal2.xml", xmlFile(QByteArray(kStartElements).replace("<glebokosc>0<", "<glebokosc>0,04<").replace(">50<", ">35<"))},
        {"pal3.txt", QByteArray(fire).replace("0,05\r\n435", "0,3\r\n435")}, // fire depth over the radius
        {"pal5.txt", QByteArray(fire).replace("\r\n4\r\n", "\r\n12\r\n")},
    };
    QStringList paths;
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        test::writeBytes(dir.filePath(it.key()), it.value());
        paths << dir.filePath(it.key());
    }
    // Position 3 puts the missing file between pal3 and pal5. Two failures then follow each other,
    // and pal5 shows that the batch goes on after them.
    paths.insert(3, dir.filePath("pal4.txt")); // no such file
    // The batch and the separate runs get the same options; otherwise their files could not be
    // equal.
    const QStringList options{"--grid-x", "40", "--step-m", "50", "--ned", "1500", "--med", "50"};

    const QString out = dir.filePath("wyniki");
    // In a batch, --fire-output and --chart take endings that are added to each input's base name,
    // so pal1 gives pal1_pozar.txt and pal1.png. The folder was not made beforehand, so the batch
    // has to create it.
    const Run batch = runCli(QStringList{"--batch", out, "--fire-output", "_pozar.txt", "--chart", ".png"} << options
                             << paths);
    // Inputs that failed make the status 1 even though others were calculated.
    QCOMPARE(batch.exitCode, 1);
    QCOMPARE(batch.out, QByteArray());
    const QStringList messages = batch.err.split('\n', Qt::SkipEmptyParts);
    // One message for each failed input, in the order given: pal3 first, then pal4.
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[0].contains("pal3.txt\", glebokosc") && messages[0].contains("'0,3'"), qPrintable(batch.err));
    QVERIFY2(messages[1].contains("Cannot open \"" + dir.filePath("pal4.txt") + "\""), qPrintable(batch.err));

    for (const QString &name : QStringList{"pal1", "pal2", "pal3", "pal5"}) {
        // Each round writes to the same single files. The run of pal3 fails, so its round compares
        // no contents.
        const Run single = runCli(QStringList{"-o", dir.filePath("single_M-N.txt"), "--fire-output",
                                              dir.filePath("single_pozar.txt"), "--chart", dir.filePath("single.png")}
                                  << options << paths.filter(name));
        const bool computed = single.exitCode == 0;
        QCOMPARE(computed, name != QString("pal3"));
        for (const QString &ending : QStringList{"_M-N.txt", "_pozar.txt", ".png"}) {
            const QString written = out + "/" + name + ending;
            // A computed input has all three files, and the failed pal3 has none of them.
            QCOMPARE(QFile::exists(written), computed);
            if (computed)
                QVERIFY2(test::readBytes(written) == test::readBytes(dir.filePath("single" + ending)),
                         qPrintable(written));
        }
    }
    // Three computed inputs with three files each make nine, so nothing was written for pal3 or
    // pal4.
    QCOMPARE(QDir(out).entryList(QDir::Files).size(), 9);
}

void tst_ZerwintaCli::badBatch_data()
{
    QTest::addColumn<QStringList>("arguments"); // INPUT is dane_obwiednia.txt, OUTDIR its folder
    QTest::addColumn<QString>("message");
    QTest::newRow("no input") << QStringList{"--batch", "OUTDIR"} << "--batch: no input files";
    // The ending ".txt" added to the base name dane_obwiednia in the input's own folder gives the
    // path of the input itself.
    QTest::newRow("output replacing the input")
        << QStringList{"--batch", "OUTDIR", "-o", ".txt", "INPUT"} << "would replace the input";
    // The inputs lie in different folders and have different endings, but their base name is the
    // same, so their results would get the same file name.
    QTest::newRow("two inputs of one name")
        << QStringList{"--batch", "OUTDIR", "INPUT", "OTHER"} << "would both write";
}

void tst_ZerwintaCli::badBatch()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeBytes(dir.filePath("dane_obwiednia.txt"), kStartTextFile);
    // The second input goes into a subfolder, so it is not in the list of files compared at the
    // end.
    QVERIFY(QDir(dir.path()).mkdir("inne"));
    test::writeBytes(dir.filePath("inne/dane_obwiednia.xml"), kStartXmlFile);
    arguments.replaceInStrings(QRegularExpression("^OUTDIR$"), dir.path());
    arguments.replaceInStrings(QRegularExpression("^INPUT$"), dir.filePath("dane_obwiednia.txt"));
    arguments.replaceInStrings(QRegularExpression("^OTHER$"), dir.filePath("inne/dane_obwiednia.xml"));

    const Run run = runCli(arguments);
    // Such clashes are refused as a wrong command line, with status 2 and not the 1 of a failed
    // input.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(test::readBytes(dir.filePath("dane_obwiednia.txt")), kStartTextFile);
    // With the input unchanged and no other file beside it, the refusal has to come before any
    // result is written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"dane_obwiednia.txt"});
}

// Creates an application object with GUI support, as the chart case paints in this process; the
// other tests here do without it.
QTEST_MAIN(tst_ZerwintaCli)
#include "tst_zerwinta_cli.moc"
