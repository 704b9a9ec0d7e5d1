// zerwinta-cli --design and --detailing as a user runs them: the chosen bar set first and
// the exit status of a search that finds one or none, the detailing rules with their
// numbers and the exit status they give with load cases, and the mistakes refused; with
// --batch a table per input, and the search in the report.

#include "cli_run_support.h"
#include "document_tools_support.h"
#include "files_support.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <numbers>

using namespace zw;
using zw::test::Run;
using zw::test::runCli;

namespace {

// A 0,5 m column of C30, 8 bars of 3,1416 cm² (8 × φ20), a = 0,05 m; K1 slender with l0 6 m.
const QByteArray kColumn = "0,5\r\n0,05\r\n30\r\n1,5\r\n434,78\r\n200\r\n0\r\n434,78\r\n200\r\n8\r\n3,1416\r\n";
// Each line holds a name, NEd in kN, M02 and M01 in kNm. K2 leaves its last field out, so both row
// lengths are read. K1 has the larger NEd, and the 2200 kN in it sets the As,min expected with
// load cases.
const QByteArray kCases = "K1; 2200; 180; 90\nK2; 600; 100\n";
// The same bars in a 0,3 m column, where no bar set carries K1, and in a 0,6 m one.
const QByteArray kNarrowColumn = "0,3\r\n0,05\r\n30\r\n1,5\r\n434,78\r\n200\r\n0\r\n434,78\r\n200\r\n8\r\n3,1416\r\n";
// Both differ from kColumn in the first line alone, so a change of result between the columns
// comes from the diameter.
const QByteArray kWideColumn = "0,6\r\n0,05\r\n30\r\n1,5\r\n434,78\r\n200\r\n0\r\n434,78\r\n200\r\n8\r\n3,1416\r\n";
// 8 bars of the table areas of φ12 (1,13 cm²) and φ16 (2,01 cm²) in the first column.
const QByteArray kPhi12Column = "0,5\r\n0,05\r\n30\r\n1,5\r\n434,78\r\n200\r\n0\r\n434,78\r\n200\r\n8\r\n1,13\r\n";
// Table areas are rounded: a circle of 1,13 cm² has a diameter of 11,995 mm, just short of 12. A
// φmin check on the bare computed diameter would fail these bars.
const QByteArray kPhi16Column = "0,5\r\n0,05\r\n30\r\n1,5\r\n434,78\r\n200\r\n0\r\n434,78\r\n200\r\n8\r\n2,01\r\n";

// The run's files in a new folder: INPUT, NARROW, WIDE, PHI12, PHI16, CASES, TABLE, REPORT
// and OUTDIR in `options` stand for them.
struct Files {
    // The folder and all in it go when Files is destroyed, so a test keeps its Files alive until
    // the last output has been read.
    QTemporaryDir dir;
    // Only the six inputs are written here. TABLE, REPORT and OUTDIR are just paths until a run
    // creates them, so what a test finds there comes from the program. The constructor cannot
    // report a folder that could not be made, hence the isValid() check that follows each Files.
    Files()
    {
        test::writeBytes(dir.filePath("slup.txt"), kColumn);
        test::writeBytes(dir.filePath("waski.txt"), kNarrowColumn);
        test::writeBytes(dir.filePath("szeroki.txt"), kWideColumn);
        test::writeBytes(dir.filePath("fi12.txt"), kPhi12Column);
        test::writeBytes(dir.filePath("fi16.txt"), kPhi16Column);
        test::writeBytes(dir.filePath("cases.csv"), kCases);
    }
    // Takes the list by value: the caller's placeholders stay as they were, and the same options
    // can be placed again for a second run, as batch() does.
    QStringList placed(QStringList options) const
    {
        const std::pair<const char *, const char *> names[]{
            {"INPUT", "slup.txt"},  {"NARROW", "waski.txt"},  {"WIDE", "szeroki.txt"},
            {"PHI12", "fi12.txt"},  {"PHI16", "fi16.txt"},    {"CASES", "cases.csv"},
            {"TABLE", "table.csv"}, {"REPORT", "raport.pdf"}, {"OUTDIR", "wyniki"}};
        // The anchors let a placeholder match a whole argument and not a part of one. A replaced
        // argument is a full path, so later names in the table leave it alone.
        for (const auto &[name, file] : names)
            options.replaceInStrings(QRegularExpression(QStringLiteral("^%1$").arg(name)), dir.filePath(file));
        return options;
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data once for
// each row the partner adds. Columns are fetched by name, so a name in addColumn and in QFETCH
// must change together. Every test makes its own Files, so no row sees another's output.
class tst_ZerwintaCliDesign : public QObject {
    Q_OBJECT

private slots:
    void run_data()
    {
        QTest::addColumn<QStringList>("options"); // INPUT and CASES stand for the files
        // Throughout these tables 0 is a run that succeeded, 2 a command line that was refused,
        // and 3 a run that worked but whose bars fail: no passing set, a load case not carried, or
        // a broken detailing rule with load cases given.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines"); // the first lines of standard output
        QTest::addColumn<QString>("error");     // a part of standard error, empty for none

        // Holds everything a search needs except --design and the input. It is const, so rows
        // append to a copy, QStringList(member), and the input comes last.
        const QStringList member{"--loads", "CASES", "--l0", "6", "--phi-ef", "1"};
        const QString header = "bars; diameter; As; rho; eta; governing; verdict";
        // 12 × 2,0106 cm² gives As 24,13, and over the gross 1963,5 cm² of the 0,5 m circle rho is
        // 0,0123. That is less steel than the input's own 25,13 cm², so the search does not simply
        // return the bars it was given.
        QTest::newRow("the lightest set: 12 bars of 16 mm")
            << (QStringList(member) << "--design"
                                    << "INPUT")
            << 0 << QStringList{header, "12; 16; 24,13; 0,0123; 0,9860; K1; OK"} << QString();
        // With one diameter and even counts only, the candidates are 4 and 6 bars. Six give 6,79
        // cm², above the As,min of 5,06, so it is η = 1,2259 that turns the set down. The table
        // still shows the closest set, while the hint goes to standard error.
        QTest::newRow("none passes: the closest set and the hint")
            << (QStringList(member) << "--design"
                                    << "--diameters"
                                    << "12"
                                    << "--bars"
                                    << "4-6"
                                    << "INPUT")
            << 3 << QStringList{header, "6; 12; 6,79; 0,0035; 1,2259; K1; NOT OK"}
            << "no bar set passes every load case and detailing rule. A larger section diameter or a higher "
               "concrete class.";
        // Only the header is expected: the row fixes that both settings are accepted together and
        // that a set is found, and leaves open which one.
        QTest::newRow("odd counts, clear cover") << (QStringList(member) << "--design"
                                                                         << "--odd-bars"
                                                                         << "--clear-cover"
                                                                         << "0,04"
                                                                         << "INPUT")
                                                 << 0 << QStringList{header} << QString();
        const QString rules = "rule; value; limit; unit; verdict";
        // As is 8 × 3,1416 = 25,13 cm², and its limits 3,93 and 78,54 are 0,2 % and 4 % of 1963,5
        // cm². The bars sit on a circle of radius 250 − 50 = 200 mm, so neighbours are 2 · 200 ·
        // sin(π/8) = 153,07 mm apart, less 20 mm of bar: 133,07 clear. The cover is 50 − 10 = 40
        // mm.
        QTest::newRow("detailing of the section") << QStringList{"--detailing", "INPUT"} << 0
                                                  << QStringList{rules,
                                                                 "as_min; 25,13; 3,93; cm2; OK",
                                                                 "as_max; 25,13; 78,54; cm2; OK",
                                                                 "bar_count; 8,00; 4,00; bars; OK",
                                                                 "bar_diameter; 20,00; 12,00; mm; OK",
                                                                 "bar_spacing; 133,07; 21,00; mm; OK",
                                                                 "bar_cover; 40,00; 0,00; mm; OK"}
                                                  << QString();
        // As,min = 0,10 · 2200 kN / 434,78 MPa = 5,06 cm² with the cases.
        QTest::newRow("a rule that fails with load cases: exit 3")
            << QStringList{"--detailing", "--phi-min", "25", "--loads", "CASES", "--loads-output", "TABLE", "INPUT"}
            << 3
            << QStringList{rules, "as_min; 25,13; 5,06; cm2; OK", "as_max; 25,13; 78,54; cm2; OK",
                           "bar_count; 8,00; 4,00; bars; OK", "bar_diameter; 20,00; 25,00; mm; NOT OK"}
            << QString();
        // The table areas stand for their nominal bars, which keep φmin.
        QTest::newRow("8 bars of 1,13 cm²: φ12")
            << QStringList{"--detailing", "PHI12"} << 0
            << QStringList{rules, "as_min; 9,04; 3,93; cm2; OK", "as_max; 9,04; 78,54; cm2; OK",
                           "bar_count; 8,00; 4,00; bars; OK", "bar_diameter; 12,00; 12,00; mm; OK"}
            << QString();
        // 2,01 cm² works out at 15,998 mm, which prints as 16,00 yet is below a φmin of 16. The OK
        // therefore depends on the nominal diameter being compared, and exit status 0 on that OK,
        // since load cases are given.
        QTest::newRow("8 bars of 2,01 cm² against φmin 16 with load cases")
            << QStringList{"--detailing", "--phi-min", "16", "--loads", "CASES", "--loads-output", "TABLE", "PHI16"}
            << 0
            << QStringList{rules, "as_min; 16,08; 5,06; cm2; OK", "as_max; 16,08; 78,54; cm2; OK",
                           "bar_count; 8,00; 4,00; bars; OK", "bar_diameter; 16,00; 16,00; mm; OK"}
            << QString();
        // The same φmin 25 gives exit status 3 above, where --loads is present. Without cases
        // As,min also falls back to the 3,93 cm² taken from the section alone.
        QTest::newRow("a rule that fails without load cases: printed only")
            << QStringList{"--detailing", "--phi-min", "25", "INPUT"} << 0
            << QStringList{rules, "as_min; 25,13; 3,93; cm2; OK"} << QString();
        // List entries are whole millimetres, and the message quotes the entry as it was typed.
        QTest::newRow("diameters with a point") << (QStringList(member) << "--design"
                                                                        << "--diameters"
                                                                        << "12.5"
                                                                        << "INPUT")
                                                << 2 << QStringList{}
                                                << "--diameters: '12.5' is not a list of bar diameters in whole "
                                                   "millimetres";
        // The upper end is allowed and the lower one is not: a range is refused as a whole, not
        // cut down to 4-16.
        QTest::newRow("bar counts out of bounds")
            << (QStringList(member) << "--design"
                                    << "--bars"
                                    << "2-16"
                                    << "INPUT")
            << 2 << QStringList{} << "--bars: bar counts 2-16 are not a range within 4-16";
        QTest::newRow("design without cases")
            << QStringList{"--design", "INPUT"} << 2 << QStringList{} << "--design needs --loads";
        // Each option is valid alone; what clashes is the single standard output, where a reader
        // could not tell one table from the other.
        QTest::newRow("two tables on standard output")
            << (QStringList(member) << "--design"
                                    << "--detailing"
                                    << "INPUT")
            << 2 << QStringList{} << "--detailing and --design both print to standard output";
        // With --batch the tables go to files, so the message for standard output would not fit.
        // The pair is still refused, for a reason of its own.
        QTest::newRow("two tables for each input of a batch")
            << (QStringList(member) << "--batch"
                                    << "OUTDIR"
                                    << "--design"
                                    << "--detailing"
                                    << "INPUT")
            << 2 << QStringList{}
            << "--detailing and --design each write a table of their own for every input; give one of them per run";
        // A search setting alone is an error rather than being ignored, so a forgotten --design
        // does not pass unnoticed.
        QTest::newRow("a setting without --design")
            << QStringList{"--odd-bars", "INPUT"} << 2 << QStringList{} << "--odd-bars needs --design";
    }

    void run()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        QFETCH(QString, error);
        const Files files;
        QVERIFY(files.dir.isValid());
        // --lang en goes before the row's options, which keeps the expected messages independent
        // of the default language, Polish.
        const Run run = runCli(QStringList{"--lang", "en"} + files.placed(options));
        QVERIFY2(run.exitCode == exitCode, qPrintable(QString::number(run.exitCode) + " " + run.err));
        const QStringList out = QString::fromUtf8(run.out).split("\r\n");
        // The rows list only the opening lines, so the output is cut to that many before
        // comparing. Output that is too short gives a shorter list and fails; an empty list asks
        // nothing of standard output.
        QVERIFY2(out.mid(0, lines.size()) == lines, run.out.constData());
        if (error.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.contains(error), qPrintable(run.err));
    }

    // Under the general method the search weighs each set by ηgeneral, not by the
    // first-order η beside it: the case l0 10 m, φef 1, NEd 1500 kN, M02 150, M01 100 kNm
    // holds first order on the input's 8 φ20 (η below 0,6) but not by the general method.
    // The set found is then checked on its own by --loads --method general: the same η, at
    // most 1.
    void designByTheGeneralMethod()
    {
        const Files files;
        QVERIFY(files.dir.isValid());
        test::writeBytes(files.dir.filePath("slender.csv"), "K; 1500; 150; 100\n");
        const QStringList member{"--l0", "10", "--phi-ef", "1", "--method", "general"};
        // `+` binds tighter than `<<`, so the input path is appended to the joined temporary list
        // and `member` stays unchanged for the two later runs.
        const Run asTyped = runCli(QStringList{"--lang", "en", "--loads", files.dir.filePath("slender.csv")} + member
                                   << files.dir.filePath("slup.txt"));
        // The 8 φ20 must fail here, or the search below could pass by returning the input's own
        // bars on first-order η.
        QCOMPARE(asTyped.exitCode, 3);
        const Run design = runCli(QStringList{"--lang", "en", "--design", "--loads", files.dir.filePath("slender.csv")}
                                  + member << files.dir.filePath("slup.txt"));
        QVERIFY2(design.exitCode == 0, qPrintable(design.err));
        const QStringList best = QString::fromUtf8(design.out).split("\r\n").value(1).split("; ");
        QCOMPARE(best.size(), 7);
        QCOMPARE(best[6], QString("OK"));
        const double diameter = best[1].toDouble();
        // The diameter is in mm and the input wants cm² per bar: π · d² / 4 / 100, so 16 mm gives
        // 2,010619. Six decimals keep rounding out of the η compared below, and the comma is the
        // decimal mark of the input file.
        const QString barArea =
            QString::number(std::numbers::pi * diameter * diameter / 400, 'f', 6).replace('.', ',');
        QByteArray chosen = kColumn;
        // The pattern spans both lines because "8" and a line end also close each 434,78. Together
        // with 3,1416 it matches once, at the bar count and area.
        chosen.replace("8\r\n3,1416\r\n", (best[0] + "\r\n" + barArea + "\r\n").toUtf8());
        test::writeBytes(files.dir.filePath("chosen.txt"), chosen);
        const Run check = runCli(QStringList{"--loads", files.dir.filePath("slender.csv")} + member
                                 << files.dir.filePath("chosen.txt"));
        QCOMPARE(check.exitCode, 0);
        const QStringList header = QString::fromUtf8(check.out).split("\r\n").value(0).split("; ");
        const QStringList row = QString::fromUtf8(check.out).split("\r\n").value(1).split("; ");
        // The column is looked up by name, so its place in the table may change. Both sides are
        // compared as printed text, which asks for the same rounding as well as the same value.
        QCOMPARE(row.value(header.indexOf("eta_general")), best[4]);
    }

    // The search's mistakes and hints as a Polish user reads them, without --lang: numbers
    // with a decimal comma, one bar count as itself, a diameter list counted by its distinct
    // values, and a clear cover that leaves the bars no room named as the cause.
    void polishMessages_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QStringList design{"--loads", "CASES", "--l0", "6", "--phi-ef", "1", "--design"};
        // The bound is the radius, 0,5 / 2 = 0,25 m, not the diameter.
        QTest::newRow("a clear cover beyond the radius")
            << (QStringList(design) << "--clear-cover"
                                    << "0,3")
            << 2 << "--clear-cover: otulina w świetle 0,3 m nie leży między 0 a promieniem 0,25 m";
        // 1E308 is still a finite double, but a thousand times it is not. The message has to give
        // the number back in short form and in metres.
        QTest::newRow("the largest clear cover")
            << (QStringList(design) << "--clear-cover"
                                    << "1E308")
            << 2 << "--clear-cover: otulina w świetle 1E308 m nie leży między 0 a promieniem 0,25 m";
        // The leading minus is a sign here, not the dash of a range.
        QTest::newRow("one negative bar count") << (QStringList(design) << "--bars"
                                                                        << "-4")
                                                << 2 << "--bars: liczby prętów -4 nie są zakresem w granicach 4-16";
        // 5 lies within 4-16, but without --odd-bars only even counts are tried. The reason given
        // is therefore a different one from the bounds.
        QTest::newRow("one odd bar count") << (QStringList(design) << "--bars"
                                                                   << "5")
                                           << 2 << "--bars: liczby prętów 5 nie obejmują liczby parzystej";
        // Twenty times 12 and once 16: the length of the list must not count against it. The 16
        // has to survive the removal of duplicates, as it gives the search the 12 φ16 known to
        // pass.
        QTest::newRow("21 entries of two diameters")
            << (QStringList(design) << "--diameters"
                                    << "12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,16")
            << 0 << QString();
        // 0,24 m leaves each bar circle at most 4 mm of radius in 0,5 m.
        QTest::newRow("a clear cover that leaves no room")
            << (QStringList(design) << "--clear-cover"
                                    << "0,24")
            << 3
            << "żaden zestaw prętów nie spełnia wszystkich przypadków obciążenia i zasad konstrukcyjnych. Otulina w "
               "świetle nie zostawia prętom miejsca: mniejsza otulina w świetle.";
    }

    void polishMessages()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        const Files files;
        QVERIFY(files.dir.isValid());
        // No --lang is added here, unlike in run(), because the default language is part of what
        // is tested.
        const Run run = runCli(files.placed(options << "INPUT"));
        QVERIFY2(run.exitCode == exitCode, qPrintable(QString::number(run.exitCode) + " " + run.err));
        if (error.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.contains(error), qPrintable(run.err));
    }

    // With --batch each input's table goes to OUTDIR, exactly as its single run prints it,
    // and the exit status gathers over the inputs.
    void batch_data()
    {
        QTest::addColumn<QStringList>("options");
        // A batch writes each table to a file, while a single run prints to standard output. There
        // the load case table must be sent to TABLE to leave the detailing table alone on it.
        QTest::addColumn<QStringList>("singleOptions"); // what a single run needs besides
        QTest::addColumn<QStringList>("inputs");        // INPUT, NARROW or WIDE
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error"); // a part of standard error, empty for none

        const QStringList design{"--loads", "CASES", "--l0", "6", "--phi-ef", "1", "--design"};
        // INPUT finds its set and NARROW does not, yet the whole batch ends with 3. The expected
        // text starts with the file's name, since the message must tell which input it is about.
        QTest::newRow("design, the narrow column without a passing set")
            << design << QStringList{} << QStringList{"INPUT", "NARROW"} << "_design.txt" << 3
            << "waski.txt\": no bar set passes every load case and detailing rule. The bars need room";
        QTest::newRow("design, a set for each")
            << design << QStringList{} << QStringList{"INPUT", "WIDE"} << "_design.txt" << 0 << QString();
        QTest::newRow("detailing") << QStringList{"--detailing"} << QStringList{} << QStringList{"INPUT", "NARROW"}
                                   << "_detailing.txt" << 0 << QString();
        // φ20 is below 25 in both columns. The failure shows in the tables and the exit status,
        // and standard error stays empty.
        QTest::newRow("detailing, a rule that fails with load cases")
            << QStringList{"--detailing", "--phi-min", "25", "--loads", "CASES"}
            << QStringList{"--loads-output", "TABLE"} << QStringList{"INPUT", "NARROW"} << "_detailing.txt" << 3
            << QString();
    }

    void batch()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, singleOptions);
        QFETCH(QStringList, inputs);
        QFETCH(QString, ending);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        const Files files;
        QVERIFY(files.dir.isValid());
        const Run batch = runCli(files.placed(QStringList{"--lang", "en", "--batch", "OUTDIR"} + options + inputs));
        QVERIFY2(batch.exitCode == exitCode, qPrintable(QString::number(batch.exitCode) + " " + batch.err));
        if (error.isEmpty())
            QCOMPARE(batch.err, QString());
        else
            QVERIFY2(batch.err.contains(error), qPrintable(batch.err));
        for (const QString &input : files.placed(inputs)) {
            // `input` already holds a full path from placed(), so it is added after the options
            // have been placed.
            const Run single = runCli(files.placed(QStringList{"--lang", "en"} + options + singleOptions) << input);
            // Guards the comparison below: two empty results would otherwise count as equal.
            QVERIFY2(!single.out.isEmpty(), qPrintable(single.err));
            // The table is named after the input without its last suffix, so slup.txt gives
            // wyniki/slup_design.txt.
            const QString table = files.dir.filePath("wyniki/" + QFileInfo(input).completeBaseName() + ending);
            QCOMPARE(test::readBytes(table), single.out);
        }
    }

    // --report with --design carries the search's settings and table.
    void report_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        const QStringList member{"--loads", "CASES", "--l0", "6", "--phi-ef", "1", "--report", "REPORT"};
        // The same set as in run_data, with rho now in percent: 0,0123 becomes 1,23.
        QTest::newRow("with the search") << (QStringList(member) << "--design")
                                         << QStringList{"Dobór zbrojenia", "Krzywe: całkowanie dokładne",
                                                        "Najlżejszy zestaw: 12 × φ16 mm",
                                                        "12 16 24,13 1,23 0,9860 K1 spełnia"}
                                         << QStringList{};
        QTest::newRow("English, net section")
            << (QStringList(member) << "--design"
                                    << "--net"
                                    << "--lang"
                                    << "en")
            << QStringList{"Reinforcement design", "Curves: exact integration, net section"} << QStringList{};
        // The load case heading shows that the report was written and could be read, so the
        // missing search section is a real absence.
        QTest::newRow("without the search")
            << member << QStringList{"Przypadki obciążenia"} << QStringList{"Dobór zbrojenia"};
    }

    void report()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        const Files files;
        QVERIFY(files.dir.isValid());
        const Run run = runCli(files.placed(options << "INPUT"));
        QVERIFY2(run.exitCode == 0, qPrintable(QString::number(run.exitCode) + " " + run.err));
        // Text taken from a PDF may break lines and space words differently from the source. All
        // white space is dropped here and from each expected part, so "12 16 24,13" is sought as
        // "121624,13".
        const QString text = test::pdfText(files.dir.filePath("raport.pdf")).simplified().remove(' ');
        // `part` is a copy because remove() changes the string in place.
        for (QString part : expected)
            QVERIFY2(text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
        for (QString part : absent)
            QVERIFY2(!text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
    }
};

QTEST_MAIN(tst_ZerwintaCliDesign)
#include "tst_zerwinta_cli_design.moc"
