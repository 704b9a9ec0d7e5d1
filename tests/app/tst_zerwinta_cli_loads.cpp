// zerwinta-cli --loads as a user runs it: the results table against the core's check of
// the same curves, the column check of the member options with the worked example, the
// exit status, and nothing written for a bad cases file or a bad option.

#include "analysis/section/chart_value.h"
#include "analysis/member/column_check.h"
#include "analysis/member/load_cases.h"
#include "analysis/member/moment_curvature.h"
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

// The rows of generalMethod_data hold a std::optional<double>, and QTest stores its columns
// through the meta type system. The macro specialises a template of Qt, so it stands outside the
// namespaces.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The start values with a fire depth of 0,04 m (fire curves) or 0 (none).
QByteArray inputFile(bool fire)
{
    // The 200 in front singles out the fire depth: "0\r\n" alone would also match the ends of
    // "50\r\n" and "200\r\n". The second 200 of the file is followed by the bar count 4, so it is
    // not touched.
    return fire ? QByteArray(kStartTextFile).replace("200\r\n0\r\n", "200\r\n0,04\r\n") : kStartTextFile;
}

// The section of the worked example of the column check: D 0,5 m, a 0,05 m, fck 30 MPa,
// γc 1,5, fyd 434,78 MPa, Es 200 GPa, 8 bars of 3,1416 cm² (`bars` and `barArea` else).
QByteArray exampleFile(const QByteArray &bars = "8", const QByteArray &barArea = "3,1416")
{
    // The 0 on the seventh line is the fire depth, so this section has no fire curves. The bar
    // count and the bar area come last, which lets a test vary the reinforcement alone.
    return "0,5\r\n0,05\r\n30\r\n1,5\r\n434,78\r\n200\r\n0\r\n435\r\n200\r\n" + bars + "\r\n" + barArea + "\r\n";
}

// The same section as exampleFile() and exampleResults() give as texts. Tests compare the
// program's output from the texts with the core's result from this value, so a change belongs in
// all three places.
const ColumnSection kExampleSection{0.5, 0.05, 30, 1.5, 434.78, 200, 8, 3.1416};

// The example's results, as the program computes them from the same texts.
CalculationResults exampleResults()
{
    // Just the fields that differ from the start values are typed; D 0,5, a 0,05 and Es 200 are
    // start values already.
    return test::calculateDirectly({{"lbe_Fck_", "30"},
                                    {"lbe_gammaC_", "1,5"},
                                    {"lbe_Fyd_", "434,78"},
                                    {"lbe_Liczba_Pret_", "8"},
                                    {"lbe_Pole_Pret", "3,1416"}});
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
    // The script joins the cells with tabs, so a cell that held a tab itself would split in two on
    // the way back. Reading with a separate csv implementation checks that the table is proper
    // CSV, not just that the program can read its own writing.
    static const char *const script = R"py(
import csv, sys
rows = list(csv.reader(sys.stdin.read().splitlines(), delimiter=';', skipinitialspace=True))
for row in rows:
    print('\t'.join(row))
)py";
    QProcess python;
    python.start("python3", {"-c", script});
    // The script reads its input to the end before it prints. Without closing the channel it would
    // wait for more, and the wait below would run into its limit of 60 seconds.
    python.write(table);
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        *error = "python3: " + QString::fromUtf8(python.readAllStandardError());
        // The prefix keeps the message non-empty even when python3 could not be started and wrote
        // nothing. Callers check the message or the number of rows before they index the empty
        // list.
        return {};
    }
    QList<QStringList> rows;
    // Empty lines are dropped here because the output ends with a line break. The cells are split
    // without that option: an empty MRd or note must keep its place, or the columns after it would
    // shift.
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
    // A value that does not exist must be an empty cell, not a 0.
    if (!value)
        return cell.isEmpty();
    if (std::isinf(*value))
        return cell == "inf";
    // An empty cell would convert to 0 and so pass for a value of 0, hence the first condition.
    // With 3 decimals the cell may be off by 0.0005; the extra 1e-9 lets values exactly halfway
    // pass despite floating-point error.
    return !cell.isEmpty() && std::fabs(cellNumber(cell) - *value) <= 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

// A number as the table writes it: fixed decimals, a decimal comma.
QString fixedText(double value, int decimals)
{
    // For example 1234.5678 with 3 decimals gives "1234,568".
    return QString::number(value, 'f', decimals).replace(u'.', u',');
}

// A utilisation is rounded up: never below the value, less than a unit of its last decimal above.
bool matchesUp(const QString &cell, double value, int decimals)
{
    // Infinity is settled first, since the difference of two infinities is not a number and would
    // fail the comparison below.
    if (std::isinf(value))
        return cell == "inf";
    // For a value of 0.40321 and 4 decimals, "0,4033" passes and "0,4032" does not. Rounding up
    // keeps a utilisation just above 1 from being printed as 1,0000 beside a failing verdict.
    return !cell.isEmpty() && cellNumber(cell) >= value && cellNumber(cell) - value < std::pow(10.0, -decimals);
}

} // namespace

// Each test works in a temporary directory of its own or needs no file, runs the built program,
// and takes its expected values from the core in this process, from hand calculations or from a
// second run. The exit statuses tested are 0 when all is well, 1 for an input or cases file that
// fails, 2 for bad options or fields that allow no verdict, and 3 when a load case does not hold.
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
        test::writeBytes(dir.filePath("dane.txt"), inputFile(fire));
        test::writeBytes(dir.filePath("cases.csv"), kCases);
        // Without --loads-output the table takes standard output, so the curves need -o to be seen
        // at all.
        const Run run = runCli(
            {"--loads", dir.filePath("cases.csv"), "-o", dir.filePath("wyniki.txt"), dir.filePath("dane.txt")});
        // Status 3 comes from "Big" and "Beyond", which do not hold. It is a result and not an
        // error, so standard error stays empty.
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, QString());

        // The same depth as inputFile(fire) writes, typed into the field instead.
        const CheckedCurves direct = test::calculateDirectly({{"lbe_Glebokosc_", fire ? "0,04" : "0"}}).curves;
        // The fire curves are dereferenced further down whenever `fire` is set, so their presence
        // is settled here.
        QCOMPARE(direct.fire.has_value(), fire);
        QCOMPARE(test::readBytes(dir.filePath("wyniki.txt")), formatResults(direct.A, direct.B));

        QString error;
        const QList<QStringList> rows = readTableWithPython(run.out, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The checks below address columns by position, so this order matters: 3 and 4 are the
        // MRd, 5 to 7 the utilisations, 8 the verdict. The fire columns follow from 9 to 14, and
        // the note is the last cell of a row in both tables.
        QStringList header{"name",  "NEd [kN]", "MEd [kNm]", "MRd_A [kNm]", "MRd_B [kNm]",
                           "eta_A", "eta_B",    "eta",       "verdict"};
        if (fire)
            header << QStringList{"NEd_fi [kN]",      "MEd_fi [kNm]", "MRd_fire_A [kNm]",
                                  "MRd_fire_B [kNm]", "eta_fire",     "verdict_fire"};
        // "Beyond" lies above the squash load, NRd,max the largest N of the two curves.
        header << "note";
        QCOMPARE(rows.value(0), header);
        // The start lies far below any force of a section, so the first point replaces it whatever
        // its sign.
        double largestA = -1e300, largestB = -1e300;
        for (const TSilaMoment &point : direct.A)
            largestA = std::max(largestA, point.N);
        for (const TSilaMoment &point : direct.B)
            largestB = std::max(largestB, point.N);
        // The largest N is taken for each layout first and then the smaller of the two: an NEd
        // above that is already too much for one of the layouts.
        const QString squashNote = "NEd above NRd,max = " + fixedText(std::min(largestA, largestB), 3) + " kN";

        // What the reader must make of kCases: "G2" is split by tabs and mixes a decimal point
        // with a decimal comma, the blank line is no case, and the heading line is not counted as
        // one.
        const std::vector<LoadCase> cases{{"G1", 1500, 50},  {"G2", 3000.5, -120.25}, {"T", -200, 10},
                                          {"Big", 100, 500}, {"Axis", 500, 0},        {"Beyond", 99999, 1}};
        QCOMPARE(rows.size(), qsizetype(cases.size() + 1));
        int failing = 0;
        for (std::size_t k = 0; k < cases.size(); ++k) {
            const LoadCase &c = cases[k];
            const QStringList &row = rows[qsizetype(k + 1)];
            QCOMPARE(row.size(), header.size());
            // Builds the message for a failed cell, for example "G1, eta: '0,4033'", so that a
            // failure names the case and the column.
            const auto what = [&](int column) {
                return QString("%1, %2: '%3'").arg(c.name.c_str(), header[column], row[column]);
            };
            const auto check = [&](int column, std::optional<double> value, int decimals) {
                QVERIFY2(matches(row[column], value, decimals), qPrintable(what(column)));
            };
            // The utilisations are rounded up to 4 decimals, unlike the forces and moments, so
            // they have a check of their own.
            const auto checkUp = [&](int column, double value) {
                QVERIFY2(matchesUp(row[column], value, 4), qPrintable(what(column)));
            };
            QCOMPARE(row[0], QString::fromStdString(c.name));
            check(1, c.NEd, 3);
            check(2, c.MEd, 3);
            // Checks one group of columns from `first` on. The normal group shows the utilisation
            // of each layout before the governing one, the fire group just the governing one. The
            // governing column is thus 3 + 4 = 7 in the first and 11 + 2 = 13 in the second, with
            // the verdict right after it.
            const auto pair = [&](int first, const TTab_SilaMoment &A, const TTab_SilaMoment &B, bool withEach,
                                  double N, double M) {
                // The capacity is an optional value: where the curve has no point at this N, the
                // cell must be empty.
                check(first, momentCapacityAt(A, N), 3);
                check(first + 1, momentCapacityAt(B, N), 3);
                const double etaA = utilisationAlongRay(A, N, M), etaB = utilisationAlongRay(B, N, M);
                const int governing = withEach ? first + 4 : first + 2;
                if (withEach) {
                    checkUp(first + 2, etaA);
                    checkUp(first + 3, etaB);
                }
                checkUp(governing, std::max(etaA, etaB));
                // The less favourable layout decides, and a utilisation of exactly 1 still holds.
                QCOMPARE(row[governing + 1], std::max(etaA, etaB) <= 1 ? QString("OK") : QString("NOT OK"));
                failing += std::max(etaA, etaB) > 1;
            };
            // The moment goes in with its sign, as the cases file gives it.
            pair(3, direct.A, direct.B, true, c.NEd, c.MEd);
            if (fire) {
                // The fire check takes the load level 0,7 of the forces.
                check(9, 0.7 * c.NEd, 3);
                // The fire moment is written without its sign, while MEd in column 2 keeps it. For
                // "G2" NEd_fi is 0,7 · 3000,5 = 2100,35 kN and MEd_fi 0,7 · 120,25 = 84,175 kNm.
                check(10, 0.7 * std::fabs(c.MEd), 3);
                pair(11, (*direct.fire)[0], (*direct.fire)[1], false, 0.7 * c.NEd, 0.7 * c.MEd);
            }
        }
        QCOMPARE(failing, fire ? 4 : 2); // Big and Beyond, in fire too
        // Row 0 is the header, so the sixth case stands in row 6.
        QCOMPARE(rows[6][3], QString()); // Beyond: NEd over every curve, no MRd
        // The note belongs to the row above the squash load alone; "Big" fails as well, but by its
        // moment, and has none.
        for (qsizetype row = 1; row < rows.size(); ++row)
            QCOMPARE(rows[row].back(), row == 6 ? squashNote : QString());
    }

    void exitStatus_data()
    {
        QTest::addColumn<QByteArray>("cases");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        // A load level of 1 takes the whole forces into the fire check instead of the 0,7 that
        // applies without the option.
        const QStringList fullForcesInFire{"--eta-fi", "1"};
        QTest::newRow("every case holds")
            << QByteArray("a; 1000; 100\nb; -100; -20\nc; 4000; 0\n") << fullForcesInFire << 0;
        // In this row and the next the forces are the same. Case b holds on the normal curves; in
        // fire it fails with 3000 kN and 230 kNm, but holds with 0,7 of them, 2100 kN and 161 kNm.
        QTest::newRow("one fails in fire only") << QByteArray("a; 1000; 100\nb; 3000; 230\n") << fullForcesInFire << 3;
        QTest::newRow("it holds in fire at the load level 0,7")
            << QByteArray("a; 1000; 100\nb; 3000; 230\n") << QStringList{} << 0;
        // Fire forces typed in the file take the place of the load level, so b fails although the
        // level is left at 0,7. Case a leaves both cells out, which the reader must accept.
        QTest::newRow("it fails in fire with its fire forces typed")
            << QByteArray("name; NEd; MEd; NEd_fi; MEd_fi\na; 1000; 100\nb; 3000; 230; 3000; 230\n") << QStringList{}
            << 3;
        QTest::newRow("MEd = 0 fails in fire only")
            << QByteArray("a; 1000; 100\nN; 5000; 0\n") << fullForcesInFire << 3;
        // "5 000" has to be read as 5000. If the line were taken for a header instead, the failing
        // case would vanish from the table, which both the status and the row count would show.
        QTest::newRow("a failing first case with thousands split by a blank")
            << QByteArray("K1;5 000;9 000\nK2;800;90\n") << QStringList{} << 3;
    }

    // With --loads-output the curves go to standard output as without --loads.
    void exitStatus()
    {
        QFETCH(QByteArray, cases);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeBytes(dir.filePath("dane.txt"), inputFile(true));
        test::writeBytes(dir.filePath("cases.csv"), cases);
        const Run run = runCli(QStringList{"--loads", dir.filePath("cases.csv"), "--loads-output",
                                           dir.filePath("table.csv"), dir.filePath("dane.txt")}
                               << options);
        QCOMPARE(run.exitCode, exitCode);
        const CheckedCurves direct = test::calculateDirectly({{"lbe_Glebokosc_", "0,04"}}).curves;
        QCOMPARE(run.out, formatResults(direct.A, direct.B));
        // The table has a header and a line for each case. A cases file with its own header has
        // just as many lines; one without has one fewer. Three cases without a header thus give 4
        // lines, and a header with two cases gives 3.
        QCOMPARE(test::readBytes(dir.filePath("table.csv")).count("\r\n"),
                 cases.count('\n') + (cases.startsWith("name") ? 0 : 1));
    }

    void workedExample_data()
    {
        QTest::addColumn<QStringList>("options"); // beside --l0 6 --phi-ef 1
        QTest::addColumn<QByteArray>("cases");
        QTest::addColumn<QString>("lambdaLim");
        QTest::addColumn<QString>("designMoment");
        // M01 is the moment at the other end of the column, so the two ends have 80 and 40 kNm.
        const QByteArray named = "name; NEd [kN]; MEd [kNm]; M01 [kNm]\nP1; 1500; 80; 40\n";
        const QStringList stiffness{"--method", "stiffness"};
        QTest::newRow("nominal curvature") << QStringList{"--method", "curvature"} << named << "39,05"
                                           << "163,031";
        QTest::newRow("nominal stiffness") << stiffness << named << "39,05"
                                           << "140,852";
        // Without --method the result must equal that of the nominal curvature. Without a header
        // the fourth number is read as M01.
        QTest::newRow("the start method, no header") << QStringList{} << QByteArray("P1; 1500; 80; 40\n") << "39,05"
                                                     << "163,031";
        // The larger moment stands under M01 here. The design moment must not depend on which end
        // is named first, so it equals that of the nominal stiffness above.
        QTest::newRow("columns in another order, the ends swapped")
            << stiffness << QByteArray("M01;NEd;name;MEd\n80;1500;P1;40\n") << "39,05"
            << "140,852";
        // (48, 64) and (24, 32) kNm about the two axes: 80 and 40 kNm in the plane of the resultant.
        QTest::newRow("two axes") << QStringList{}
                                  << QByteArray("name; NEd; MEd; M01; MEdz; M01z\nP1; 1500; 48; 24; 64; 32\n")
                                  << "39,05"
                                  << "163,031";
        // Read as "6,0" and "1,0": the same member.
        QTest::newRow("numbers with a decimal point")
            << QStringList{"--l0", "6.0", "--phi-ef", "1.0"} << named << "39,05"
            << "163,031";
        // C = 0,7: a lower limit, the same second-order moment.
        QTest::newRow("unbraced") << QStringList{"--unbraced"} << named << "22,78"
                                  << "163,031";
    }

    // The worked example of the README: λ, λlim and the design moment as computed by hand,
    // and every other number as the core gives it for the curves of the same texts.
    void workedExample()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, cases);
        QFETCH(QString, lambdaLim);
        QFETCH(QString, designMoment);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeBytes(dir.filePath("slup.txt"), exampleFile());
        test::writeBytes(dir.filePath("cases.csv"), cases);
        const Run run = runCli(QStringList{"--loads", dir.filePath("cases.csv"), "--l0", "6", "--phi-ef", "1"}
                               << options << dir.filePath("slup.txt"));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);

        QString error;
        const QList<QStringList> rows = readTableWithPython(run.out, &error);
        QVERIFY2(rows.size() == 2, qPrintable(error));
        // Looks a cell up by its heading, since the columns depend on the options. A heading that
        // is not there gives an empty text, which the comparisons below turn into a failure.
        const auto cell = [&](const QString &column) { return rows[1].value(rows[0].indexOf(column)); };
        // λ = l0 / i with i = D / 4 for a solid circle: 6 / 0,125 = 48.
        QCOMPARE(cell("lambda"), QString("48,00"));
        QCOMPARE(cell("lambda_lim"), lambdaLim);
        QCOMPARE(cell("MEd_d [kNm]"), designMoment);
        QCOMPARE(cell("verdict"), QString("OK"));

        // The cases are read with the program's own reader, so the two axes, the swapped ends and
        // the missing header go through the same steps here as in the program.
        const std::vector<LoadCase> read = readLoadCases(dir.filePath("cases.csv"));
        ColumnMember member;
        member.l0 = 6;
        member.phiEf = 1;
        // The member repeats the options of the command line: what is not named there keeps the
        // braced column and the nominal curvature.
        member.braced = !options.contains("--unbraced");
        member.method = options.contains("stiffness") ? SecondOrderMethod::NominalStiffness
                                                      : SecondOrderMethod::NominalCurvature;
        // The whole table is compared byte by byte, so separators, rounding and line ends count as
        // well as the numbers.
        QCOMPARE(run.out,
                 formatLoadCaseTable(read, checkColumnCases(kExampleSection, member, read, exampleResults().curves),
                                     loadCaseColumns(read, member, false)));
    }

    // The general method (EN 1992-1-1 5.8.6) on the worked example's section, φef 1, against
    // the independent iteration of the model column (tst_general_method): l0 7 m, NEd
    // 1500 kN and a constant 100 kNm stand in equilibrium with MEd,II 168,85 kNm and
    // λfail between 1,22979 and 1,23225; l0 12 m, NEd 2000 kN, M02 150 and M01 100 kNm find
    // none, λfail between 0,48720 and 0,48817. The first-order columns are those of the
    // section alone at |M02|, the verdict is ηgeneral ≤ 1, and the exit status follows it.
    void generalMethod_data()
    {
        QTest::addColumn<QString>("l0");
        QTest::addColumn<QByteArray>("loadCase");
        QTest::addColumn<std::optional<double>>("MEdII");
        QTest::addColumn<double>("lambdaLow");
        QTest::addColumn<double>("lambdaHigh");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("slender, in equilibrium")
            << "7" << QByteArray("S; 1500; 100; 100") << std::optional(168.85) << 1.22979 << 1.23225 << "OK" << 0;
        QTest::newRow("no equilibrium") << "12" << QByteArray("K; 2000; 150; 100") << std::optional<double>()
                                        << 0.48720 << 0.48817 << "NOT OK" << 3;
    }

    void generalMethod()
    {
        QFETCH(QString, l0);
        QFETCH(QByteArray, loadCase);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath("slup.txt");
        test::writeBytes(input, exampleFile());
        // The case of the row has no line break of its own, because further down its last field is
        // cut off to form the first-order case.
        test::writeBytes(dir.filePath("cases.csv"), "name; NEd; MEd; M01\n" + loadCase + "\n");
        const Run run = runCli({"--loads", dir.filePath("cases.csv"), "--l0", l0, "--phi-ef", "1", "--method",
                                "general", input});
        QCOMPARE(run.err, QString());
        QFETCH(int, exitCode);
        QCOMPARE(run.exitCode, exitCode);

        QString error;
        const QList<QStringList> rows = readTableWithPython(run.out, &error);
        QVERIFY2(rows.size() == 2, qPrintable(error));
        // The whole header is fixed: with the general method MEd_II, lambda_fail and eta_general
        // stand where the other two methods have MEd_d.
        QCOMPARE(rows[0].join("; "), QString("name; NEd [kN]; MEd [kNm]; M01 [kNm]; lambda; lambda_lim; MEd_II [kNm]; "
                                             "lambda_fail; eta_general; MRd_A [kNm]; MRd_B [kNm]; eta_A; eta_B; eta; "
                                             "verdict"));
        const auto cell = [&](const QString &column) { return rows[1].value(rows[0].indexOf(column)); };
        QFETCH(std::optional<double>, MEdII);
        // The tolerance is a thousandth of the moment, about 0,17 kNm for 168,85 kNm. Without
        // equilibrium there is no such moment and the cell is empty.
        if (MEdII)
            QVERIFY2(std::fabs(cellNumber(cell("MEd_II [kNm]")) - *MEdII) <= 1e-3 * *MEdII,
                     qPrintable(cell("MEd_II [kNm]")));
        else
            QCOMPARE(cell("MEd_II [kNm]"), QString());
        // λfail is written rounded down to 4 decimals, ηgeneral = 1 / λfail rounded up.
        QFETCH(double, lambdaLow);
        QFETCH(double, lambdaHigh);
        const double lambdaFail = cellNumber(cell("lambda_fail"));
        // Rounding down can take the cell up to 0,0001 below the true value but not above it, so
        // just the lower bound is widened.
        QVERIFY2(lambdaFail >= lambdaLow - 1e-4 && lambdaFail <= lambdaHigh, qPrintable(cell("lambda_fail")));
        const double eta = cellNumber(cell("eta_general"));
        // The bounds change places in the reciprocal: 1 / 1,23225 = 0,8115 is the lower and 1 /
        // 1,22979 = 0,8131 the upper. Here rounding up widens the upper one.
        QVERIFY2(eta >= 1 / lambdaHigh && eta <= 1 / lambdaLow + 1e-4, qPrintable(cell("eta_general")));
        QFETCH(QString, verdict);
        QCOMPARE(cell("verdict"), verdict);

        // The first-order columns: the section alone under |M02| = MEd.
        test::writeBytes(dir.filePath("first.csv"), "name; NEd; MEd\n" + loadCase.left(loadCase.lastIndexOf(';')) + "\n");
        // M01 is cut from the case ("S; 1500; 100; 100" becomes "S; 1500; 100") and no --l0 is
        // given, so this run checks the bare section.
        const Run first = runCli({"--loads", dir.filePath("first.csv"), input});
        const QList<QStringList> firstRows = readTableWithPython(first.out, &error);
        QVERIFY2(firstRows.size() == 2, qPrintable(error));
        // The cells are compared as text, so both runs must round alike. The verdict is left out,
        // since in the first run it follows eta_general and not these columns.
        for (const QString column : {"MRd_A [kNm]", "MRd_B [kNm]", "eta_A", "eta_B", "eta"})
            QCOMPARE(cell(column), firstRows[1].value(firstRows[0].indexOf(column)));
    }

    // --m-kappa: the table's rows are the curves of the core for the same section, φef and
    // N, from κ = 0 (no moment for the symmetric 8 bars) to each layout's own end, empty
    // beyond it; N beyond the section is refused naming the input.
    void momentCurvatureTable()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath("slup.txt");
        test::writeBytes(input, exampleFile());
        const Run run = runCli({"--m-kappa", "1500", "--phi-ef", "1", input});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QString error;
        const QList<QStringList> rows = readTableWithPython(run.out, &error);
        // The lower limit on the rows makes sure that the curve is finely divided and that the
        // rows indexed below exist.
        QVERIFY2(rows.size() > 100, qPrintable(error));
        QCOMPARE(rows[0], (QStringList{"kappa [1/km]", "M_A [kNm]", "M_B [kNm]"}));
        QCOMPARE(rows[1], (QStringList{"0,0000", "0,000", "0,000"}));

        // The design strength is 0,9 · 30 / 1,5 = 18 MPa, with the αcc of 0,9 that applies without
        // --alpha-cc. The last argument is the φef of the command line.
        const GeneralConcrete concrete = generalConcrete(30, 0.9 * 30 / 1.5, 1);
        // Column 1 belongs to layout A and column 2 to layout B, as in the header.
        for (const int column : {1, 2}) {
            const MomentCurvature curve = zw::momentCurvature(
                bentSection(kExampleSection, column == 1 ? BarLayout::A : BarLayout::B, false), concrete, 1500);
            // Both curves have to end because a material reaches its ultimate strain, so their
            // last points are real ends of the section's resistance.
            QCOMPARE(curve.end, CurveEnd::UltimateStrain);
            // Its second point is in the table as it is, and its last is the column's last cell.
            const auto rowAt = [&](double kappa) {
                // The curvature is looked up as the table prints it, with 4 decimals. If no row
                // has it, the empty list gives an empty cell and the comparison fails.
                for (const QStringList &row : rows)
                    if (row[0] == fixedText(kappa, 4))
                        return row;
                return QStringList();
            };
            QCOMPARE(rowAt(curve.points[1].kappa).value(column), fixedText(curve.points[1].M, 3));
            // The peak must have a row of its own: a table with evenly spaced curvatures alone
            // could step over the largest moment.
            QCOMPARE(rowAt(curve.points[curve.peak].kappa).value(column), fixedText(curve.Mmax(), 3));
            // The layouts end at different curvatures, and the shorter column is empty from there
            // on. The search goes up from the bottom and stops at the latest in row 1, whose cells
            // were checked above.
            qsizetype last = rows.size() - 1;
            while (rows[last].value(column).isEmpty())
                --last;
            QCOMPARE(rows[last][0], fixedText(curve.points.back().kappa, 4));
            QCOMPARE(rows[last][column], fixedText(curve.points.back().M, 3));
        }

        // A force the section cannot carry is a failure of the input, status 1, and writes no
        // partial table. A force that is no number is a bad option, status 2.
        const Run beyond = runCli({"--lang", "en", "--m-kappa", "99999", input});
        QCOMPARE(beyond.exitCode, 1);
        QCOMPARE(beyond.out, QByteArray());
        QVERIFY2(beyond.err.contains(input + "\": N = 99999 kN lies beyond the section"), qPrintable(beyond.err));
        QCOMPARE(runCli({"--m-kappa", "abc", input}).exitCode, 2);
    }

    // A case the stiffness method does not apply to has no verdict, says why once, and
    // does not count as holding.
    void noVerdictWhereTheStiffnessMethodDoesNotApply()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath("cienki.txt");
        // 4 · 0,9 = 3,6 cm² of steel on π · 25² = 1963,5 cm² of concrete give 0,00183, just under
        // the limit of 0,002 named in the message.
        test::writeBytes(input, exampleFile("4", "0,9")); // ρ = 0,0018
        test::writeBytes(dir.filePath("cases.csv"), "K1; 1500; 80\nK2; -100; 10\n");
        const Run run = runCli(
            {"--lang", "en", "--loads", dir.filePath("cases.csv"), "--l0", "10", "--method", "stiffness", input});
        QCOMPARE(run.exitCode, 3);
        // The whole of standard error is compared, so a second message for K1, or one for K2,
        // would fail the test.
        QCOMPARE(run.err, "zerwinta-cli: \"" + input
                              + "\": load case 'K1': no verdict, the nominal stiffness method does not apply: rho = "
                                "As/Ac = 0,00183 is below 0,002 (EN 1992-1-1 5.8.7.2(2)); use --method curvature\n");
        QString error;
        const QList<QStringList> rows = readTableWithPython(run.out, &error);
        QVERIFY2(rows.size() == 3, qPrintable(error));
        const auto cell = [&](int row, const QString &column) { return rows[row].value(rows[0].indexOf(column)); };
        // The three cells stay empty instead of showing a number from a method that does not
        // apply. Status 3 above is due to this case, as K2 holds.
        QCOMPARE(cell(1, "MEd_d [kNm]"), QString());
        QCOMPARE(cell(1, "eta"), QString());
        QCOMPARE(cell(1, "verdict"), QString());
        QCOMPARE(cell(2, "MEd_d [kNm]"), QString("10,000")); // tension: first order
        QCOMPARE(cell(2, "verdict"), QString("OK"));
    }

    void badCasesFileWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("cases");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad MEd") << QByteArray("name;NEd;MEd\na;1;2\nb;3;x\n") << "cases.csv\", line 3: MEd 'x'";
        QTest::newRow("no case") << QByteArray("name;NEd;MEd\n") << "cases.csv\" holds no load case";
        // One byte more than 4 MiB. The file is nothing but line breaks, so the size has to be
        // refused before the message about no load case can come up.
        QTest::newRow("too large") << QByteArray(4 * 1024 * 1024 + 1, '\n') << "cases.csv\" is larger than";
        QTest::newRow("a column no reader knows")
            << QByteArray("name;NEd;MEd;MEd_z\nK3;100;20;30\n")
            << "cases.csv\", line 1: the header names the column 'MEd_z', which is not known; the columns read are "
               "name, NEd, MEd, M01, MEdz, M01z, NEd_fi, MEd_fi";
        // 1E300 is a valid double, but its square passes the largest one of about 1,8E308. The
        // file can thus be read and the check itself fails, which is why the message names the
        // case and not a line.
        QTest::newRow("a case beyond the arithmetic")
            << QByteArray("name;NEd;MEd\na;1;2\nb;1E300;-1E300\n") << "load case 'b' (case 2): Floating point overflow";
    }

    void badCasesFileWritesNothing()
    {
        QFETCH(QByteArray, cases);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeBytes(dir.filePath("dane.txt"), kStartTextFile);
        test::writeBytes(dir.filePath("cases.csv"), cases);
        // Results from an earlier run stand in the place of -o, to show that a failed run does not
        // replace them.
        test::writeBytes(dir.filePath("wyniki.txt"), "earlier results\r\n");
        const Run run = runCli({"--lang", "en", "--loads", dir.filePath("cases.csv"), "--loads-output",
                                dir.filePath("table.csv"), "-o", dir.filePath("wyniki.txt"), "--csv",
                                dir.filePath("wyniki.csv"), dir.filePath("dane.txt")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(test::readBytes(dir.filePath("wyniki.txt")), QByteArray("earlier results\r\n"));
        // The listing proves that neither table.csv nor wyniki.csv was begun: every output has to
        // wait until the cases are read and checked.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"cases.csv", "dane.txt", "wyniki.txt"}));
    }

    // A name given twice is warned of with both lines; a case above the squash load says
    // NRd,max in the table's last column; a results table read back gives the same table.
    void namesTwiceAndSquashLoads()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString cases = dir.filePath("cases.csv");
        // With the start values the section carries about 6634 kN in pure compression, so K2 with
        // 20000 kN lies above the squash load.
        test::writeBytes(cases, "name;NEd;MEd\nK1;1000;100\nK2;20000;0\nK1;500;50\n");
        test::writeBytes(dir.filePath("dane.txt"), kStartTextFile);
        const Run run = runCli({"--lang", "en", "--loads", cases, dir.filePath("dane.txt")});
        QCOMPARE(run.exitCode, 3); // K2 fails
        QCOMPARE(run.err, "zerwinta-cli: warning: \"" + cases
                              + "\", line 4: the load case 'K1' has the name of the one on line 2\n");
        QString error;
        const QList<QStringList> rows = readTableWithPython(run.out, &error);
        QVERIFY2(rows.size() == 4, qPrintable(error));
        QCOMPARE(rows[0].back(), "note");
        QCOMPARE(rows[1].back(), QString());
        QVERIFY2(rows[2].back().startsWith("NEd above NRd,max = ") && rows[2].back().endsWith(" kN"),
                 qPrintable(rows[2].back()));
        QCOMPARE(rows[2].at(rows[0].indexOf("MRd_A [kNm]")), QString());
        // The table, read back as cases, checks to the same table.
        test::writeBytes(dir.filePath("table.csv"), run.out);
        // The table has result columns such as MRd_A and eta besides the forces. The reader must
        // take these as known and work them out again, whereas a foreign column such as 'MEd_z' is
        // refused.
        const Run again = runCli({"--lang", "en", "--loads", dir.filePath("table.csv"), dir.filePath("dane.txt")});
        QCOMPARE(again.out, run.out);
    }

    // A cases file that is not UTF-8 is told of once, also by a batch of several workers,
    // and a name that a spreadsheet would run is written after an apostrophe.
    void windows1250IsToldOnce()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString cases = dir.filePath("cases.csv");
        // The byte 8C is "Ś" in Windows-1250 and is not valid UTF-8 at the start of a character.
        // The literal is split after it because the "c" of "ciana" is a hexadecimal digit and
        // would be read as part of the escape.
        test::writeBytes(cases, "\x8C"
                                "ciana;1000;100\n=1+2;-100;-20\n");
        test::writeBytes(dir.filePath("pal1.txt"), kStartTextFile);
        test::writeBytes(dir.filePath("pal2.txt"), kStartTextFile);
        const QString out = dir.filePath("wyniki");
        const Run run = runCli(
            {"--lang", "en", "--batch", out, "--loads", cases, dir.filePath("pal1.txt"), dir.filePath("pal2.txt")});
        QCOMPARE(run.exitCode, 0);
        // Two inputs share the cases file, yet the warning may appear once. Comparing all of
        // standard error catches a repetition.
        QCOMPARE(run.err, "zerwinta-cli: warning: \"" + cases
                              + "\" is not UTF-8 text; it was read as Windows-1250 (a Polish spreadsheet's code "
                                "page): check the names of its cases\n");
        QString error;
        const QList<QStringList> rows = readTableWithPython(test::readBytes(out + "/pal1_loads.csv"), &error);
        QVERIFY2(rows.size() == 3, qPrintable(error));
        QCOMPARE(rows[1].mid(0, 2), (QStringList{"Ściana", "1000,000"}));
        // A spreadsheet takes a cell that begins with "=" for a formula; the apostrophe makes it
        // text. The negative numbers beside it get no apostrophe, since they must remain numbers.
        QCOMPARE(rows[2].mid(0, 3), (QStringList{"'=1+2", "-100,000", "-20,000"}));
    }

    void badOptions_data()
    {
        QTest::addColumn<QStringList>("arguments"); // CASES is the cases file, INPUT the input
        QTest::addColumn<QString>("message");
        QTest::newRow("table without cases") << QStringList{"--loads-output", "t.csv", "INPUT"} << "needs --loads";
        // This row and the next guard the user's own file: an output given the path of the cases
        // would overwrite them.
        QTest::newRow("table over the cases")
            << QStringList{"--loads", "CASES", "--loads-output", "CASES", "INPUT"} << "would replace the cases file";
        QTest::newRow("curves over the cases")
            << QStringList{"--loads", "CASES", "-o", "CASES", "INPUT"} << "would replace the cases file";
        QTest::newRow("two tables on standard output")
            << QStringList{"--loads", "CASES", "--accuracy", "INPUT"} << "both print to standard output";
        QTest::newRow("a member without cases")
            << QStringList{"--unbraced", "INPUT"} << "--unbraced needs --loads, the file of the load cases";
        QTest::newRow("two decimal points") << QStringList{"--loads", "CASES", "--l0", "6.5.1", "INPUT"}
                                            << "--l0: '6.5.1' is not a number (as 0,5 or 0.5)";
        QTest::newRow("a negative length") << QStringList{"--loads", "CASES", "--l0", "-6", "INPUT"}
                                           << "--l0: '-6' is not from 0 to 100, the plausible range of Effective "
                                              "length l0 [m]";
        QTest::newRow("an implausible creep ratio")
            << QStringList{"--loads", "CASES", "--phi-ef", "7", "INPUT"}
            << "--phi-ef: '7' is not from 0 to 5, the plausible range of Effective creep ratio φef";
        QTest::newRow("a load level above 1")
            << QStringList{"--loads", "CASES", "--eta-fi", "1,2", "INPUT"}
            << "--eta-fi: '1,2' is not from 0 to 1, the plausible range of Fire load level ηfi";
        QTest::newRow("αcc above 1") << QStringList{"--alpha-cc", "1,1", "INPUT"}
                                     << "--alpha-cc: '1,1' is not from 0,8 to 1, the plausible range of Long-term "
                                        "factor αcc (3.1.6(1))";
        QTest::newRow("γc,fi below 1") << QStringList{"--gamma-c-fi", "0,9", "INPUT"}
                                       << "--gamma-c-fi: '0,9' is not from 1 to 2, the plausible range of Fire partial "
                                          "factor γc,fi (empty: γc)";
        QTest::newRow("an unknown method") << QStringList{"--loads", "CASES", "--method", "exact", "INPUT"}
                                           << "--method: 'exact' is neither curvature nor stiffness";
        // 1E400 is written as a number but is beyond the range of a double, so the message is
        // about overflow and not about the plausible range.
        QTest::newRow("an overflow") << QStringList{"--loads", "CASES", "--l0", "1E400", "INPUT"}
                                     << "--l0: '1E400': Floating point overflow";
    }

    void badOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeBytes(dir.filePath("dane.txt"), kStartTextFile);
        test::writeBytes(dir.filePath("cases.csv"), "a;1;2\n");
        // The expressions are anchored so that an argument is replaced when it is the placeholder
        // as a whole. The rows are built before the temporary directory exists, which is why they
        // cannot hold the paths themselves.
        arguments.replaceInStrings(QRegularExpression("^CASES$"), dir.filePath("cases.csv"));
        arguments.replaceInStrings(QRegularExpression("^INPUT$"), dir.filePath("dane.txt"));
        const Run run = runCli(QStringList{"--lang", "en"} + arguments);
        // Bad options are told apart by status 2 from a bad cases file, which ends with 1.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QByteArray());
        // The rows that name the cases file as an output as well must leave its content as it was.
        QCOMPARE(test::readBytes(dir.filePath("cases.csv")), QByteArray("a;1;2\n"));
    }

    // The start values (D 0,5, 4 × 2,02 cm², fck 50, γc 1,4) in pure compression, the last line:
    // N = π D² / 4 · fcd + 4 · 2,02 cm² · 400 MPa (the bars at εc2 = 2 ‰), with fcd of the
    // options and a bored pile's design diameter 0,95 · 0,5 m. The factors need no cases.
    void sectionFactorsReachTheCurves_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("N"); // kN
        // In numbers: 0,19635 m² · 32,143 MPa = 6311,2 kN of concrete and 8,08 cm² · 400 MPa =
        // 323,2 kN of steel, together 6634,4 kN.
        QTest::newRow("start: 0,19635 · 32,143 MPa") << QStringList{} << 6634.4;
        QTest::newRow("--alpha-cc 1: 0,19635 · 35,714 MPa") << QStringList{"--alpha-cc", "1"} << 7335.7;
        // The design diameter is 0,475 m, which gives 0,17721 m², and γc grows by a tenth from 1,4
        // to 1,54. Concrete 5178,1 kN and steel 323,2 kN make 5501,3 kN.
        QTest::newRow("--bored-pile: 0,17721 · 0,9 · 50 / 1,54 MPa") << QStringList{"--bored-pile"} << 5501.3;
        QTest::newRow("both: 0,17721 · 50 / 1,54 MPa") << QStringList{"--bored-pile", "--alpha-cc", "1,0"} << 6076.6;
    }

    void sectionFactorsReachTheCurves()
    {
        QFETCH(QStringList, options);
        QFETCH(double, N);
        // Without an input file the program computes the start values, and the curves go to
        // standard output.
        const Run run = runCli(options);
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        // A curve has 129 points, one to a line and without a heading, so the last line is the end
        // in pure compression.
        QCOMPARE(lines.size(), 129);
        const QList<QByteArray> last = lines.back().split(';');
        const double NA = last.at(1).trimmed().replace(',', '.').toDouble();
        // Half a percent, about 33 kN, leaves room for the error of the grid. The expected values
        // lie more than 550 kN apart, so an option without effect cannot pass.
        QVERIFY2(std::fabs(NA - N) <= 0.005 * N, qPrintable(QStringLiteral("N_A %1 instead of %2").arg(NA).arg(N)));
    }

    void helpExplainsTheCheck()
    {
        const Run run = runCli({"--lang", "en", "--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char *part : {"--loads <FILE>", "--loads-output <FILE>", "name; NEd; MEd; MRd_A; MRd_B",
                                 "The exit status is 3 instead of 0 when a load case does not hold", "--l0 <M>",
                                 "--phi-ef <X>", "--unbraced", "--method <curvature|stiffness|general>", "--eta-fi <X>",
                                 "Effective length l0 [m]", "nominal stiffness", "default 0,7", "--alpha-cc <X>",
                                 "--gamma-c-fi <X>", "--bored-pile"})
            QVERIFY2(run.out.contains(part), part);
    }

    void batch_data()
    {
        QTest::addColumn<QByteArray>("cases");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("withBadInput");
        QTest::addColumn<int>("exitCode");
        const QStringList fullForcesInFire{"--eta-fi", "1"};
        QTest::newRow("every case holds") << QByteArray("a; 1000; 100\n") << QStringList{} << false << 0;
        // Case b fails in fire alone, and just pal2 has a fire depth, so one failing set out of
        // two must be enough for status 3.
        QTest::newRow("a case fails in one set")
            << QByteArray("a; 1000; 100\nb; 3000; 230\n") << fullForcesInFire << false << 3;
        // The same failing case with an input that does not exist: status 1 takes precedence over
        // 3.
        QTest::newRow("an input fails") << QByteArray("a; 1000; 100\nb; 3000; 230\n") << fullForcesInFire << true << 1;
        // M01 is negative here, so the end moments bend the column in opposite directions.
        QTest::newRow("columns of a member")
            << QByteArray("a; 1000; 100; -50\n")
            << QStringList{"--l0", "6", "--phi-ef", "1,5", "--unbraced", "--method", "stiffness"} << false << 0;
    }

    // Each set's table is what a single run writes, named like the other outputs.
    void batch()
    {
        QFETCH(QByteArray, cases);
        QFETCH(QStringList, options);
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
        // In a batch the outputs of a set take their names from the input: pal1.txt gives
        // pal1_loads.csv and pal1_M-N.txt.
        const Run batch = runCli(QStringList{"--batch", out, "--loads", dir.filePath("cases.csv")} << options
                                                                                                   << inputs);
        QCOMPARE(batch.exitCode, exitCode);
        for (const QString name : {"pal1", "pal2"}) {
            // The single run writes the table to standard output and the curves to single.txt,
            // which the second round of the loop overwrites after it has been compared.
            const Run single = runCli(QStringList{"--loads", dir.filePath("cases.csv"), "-o",
                                                  dir.filePath("single.txt"), dir.filePath(name + ".txt")}
                                      << options);
            QCOMPARE(test::readBytes(out + "/" + name + "_loads.csv"), single.out);
            // The columns of the member appear with --l0 and not without it.
            QCOMPARE(single.out.contains("; lambda; lambda_lim; MEd_d [kNm]; "), options.contains("--l0"));
            QCOMPARE(test::readBytes(out + "/" + name + "_M-N.txt"), test::readBytes(dir.filePath("single.txt")));
        }
        // The ending of --loads-output names the tables instead.
        const Run named = runCli(QStringList{"--batch", out, "--loads", dir.filePath("cases.csv"), "--loads-output",
                                             ".tabela.csv", dir.filePath("pal2.txt")}
                                 << options);
        // Just pal2 is run here, whose fire curves case b does not satisfy. The rows with two
        // cases therefore end with 3, also the one with a bad input, because that input is not
        // given again.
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
        // No input file is named, so the start values apply; --ned and --med add the design point
        // to them.
        const Run run = runCli({"--loads", dir.filePath("cases.csv"), "--loads-output", dir.filePath("table.csv"),
                                "--chart", png, "--report", pdf, "--ned", "1234", "--med", "56", "-o",
                                dir.filePath("wyniki.txt")});
        QCOMPARE(run.exitCode, 3);

        CalculationResults direct = test::calculateDirectly({{"lbe_NEd_", "1234"}, {"lbe_MEd_", "56"}});
        // The moment comes first in TSilaMoment, the force second: M 56 kNm, N 1234 kN.
        direct.designPoint = TSilaMoment{56, 1234};
        const std::vector<LoadCase> cases = readLoadCases(dir.filePath("cases.csv"));
        const std::vector<LoadCaseMarker> markers = loadCaseMarkers(cases, checkLoadCases(cases, direct.curves));
        const QImage written = QImage(png).convertToFormat(QImage::Format_RGB32);
        QVERIFY(written
                == renderChart(QSize(482, 460), chartValue(direct, inEnglish, markers))
                       .convertToFormat(QImage::Format_RGB32));
        // A chart without markers must look different, or the comparison above would not show that
        // the cases were drawn.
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
        // The line breaks around the 50 keep the replacement to the whole line of fck. The message
        // also tells which value the calculation fell back on.
        QTest::newRow("--loads, fck not a number")
            << QByteArray("\r\n50\r\n") << QByteArray("\r\nabc\r\n") << loads
            << QStringList{"fck (element fck): 'abc' is not a number — computed with 50"};
        // Two fields are changed in one replacement, the diameter on the first line and the bar
        // count on the tenth, so the program has to report both and not stop at the first.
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
        // CASES, TABLE and REPORT stand for paths in the temporary directory, which is not known
        // when the rows are built.
        arguments.replaceInStrings("CASES", dir.filePath("cases.csv"))
            .replaceInStrings("TABLE", dir.filePath("table.csv"))
            .replaceInStrings("REPORT", dir.filePath("raport.pdf"));
        const Run run = runCli(QStringList{"--lang", "en"} + arguments << "-o" << dir.filePath("wyniki.txt") << input);
        QCOMPARE(run.exitCode, 2);
        QStringList expected;
        for (const QString &line : lines)
            expected << "zerwinta-cli: no verdict: \"" + input + "\", " + line;
        // The messages must come in the order of the fields and with nothing between them or after
        // them.
        QCOMPARE(run.err.split(u'\n', Qt::SkipEmptyParts), expected);
        QCOMPARE(run.out, QByteArray());
        // Not even the curves of -o are written: the directory holds just the two files the test
        // put there.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"cases.csv", "dane.txt"}));

        // Without --loads and --report the curves are written, after the warnings.
        const Run plain = runCli({"-o", dir.filePath("wyniki.txt"), input});
        // Curves alone pass no verdict, so here the replaced value is worth a warning but does not
        // stop the run.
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
        const Run run = runCli({"--lang", "en", "--batch", out, "--loads", dir.filePath("cases.csv"),
                                dir.filePath("pal1.txt"), dir.filePath("pal2.txt")});
        // One failed input makes the status of the whole batch 1, although the case holds for
        // pal2.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, "zerwinta-cli: no verdict: \"" + dir.filePath("pal1.txt")
                              + "\", fck (element fck): 'abc' is not a number — computed with 50\n");
        // The bad input leaves neither a table nor curves behind, while pal2 has both.
        QCOMPARE(QDir(out).entryList(QDir::Files), (QStringList{"pal2_loads.csv", "pal2_M-N.txt"}));
    }

    void reportNotesTheGridError_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        const QStringList grid{"--grid-x", "10", "--grid-y", "10"};
        // The coarse grid gives 340,2 kNm against the exact 333,8 kNm, 1,9 % too much and so above
        // the limit of 1 %. The second case, in tension, must have no note.
        QTest::newRow("grid 10 x 10")
            << grid
            << QStringList{"Accuracy: grid X × Y = 10 × 10",
                           "No. 1: Exact integration: MRd A = 333,8 kNm, MRd B = 324,1 kNm, η = 0,404 (grid: MRd A = "
                           "340,2 kNm",
                           "exact integration is recommended"}
            << QStringList{"No. 2:"};
        // The same grid options with --exact: the grid is not used, so the report mentions neither
        // it nor any error.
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
        test::writeBytes(dir.filePath("cases.csv"), "c; 2000; 100\ng; -200; 10\n");
        const QString pdf = dir.filePath("raport.pdf");
        const Run run = runCli(options << "--loads" << dir.filePath("cases.csv") << "--loads-output"
                                       << dir.filePath("table.csv") << "--report" << pdf << "--lang"
                                       << "en");
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The text of a PDF is broken into lines wherever the layout wants it. Line breaks become
        // blanks first and then all blanks go, in the text and in the expected parts alike.
        const QString text = test::pdfText(pdf).simplified().remove(' ');
        // `part` is a copy, because remove() changes the string it is called on.
        for (QString part : shown)
            QVERIFY2(text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
        for (QString part : absent)
            QVERIFY2(!text.contains(part.remove(' ')), qPrintable(part));
    }

    // With a member a case's marker stands at its design moment, joined to its first-order moment.
    void chartMarksTheDesignMoment()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeBytes(dir.filePath("slup.txt"), exampleFile());
        // P1 gives both end moments and P2 none for the other end, so the design moment is marked
        // for both kinds of case.
        test::writeBytes(dir.filePath("cases.csv"), "P1; 1500; 80; 40\nP2; 2500; 150\n");
        const QString png = dir.filePath("wykres.png");
        const Run run = runCli({"--loads", dir.filePath("cases.csv"), "--l0", "6", "--phi-ef", "1", "--chart", png,
                                "--loads-output", dir.filePath("table.csv"), dir.filePath("slup.txt")});
        QCOMPARE(run.err, QString());

        const CalculationResults direct = exampleResults();
        const std::vector<LoadCase> cases = readLoadCases(dir.filePath("cases.csv"));
        // The method and the bracing are left at their defaults here because the command line does
        // not name them either.
        ColumnMember member;
        member.l0 = 6;
        member.phiEf = 1;
        const std::vector<ColumnCaseCheck> checks = checkColumnCases(kExampleSection, member, cases, direct.curves);
        std::vector<LoadCaseMarker> markers;
        // The markers are put together by hand from the column check: the number of the case from
        // 1, the design moment and NEd for the position, and the first-order moment M02 for the
        // other end of the line.
        for (std::size_t k = 0; k < checks.size(); ++k)
            markers.push_back({int(k) + 1, *checks[k].MEdd, cases[k].NEd, checks[k].verdict() == Verdict::Holds, false,
                               checks[k].resolved.M02, cases[k].name});
        // The exit status must agree with the verdicts the markers show: 0 if both cases hold,
        // otherwise 3.
        QCOMPARE(run.exitCode, markers[0].holds && markers[1].holds ? 0 : 3);
        const QImage written = QImage(png).convertToFormat(QImage::Format_RGB32);
        QVERIFY(written
                == renderChart(QSize(482, 460), chartValue(direct, inEnglish, markers))
                       .convertToFormat(QImage::Format_RGB32));
        // Markers from the section check alone stand at the first-order moments, so that chart
        // must differ from the one written.
        QVERIFY(
            written
            != renderChart(QSize(482, 460),
                           chartValue(direct, inEnglish, loadCaseMarkers(cases, checkLoadCases(cases, direct.curves))))
                   .convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(tst_ZerwintaCliLoads)
#include "tst_zerwinta_cli_loads.moc"
