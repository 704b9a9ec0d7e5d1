// The load-case file: cases read as spreadsheets write them, with their columns named in a
// header or in their order, bad lines named by file and line, the size bound, and the
// results table with the column check's columns, which reads back as its cases.

#include "files/load_case_file.h"
#include "files_support.h"
#include "platform/numbers/errors.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <optional>

#include <sys/stat.h>

using namespace zw;

// QTest::addColumn and QFETCH pass a row's values through Qt's meta-type system, so a type used as
// a column below has to be known to it.
Q_DECLARE_METATYPE(std::vector<zw::LoadCase>)
Q_DECLARE_METATYPE(zw::ColumnCaseCheck)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The cases as "name|NEd|MEd" lines followed by the optional inputs given ("|M01=40"),
// numbers as the shortest text that reads back.
QStringList describe(const std::vector<LoadCase> &cases)
{
    // Seventeen significant digits tell two different doubles apart, so a value off in its last
    // bit fails the comparison. A number without an exact binary form shows its tail (0.1 gives
    // 0.10000000000000001), which is why the rows compared through this text use values such as
    // 3.25 or -20.125.
    const auto number = [](double value) { return QString::number(value, 'g', 17); };
    QStringList lines;
    for (const LoadCase &c : cases) {
        QString line = QString::fromStdString(c.name) + "|" + number(c.NEd) + "|" + number(c.MEd);
        // The order here fixes the order in the text, whatever order the file's columns had. An
        // input not given adds nothing, so it differs from one given as zero, which would show as
        // "|M01=0".
        for (const auto &[name, input] : {std::pair("M01", c.M01), std::pair("MEdz", c.MEdz), std::pair("M01z", c.M01z),
                                          std::pair("NEd_fi", c.NEdFi), std::pair("MEd_fi", c.MEdFi),
                                          std::pair("M0Eqp", c.M0Eqp)})
            if (input)
                line += QString("|%1=%2").arg(name, number(*input));
        // A case without a name gives a line that starts with "|".
        lines << line;
    }
    return lines;
}

// Gives the message of the FileError that read() throws, or a null string when it throws nothing,
// so a refusal that fails to come shows as a difference from the expected message. Exceptions of
// another type pass through and fail the test.
template <typename Read>
QString fileErrorOf(Read read)
{
    try {
        read();
    } catch (const FileError &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// A check of known numbers, written out by hand: the table shows each of them, the
// utilisations rounded up.
LoadCaseCheck knownCheck(bool withFire)
{
    LoadCaseCheck check;
    // Side A, side B, the governing utilisation and the verdict. In the table 0.98761 becomes
    // 0,9877 and 1.00001 becomes 1,0001: rounded to nearest, the latter would print 1,0000 beside
    // NOT OK. The resistance that side B lacks becomes an empty field.
    check.normal = {{123.4564, 0.98761}, {std::nullopt, 1.00001}, 1.00001, false};
    // The fire values try the edges of the format: -0.0001 has to come out as 0,000 without a
    // minus sign, and an infinite utilisation as inf. The sides' own fire utilisations, such as
    // 0.5, have no column.
    if (withFire)
        check.fire = PairCheck{{-0.0001, 0.5},
                               {7, std::numeric_limits<double>::infinity()},
                               std::numeric_limits<double>::infinity(),
                               false};
    return check;
}

} // namespace

// Each test slot with a twin named *_data runs once per row that the twin adds; QTest pairs them
// by name, so the two must be renamed together. Reading is tested by parsing bytes and comparing
// the text from describe(), writing by comparing the table byte for byte and, in most of those
// tests, by parsing it back, so a change to the format usually has to be made in the reader as
// well.
class tst_load_case_file : public QObject {
    Q_OBJECT

private slots:
    // Each row holds a file's bytes and the cases expected from them, as describe() writes them.
    // Rows without a header rest on the order name, NEd, MEd, M01; rows with one rest on the names
    // in it.
    void readsCases_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("cases");
        QTest::newRow("semicolons, decimal comma")
            << QByteArray("G1; 1500,5; 20\nG2;-10;-3,25\n") << QStringList{"G1|1500.5|20", "G2|-10|-3.25"};
        QTest::newRow("tabs, decimal point, CR LF") << QByteArray("Wind\t1200.25\t-80.5\r\nSnow\t0.5\t1e2\r\n")
                                                    << QStringList{"Wind|1200.25|-80.5", "Snow|0.5|100"};
        // The header's MRd_A is a results column and is passed over, and so is the field OK, which
        // lies beyond the header's last column. Line B stops after MEd and still counts, as the
        // fields it lacks are not needed.
        QTest::newRow("header, blank lines, more fields")
            << QByteArray("name; NEd [kN]; MEd [kNm]; MRd_A\n\n  \nA; 1; 2; 3; OK\r\n\nB; 4; 5\n")
            << QStringList{"A|1|2", "B|4|5"};
        // The byte-order mark must not stick to the first word, and the header may follow blank
        // lines. Forces of zero make a case like others.
        QTest::newRow("BOM and a header after blank lines")
            << QByteArray("\xEF\xBB\xBF\n\nCase;N;M\nc;0;0") << QStringList{"c|0|0"};
        // The name may be a number: what makes a first line a case is that its forces are not
        // words.
        QTest::newRow("first line is a case") << QByteArray("1; 2; 3\n") << QStringList{"1|2|3"};
        QTest::newRow("UTF-8 name") << QByteArray("Ściana \xC5\xBC; 1; 2\n") << QStringList{"Ściana ż|1|2"};
        // 0x8C and 0xBF are Ś and ż in Windows-1250 and do not form valid UTF-8 here. The literal
        // is split after \x8C because a hex escape takes in every hex digit that follows, and the
        // c of "ciana" is one.
        QTest::newRow("Windows-1250 name") << QByteArray("\x8C"
                                                         "ciana \xBF; 1; 2\n")
                                           << QStringList{"Ściana ż|1|2"};
        // A separator inside quotes belongs to the name, and a doubled quote stands for one. The
        // first line is split at semicolons and the second at tabs, so one file may hold both.
        QTest::newRow("quoted names") << QByteArray("\"a; b\"; 1; 2\n\"say \"\"x\"\"\"\t3\t4\n")
                                      << QStringList{"a; b|1|2", "say \"x\"|3|4"};
        QTest::newRow("old Mac line ends") << QByteArray("a;1;2\rb;3;4\r") << QStringList{"a|1|2", "b|3|4"};
        // The blank inside 5 000 must neither turn the first line into a header nor split the
        // number.
        QTest::newRow("a first case with thousands split by blanks")
            << QByteArray("K1;5 000;9 000\nK2;800;90\n") << QStringList{"K1|5000|9000", "K2|800|90"};
        // The bytes are U+00A0 and U+202F in UTF-8. The literals are split so that the digits
        // after them are not taken into the hex escapes.
        QTest::newRow("thousands split by no-break spaces") << QByteArray("K1;1\xC2\xA0"
                                                                          "500,5;-2\xE2\x80\xAF"
                                                                          "000.25\n")
                                                            << QStringList{"K1|1500.5|-2000.25"};
        // Encoded in UTF-16, this text holds a zero byte in each ASCII character, so it can be
        // read only after the byte-order mark has told the encoding. The two rows below differ in
        // byte order alone.
        const QString utf16 = QString::fromUtf8("Nazwa;NEd;MEd\r\nŚciana ż;1 500;-2,5\r\n");
        QTest::newRow("UTF-16 LE after its byte-order mark")
            << QByteArray(QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(utf16))
            << QStringList{"Ściana ż|1500|-2.5"};
        QTest::newRow("UTF-16 BE after its byte-order mark")
            << QByteArray(QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom).encode(utf16))
            << QStringList{"Ściana ż|1500|-2.5"};
        // P1 leaves M01z empty, which counts as not given. P2 ends after its fifth field, which is
        // enough because NEd and MEd stand at the fourth and the first; its missing fire forces
        // are simply absent.
        QTest::newRow("columns named in any order, in any letter case, with units; other names ignored")
            << QByteArray("MEd [kNm]; note; m01; NEd [kN]; Name; MEDZ; M01z; NEd_fi [kN]; MEd_fi\n"
                          "80; a; 40; 1500; P1; 10; ; 1000; 50\n"
                          "-5; b; ; 2; P2\n")
            << QStringList{"P1|1500|80|M01=40|MEdz=10|NEd_fi=1000|MEd_fi=50", "P2|2|-5"};
        // "Case" is not a known column name, yet it is accepted in first place because no other
        // column names the case. MEd stands before NEd here, so reading by position would give
        // K1|2|1.
        QTest::newRow("named columns without a name: the first column names the case unless it is an input")
            << QByteArray("Case; MEd; NEd\nK1; 2; 1\n") << QStringList{"K1|1|2"};
        // The first column is an input, so it is not taken for the name, and the case is read with
        // an empty one.
        QTest::newRow("named columns, the first one an input: no name")
            << QByteArray("NEd; MEd; M01\n1500; 80; -40\n") << QStringList{"|1500|80|M01=-40"};
        // P2 ends in a separator and P3 has a blank fourth field: both mean that M01 is not given,
        // the same as for P4, which has no fourth field. The x of P3 is a fifth field and is not
        // read.
        QTest::newRow("no header: M01 fourth, empty when not given, further fields ignored")
            << QByteArray("P1; 1500; 80; 40\nP2; 1500; 80;\nP3; 1; 2; ; x\nP4; 3; 4\n")
            << QStringList{"P1|1500|80|M01=40", "P2|1500|80", "P3|1|2", "P4|3|4"};
        // A table copied out of the load-case window, headers and results included.
        QTest::newRow("the window's Polish captions, fire forces included")
            << QByteArray("Nazwa\tNEd [kN]\tMEd [kNm]\tM01 [kNm]\tMEdz [kNm]\tM01z [kNm]\tNEd,fi [kN]\tMEd,fi "
                          "[kNm]\tλ\tλlim\tMEd,d [kNm]\tMRd A [kNm]\tMRd B [kNm]\tη A\tη B\tη\tWynik\tMRd pożar A "
                          "[kNm]\tMRd pożar B [kNm]\tη pożar\tWynik pożar\n"
                          "K1\t4 500,000\t120,000\t-60,000\t10,000\t\t3 150,000\t84,000\t48,00\t39,05\t200,000\t"
                          "—\t—\t∞\t∞\tnie spełnia\t—\t—\t1,2\tspełnia\n")
            << QStringList{"K1|4500|120|M01=-60|MEdz=10|NEd_fi=3150|MEd_fi=84"};
        // The fire forces are captioned with a comma, NEd,fi, and must be matched to NEd_fi
        // although the comma is also a decimal sign. The results between and after them are passed
        // over.
        QTest::newRow("the window's English captions")
            << QByteArray("Name\tNEd [kN]\tMEd [kNm]\tNEd,fi [kN]\tMEd,fi [kNm]\tMRd A [kNm]\tMRd B "
                          "[kNm]\tη A\tη B\tη\tVerdict\tMRd fire A [kNm]\tMRd fire B [kNm]\tη fire\tVerdict fire\n"
                          "K2\t100\t5\t70\t3,5\t1\t1\t0,1\t0,1\t0,1\tholds\t1\t1\t0,1\tholds\n")
            << QStringList{"K2|100|5|NEd_fi=70|MEd_fi=3.5"};
        // M0Eqp has no place in the order used without a header, where the fourth field is M01, so
        // it is the name in the header that directs 60 to it.
        QTest::newRow("the quasi-permanent moment of the creep ratio")
            << QByteArray("name; NEd; MEd; M0Eqp [kNm]\nK1; 1500; 100; 60\nK2; 1; 2;\n")
            << QStringList{"K1|1500|100|M0Eqp=60", "K2|1|2"};
        QTest::newRow("units in round brackets, the fourth column read")
            << QByteArray("name;NEd (kN);MEd (kNm);M01 (kNm)\nK1;1500;100;330\n")
            << QStringList{"K1|1500|100|M01=330"};
        // With a header the fourth field is what the header says. Without it, "to check" would be
        // read as M01 and refused as not a number.
        QTest::newRow("short names N and M, a note passed over")
            << QByteArray("Case;N;M;Note\nc;7;8;to check\n") << QStringList{"c|7|8"};
    }

    // The name "cases.csv" serves messages; no file of that name is opened here.
    void readsCases()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, cases);
        QCOMPARE(describe(parseLoadCases(bytes, "cases.csv")), cases);
    }

    // Each row holds a file's bytes and the whole message expected, so a change to a message's
    // wording has to be made here too. Lines are counted from 1 as they stand in the file, the
    // header and blank lines included.
    void namesBadLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("NEd not a number")
            << QByteArray("name;N;M\na;1;2\n\nb; 1,2,3; 4\n") << "\"cases.csv\", line 4: NEd '1,2,3' is not a number";
        QTest::newRow("MEd not a number")
            << QByteArray("a; 1; x\n") << "\"cases.csv\", line 1: MEd 'x' is not a number";
        // A number with both signs is refused rather than guessed at, since 1,000.5 might split
        // thousands or be a slip.
        QTest::newRow("comma and point") << QByteArray("a; 1,000.5; 2\n")
                                         << "\"cases.csv\", line 1: NEd '1,000.5' is not a number";
        QTest::newRow("too few fields") << QByteArray("a;1;2\nb;3\n")
                                        << "\"cases.csv\", line 2: expected \"name; NEd; MEd\", found 2 fields";
        // A header is looked for in the first line that is not blank. Further down its words are
        // read as a case, and NEd is the first field to fail.
        QTest::newRow("a header later on")
            << QByteArray("a;1;2\nname;NEd;MEd\n") << "\"cases.csv\", line 2: NEd 'NEd' is not a number";
        QTest::newRow("unclosed quote") << QByteArray("\"a;1;2\n")
                                        << "\"cases.csv\", line 1: a double quote is not closed";
        // 1E400 is above the largest double, about 1.8E308, and is refused instead of becoming
        // infinity.
        QTest::newRow("overflow") << QByteArray("a;1E400;2\n")
                                  << "\"cases.csv\", line 1: Floating point overflow (a number beyond the range of "
                                     "a double)";
        // The length is given because the bytes hold zeros, at the first of which a QByteArray
        // made from a plain literal would end. The two control characters of NEd are each shown as
        // a question mark; the expected text is split between them because two question marks and
        // an apostrophe in a row once formed a trigraph.
        QTest::newRow("binary garbage") << QByteArray("a;1;2\n\x01\x02\x00\xff;\x00\x07;5\n", 16)
                                        << "\"cases.csv\", line 2: NEd '?"
                                           "?' is not a number";
        // The message shows the first 40 of the 100 characters, so a field of any length leaves it
        // readable.
        QTest::newRow("a long field shown in part")
            << "a; " + QByteArray(100, 'x') + "; 1\n"
            << "\"cases.csv\", line 1: NEd '" + QString(40, 'x') + "...' is not a number";
        QTest::newRow("only a header") << QByteArray("name; NEd; MEd\n\n")
                                       << "\"cases.csv\" holds no load case (lines \"name; NEd; MEd\")";
        QTest::newRow("empty") << QByteArray() << "\"cases.csv\" holds no load case (lines \"name; NEd; MEd\")";
        // A first line is a header only when its NEd and MEd are words.
        QTest::newRow("a first case without forces")
            << QByteArray("K1;;\nK2;800;90\n") << "\"cases.csv\", line 1: NEd '' is not a number";
        // A line with one field is too short to be taken for a header, so it is reported as a bad
        // case instead of being dropped silently.
        QTest::newRow("a first case without separators")
            << QByteArray("1500 kN\nK2;800;90\n")
            << "\"cases.csv\", line 1: expected \"name; NEd; MEd\", found 1 field";
        // "1500 kN" holds letters but is not a word in the header's sense. Taken for one, the
        // first case would be lost or blamed on a column name.
        QTest::newRow("a first case with a unit")
            << QByteArray("K1;1500 kN;20 kNm\nK2;800;90\n") << "\"cases.csv\", line 1: NEd '1500 kN' is not a number";
        QTest::newRow("thousands in groups of two")
            << QByteArray("K1;50 00;1\n") << "\"cases.csv\", line 1: NEd '50 00' is not a number";
        QTest::newRow("10001 cases") << QByteArray("name;N;M\n") + QByteArray("K;1;2\n").repeated(10001)
                                     << "\"cases.csv\", line 10002: more than 10000 load cases, the most a list holds";
        QTest::newRow("M01 not a number")
            << QByteArray("a; 1; 2; x\n") << "\"cases.csv\", line 1: M01 'x' is not a number";
        // A blank is accepted between groups of three digits, and the 0 after it is a group of
        // one.
        QTest::newRow("a named optional input not a number") << QByteArray("name; NEd; MEd; NEd_fi\na; 1; 2; 1 0\n")
                                                             << "\"cases.csv\", line 2: NEd_fi '1 0' is not a number";
        // Shared by the rows below, which put the column's title in place of %1. It lists the
        // columns read, so a new input column changes this text as well.
        const QString unknown = "\"cases.csv\", line 1: the header names the column '%1', which is not known; the "
                                "columns read are name, NEd, MEd, M01, MEdz, M01z, NEd_fi, MEd_fi, M0Eqp, also as the "
                                "load-case window's captions name them, and the results table's columns are passed "
                                "over; nothing was read";
        QTest::newRow("a misspelt column") << QByteArray("name;NEd;MEd;MEd_z\nK3;100;20;30\n")
                                           << unknown.arg("MEd_z");
        // "case" passes as the first column and becomes the name, so "axial" is the first title
        // that is not known; the message names that one and not the rest.
        QTest::newRow("a header of words: none known")
            << QByteArray("case;axial;moment;other end\nK1;1500;100;330\n") << unknown.arg("axial");
        QTest::newRow("a header of words with blanks")
            << QByteArray("Nazwa; Siła osiowa; Moment zginający\nK1;1;2\n") << unknown.arg("Siła osiowa");
        QTest::newRow("a header of other words: three columns")
            << QByteArray("Nazwa; Siła; Moment; Uwagi\nK1; 1; 2; pilne\n") << unknown.arg("Siła");
        // Any title is accepted in first place as long as no other column is called name. Here one
        // is, so "Pile" has no role left and is refused.
        QTest::newRow("a first column of any title beside a name column")
            << QByteArray("Pile; name; NEd; MEd\nP; K1; 1; 2\n") << unknown.arg("Pile");
        // Read as kN, the 1,5 MN of this case would be a thousand times too small, so a different
        // unit is an error and is not converted.
        QTest::newRow("a unit not the column's")
            << QByteArray("name; NEd [MN]; MEd [kNm]\nK1; 1,5; 2\n")
            << "\"cases.csv\", line 1: the header gives NEd in MN, but it is read in kN";
        QTest::newRow("a header without MEd") << QByteArray("name; NEd; M01\nK1; 1; 2\n")
                                              << "\"cases.csv\", line 1: the header names no column MEd";
        // Letter case and unit are set aside before titles are compared, so "ned [kN]" is NEd
        // again.
        QTest::newRow("a column named twice") << QByteArray("name; NEd; MEd; ned [kN]\na; 1; 2; 3\n")
                                              << "\"cases.csv\", line 1: the header names the column NEd twice";
        // The header puts MEd in the fourth column, so a line needs four fields here, not the
        // three that are enough without a header.
        QTest::newRow("fewer fields than the header places NEd and MEd at")
            << QByteArray("name; note; NEd; MEd\na; b; 1\n")
            << "\"cases.csv\", line 2: expected 4 fields as the header names them, found 3 fields";
        // The 13 bytes are the byte-order mark, five characters of two bytes and the first half of
        // a line feed. The length is given because of the zero bytes, and the literal is split
        // before each digit so that it does not join the escape.
        QTest::newRow("UTF-16 cut in a character at the end")
            << QByteArray("\xFF\xFE"
                          "K\x00;\x00"
                          "1\x00;\x00"
                          "2\x00\n",
                          13)
            << "\"cases.csv\" is not valid UTF-16LE text, which its byte-order "
               "mark announces";
    }

    void namesBadLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QCOMPARE(fileErrorOf([&] { parseLoadCases(bytes, "cases.csv"); }), message);
    }

    // A table's cell and a file's field read numbers alike.
    void readsNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("value");
        // The rows without a value use std::optional<double>() because the data must have exactly
        // the column's type.
        QTest::newRow("decimal comma") << "120,5" << std::optional(120.5);
        QTest::newRow("decimal point") << "120.5" << std::optional(120.5);
        QTest::newRow("thousands split by a blank") << "4 500" << std::optional(4500.0);
        QTest::newRow("thousands and decimals") << "4 500,5" << std::optional(4500.5);
        QTest::newRow("no-break space") << QString::fromUtf8("-12\u00A0345.25") << std::optional(-12345.25);
        QTest::newRow("narrow no-break space") << QString::fromUtf8("1\u202F000") << std::optional(1000.0);
        QTest::newRow("exponent") << "1e3" << std::optional(1000.0);
        QTest::newRow("comma and point") << "1,000.5" << std::optional<double>();
        QTest::newRow("groups of two") << "45 00" << std::optional<double>();
        QTest::newRow("two commas") << "1,2,3" << std::optional<double>();
        QTest::newRow("a word") << "abc" << std::optional<double>();
        // An empty cell gives no value, not zero.
        QTest::newRow("empty") << "" << std::optional<double>();
    }

    void readsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, value);
        QCOMPARE(readCaseNumber(text), value);
    }

    // A name given twice is read all the same, and the warning names both lines.
    void warnsOfNamesGivenTwice()
    {
        QStringList told;
        const auto cases = parseLoadCases("name;NEd;MEd\nK1;1;2\nK2;3;4\n\nK1;5;6\n;7;8\n;9;10\n", "cases.csv",
                                          [&](const std::string &w) { told << QString::fromStdString(w); });
        QCOMPARE(told, QStringList{"\"cases.csv\", line 5: the load case 'K1' has the name of the one on line 2"});
        QCOMPARE(cases.size(), std::size_t(5));
    }

    void readsFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("cases.csv");
        test::writeBytes(path, "a;1;2\n");
        QCOMPARE(describe(readLoadCases(path)), QStringList{"a|1|2"});
        // Over the bound the file is refused before its first line is looked at.
        test::writeBytes(path, "a;1;2\n" + QByteArray(kLoadCaseFileLimit, '\n'));
        // The file is the six bytes of a good case and as many line feeds as the limit allows, so
        // it is six bytes over. Its one case would read well, which leaves the size as the reason
        // for refusal.
        QCOMPARE(fileErrorOf([&] { readLoadCases(path); }),
                 "\"" + path + "\" is larger than 4194304 bytes, which no load-case file is; it was not read");
        // Just the start of the message is compared, so the reason given after it is left open.
        QVERIFY(fileErrorOf([&] { readLoadCases(dir.filePath("missing.csv")); }).startsWith("Cannot open"));
    }

    void warnsOfWindows1250Once_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("UTF-8") << QByteArray("Ściana;1;2\nŻuraw;3;4\n") << QStringList{};
        // Both lines hold a byte that is not UTF-8, 0x8C for Ś and 0xAF for Ż, yet one warning is
        // expected: it concerns the file, not the line.
        QTest::newRow("Windows-1250, two lines")
            << QByteArray("\x8C"
                          "ciana;1;2\n\xAF"
                          "uraw;3;4\n")
            << QStringList{"\"cases.csv\" is not UTF-8 text; it was read as Windows-1250 (a Polish spreadsheet's "
                           "code page): check the names of its cases"};
    }

    void warnsOfWindows1250Once()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, warnings);
        QStringList told;
        const auto cases = parseLoadCases(bytes, "cases.csv",
                                          [&](const std::string &w) { told << QString::fromStdString(w); });
        QCOMPARE(told, warnings);
        // Both rows spell the same two names, so the cases must come out equal whichever encoding
        // was found.
        QCOMPARE(describe(cases), (QStringList{"Ściana|1|2", "Żuraw|3|4"}));
    }

    void refusesWhatIsNotARegularFile()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath("cases.csv");
        // Opening a pipe to read normally waits until someone opens it to write, and no one does
        // here, so the reader has to see what kind of file it is without that wait.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const std::optional<QString> message = test::readOfPipe(
            pipe, [&] { return fileErrorOf([&] { readLoadCases(pipe); }); });
        // An empty result means that the read did not come back by itself.
        QVERIFY2(message, "reading waited for a writer of the pipe");
        QCOMPARE(*message, "\"" + pipe + "\" is a pipe, which no load-case file is; it was not read");
        QCOMPARE(fileErrorOf([&] { readLoadCases(dir.path()); }),
                 "\"" + dir.path() + "\" is a folder, which no load-case file is; it was not read");
    }

    void formatsTable_data()
    {
        QTest::addColumn<bool>("fire");
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("readBack");
        // Forces and moments have three decimals, utilisations four, with a decimal comma and CR
        // LF. The name is quoted because it holds the separator.
        QTest::newRow("normal") << false
                                << QByteArray(
                                       "name; NEd [kN]; MEd [kNm]; MRd_A [kNm]; MRd_B [kNm]; eta_A; eta_B; eta; "
                                       "verdict\r\n"
                                       "\"G; 1\"; 1500,500; -20,125; 123,456; ; 0,9877; 1,0001; 1,0001; NOT OK\r\n")
                                << QStringList{"G; 1|1500.5|-20.125"};
        // The case gives no fire forces, so the table writes the forces of the normal check,
        // 1500,500 and -20,125, as those the fire check took. Reading back therefore finds two
        // inputs that the original case did not have.
        QTest::newRow("fire") << true
                              << QByteArray("name; NEd [kN]; MEd [kNm]; MRd_A [kNm]; MRd_B [kNm]; eta_A; eta_B; eta; "
                                            "verdict; NEd_fi [kN]; MEd_fi [kNm]; MRd_fire_A [kNm]; MRd_fire_B [kNm]; "
                                            "eta_fire; verdict_fire\r\n"
                                            "\"G; 1\"; 1500,500; -20,125; 123,456; ; 0,9877; 1,0001; 1,0001; NOT OK; "
                                            "1500,500; -20,125; 0,000; 7,000; inf; NOT OK\r\n")
                              << QStringList{"G; 1|1500.5|-20.125|NEd_fi=1500.5|MEd_fi=-20.125"};
    }

    void formatsTable()
    {
        QFETCH(bool, fire);
        QFETCH(QByteArray, table);
        QFETCH(QStringList, readBack);
        const std::vector<LoadCase> cases{{"G; 1", 1500.5, -20.125}};
        QCOMPARE(formatLoadCaseTable(cases, {knownCheck(fire)}, fire), table);
        // The table reads back as its cases, with the forces its fire check took.
        QCOMPARE(describe(parseLoadCases(table, "table.csv")), readBack);
    }

    // The column check's table: the optional inputs a case gave, the member's columns and
    // the fire forces, every value of a check of known numbers; it reads back as its cases.
    void formatsColumnTable_data()
    {
        QTest::addColumn<ColumnCaseCheck>("check");
        QTest::addColumn<QByteArray>("results"); // the fields after M01 and MEdz, up to NEd_fi
        // Builds a check from the values that differ between the rows; the resistances, the
        // resolved forces and the fire check are the same in each.
        const auto check = [](DesignMomentBranch branch, std::optional<double> lambda, std::optional<double> lambdaLim,
                              std::optional<double> MEdd, std::optional<PairCheck> normal) {
            ColumnCaseCheck c;
            // The values go by position, so they depend on the order of the members in the type.
            // Of them 1050 and 56.0004 show in the table, as the fire forces 1050,000 and 56,000.
            c.resolved = {1500, 80, 40, false, 1050, 56.0004, false, true};
            c.branch = branch;
            c.lambda = lambda;
            c.lambdaLim = lambdaLim;
            c.MEdd = MEdd;
            c.MRdA = 297.1414;
            c.MRdB = std::nullopt;
            c.normal = normal;
            c.fire = PairCheck{{250.0004, 0.31}, {std::nullopt, 0.300001}, 0.31, true};
            return c;
        };
        constexpr double inf = std::numeric_limits<double>::infinity();
        // The slendernesses are rounded to nearest, 39.0549 to 39,05, while the utilisations are
        // rounded up, 0.62161 to 0,6217. A value that needs no rounding, 0.6195, must not gain a
        // step.
        QTest::newRow("nominal curvature")
            << check(DesignMomentBranch::NominalCurvature, 48, 39.0549, 163.0309,
                     PairCheck{{297.1414, 0.62161}, {std::nullopt, 0.6195}, 0.62161, true})
            << QByteArray("48,00; 39,05; 163,031; 297,141; ; 0,6217; 0,6195; 0,6217; OK");
        QTest::newRow("tension: no slenderness") << check(DesignMomentBranch::Tension, std::nullopt, std::nullopt, 80,
                                                          PairCheck{{297.1414, 1.5}, {std::nullopt, 1.2}, 1.5, false})
                                                 << QByteArray("; ; 80,000; 297,141; ; 1,5000; 1,2000; 1,5000; NOT OK");
        // The design moment is missing here as in the next row, but it is written as inf: the
        // branch decides, not the missing value.
        QTest::newRow("buckles") << check(DesignMomentBranch::Buckles, 120, 30.004, std::nullopt,
                                          PairCheck{{297.1414, inf}, {std::nullopt, inf}, inf, false})
                                 << QByteArray("120,00; 30,00; inf; 297,141; ; inf; inf; inf; NOT OK");
        // Without a normal check the utilisations and the verdict stay empty, so the case reads
        // neither as OK nor as NOT OK. The resistance of side A is known and is still shown.
        QTest::newRow("the stiffness method does not apply: no verdict")
            << check(DesignMomentBranch::StiffnessNotApplied, 60, 30, std::nullopt, std::nullopt)
            << QByteArray("60,00; 30,00; ; 297,141; ; ; ; ; ");
    }

    void formatsColumnTable()
    {
        QFETCH(ColumnCaseCheck, check);
        QFETCH(QByteArray, results);
        std::vector<LoadCase> cases{{"P1", 1500, 80}};
        // M01 and MEdz each get a column because the case gives them; M01z is not given and has
        // none.
        cases[0].M01 = 40;
        cases[0].MEdz = -5;
        ColumnMember member;
        // With this length the table has the columns lambda, lambda_lim and MEd_d;
        // notesASquashLoad passes a default member and gets none of them.
        member.l0 = 6;
        const QByteArray table = formatLoadCaseTable(cases, {check}, loadCaseColumns(cases, member, true));
        QCOMPARE(table, "name; NEd [kN]; MEd [kNm]; M01 [kNm]; MEdz [kNm]; lambda; lambda_lim; MEd_d [kNm]; "
                        "MRd_A [kNm]; MRd_B [kNm]; eta_A; eta_B; eta; verdict; NEd_fi [kN]; MEd_fi [kNm]; "
                        "MRd_fire_A [kNm]; MRd_fire_B [kNm]; eta_fire; verdict_fire\r\n"
                        "P1; 1500,000; 80,000; 40,000; -5,000; "
                            + results + "; 1050,000; 56,000; 250,000; ; 0,3100; OK\r\n");
        // The fire forces read back are those of the check, not of the case, which gave none.
        // 56.0004 was written with three decimals and returns as 56.
        QCOMPARE(describe(parseLoadCases(table, "table.csv")),
                 QStringList{"P1|1500|80|M01=40|MEdz=-5|NEd_fi=1050|MEd_fi=56"});
    }

    // A case above the squash load: its note says NRd,max; the other cases' note is empty,
    // and the table still reads back as its cases.
    void notesASquashLoad()
    {
        const std::vector<LoadCase> cases{{"P1", 9000, 10}, {"P2", 100, 10}};
        std::vector<ColumnCaseCheck> checks(2);
        checks[1].MRdA = checks[1].MRdB = 1;
        checks[1].normal = PairCheck{{1, 0.5}, {1, 0.5}, 0.5, true};
        checks[0].normal = PairCheck{{std::nullopt, 1.2}, {std::nullopt, 1.2}, 1.2, false};
        // The load of 9000 is above this value. It also brings in the note column, which the table
        // of formatsColumnTable lacks, where the check sets no NRdMax.
        checks[0].NRdMax = 8123.4567;
        const QByteArray table = formatLoadCaseTable(cases, checks, loadCaseColumns(cases, {}, false));
        // Splitting at the line feed leaves the carriage return at the end of each line, hence the
        // \r in the expected texts.
        const QList<QByteArray> lines = table.split('\n');
        QCOMPARE(lines[0], "name; NEd [kN]; MEd [kNm]; MRd_A [kNm]; MRd_B [kNm]; eta_A; eta_B; eta; verdict; note\r");
        QCOMPARE(lines[1], "P1; 9000,000; 10,000; ; ; 1,2000; 1,2000; 1,2000; NOT OK; NEd above NRd,max = 8123,457 kN\r");
        // The empty note still has its separator, so each line has as many fields as the header.
        QCOMPARE(lines[2], "P2; 100,000; 10,000; 1,000; 1,000; 0,5000; 0,5000; 0,5000; OK; \r");
        QCOMPARE(describe(parseLoadCases(table, "table.csv")), (QStringList{"P1|9000|10", "P2|100|10"}));
    }

    // A name a spreadsheet would run as a formula is written after an apostrophe, which
    // reading removes; a negative number is a number.
    void guardsFormulas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("=") << "=1+2" << QByteArray("\"'=1+2\"; -1,000; ");
        QTest::newRow("+") << "+48 123" << QByteArray("\"'+48 123\"; -1,000; ");
        QTest::newRow("-") << "-K1" << QByteArray("\"'-K1\"; -1,000; ");
        QTest::newRow("@") << "@SUM(A1)" << QByteArray("\"'@SUM(A1)\"; -1,000; ");
        // The apostrophe goes in front of the name first, inside the quotes; the name's own quotes
        // are doubled as usual.
        QTest::newRow("quotes and separators too") << "=\"a\";b" << QByteArray("\"'=\"\"a\"\";b\"; -1,000; ");
        // This name already looks like a guarded one, so it gets a second apostrophe. Without it,
        // reading would remove the name's own and return "=x".
        QTest::newRow("an apostrophe of its own") << "'=x" << QByteArray("\"''=x\"; -1,000; ");
        QTest::newRow("a sign further in") << "K-1" << QByteArray("K-1; -1,000; ");
        // Reading removes an apostrophe just where a formula sign follows it, so this name needs
        // no guard and keeps its own.
        QTest::newRow("an apostrophe before a word") << "'a" << QByteArray("'a; -1,000; ");
    }

    void guardsFormulas()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, line);
        const std::vector<LoadCase> cases{{name.toStdString(), -1, -2}};
        const QByteArray table = formatLoadCaseTable(cases, {knownCheck(false)}, false);
        const QByteArray written = table.split('\n')[1];
        QVERIFY2(written.startsWith(line), written.constData());
        // The check has no fire part, so no fire forces are added and the result can be compared
        // with the original cases, names included.
        QCOMPARE(describe(parseLoadCases(table, "table.csv")), describe(cases));
    }

    void verdicts()
    {
        LoadCaseCheck holds;
        // A utilisation of exactly 1 still holds, and rounding up must leave it at 1,0000 rather
        // than push it to 1,0001 beside an OK.
        holds.normal = {{1, 0.5}, {1, 1}, 1, true};
        const QByteArray table = formatLoadCaseTable({{"a", 0, 0}}, {holds}, false);
        QVERIFY2(table.endsWith("; 1,0000; 1,0000; OK\r\n"), table.constData());
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The .moc file has to be included
// below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_load_case_file)
#include "tst_load_case_file.moc"
