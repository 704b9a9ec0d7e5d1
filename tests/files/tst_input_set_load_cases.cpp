// The load-case list in the XML input set: written only when there are cases, read back
// as written, passed over by a loader that knows only the eleven values, and a bad list
// refused with the file and the case named.

#include "files/input_set.h"
#include "files/input_set_text.h"
#include "files/input_set_xml.h"
#include "files_support.h"
#include "input_files_support.h"
#include "platform/numbers/errors.h"

#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace zw;
using zw::test::kStartElements;
using zw::test::kStartOtherElements;
using zw::test::kStartOtherTexts;
using zw::test::kStartTexts;
using zw::test::kStartXmlFile;
using zw::test::readBytes;
using zw::test::readTexts;
using zw::test::writeBytes;
using zw::test::xmlFile;

namespace {

using Cases = std::vector<LoadCase>;

// Wraps ready-made case lines in the list element exactly as the writer lays it out, since
// listRoundTrip compares whole files byte for byte. Each line passed in brings its own four-space
// indent and CRLF.
QByteArray casesElement(const QByteArray &lines)
{
    return "  <przypadki_obciazenia>\r\n" + lines + "  </przypadki_obciazenia>\r\n";
}

} // namespace

// Lets QVariant hold the alias, which is how a row's list travels from addColumn to QFETCH. It
// stands outside the unnamed namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Cases)

class tst_InputSetLoadCases : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row. The path stays
    // the same and the directory is shared, so a file from an earlier row is still there: a test
    // has to write path_ before it reads it.
    void init() { path_ = dir_.filePath("dane.xml"); }

    void listRoundTrip_data();
    void listRoundTrip();
    void fileWithoutCasesIsAsBefore();
    void badListIsRefused_data();
    void badListIsRefused();
    void listThatCouldNotBeLoadedIsNotSaved();

private:
    QTemporaryDir dir_;
    QString path_;
};

void tst_InputSetLoadCases::listRoundTrip_data()
{
    QTest::addColumn<Cases>("cases");
    QTest::addColumn<QByteArray>("element"); // the lines after the eleven values

    // Numbers are written with a decimal comma and without a needless fraction: 120.5 becomes
    // "120,5" and 1500 stays "1500".
    QTest::newRow("two cases") << Cases{{"K1", 1500, 120.5}, {"K2", -250, 0}}
                               << casesElement("    <przypadek nazwa=\"K1\" NEd=\"1500\" MEd=\"120,5\"/>\r\n"
                                               "    <przypadek nazwa=\"K2\" NEd=\"-250\" MEd=\"0\"/>\r\n");
    // The tab has to be written as &#9; because an XML parser turns a literal tab in an attribute
    // into a space. The apostrophes can stay as they are, since the attribute is in double quotes.
    // The \x bytes are the UTF-8 form of the four Polish letters.
    QTest::newRow("XML's characters, Polish letters, a tab and small numbers")
        << Cases{{"<&>\" 'a'\tżółć", 1e-7, -3.25e-6}}
        << casesElement("    <przypadek nazwa=\"&lt;&amp;&gt;&quot; 'a'&#9;\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\" "
                        "NEd=\"1E-7\" MEd=\"-3,25E-6\"/>\r\n");
    // Every digit a double needs to read back as itself, and no more.
    QTest::newRow("the largest double, tenths and their sums")
        << Cases{{"max", std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()},
                 {"tenths", 0.1, 0.1 + 0.2},
                 {"large", 1e20, 123456789012345680.0}}
        << casesElement("    <przypadek nazwa=\"max\" NEd=\"1,7976931348623157E308\" "
                        "MEd=\"-1,7976931348623157E308\"/>\r\n"
                        "    <przypadek nazwa=\"tenths\" NEd=\"0,1\" MEd=\"0,30000000000000004\"/>\r\n"
                        "    <przypadek nazwa=\"large\" NEd=\"1E20\" MEd=\"123456789012345680\"/>\r\n");
    // A column's other end moments and fire forces, only where they are given.
    QTest::newRow("optional inputs")
        << Cases{{.name = "S1", .NEd = 1500, .MEd = 80, .M01 = -40, .MEdz = 12.5, .M01z = 0, .NEdFi = 900, .MEdFi = 55},
                 {.name = "S2", .NEd = 800, .MEd = 60, .MEdFi = 30}}
        << casesElement("    <przypadek nazwa=\"S1\" NEd=\"1500\" MEd=\"80\" M01=\"-40\" MEdz=\"12,5\" M01z=\"0\" "
                        "NEd_fi=\"900\" MEd_fi=\"55\"/>\r\n"
                        "    <przypadek nazwa=\"S2\" NEd=\"800\" MEd=\"60\" MEd_fi=\"30\"/>\r\n");
}

void tst_InputSetLoadCases::listRoundTrip()
{
    QFETCH(Cases, cases);
    QFETCH(QByteArray, element);

    writeInputSetXml(path_, test::project(test::inputTexts(kStartTexts + kStartOtherTexts), cases));
    // Comparing bytes before reading back pins the file format itself; a writer and reader that
    // changed together would still pass the round trip below.
    QCOMPARE(readBytes(path_), xmlFile(kStartElements + kStartOtherElements + element));

    const InputSetReading reading = readInputSetXml(path_);
    QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    QCOMPARE(readTexts(reading), kStartTexts + kStartOtherTexts);
    QVERIFY(reading.loadCases);
    // The sizes must agree before the loop, which indexes both lists by the same i; a failed
    // QCOMPARE leaves the function here.
    QCOMPARE(reading.loadCases->size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        QCOMPARE((*reading.loadCases)[i].name, cases[i].name);
        // Exactly: QCOMPARE of doubles forgives the last digits.
        QVERIFY2((*reading.loadCases)[i].NEd == cases[i].NEd, cases[i].name.c_str());
        QVERIFY2((*reading.loadCases)[i].MEd == cases[i].MEd, cases[i].name.c_str());
        // Each entry's value is a pointer to a LoadCase member, so an input added to the table is
        // compared here too. A given zero differs from an input left out: S1 has M01z="0" in its
        // line, while S2 has no M01z at all.
        for (const OptionalCaseInput &input : kOptionalCaseInputs)
            QVERIFY2((*reading.loadCases)[i].*input.value == cases[i].*input.value, cases[i].name.c_str());
    }

    // The loader of the eleven values alone reads the same texts from the file with the list
    // as from the file without it.
    const QString plain = dir_.filePath("bez_przypadkow.xml");
    writeInputSetXml(plain, test::project(test::inputTexts(kStartTexts + kStartOtherTexts)));
    QCOMPARE(readTexts(readInputSetXml(plain)), readTexts(reading));
}

void tst_InputSetLoadCases::fileWithoutCasesIsAsBefore()
{
    writeInputSetXml(path_, test::project(test::inputTexts(kStartTexts + kStartOtherTexts), Cases{}));
    QCOMPARE(readBytes(path_), kStartXmlFile);
    const InputSetReading xml = readInputSetXml(path_);
    QVERIFY(!xml.error);
    // A missing element leaves loadCases unset, whereas the empty element below sets it to an
    // empty list. Callers can tell "no list in the file" from "a list with nothing in it" only if
    // this difference is kept.
    QVERIFY(!xml.loadCases);

    // An empty list in a file replaces the program's list with an empty one.
    writeBytes(path_, xmlFile(kStartElements + "  <przypadki_obciazenia/>\r\n"));
    const InputSetReading empty = readInputSetXml(path_);
    QVERIFY(!empty.error);
    QVERIFY(empty.loadCases && empty.loadCases->empty());

    const QString text = dir_.filePath("dane.txt");
    writeInputSetText(text, test::inputTexts(kStartTexts));
    QVERIFY(!readInputSetFile(text).loadCases);
}

void tst_InputSetLoadCases::badListIsRefused_data()
{
    // Each row pairs a list with the part of the message expected for it. Cases are numbered from
    // 1 by their place in the list.
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("error");

    const QByteArray good = "    <przypadek nazwa=\"K1\" NEd=\"1500\" MEd=\"120,5\"/>\r\n";
    QTest::newRow("NEd not a number") << casesElement(good + "    <przypadek nazwa=\"K2\" NEd=\"12x\" MEd=\"1\"/>\r\n")
                                      << "load case 2 (\"K2\"): NEd '12x' is not a number";
    QTest::newRow("MEd with a point") << casesElement("    <przypadek nazwa=\"K1\" NEd=\"1\" MEd=\"1.5\"/>\r\n")
                                      << "load case 1 (\"K1\"): MEd '1.5' is not a number";
    // 1E400 is well formed but above the largest double, about 1.8E308, so it must be refused and
    // not read as infinity. The two good cases before it share the name K1, and the error still
    // points to case 3.
    QTest::newRow("MEd beyond a double") << casesElement(good + good
                                                         + "    <przypadek nazwa=\"K3\" NEd=\"1\" MEd=\"1E400\"/>\r\n")
                                         << "load case 3 (\"K3\"): MEd '1E400' is not a number";
    QTest::newRow("M01z with a point") << casesElement(
        "    <przypadek nazwa=\"K1\" NEd=\"1\" MEd=\"1\" M01z=\"1.5\"/>\r\n")
                                       << "load case 1 (\"K1\"): M01z '1.5' is not a number";
    QTest::newRow("no MEd") << casesElement(good + "    <przypadek nazwa=\"K2\" NEd=\"1\"/>\r\n")
                            << "load case 2 (\"K2\") has no attribute MEd";
    QTest::newRow("no name") << casesElement("    <przypadek NEd=\"1\" MEd=\"1\"/>\r\n")
                             << "load case 1 (\"\") has no attribute nazwa";
    QByteArray many;
    // The <= makes one case more than the limit, 10001 for the 10000 in the expected message. That
    // number is spelled out in the text, so changing kMaxLoadCases means changing the row as well.
    for (std::size_t i = 0; i <= kMaxLoadCases; ++i)
        many += "<przypadek nazwa=\"\" NEd=\"1\" MEd=\"1\"/>";
    QTest::newRow("too many cases") << casesElement(many) << "<przypadki_obciazenia> holds more than 10000 load cases";
}

void tst_InputSetLoadCases::badListIsRefused()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, error);

    writeBytes(path_, xmlFile(kStartElements + element));
    const InputSetReading reading = readInputSetXml(path_);
    // One bad case refuses the whole file: the eleven values are valid here, yet no texts are
    // handed over either.
    QVERIFY(reading.texts.empty());
    QVERIFY(!reading.loadCases);
    const QString message = QString::fromStdString(reading.error.value_or(""));
    QVERIFY2(message.contains(path_) && message.contains(error), qPrintable(message));
}

void tst_InputSetLoadCases::listThatCouldNotBeLoadedIsNotSaved()
{
    // A good file is saved first, so that every refused save below has contents it could damage.
    writeInputSetXml(path_, test::project(test::inputTexts(kStartTexts)));
    const QByteArray before = readBytes(path_);
    const std::string longName(200, 'x');
    // The first list is one case over the limit. The second is exactly at it, so its refusal must
    // come from the names, 10000 times 200 characters. The last three hold U+0001, U+FFFE and
    // U+FFFF, which XML 1.0 does not allow in a document.
    for (const Cases &cases :
         {Cases(kMaxLoadCases + 1, LoadCase{"K", 1, 1}), Cases(kMaxLoadCases, LoadCase{longName, 1, 1}),
          Cases{{"K\x01", 1, 1}}, Cases{{"K\xEF\xBF\xBE", 1, 1}}, Cases{{"K\xEF\xBF\xBF", 1, 1}}}) {
        try {
            writeInputSetXml(path_, test::project(test::inputTexts(kStartTexts), cases));
            // QFAIL records the failure and returns without throwing, so the catch below cannot
            // swallow it. An exception of a type unrelated to FileError is not caught and fails
            // the test as well.
            QFAIL("a list the loader would refuse was saved");
        } catch (const FileError &) {
        }
        // Checked after each attempt: a refused save must leave the earlier file byte for byte as
        // it was.
        QCOMPARE(readBytes(path_), before);
    }
}

QTEST_GUILESS_MAIN(tst_InputSetLoadCases)
#include "tst_input_set_load_cases.moc"
