// The report's title block in the XML input set: an element for each title text that is
// typed, read back as typed; a file without them (every file written before) gives empty
// texts, and a text too long or holding more than text is refused by name, in reading and
// in writing alike.

#include "files/input_set_xml.h"
#include "files_support.h"
#include "input_files_support.h"
#include "platform/numbers/errors.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zw;
using zw::test::kStartElements;
using zw::test::kStartOtherElements;
using zw::test::kStartOtherTexts;
using zw::test::kStartTexts;
using zw::test::kStartXmlFile;
using zw::test::readBytes;
using zw::test::writeBytes;
using zw::test::xmlFile;

Q_DECLARE_METATYPE(zw::TitleTexts)

class tst_InputSetTitle : public QObject {
    Q_OBJECT

private slots:
    void init() { path_ = dir_.filePath("dane.xml"); }

    void titleRoundTrip_data();
    void titleRoundTrip();
    void badTitleIsRefused_data();
    void badTitleIsRefused();

private:
    QTemporaryDir dir_;
    QString path_;
};

void tst_InputSetTitle::titleRoundTrip_data()
{
    QTest::addColumn<TitleTexts>("title");
    QTest::addColumn<QByteArray>("elements"); // after the values and the integration options

    QTest::newRow("none typed: no title elements") << TitleTexts{} << QByteArray();
    QTest::newRow("all four") << TitleTexts{"Most <A&B>", "Słup S1", "J. Kowalski", "A. Nowak"}
                              << QByteArray("  <projekt>Most &lt;A&amp;B></projekt>\r\n  <element>Słup S1</element>\r\n"
                                            "  <autor>J. Kowalski</autor>\r\n  <sprawdzil>A. Nowak</sprawdzil>\r\n");
    QTest::newRow("the checker alone, of the longest")
        << TitleTexts{"", "", "", std::string(kTitleFieldLength, 'x')}
        << "  <sprawdzil>" + QByteArray(kTitleFieldLength, 'x') + "</sprawdzil>\r\n";
}

void tst_InputSetTitle::titleRoundTrip()
{
    QFETCH(TitleTexts, title);
    QFETCH(QByteArray, elements);

    writeInputSetXml(path_, test::project(test::inputTexts(kStartTexts + kStartOtherTexts), {}, {}, startMemberTexts(), title));
    QCOMPARE(readBytes(path_), xmlFile(kStartElements + kStartOtherElements + elements));
    const InputSetReading reading = readInputSetXml(path_);
    QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    QVERIFY(reading.title);
    QVERIFY(*reading.title == title);
}

void tst_InputSetTitle::badTitleIsRefused_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("error");
    QTest::newRow("more than text") << QByteArray("  <autor><b>J.</b> Kowalski</autor>\r\n")
                                    << "element <autor> does not contain a single text node";
    QTest::newRow("too long") << "  <projekt>" + QByteArray(kTitleFieldLength + 1, 'x') + "</projekt>\r\n"
                              << "element <projekt>: the text has 101 characters, more than the 100 a title text "
                                 "may have";
}

void tst_InputSetTitle::badTitleIsRefused()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, error);
    writeBytes(path_, xmlFile(kStartElements + element));
    const InputSetReading reading = readInputSetXml(path_);
    QVERIFY(reading.error);
    QVERIFY2(QString::fromStdString(*reading.error).contains(error), reading.error->c_str());
    QVERIFY2(QString::fromStdString(*reading.error).contains("dane.xml"), reading.error->c_str());
    QVERIFY(!reading.title);
    // Written, the same text is refused before the file is touched.
    TitleTexts title;
    title[element.contains("autor") ? 2 : 0] = element.contains("autor") ? "J.\nKowalski"
                                                                         : std::string(kTitleFieldLength + 1, 'x');
    QVERIFY_THROWS_EXCEPTION(FileError, writeInputSetXml(path_, test::project(test::inputTexts(kStartTexts + kStartOtherTexts), {},
                                                         {}, startMemberTexts(), title)));
    QCOMPARE(readBytes(path_), xmlFile(kStartElements + element));
    // The old file: empty texts.
    writeBytes(path_, kStartXmlFile);
    QVERIFY(readInputSetXml(path_).title == TitleTexts{});
}

QTEST_MAIN(tst_InputSetTitle)
#include "tst_input_set_title.moc"
