// zerwinta-cli on a saved project as a user runs it: the member data and the load cases
// stored in the file are the run's (--check prints their table), an option beside a
// project value wins with a warning naming both, --loads sets the stored cases aside with
// a word, and an option that changes nothing in the run is refused or warned about.

#include "cli_run_support.h"
#include "files_support.h"
#include "input_files_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zw;
using zw::test::Run;
using zw::test::runCli;
using zw::test::xmlFile;

namespace {

// The section of the README's worked example of the column check (D 0,5 m, a 0,05 m, fck
// 30 MPa, γc 1,5, fyd 434,78 MPa, Es 200 GPa, 8 bars of 3,1416 cm²), with `fireDepth`.
QByteArray exampleElements(const QByteArray &fireDepth = "0")
{
    // Values carry a decimal comma and lines end in CR LF. fireDepth goes in as raw text: the
    // default "0" gives a project without fire curves, "0,03" one with a fire depth. The result
    // has no enclosing element, so callers append member, case or search elements to it before
    // xmlFile gets the whole.
    return "  <sred>0,5</sred>\r\n  <otul>0,05</otul>\r\n  <fck>30</fck>\r\n  <wsp>1,5</wsp>\r\n"
           "  <fyd>434,78</fyd>\r\n  <Es>200</Es>\r\n  <glebokosc>"
           + fireDepth
           + "</glebokosc>\r\n  <fyd_pozar>435</fyd_pozar>\r\n  <Es_pozar>200</Es_pozar>\r\n"
             "  <liczba_pretow>8</liczba_pretow>\r\n  <pole_preta>3,1416</pole_preta>\r\n";
}

// The worked example's case, l0 6 m and φef 1.
const QByteArray kExampleMember = "  <l0>6</l0>\r\n  <fi_ef>1</fi_ef>\r\n";
// Takes ready rows, so several cases are passed as one concatenated string, and each row has to
// bring its own indentation and line end.
QByteArray casesElement(const QByteArray &cases)
{
    return "  <przypadki_obciazenia>\r\n" + cases + "  </przypadki_obciazenia>\r\n";
}
// With no NEd_fi or MEd_fi here, a project at fire depth 0 draws no warning about unchecked fire
// forces.
const QByteArray kExampleCase = "    <przypadek nazwa=\"P1\" NEd=\"1500\" MEd=\"80\" M01=\"40\"/>\r\n";

// The table's rows split into cells ("; " between them, CR LF after each row).
QList<QStringList> cells(const QByteArray &table)
{
    // Row 0 is the header, so a table of one case has size 2. SkipEmptyParts drops the empty piece
    // after the last CR LF, which would otherwise count as a row. Empty cells inside a row are
    // kept, so the columns stay aligned with the header.
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(table).split("\r\n", Qt::SkipEmptyParts))
        rows << line.split("; ");
    return rows;
}

// A cell of the table by its column's header.
QString cell(const QList<QStringList> &rows, int row, const QString &column)
{
    // The header must match as a whole, so "lambda" does not find "lambda_lim". A missing column
    // gives index -1, and value() turns that, like a missing row, into an empty string. A
    // comparison with an expected text then fails instead of crashing, but an empty result does
    // not tell an empty cell from a missing column.
    return rows.value(row).value(rows.value(0).indexOf(column));
}

} // namespace

// The tests build a project from XML fragments, run the program on it and compare exit status,
// standard error and output. They share one directory, so a file written by one test or data row
// is still there for the next unless it is overwritten or removed.
class tst_ZerwintaCliProject : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each of its data rows, and a failure here
    // keeps that row from running without a usable directory.
    void init() { QVERIFY(dir_.isValid()); }

    // Qt Test pairs a slot ending in _data with the slot of the same name: the first fills the
    // table, the second runs once per row.
    void checkTakesTheProjectsMember_data();
    void checkTakesTheProjectsMember();
    void loadsSetTheStoredCasesAside();
    void checkExitStatusFollowsTheCases();
    void storedCasesAreTheCasesOfEveryOutput_data();
    void storedCasesAreTheCasesOfEveryOutput();
    void batchChecksEachProject();
    void optionsWithoutEffect_data();
    void optionsWithoutEffect();
    void unknownElementIsWarned();
    void designTakesTheProjectsSearchSettings();
    void projectValuesAreTheOptions_data();
    void projectValuesAreTheOptions();

private:
    // A second call with the same name overwrites the first file, so a test that needs two
    // projects at once has to name them. The returned path is also what the expected messages
    // quote, so it must reach the command line unchanged.
    QString project(const QByteArray &elements, const QString &name = "slup.xml")
    {
        const QString path = dir_.filePath(name);
        test::writeBytes(path, xmlFile(elements));
        return path;
    }
    // Lives as long as the test object, across all tests, and removes its files when it is
    // destroyed.
    QTemporaryDir dir_;
};

void tst_ZerwintaCliProject::checkTakesTheProjectsMember_data()
{
    QTest::addColumn<QByteArray>("member");   // the project's member elements
    QTest::addColumn<QStringList>("options"); // beside --check
    QTest::addColumn<QString>("lambdaLim");
    QTest::addColumn<QString>("designMoment");
    QTest::addColumn<QString>("warning"); // after "warning: <file>", empty for none

    // Worked by hand (README): λ = 6 / 0,125 = 48,00; λlim 39,05 braced, 22,78 unbraced
    // (C = 0,7); MEd,d 163,031 kNm by nominal curvature, 140,852 kNm by nominal stiffness.
    QTest::newRow("nominal curvature, the start method") << kExampleMember << QStringList{} << "39,05"
                                                         << "163,031" << QString();
    // The two methods give different moments for the same case, 163,031 against 140,852, so the
    // moment alone shows which one ran.
    QTest::newRow("nominal stiffness from the project") << kExampleMember + "  <metoda>stiffness</metoda>\r\n"
                                                        << QStringList{} << "39,05"
                                                        << "140,852" << QString();
    // Only the limit moves. By Eurocode 2 the braced C is 1,7 - 40 / 80 = 1,2, and unbraced it is
    // 0,7, so 39,05 × 0,7 / 1,2 = 22,78. The slenderness 48,00 is above both limits, so the design
    // moment stays the same.
    QTest::newRow("unbraced in the project") << kExampleMember + "  <stezony>0</stezony>\r\n"
                                             << QStringList{} << "22,78"
                                             << "163,031" << QString();
    // The expected moment is that of curvature; 140,852 would mean that the project's stiffness
    // had been used in spite of the warning. The text starts with a comma because the test puts
    // the quoted file name before it.
    QTest::newRow("an option over the project's method")
        << kExampleMember + "  <metoda>stiffness</metoda>\r\n"
        << QStringList{"--method", "curvature"} << "39,05"
        << "163,031"
        << ", element <metoda>: 'stiffness' is not taken: the command line sets it (--method curvature)";
    // The member is put together from both sources. The project's length would give λ = 4 / 0,125
    // = 32,00, so the 48,00 checked for every row proves that the option's 6 m was used, while φef
    // 1 still comes from the file.
    QTest::newRow("the length of an option, the creep ratio of the project")
        << QByteArray("  <l0>4</l0>\r\n  <fi_ef>1</fi_ef>\r\n") << QStringList{"--l0", "6"} << "39,05"
        << "163,031"
        << ", element <l0>: '4' is not taken: the command line sets it (--l0 6)";
    // A warning is due only when the two values differ; 6 beside 6 must leave standard error
    // empty.
    QTest::newRow("an option that agrees with the project") << kExampleMember << QStringList{"--l0", "6"} << "39,05"
                                                            << "163,031" << QString();
}

// The window checks a loaded project's cases as columns of its member: so does --check.
void tst_ZerwintaCliProject::checkTakesTheProjectsMember()
{
    QFETCH(QByteArray, member);
    QFETCH(QStringList, options);
    QFETCH(QString, lambdaLim);
    QFETCH(QString, designMoment);
    QFETCH(QString, warning);
    const QString input = project(exampleElements() + member + casesElement(kExampleCase));
    const Run run = runCli(QStringList{"--lang", "en", "--check"} << options << input);
    // The whole of standard error is compared, so an additional warning fails the row as surely as
    // a missing one.
    QCOMPARE(run.err, warning.isEmpty() ? QString() : "zerwinta-cli: warning: \"" + input + "\"" + warning + "\n");
    QCOMPARE(run.exitCode, 0);
    const QList<QStringList> rows = cells(run.out);
    // The header and the one stored case.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(cell(rows, 1, "name"), QString("P1"));
    QCOMPARE(cell(rows, 1, "M01 [kNm]"), QString("40,000"));
    QCOMPARE(cell(rows, 1, "lambda"), QString("48,00"));
    QCOMPARE(cell(rows, 1, "lambda_lim"), lambdaLim);
    QCOMPARE(cell(rows, 1, "MEd_d [kNm]"), designMoment);
    QCOMPARE(cell(rows, 1, "verdict"), QString("OK"));
}

void tst_ZerwintaCliProject::loadsSetTheStoredCasesAside()
{
    // Two stored cases, so that the count in the warning, "(2)", differs from the single case in
    // the --loads file.
    const QString input = project(
        exampleElements() + kExampleMember
        + casesElement(kExampleCase + "    <przypadek nazwa=\"P2\" NEd=\"100\" MEd=\"10\"/>\r\n"));
    const QString cases = dir_.filePath("cases.csv");
    // Q1 has the forces of the stored P1 under another name: the name tells whose cases were
    // checked, while the figures stay those of the worked example.
    test::writeBytes(cases, "name; NEd; MEd; M01\nQ1; 1500; 80; 40\n");
    const Run run = runCli({"--lang", "en", "--loads", cases, input});
    QCOMPARE(run.err, "zerwinta-cli: warning: \"" + input
                          + "\": the load cases stored in it (2) are set aside; the cases of --loads are checked in "
                            "their place\n");
    QCOMPARE(run.exitCode, 0);
    const QList<QStringList> rows = cells(run.out);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(cell(rows, 1, "name"), QString("Q1"));
    // The project's member all the same.
    QCOMPARE(cell(rows, 1, "lambda"), QString("48,00"));
    // The CSV file holds forces but no member, so this moment can come out only if l0 6 and φef 1
    // were still read from the project.
    QCOMPARE(cell(rows, 1, "MEd_d [kNm]"), QString("163,031"));
}

void tst_ZerwintaCliProject::checkExitStatusFollowsTheCases()
{
    // 3500 kN with 250 kNm at l0 6 m lies beyond the section's curve (η > 1).
    const QString input = project(
        exampleElements() + kExampleMember
        + casesElement(kExampleCase + "    <przypadek nazwa=\"P2\" NEd=\"3500\" MEd=\"250\"/>\r\n"));
    // The table and the curves both go to files, which is why standard output has to be empty
    // below.
    const QString table = dir_.filePath("table.csv");
    const Run run = runCli(
        {"--lang", "en", "--check", "--loads-output", table, "-o", dir_.filePath("curves.txt"), input});
    QCOMPARE(run.err, QString());
    // Status 3 reports a case that fails the check. It is not a refusal: the table is still
    // written with both verdicts, and standard error stays empty.
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QByteArray());
    const QList<QStringList> rows = cells(test::readBytes(table));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(cell(rows, 1, "verdict"), QString("OK"));
    QCOMPARE(cell(rows, 2, "verdict"), QString("NOT OK"));
    QVERIFY2(cell(rows, 2, "eta").replace(',', '.').toDouble() > 1, qPrintable(cell(rows, 2, "eta")));
    // Without --check the stored cases give no exit status of their own: the curves are written.
    const Run curves = runCli({"--lang", "en", input});
    QCOMPARE(curves.exitCode, 0);
    QCOMPARE(curves.out.count("\r\n"), 129);
}

void tst_ZerwintaCliProject::storedCasesAreTheCasesOfEveryOutput_data()
{
    // OUT is a placeholder that the test replaces with a different path for each of the two runs,
    // so that the second does not overwrite the first.
    QTest::addColumn<QStringList>("options"); // OUT is a file of the output
    QTest::addColumn<QString>("output");      // what is compared: "stdout" or OUT

    QTest::newRow("design") << QStringList{"--design", "--diameters", "12,16", "--bars", "4-8"} << "stdout";
    QTest::newRow("detailing") << QStringList{"--detailing"} << "stdout";
    QTest::newRow("chart markers") << QStringList{"--chart", "OUT.png"} << "OUT.png";
}

// Each output with the stored cases is the output with the same cases given by --loads
// and the same member by the options.
void tst_ZerwintaCliProject::storedCasesAreTheCasesOfEveryOutput()
{
    QFETCH(QStringList, options);
    QFETCH(QString, output);
    // P2 has no M01. In the CSV file below the same gap is the empty last field of "P2; 2200;
    // 40;", so both sources have to treat an absent M01 alike.
    const QByteArray twoCases = kExampleCase + "    <przypadek nazwa=\"P2\" NEd=\"2200\" MEd=\"40\"/>\r\n";
    const QString stored = project(exampleElements() + kExampleMember + casesElement(twoCases), "stored.xml");
    // The section alone: the length and the creep ratio of the second run must come from --l0 and
    // --phi-ef.
    const QString bare = project(exampleElements(), "bare.xml");
    const QString cases = dir_.filePath("cases.csv");
    test::writeBytes(cases, "name; NEd; MEd; M01\nP1; 1500; 80; 40\nP2; 2200; 40;\n");

    QStringList fromProject = options;
    // Replaces inside the strings, not only whole arguments, so "OUT.png" becomes the path ending
    // in "project.png".
    fromProject.replaceInStrings("OUT", dir_.filePath("project"));
    const Run first = runCli(QStringList{"--lang", "en"} << fromProject << stored);
    QStringList fromOptions = options;
    fromOptions.replaceInStrings("OUT", dir_.filePath("options"));
    // --loads brings a table of verdicts with it. --loads-output sends that to a file, so that
    // standard output holds the compared output alone.
    const Run second = runCli(QStringList{"--lang", "en", "--loads", cases, "--loads-output", dir_.filePath("t.csv"),
                                          "--l0", "6", "--phi-ef", "1"}
                              << fromOptions << bare);
    // Equal statuses are asked for, not 0, since the row is about both runs agreeing. On a
    // mismatch the message shows what both runs wrote to standard error.
    QVERIFY2(first.exitCode == second.exitCode, qPrintable(first.err + "|" + second.err));
    QCOMPARE(first.err, second.err);
    if (output == "stdout") {
        QVERIFY(!first.out.isEmpty());
        QCOMPARE(first.out, second.out);
    } else {
        // QString::replace changes the string in place, so o has to be reset from output before
        // the second substitution; otherwise no OUT would be left to replace and the first file
        // would be compared with itself.
        QString o = output;
        const QByteArray fromStored = test::readBytes(o.replace("OUT", dir_.filePath("project")));
        o = output;
        QVERIFY(!fromStored.isEmpty());
        QCOMPARE(fromStored, test::readBytes(o.replace("OUT", dir_.filePath("options"))));
        // And not the chart without the cases.
        const Run without = runCli({"--chart", dir_.filePath("bare.png"), bare});
        // Two equal charts would also result if both runs left the cases out. A third chart of the
        // bare section, which must differ, rules that out.
        QCOMPARE(without.exitCode, 0);
        QVERIFY(test::readBytes(dir_.filePath("bare.png")) != fromStored);
    }
}

void tst_ZerwintaCliProject::batchChecksEachProject()
{
    const QString one = project(exampleElements() + kExampleMember + casesElement(kExampleCase), "p1.xml");
    // The second project differs in both respects: it has a fire depth and no member. Settings
    // carried over from the first project would show in its table.
    const QString two = project(exampleElements("0,03") + casesElement(kExampleCase), "p2.xml");
    const QString out = dir_.filePath("wyniki");
    const Run batch = runCli({"--lang", "en", "--batch", out, "--check", one, two});
    QVERIFY2(batch.exitCode == 0, qPrintable(batch.err));
    for (const QString &input : {one, two}) {
        const Run single = runCli({"--lang", "en", "--check", input});
        QCOMPARE(single.exitCode, 0);
        // In a batch the table goes to a file named after the project, "p1.xml" giving
        // "p1_loads.csv", and must equal byte for byte what a single --check prints.
        QCOMPARE(test::readBytes(out + "/" + QFileInfo(input).completeBaseName() + "_loads.csv"), single.out);
    }
    // Each its own member: a column in the first, the section alone in the second.
    QCOMPARE(cell(cells(test::readBytes(out + "/p1_loads.csv")), 1, "lambda"), QString("48,00"));
    // Row 0 is the header itself, where a column that exists would return its own name. The empty
    // string therefore means that the table has no lambda column at all.
    QCOMPARE(cell(cells(test::readBytes(out + "/p2_loads.csv")), 0, "lambda"), QString());
}

void tst_ZerwintaCliProject::optionsWithoutEffect_data()
{
    // INPUT, CASES and OUT stand for paths known only when the row runs. An empty message demands
    // an empty standard error, and exit code 2 also demands that nothing was written.
    QTest::addColumn<QByteArray>("elements"); // of the project INPUT beyond the section
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // a part of standard error

    const QByteArray cases = casesElement(kExampleCase);
    QTest::newRow("--check without an input")
        << QByteArray() << QStringList{"--check"} << 2 << "--check needs an input file that holds load cases";
    // Status 1, not 2: the options are in order, and it is the content of the file that falls
    // short.
    QTest::newRow("--check on a project without cases")
        << kExampleMember << QStringList{"--check", "INPUT"} << 1 << "--check: \"INPUT\" holds no load cases";
    QTest::newRow("--check beside --loads")
        << cases << QStringList{"--check", "--loads", "CASES", "INPUT"} << 2 << "give one of them";
    QTest::newRow("--check beside --design")
        << kExampleMember + cases << QStringList{"--check", "--design", "INPUT"} << 2
        << "--design and --check both print to standard output; give --loads-output FILE";
    QTest::newRow("a creep ratio without a length")
        << cases << QStringList{"--check", "--phi-ef", "1", "INPUT"} << 2
        << "--phi-ef has no effect without an effective length: give --l0 (\"INPUT\" has none)";
    QTest::newRow("a method without a length") << cases << QStringList{"--check", "--method", "stiffness", "INPUT"} << 2
                                               << "--method has no effect without an effective length";
    QTest::newRow("unbraced without a length")
        << cases << QStringList{"--check", "--unbraced", "INPUT"} << 2 << "--unbraced has no effect";
    // The counterpart of the refusal above: the project's l0 gives the option something to act on.
    // Its φef is 1 as well, so no warning about a differing value is due either.
    QTest::newRow("a creep ratio with the project's length")
        << kExampleMember + cases << QStringList{"--check", "--phi-ef", "1", "INPUT"} << 0 << QString();
    QTest::newRow("a member option without any cases")
        << kExampleMember << QStringList{"--dg", "20", "INPUT"} << 2
        << "--dg needs --loads, the file of the load cases, or cases stored in the input file, or --detailing";
    QTest::newRow("the grid with --design alone")
        << kExampleMember + cases << QStringList{"--design", "--grid-x", "20", "INPUT"} << 2
        << "--grid-x has no effect with --design, which integrates exactly";
    // The same kind of option is accepted once -o asks for the curves, since those are what the
    // grid is used for.
    QTest::newRow("the grid with --design and the curves")
        << kExampleMember + cases << QStringList{"--design", "--grid-y", "20", "-o", "OUT", "INPUT"} << 0 << QString();
    QTest::newRow("--eta-fi without a fire depth")
        << kExampleMember + cases << QStringList{"--check", "--eta-fi", "0,6", "INPUT"} << 0
        << "warning: \"INPUT\": --eta-fi has no effect without fire curves: fire depth (element glebokosc) '0' is not "
           "greater than 0";
    // The status stays 0 because the case is still checked for NEd and MEd; only its fire forces
    // are left out, and the warning says so.
    QTest::newRow("fire forces without a fire depth")
        << casesElement("    <przypadek nazwa=\"P1\" NEd=\"1500\" MEd=\"80\" NEd_fi=\"900\"/>\r\n")
        << QStringList{"--check", "INPUT"} << 0
        << "warning: \"INPUT\": the fire forces NEd_fi and MEd_fi of 1 load cases are not checked: fire depth (element "
           "glebokosc) '0' is not greater than 0";
    QTest::newRow("a member text the check cannot take")
        << QByteArray("  <l0>6 m</l0>\r\n") + cases << QStringList{"--check", "INPUT"} << 2
        << "no verdict: \"INPUT\", Effective length l0 [m] (element <l0>): '6 m' is not a value of this field";
    // Unlike "6 m", the text 9 reads as a number but lies above the upper bound 5. The length is
    // valid here, so the creep ratio is the only thing to refuse.
    QTest::newRow("a member text outside its range")
        << QByteArray("  <l0>6</l0>\r\n  <fi_ef>9</fi_ef>\r\n") + cases << QStringList{"--check", "INPUT"} << 2
        << "no verdict: \"INPUT\", Effective creep ratio φef (element <fi_ef>): '9' is outside the plausible range "
           "from 0 to 5";
    // The test puts "--lang en" before the row's options, so this row also relies on the later
    // --lang winning.
    QTest::newRow("a member text outside its range, in Polish")
        << QByteArray("  <l0>6</l0>\r\n  <fi_ef>9</fi_ef>\r\n") + cases
        << QStringList{"--lang", "pl", "--check", "INPUT"} << 2
        << "brak werdyktu: \"INPUT\", Efektywny współczynnik pełzania φef (element <fi_ef>): '9' jest poza zakresem "
           "wiarygodnym od 0 do 5";
}

void tst_ZerwintaCliProject::optionsWithoutEffect()
{
    QFETCH(QByteArray, elements);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString input = project(exampleElements() + elements);
    test::writeBytes(dir_.filePath("cases.csv"), "P1; 1500; 80\n");
    // The directory outlives a data row. A row that succeeds with "-o OUT" leaves this file
    // behind, and a later refusal would then seem to have written it.
    QFile::remove(dir_.filePath("out.txt"));
    // The anchors limit the replacement to arguments that are the placeholder as a whole, so a
    // path already filled in is not altered by the next substitution.
    options.replaceInStrings(QRegularExpression("^INPUT$"), input);
    options.replaceInStrings(QRegularExpression("^CASES$"), dir_.filePath("cases.csv"));
    options.replaceInStrings(QRegularExpression("^OUT$"), dir_.filePath("out.txt"));
    const Run run = runCli(QStringList{"--lang", "en"} << options);
    QVERIFY2(run.exitCode == exitCode, qPrintable(QString::number(run.exitCode) + " " + run.err));
    const QString expected = QString(message).replace("INPUT", input);
    // The empty message needs its own branch: contains() is true for an empty string and would let
    // any unexpected warning pass.
    if (expected.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.contains(expected), qPrintable(run.err));
    // A refusal writes nothing.
    if (exitCode == 2)
        QVERIFY(run.out.isEmpty() && !QFile::exists(dir_.filePath("out.txt")));
}

void tst_ZerwintaCliProject::unknownElementIsWarned()
{
    // The element that is read for the creep ratio is <fi_ef>. This similar name must neither stop
    // the run nor disappear without a word.
    const QString input = project(exampleElements() + "  <phi_ef>1,2</phi_ef>\r\n");
    const Run run = runCli({"--lang", "en", "-o", dir_.filePath("out.txt"), input});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, "zerwinta-cli: warning: \"" + input
                          + "\": the element <phi_ef> is not one this program knows; it was passed over\n");
}

void tst_ZerwintaCliProject::projectValuesAreTheOptions_data()
{
    QTest::addColumn<QByteArray>("elements"); // the project's, beyond the section
    QTest::addColumn<QStringList>("options"); // what gives the same run on the section alone
    QTest::addColumn<QString>("output");      // the option of the compared output

    QTest::newRow("grid") << QByteArray("  <podzial_X>20</podzial_X>\r\n  <podzial_Y>30</podzial_Y>\r\n")
                          << QStringList{"--grid-x", "20", "--grid-y", "30"} << "-o";
    QTest::newRow("exact integration") << QByteArray("  <calkowanie_dokladne>1</calkowanie_dokladne>\r\n")
                                       << QStringList{"--exact"} << "-o";
    QTest::newRow("net section") << QByteArray("  <przekroj_netto>1</przekroj_netto>\r\n") << QStringList{"--net"}
                                 << "-o";
    QTest::newRow("chart steps") << QByteArray("  <skok_M>50</skok_M>\r\n  <skok_N>500</skok_N>\r\n")
                                 << QStringList{"--step-m", "50", "--step-n", "500"} << "--chart";
    // The point is compared on the chart, as are the steps above; the other rows compare the
    // curves written by -o.
    QTest::newRow("design point") << QByteArray("  <MEd>120</MEd>\r\n  <NEd>1500</NEd>\r\n")
                                  << QStringList{"--ned", "1500", "--med", "120"} << "--chart";
}

// What the window computes and shows after loading the project, the command line's
// options give on the section alone; and it is not what the section alone gives.
void tst_ZerwintaCliProject::projectValuesAreTheOptions()
{
    QFETCH(QByteArray, elements);
    QFETCH(QStringList, options);
    QFETCH(QString, output);
    const QString suffix = output == "--chart" ? ".png" : ".txt";
    const QString stored = project(exampleElements() + elements, "stored.xml");
    const QString bare = project(exampleElements(), "bare.xml");
    const Run fromProject = runCli({output, dir_.filePath("project" + suffix), stored});
    // The row's options follow the input file here, so the program has to accept them in that
    // place too.
    const Run fromOptions = runCli(QStringList{output, dir_.filePath("options" + suffix), bare} << options);
    const Run alone = runCli({output, dir_.filePath("alone" + suffix), bare});
    QCOMPARE(fromProject.err, QString());
    QCOMPARE(fromProject.exitCode, 0);
    QCOMPARE(fromOptions.exitCode, 0);
    QCOMPARE(alone.exitCode, 0);
    const QByteArray written = test::readBytes(dir_.filePath("project" + suffix));
    QVERIFY(!written.isEmpty());
    QVERIFY(written == test::readBytes(dir_.filePath("options" + suffix)));
    // Without this third run, a setting that had no effect either from the project or as an option
    // would pass as equal.
    QVERIFY(written != test::readBytes(dir_.filePath("alone" + suffix)));
}

// The search settings saved with the project are those of --design; an option over one
// wins with a warning, and a saved text that does not read is named by its element.
void tst_ZerwintaCliProject::designTakesTheProjectsSearchSettings()
{
    // Both limits are narrow enough to be checked on every row of the table below.
    const QByteArray search =
        "  <dobor_srednice>16</dobor_srednice>\r\n  <dobor_liczba_pretow>6-10</dobor_liczba_pretow>\r\n";
    const QString stored = project(exampleElements() + kExampleMember + casesElement(kExampleCase) + search, "s.xml");
    const QString bare = project(exampleElements(), "bare.xml");
    const QString cases = dir_.filePath("cases.csv");
    test::writeBytes(cases, "name; NEd; MEd; M01\nP1; 1500; 80; 40\n");
    const Run fromProject = runCli({"--lang", "en", "--design", stored});
    const Run fromOptions = runCli({"--lang", "en", "--design", "--loads", cases, "--loads-output",
                                    dir_.filePath("t.csv"), "--l0", "6", "--phi-ef", "1", "--diameters", "16", "--bars",
                                    "6-10", bare});
    QCOMPARE(fromProject.err, QString());
    // As above, the runs have to agree on the status, whatever it is; the checks on the rows then
    // show that the search found something.
    QCOMPARE(fromProject.exitCode, fromOptions.exitCode);
    QCOMPARE(fromProject.out, fromOptions.out);
    const QList<QStringList> rows = cells(fromProject.out);
    // With the header alone the loop would run zero times and prove nothing.
    QVERIFY(rows.size() > 1);
    for (int row = 1; row < rows.size(); ++row) {
        QCOMPARE(cell(rows, row, "diameter"), QString("16"));
        // toInt gives 0 for a missing or unreadable cell, which the lower bound 6 rejects.
        const int bars = cell(rows, row, "bars").toInt();
        QVERIFY2(bars >= 6 && bars <= 10, qPrintable(cell(rows, row, "bars")));
    }

    // Only the diameter is overridden. The comparison of the whole of standard error also shows
    // that the project's bar range is taken without a warning.
    const Run over = runCli({"--lang", "en", "--design", "--diameters", "20", stored});
    QCOMPARE(over.err, "zerwinta-cli: warning: \"" + stored
                           + "\", element <dobor_srednice>: '16' is not taken: the command line sets it (--diameters "
                             "20)\n");
    QCOMPARE(cell(cells(over.out), 1, "diameter"), QString("20"));

    const QString bad = project(exampleElements() + kExampleMember + casesElement(kExampleCase)
                                    + "  <dobor_srednice>16 mm</dobor_srednice>\r\n",
                                "bad.xml");
    const Run refused = runCli({"--lang", "en", "--design", bad});
    QCOMPARE(refused.exitCode, 1);
    // Only the start is compared, up to the file and element named; the wording of the reason is
    // left open.
    QVERIFY2(refused.err.startsWith("zerwinta-cli: \"" + bad + "\", element <dobor_srednice>: "),
             qPrintable(refused.err));
    QVERIFY(refused.out.isEmpty());
}

// The tests run the program without a window, so a core application is enough. The .moc file has
// to be included here because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_ZerwintaCliProject)
#include "tst_zerwinta_cli_project.moc"
