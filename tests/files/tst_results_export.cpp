// "Zapisz M-N": the curves of layouts A and B side by side, "%8.3f" with a decimal comma.

#include "files/results_export.h"
#include "files_support.h"
#include "platform/numbers/errors.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zw;

// Compares the bytes made from small hand-written curves with literal texts, then checks that the
// writing functions leave the same bytes in a file. The plain export pads each number to eight
// characters and joins four columns with "; ", while the CSV table has a header, no padding and
// four more columns when fire curves are given. Both end their lines with CR LF. Failures arrive
// as exceptions, and each case makes its own curves and directory, so the cases do not depend on
// order.
class tst_ResultsExport : public QObject {
    Q_OBJECT

private slots:
    void numberFields_data();
    void numberFields();
    void oneLinePerDepth();
    void writtenFileHoldsTheLines();
    void unwritableFileIsReported();
    void csvTable_data();
    void csvTable();
};

void tst_ResultsExport::numberFields_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("field");

    QTest::newRow("zero") << 0.0 << QByteArray("   0,000");
    // "-250,000" is exactly eight characters, so no space is put before it.
    QTest::newRow("-250 fills the field") << -250.0 << QByteArray("-250,000");
    // Eight is a least width: 12345.6789 rounds to "12345,679", nine characters, and all of them
    // are written.
    QTest::newRow("wider than the field, never cut") << 12345.6789 << QByteArray("12345,679");
    QTest::newRow("negative and wide") << -10000.0 << QByteArray("-10000,000");
    QTest::newRow("rounded up") << 1.2346 << QByteArray("   1,235");
    QTest::newRow("small negative") << -0.25 << QByteArray("  -0,250");
}

void tst_ResultsExport::numberFields()
{
    QFETCH(double, value);
    QFETCH(QByteArray, field);

    // The value in each of the four columns in turn, the others zero.
    for (int column = 0; column < 4; ++column) {
        TTab_SilaMoment a(1), b(1);
        // The pointers stand in output order, M and N of A and then of B, so the same index picks
        // the cell and its expected field.
        double *cells[] = {&a[0].M, &a[0].N, &b[0].M, &b[0].N};
        *cells[column] = value;
        QByteArrayList fields(4, "   0,000");
        fields[column] = field;
        QCOMPARE(formatResults(a, b), fields.join("; ") + "\r\n");
    }
}

void tst_ResultsExport::oneLinePerDepth()
{
    TTab_SilaMoment a(129), b(129);
    for (std::size_t i = 0; i < 129; ++i) {
        // The four columns grow differently, so a swapped column or layout would show: row 128
        // gives 128, -128, 64 and 1128.
        a[i] = {double(i), -double(i)};
        b[i] = {0.5 * double(i), 1000.0 + double(i)};
    }
    const QByteArray bytes = formatResults(a, b);
    const QByteArrayList lines = bytes.split('\n');
    // Splitting 129 lines that each end in a line feed gives 130 pieces, the last one empty.
    QCOMPARE(lines.size(), 130); // the last line end is followed by nothing
    QCOMPARE(lines.last(), QByteArray());
    // The second value is -double(0), a negative zero, and it must be written without a minus
    // sign. The "\r" remains because the split is at "\n" alone.
    QCOMPARE(lines[0], QByteArray("   0,000;    0,000;    0,000; 1000,000\r"));
    QCOMPARE(lines[1], QByteArray("   1,000;   -1,000;    0,500; 1001,000\r"));
    QCOMPARE(lines[128], QByteArray(" 128,000; -128,000;   64,000; 1128,000\r"));
    for (const char c : bytes)
        QVERIFY2(QByteArray("0123456789 ,-;\r\n").contains(c), "a character outside the export's set");
}

void tst_ResultsExport::writtenFileHoldsTheLines()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("wyniki_M-N.txt");
    // The old content is longer than the first new line, so bytes left over from it would be
    // noticed.
    test::writeBytes(path, "an older, longer export that is replaced entirely\r\n");
    const TTab_SilaMoment a{{1.5, -2}, {3, 4}};
    const TTab_SilaMoment b{{0, 0}, {-5.25, 6}};
    writeResults(path, a, b);
    QCOMPARE(test::readBytes(path), QByteArray("   1,500;   -2,000;    0,000;    0,000\r\n"
                                               "   3,000;    4,000;   -5,250;    6,000\r\n"));
}

void tst_ResultsExport::unwritableFileIsReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The parent folder does not exist, and writeResults() has to report that and not create it.
    const QString path = dir.filePath("no such folder/wyniki_M-N.txt");
    try {
        writeResults(path, TTab_SilaMoment(129), TTab_SilaMoment(129));
        QFAIL("writing into a missing folder reported no error");
    } catch (const FileError &e) {
        // The message must hold the path, so that the user can tell which file failed.
        QVERIFY2(QString::fromUtf8(e.what()).contains(path), e.what());
    }
}

void tst_ResultsExport::csvTable_data()
{
    QTest::addColumn<bool>("withFire");
    QTest::addColumn<QByteArray>("table");

    QTest::newRow("layouts A and B") << false
                                     << QByteArray("M_A [kNm];N_A [kN];M_B [kNm];N_B [kN]\r\n"
                                                   "0,000;-351,480;12345,679;-0,250\r\n"
                                                   "1,235;-10000,000;0,000;4000,000\r\n");
    QTest::newRow("with the fire curves")
        << true
        << QByteArray("M_A [kNm];N_A [kN];M_B [kNm];N_B [kN];"
                      "M_A_pozar [kNm];N_A_pozar [kN];M_B_pozar [kNm];N_B_pozar [kN]\r\n"
                      "0,000;-351,480;12345,679;-0,250;0,000;-200,000;0,500;-200,000\r\n"
                      "1,235;-10000,000;0,000;4000,000;60,000;1500,000;-50,000;3000,000\r\n");
}

void tst_ResultsExport::csvTable()
{
    QFETCH(bool, withFire);
    QFETCH(QByteArray, table);

    // -0.0001 rounds to zero and has to appear as "0,000" with no minus sign.
    const TTab_SilaMoment a{{-0.0001, -351.48}, {1.2346, -10000}};
    const TTab_SilaMoment b{{12345.6789, -0.25}, {0, 4000}};
    const FireCurves fire{TTab_SilaMoment{{0, -200}, {60, 1500}}, TTab_SilaMoment{{0.5, -200}, {-50, 3000}}};
    QCOMPARE(formatResultsCsv(a, b, withFire ? &fire : nullptr), table);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("wyniki_M-N.csv");
    writeResultsCsv(path, a, b, withFire ? &fire : nullptr);
    QCOMPARE(test::readBytes(path), table);

    // Rows are written side by side, so all curves need the same length. Fire curve A has one row
    // against two in the others, which must throw.
    const FireCurves shortFire{TTab_SilaMoment(1), TTab_SilaMoment(2)};
    QVERIFY_THROWS_EXCEPTION(Error, formatResultsCsv(a, b, &shortFire));
}

QTEST_GUILESS_MAIN(tst_ResultsExport)
#include "tst_results_export.moc"
