// zerwinta-cli --loads as a user runs it: the results table against the core's check of
// the same curves, the exit status, and nothing written for a bad cases file.

#include "analysis/chart_value.h"
#include "analysis/load_cases.h"
#include "analysis/chart_value.h"
#include "cli_run_support.h"
#include "document_tools_support.h"
#include "files/load_case_file.h"
#include "files/results_export.h"
#include "files_support.h"
#include "input_files_support.h"
#include "painting/chart_painting.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

using namespace zw;
using zw::test::kStartTextFile;
using zw::test::Run;
using zw::test::runCli;

namespace {

// The start values with a fire depth of 0,04 m (fire curves) or 0 (none).
QByteArray inputFile(bool fire)
{
    // The preceding 200 pins the match to the line for the fire depth; a bare zero line could
    // match elsewhere. The text has CRLF endings, so the pattern needs them too: if it did not
    // match, replace() would return the text unchanged and the fire rows would run without fire.
    return fire ? QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,04\r\n") : kStartTextFile;
}

// Cases around the start values' curves: holding, failing, tension, MEd = 0, a negative
// MEd, and an NEd beyond the curves (no MRd).
const QByteArray kCases = "Przypadek;NEd [kN];MEd [kNm]\r\n"
                          "G1; 1500; 50\r\n"
                          "G2\t3000.5\t-120,25\r\n"
                          "\r\n"
                          "T; -200; 10\r\n"
                          "Big; 100; 500\r\n"
                          "Axis; 500; 0\r\n"
                          "Beyond; 99999; 1\r\n";

// The table as Python's csv module reads it (";" between the fields, blanks after them):
// the rows of cells, the header first.
QList<QStringList> readTableWithPython(const QByteArray &table, QString *error)
{
    // Cells come back joined by tabs, so a cell must not hold a tab itself. splitlines() takes the
    // CRLF endings off before the csv reader sees the rows.
    static const char *const script = R"py(
import csv, sys
rows = list(csv.reader(sys.stdin.read().splitlines(), delimiter=';', skipinitialspace=True))
for row in rows:
    print('\t'.join(row))
)py";
    QProcess python;
    python.start("python3", {"-c", script});
    python.write(table);
    // sys.stdin.read() returns only at the end of its input, so without closing the channel Python
    // would wait until the 60 s limit.
    python.closeWriteChannel();
    // waitForFinished() is also false when python3 cannot be started. The "python3: " prefix keeps
    // the error non-empty even if nothing was printed, and callers tell failure from an empty
    // table by that.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        *error = "python3: " + QString::fromUtf8(python.readAllStandardError());
        return {};
    }
    QList<QStringList> rows;
    // Only empty lines are skipped, such as the one after the last newline. The split into cells
    // keeps empty ones, so a row without an MRd still has its later columns at their usual
    // indices.
    for (const QString &line : QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        rows << line.split('\t');
    return rows;
}

double cellNumber(const QString &cell)
{
    return cell == "inf" ? INFINITY : QString(cell).replace(',', '.').toDouble();
}

// A cell against the core's value: rounded to `decimals`, empty for a missing MRd.
bool matches(const QString &cell, std::optional<double> value, int decimals)
{
    if (!value)
        return cell.isEmpty();
    // Infinity is compared as text, since inf - inf is NaN and the tolerance test below would then
    // fail for a correct cell.
    if (std::isinf(*value))
        return cell == "inf";
    // Half a unit of the last decimal: with 3 decimals a cell may be off by 0.0005, and the 1e-9
    // absorbs the noise of binary fractions. An empty cell would read as 0 and pass for a value of
    // 0, hence the isEmpty() test.
    return !cell.isEmpty() && std::fabs(cellNumber(cell) - *value) <= 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

// A utilisation is rounded up: never below the value, less than a unit of its last decimal above.
bool matchesUp(const QString &cell, double value, int decimals)
{
    if (std::isinf(value))
        return cell == "inf";
    // With 4 decimals, 0.40312 must be shown as "0,4032" (0.00008 above). "0,4031" is refused as
    // too low and "0,4033" as more than a unit above. Rounding up this way, a value just over 1
    // cannot appear as 1,0000 beside NOT OK.
    return !cell.isEmpty() && cellNumber(cell) >= value && cellNumber(cell) - value < std::pow(10.0, -decimals);
}

} // namespace

// Qt Test calls each ..._data slot first and then runs the slot of the same name once per row. The
// exit statuses expected here are 0 when all cases hold, 3 when a case fails, 2 for refused
// options or a single run's refused input values, and 1 for a bad cases file or a failed batch
// input.
class tst_ZerwintaCliLoads : public QObject {
    Q_OBJECT

private slots:
    void tableMatchesTheCore_data()
    {
        QTest::addColumn<bool>("fire");
        QTest::newRow("layouts A and B") << false;
        QTest::newRow("and the fire curves") << true;
    }

    // The table on standard output, the curves still in -o; every number as the core gives it.
    void tableMatchesTheCore()
    {
        QFETCH(bool, fire);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Each row works in its own temporary directory, which goes away with dir at the end of
        // the slot, so no output of one run can be taken for that of another.
        test::writeBytes(dir.filePath("dane.txt"), inputFile(fire));
        test::writeBytes(dir.filePath("cases.csv"), kCases);
        const Run run = runCli(
            {"--loads", dir.filePath("cases.csv"), "-o", dir.filePath("wyniki.txt"), dir.filePath("dane.txt")});
        // Big and Beyond do not hold, so 3 is the right status here although the run itself
        // succeeds and writes its files.
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, QString());

        // The depth has to be the one inputFile() puts into the text, or the tool and the core
        // would be compared on different curves.
        const CheckedCurves direct = test::calculateDirectly({{"lbe_Glebokosc_", fire ? "0,04" : "0"}}).curves;
        // This also guards the dereference of direct.fire further down: a failed QCOMPARE leaves
        // the slot.
        QCOMPARE(direct.fire.has_value(), fire);
        QCOMPARE(test::readBytes(dir.filePath("wyniki.txt")), formatResults(direct.A, direct.B));

        QString error;
        const QList<QStringList> rows = readTableWithPython(run.out, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList header{"name",  "NEd [kN]", "MEd [kNm]", "MRd_A [kNm]", "MRd_B [kNm]",
                           "eta_A", "eta_B",    "eta",       "verdict"};
        // The fire block has no eta per layout, only the governing one, so it is four columns wide
        // where the first block has six.
        if (fire)
            header << QStringList{"MRd_fire_A [kNm]", "MRd_fire_B [kNm]", "eta_fire", "verdict_fire"};
        QCOMPARE(rows.value(0), header);

        // Written out by hand rather than read with the tool's own parser. It pins what kCases
        // must come to: the header and the blank line are skipped, a tab separates as well as a
        // semicolon, and both 3000.5 and -120,25 are numbers.
        const std::vector<LoadCase> cases{{"G1", 1500, 50},  {"G2", 3000.5, -120.25}, {"T", -200, 10},
                                          {"Big", 100, 500}, {"Axis", 500, 0},        {"Beyond", 99999, 1}};
        // Six cases and the header make 7 rows. The check has to come before the loop, which
        // indexes rows without testing the bounds.
        QCOMPARE(rows.size(), qsizetype(cases.size() + 1));
        int failing = 0;
        for (std::size_t k = 0; k < cases.size(); ++k) {
            const LoadCase &c = cases[k];
            const QStringList &row = rows[qsizetype(k + 1)];
            // The lambdas below index the row by column, so its width is settled first.
            QCOMPARE(row.size(), header.size());
            const auto what = [&](int column) {
                return QString("%1, %2: '%3'").arg(c.name.c_str(), header[column], row[column]);
            };
            // QVERIFY2 returns from the lambda, not from the slot: a bad cell marks the test as
            // failed and the remaining cells are still compared.
            const auto check = [&](int column, std::optional<double> value, int decimals) {
                QVERIFY2(matches(row[column], value, decimals), qPrintable(what(column)));
            };
            const auto checkUp = [&](int column, double value) {
                QVERIFY2(matchesUp(row[column], value, 4), qPrintable(what(column)));
            };
            QCOMPARE(row[0], QString::fromStdString(c.name));
            check(1, c.NEd, 3);
            check(2, c.MEd, 3);
            // `first` is the column of MRd_A. With withEach the order is MRd_A, MRd_B, eta_A,
            // eta_B, eta, verdict: from 3, the governing eta is in column 7 and the verdict in 8.
            // Without it the two single etas drop out: from 9, they are in 11 and 12.
            const auto pair = [&](int first, const TTab_SilaMoment &A, const TTab_SilaMoment &B, bool withEach) {
                check(first, momentCapacityAt(A, c.NEd), 3);
                check(first + 1, momentCapacityAt(B, c.NEd), 3);
                const double etaA = utilisationAlongRay(A, c.NEd, c.MEd), etaB = utilisationAlongRay(B, c.NEd, c.MEd);
                const int governing = withEach ? first + 4 : first + 2;
                if (withEach) {
                    checkUp(first + 2, etaA);
                    checkUp(first + 3, etaB);
                }
                // The larger utilisation governs, so a case holds only if it holds for both
                // layouts.
                checkUp(governing, std::max(etaA, etaB));
                // The verdict follows the unrounded value, and exactly 1 still counts as OK.
                QCOMPARE(row[governing + 1], std::max(etaA, etaB) <= 1 ? QString("OK") : QString("NOT OK"));
                failing += std::max(etaA, etaB) > 1;
            };
            pair(3, direct.A, direct.B, true);
            if (fire)
                pair(9, (*direct.fire)[0], (*direct.fire)[1], false);
        }
        // Verdicts are counted, not cases: two failing cases give 2, and with the fire block each
        // of them counts twice, giving 4.
        QCOMPARE(failing, fire ? 4 : 2); // Big and Beyond, in fire too
        // Row 0 is the header, so the sixth case is row 6; column 3 is MRd_A.
        QCOMPARE(rows[6][3], QString()); // Beyond: NEd over every curve, no MRd
    }

    void exitStatus_data()
    {
        QTest::addColumn<QByteArray>("cases");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("every case holds") << QByteArray("a; 1000; 100\nb; -100; -20\nc; 4000; 0\n") << 0;
        // The input of this test has a fire depth, so the fire curves alone are enough to turn the
        // status to 3.
        QTest::newRow("one fails in fire only") << QByteArray("a; 1000; 100\nb; 3000; 230\n") << 3;
        QTest::newRow("MEd = 0 fails in fire only") << QByteArray("a; 1000; 100\nN; 5000; 0\n") << 3;
        // "5 000" has to be read as 5000. The first line is a case here, not a header; were it
        // skipped as one, the table would be a row short of the count checked at the end of
        // exitStatus().
        QTest::newRow("a failing first case with thousands split by a blank")
            << QByteArray("K1;5 000;9 000\nK2;800;90\n") << 3;
    }

    // With --loads-output the curves go to standard output as without --loads.
    void exitStatus()
    {
        QFETCH(QByteArray, cases);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeBytes(dir.filePath("dane.txt"), inputFile(true));
        test::writeBytes(dir.filePath("cases.csv"), cases);
        const Run run = runCli({"--loads", dir.filePath("cases.csv"), "--loads-output", dir.filePath("table.csv"),
                                dir.filePath("dane.txt")});
        QCOMPARE(run.exitCode, exitCode);
        const CheckedCurves direct = test::calculateDirectly({{"lbe_Glebokosc_", "0,04"}}).curves;
        QCOMPARE(run.out, formatResults(direct.A, direct.B));
        // These case texts have no header and no blank lines, so each newline is one case. The
        // table adds its header: two cases give three CRLF endings.
        QCOMPARE(test::readBytes(dir.filePath("table.csv")).count("\r\n"), cases.count('\n') + 1);
    }

    void badCasesFileWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("cases");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad MEd") << QByteArray("name;NEd;MEd\na;1;2\nb;3;x\n") << "cases.csv\", line 3: MEd 'x'";
        QTest::newRow("no case") << QByteArray("name;NEd;MEd\n") << "cases.csv\" holds no load case";
        // The file is 4194305 newlines and so holds no case either. Expecting the message about
        // size shows that the size is judged before the content.
        QTest::newRow("too large") << QByteArray(4 * 1024 * 1024 + 1, '\n') << "cases.csv\" is larger than";
    }

    void badCasesFileWritesNothing()
    {
        QFETCH(QByteArray, cases);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeBytes(dir.filePath("dane.txt"), kStartTextFile);
        test::writeBytes(dir.filePath("cases.csv"), cases);
        // An earlier result stands in the place of -o, so the test can tell an untouched file from
        // one that was emptied or rewritten.
        test::writeBytes(dir.filePath("wyniki.txt"), "earlier results\r\n");
        const Run run = runCli({"--loads", dir.filePath("cases.csv"), "--loads-output", dir.filePath("table.csv"), "-o",
                                dir.filePath("wyniki.txt"), "--csv", dir.filePath("wyniki.csv"),
                                dir.filePath("dane.txt")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(test::readBytes(dir.filePath("wyniki.txt")), QByteArray("earlier results\r\n"));
        // Neither table.csv nor wyniki.csv may exist, not even empty. QDir sorts by name, so the
        // list can be compared as a whole.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"cases.csv", "dane.txt", "wyniki.txt"}));
    }

    // A cases file that is not UTF-8 is told of once, also by a batch of several workers,
    // and a name that a spreadsheet would run is written after an apostrophe.
    void windows1250IsToldOnce()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString cases = dir.filePath("cases.csv");
        // The literal is split because a hex escape takes in every hex digit after it, and the "c"
        // of "ciana" is one. The lone byte 0x8C is not valid UTF-8; in Windows-1250 it is the
        // letter Ś.
        test::writeBytes(cases, "\x8C"
                                "ciana;1000;100\n=1+2;-100;-20\n");
        test::writeBytes(dir.filePath("pal1.txt"), kStartTextFile);
        test::writeBytes(dir.filePath("pal2.txt"), kStartTextFile);
        const QString out = dir.filePath("wyniki");
        const Run run = runCli({"--batch", out, "--loads", cases, dir.filePath("pal1.txt"), dir.filePath("pal2.txt")});
        QCOMPARE(run.exitCode, 0);
        // The whole of standard error is compared, so a second copy of the warning from the other
        // input would fail the test.
        QCOMPARE(run.err, "zerwinta-cli: warning: \"" + cases
                              + "\" is not UTF-8 text; it was read as Windows-1250 (a Polish spreadsheet's code "
                                "page): check the names of its cases\n");
        QString error;
        const QList<QStringList> rows = readTableWithPython(test::readBytes(out + "/pal1_loads.csv"), &error);
        QVERIFY2(rows.size() == 3, qPrintable(error));
        QCOMPARE(rows[1].mid(0, 2), (QStringList{"Ściana", "1000,000"}));
        // Only the name gets the apostrophe. The negative numbers also start with a sign, but must
        // stay plain numbers.
        QCOMPARE(rows[2].mid(0, 3), (QStringList{"'=1+2", "-100,000", "-20,000"}));
    }

    void badOptions_data()
    {
        QTest::addColumn<QStringList>("arguments"); // CASES is the cases file, INPUT the input
        QTest::addColumn<QString>("message");
        QTest::newRow("table without cases") << QStringList{"--loads-output", "t.csv", "INPUT"} << "needs --loads";
        QTest::newRow("table over the cases")
            << QStringList{"--loads", "CASES", "--loads-output", "CASES", "INPUT"} << "would replace the cases file";
        QTest::newRow("curves over the cases")
            << QStringList{"--loads", "CASES", "-o", "CASES", "INPUT"} << "would replace the cases file";
        // Without --loads-output or -o the table of cases goes to standard output, where
        // --accuracy prints as well.
        QTest::newRow("two tables on standard output")
            << QStringList{"--loads", "CASES", "--accuracy", "INPUT"} << "both print to standard output";
    }

    void badOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeBytes(dir.filePath("dane.txt"), kStartTextFile);
        test::writeBytes(dir.filePath("cases.csv"), "a;1;2\n");
        // The anchors limit the replacement to arguments that are the placeholder as a whole.
        // Otherwise the second call could also change a path put in by the first one, if the
        // temporary directory's name held that word.
        arguments.replaceInStrings(QRegularExpression("^CASES$"), dir.filePath("cases.csv"));
        arguments.replaceInStrings(QRegularExpression("^INPUT$"), dir.filePath("dane.txt"));
        const Run run = runCli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(test::readBytes(dir.filePath("cases.csv")), QByteArray("a;1;2\n"));
    }

    void helpExplainsTheCheck()
    {
        const Run run = runCli({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char *part : {"--loads <FILE>", "--loads-output <FILE>", "name; NEd; MEd; MRd_A; MRd_B",
                                 "The exit status is 3 instead of 0 when a load case does not hold"})
            QVERIFY2(run.out.contains(part), part);
    }

    void batch_data()
    {
        QTest::addColumn<QByteArray>("cases");
        QTest::addColumn<bool>("withBadInput");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("every case holds") << QByteArray("a; 1000; 100\n") << false << 0;
        // Only pal2 has a fire depth. Case b fails there and holds in pal1, and one failing set is
        // enough for status 3.
        QTest::newRow("a case fails in one set") << QByteArray("a; 1000; 100\nb; 3000; 230\n") << false << 3;
        // Case b still fails in pal2, but an input that cannot be read outranks that: 1, not 3.
        QTest::newRow("an input fails") << QByteArray("a; 1000; 100\nb; 3000; 230\n") << true << 1;
    }

    // Each set's table is what a single run writes, named like the other outputs.
    void batch()
    {
        QFETCH(QByteArray, cases);
        QFETCH(bool, withBadInput);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeBytes(dir.filePath("cases.csv"), cases);
        test::writeBytes(dir.filePath("pal1.txt"), inputFile(false));
        test::writeBytes(dir.filePath("pal2.txt"), inputFile(true));
        QStringList inputs{dir.filePath("pal1.txt"), dir.filePath("pal2.txt")};
        if (withBadInput)
            inputs << dir.filePath("missing.txt");
        const QString out = dir.filePath("wyniki");
        const Run batch = runCli(QStringList{"--batch", out, "--loads", dir.filePath("cases.csv")} << inputs);
        QCOMPARE(batch.exitCode, exitCode);
        for (const QString name : {"pal1", "pal2"}) {
            const Run single = runCli(
                {"--loads", dir.filePath("cases.csv"), "-o", dir.filePath("single.txt"), dir.filePath(name + ".txt")});
            // A single run without --loads-output prints its table, so its standard output is the
            // reference for the batch's file. single.txt is written anew for each name and has to
            // be compared within the same pass.
            QCOMPARE(test::readBytes(out + "/" + name + "_loads.csv"), single.out);
            QCOMPARE(test::readBytes(out + "/" + name + "_M-N.txt"), test::readBytes(dir.filePath("single.txt")));
        }
        // The ending of --loads-output names the tables instead.
        const Run named = runCli(QStringList{"--batch", out, "--loads", dir.filePath("cases.csv"), "--loads-output",
                                             ".tabela.csv", dir.filePath("pal2.txt")});
        // More than one newline means that case b is there, which fails in the fire of pal2. The
        // unreadable input is not part of this run, so status 1 does not come up. The table from
        // the first batch is still in the folder for the comparison below.
        QCOMPARE(named.exitCode, cases.count('\n') > 1 ? 3 : 0);
        QCOMPARE(test::readBytes(out + "/pal2.tabela.csv"), test::readBytes(out + "/pal2_loads.csv"));
    }

    // The chart marks the cases as the window's chart does, and the report lists them with
    // the design point of --ned and --med after the chart.
    void chartAndReportShowTheCases()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeBytes(dir.filePath("cases.csv"), kCases);
        const QString png = dir.filePath("wykres.png"), pdf = dir.filePath("raport.pdf");
        const Run run = runCli({"--loads", dir.filePath("cases.csv"), "--loads-output", dir.filePath("table.csv"),
                                "--chart", png, "--report", pdf, "--ned", "1234", "--med", "56", "-o",
                                dir.filePath("wyniki.txt")});
        QCOMPARE(run.exitCode, 3);

        CalculationResults direct = test::calculateDirectly({{"lbe_NEd_", "1234"}, {"lbe_MEd_", "56"}});
        // TSilaMoment takes the moment first and the force second, the reverse of the order of
        // --ned and --med.
        direct.designPoint = TSilaMoment{56, 1234};
        const std::vector<LoadCase> cases = readLoadCases(dir.filePath("cases.csv"));
        const std::vector<LoadCaseMarker> markers = loadCaseMarkers(cases, checkLoadCases(cases, direct.curves));
        // Both images are brought to one pixel format, so that the comparison is about the picture
        // and not about how the PNG was decoded.
        const QImage written = QImage(png).convertToFormat(QImage::Format_RGB32);
        QVERIFY(written == renderChart(QSize(482, 460), chartValue(direct, 0, markers))
                               .convertToFormat(QImage::Format_RGB32));
        // The counter-check: if the markers left no trace in renderChart(), the comparison above
        // would pass without showing anything about them.
        QVERIFY(written != renderChart(QSize(482, 460), chartValue(direct)).convertToFormat(QImage::Format_RGB32));

        const QString text = test::pdfText(pdf);
        for (const char *shown : {"1234", "Beyond", "G2", "3000,5"})
            QVERIFY2(text.contains(shown), shown);
    }

    void noVerdictOnInputsNotAsGiven_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to"); // in the start values' text file
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("lines"); // on standard error, after "zerwinta-cli: no verdict: <file>, "

        const QStringList loads{"--loads", "CASES", "--loads-output", "TABLE"};
        // The line ends on both sides make this match a line that is exactly 50, not the tail of a
        // longer number.
        QTest::newRow("--loads, fck not a number")
            << QByteArray("\r\n50\r\n") << QByteArray("\r\nabc\r\n") << loads
            << QStringList{"fck (element fck): 'abc' is not a number — computed with 50"};
        // The whole run of lines is given because values such as 435 and 200 occur twice in it and
        // a short pattern could hit the wrong field. Only the first line (0,5 to 12) and the last
        // one (4 to 20) change.
        QTest::newRow("--report, diameter beyond its range and 20 bars")
            << QByteArray("0,5\r\n0,05\r\n50\r\n1,4\r\n435\r\n200\r\n0\r\n435\r\n200\r\n4\r\n")
            << QByteArray("12\r\n0,05\r\n50\r\n1,4\r\n435\r\n200\r\n0\r\n435\r\n200\r\n20\r\n")
            << QStringList{"--report", "REPORT"}
            << QStringList{"diameter (element sred): '12' lies outside the plausible range 0,1 to 10 m",
                           "number of bars (element liczba_pretow): '20' is not a bar count from 4 to 16 — computed "
                           "with 16"};
    }

    // No table, no report and no curves at all: exit status 2 and a line for each field.
    void noVerdictOnInputsNotAsGiven()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QStringList, options);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath("dane.txt");
        test::writeBytes(input, QByteArray(kStartTextFile).replace(from, to));
        test::writeBytes(dir.filePath("cases.csv"), kCases);
        QStringList arguments = options;
        arguments.replaceInStrings("CASES", dir.filePath("cases.csv"))
            .replaceInStrings("TABLE", dir.filePath("table.csv"))
            .replaceInStrings("REPORT", dir.filePath("raport.pdf"));
        const Run run = runCli(arguments << "-o" << dir.filePath("wyniki.txt") << input);
        QCOMPARE(run.exitCode, 2);
        QStringList expected;
        for (const QString &line : lines)
            expected << "zerwinta-cli: no verdict: \"" + input + "\", " + line;
        // Compared as a list, so the order of the fields counts and any further line on standard
        // error fails the test.
        QCOMPARE(run.err.split(u'\n', Qt::SkipEmptyParts), expected);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"cases.csv", "dane.txt"}));

        // Without --loads and --report the curves are written, after the warnings.
        const Run plain = runCli({"-o", dir.filePath("wyniki.txt"), input});
        // The same input is accepted with status 0 here, since curves alone carry no statement on
        // whether a case holds.
        QCOMPARE(plain.exitCode, 0);
        QVERIFY(QFile::exists(dir.filePath("wyniki.txt")));
    }

    // In a batch such an input fails with its fields named, and the others are checked.
    void noVerdictFailsTheBatchInput()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeBytes(dir.filePath("pal1.txt"), QByteArray(kStartTextFile).replace("\r\n50\r\n", "\r\nabc\r\n"));
        test::writeBytes(dir.filePath("pal2.txt"), kStartTextFile);
        test::writeBytes(dir.filePath("cases.csv"), "a; 1000; 100\n");
        const QString out = dir.filePath("wyniki");
        const Run run = runCli(
            {"--batch", out, "--loads", dir.filePath("cases.csv"), dir.filePath("pal1.txt"), dir.filePath("pal2.txt")});
        // The same fault gives status 2 in a single run; in a batch it counts as a failed input,
        // hence 1.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, "zerwinta-cli: no verdict: \"" + dir.filePath("pal1.txt")
                              + "\", fck (element fck): 'abc' is not a number — computed with 50\n");
        // pal1 leaves no file at all, not even its curves. QDir sorts without regard to case,
        // which puts "loads" before "M-N".
        QCOMPARE(QDir(out).entryList(QDir::Files), (QStringList{"pal2_loads.csv", "pal2_M-N.txt"}));
    }

    void reportNotesTheGridError_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        const QStringList grid{"--grid-x", "10", "--grid-y", "10"};
        // For the first case the grid gives 340,2 against 333,8, about 1,9 % too much, so it is
        // noted; the tension case gets no note. The η of 0,404 is not MEd over MRd B, which would
        // be 100 / 324,1 = 0,309.
        QTest::newRow("grid 10 x 10")
            << grid
            << QStringList{"Accuracy: grid X × Y = 10 × 10",
                           "No. 1: Exact integration: MRd A = 333,8 kNm, MRd B = 324,1 kNm, η = 0,404 (grid: MRd A = "
                           "340,2 kNm",
                           "exact integration is recommended"}
            << QStringList{"No. 2:"};
        // The grid options stay on the command line, so this row also shows that --exact takes
        // precedence over them. The copy is needed because << would otherwise have to change the
        // const list.
        QTest::newRow("exact integration")
            << (QStringList(grid) << "--exact") << QStringList{"Accuracy: exact integration"}
            << QStringList{"No. 1:", "recommended", "grid X × Y"};
    }

    // A case whose capacity the grid overstates by more than 1 % is noted under the table.
    void reportNotesTheGridError()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The report numbers the cases by their place in the file: c is No. 1 and g is No. 2.
        test::writeBytes(dir.filePath("cases.csv"), "c; 2000; 100\ng; -200; 10\n");
        const QString pdf = dir.filePath("raport.pdf");
        const Run run = runCli(options << "--loads" << dir.filePath("cases.csv") << "--loads-output"
                                       << dir.filePath("table.csv") << "--report" << pdf << "--lang"
                                       << "en");
        // Both cases hold, so the status stays 0: a note on the grid's error does not count as a
        // failed case.
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Text taken from a PDF may break lines or set blanks anywhere in a sentence. All white
        // space is removed here and the blanks of each expected text below, so only the characters
        // in between are compared.
        const QString text = test::pdfText(pdf).simplified().remove(' ');
        // Taken by value because remove() changes the string in place.
        for (QString part : shown)
            QVERIFY2(text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
        for (QString part : absent)
            QVERIFY2(!text.contains(part.remove(' ')), qPrintable(part));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class; without it the meta-object that lists the test slots would be undefined.
QTEST_MAIN(tst_ZerwintaCliLoads)
#include "tst_zerwinta_cli_loads.moc"
