// The member data in the XML input set: an element for each member field whose text is
// not its start text, read back as typed; a file without them (every file written before)
// gives the start texts, and an element that holds more than text is refused by name.

#include "files/input_set_xml.h"
#include "files_support.h"
#include "input_files_support.h"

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

Q_DECLARE_METATYPE(zw::MemberTexts)

class tst_InputSetMember : public QObject {
    Q_OBJECT

private slots:
    void init() { path_ = dir_.filePath("dane.xml"); }

    void memberRoundTrip_data();
    void memberRoundTrip();
    void elementWithMoreThanTextIsRefused();

private:
    QTemporaryDir dir_;
    QString path_;
};

void tst_InputSetMember::memberRoundTrip_data()
{
    QTest::addColumn<MemberTexts>("member");
    QTest::addColumn<QByteArray>("elements"); // after the values and the integration options

    QTest::newRow("start texts: no member elements") << startMemberTexts() << QByteArray();
    QTest::newRow("every field") << MemberTexts{"6", "1", "0", "stiffness", "0,6", "16", "20", "25", "0,9", "", "0", "", "28", "N", "1", "", "0"}
                                 << QByteArray("  <l0>6</l0>\r\n  <fi_ef>1</fi_ef>\r\n  <stezony>0</stezony>\r\n"
                                               "  <metoda>stiffness</metoda>\r\n  <eta_fi>0,6</eta_fi>\r\n"
                                               "  <fi_min>16</fi_min>\r\n  <dg>20</dg>\r\n  <c_min>25</c_min>\r\n");
    // As typed, also a text the check cannot take: the project comes back as it was.
    QTest::newRow("a text that is no number")
        << MemberTexts{"6 m", "0", "1", "curvature", "0,7", "12", "16", "0", "0,9", "", "0", "", "28", "N", "1", "", "0"}
        << QByteArray("  <l0>6 m</l0>\r\n");
    QTest::newRow("the section's factors and the bored pile")
        << MemberTexts{"", "0", "1", "curvature", "0,7", "12", "16", "0", "1", "1,2", "1", "", "28", "N", "1", "", "0"}
        << QByteArray("  <alfa_cc>1</alfa_cc>\r\n  <gamma_c_fi>1,2</gamma_c_fi>\r\n  <pal_wiercony>1</pal_wiercony>\r\n");
    QTest::newRow("the causes of creep")
        << MemberTexts{"6", "0", "1", "curvature", "0,7", "12", "16", "0", "0,9", "", "0", "80", "7", "S", "0", "0,5", "1"}
        << QByteArray("  <l0>6</l0>\r\n  <RH>80</RH>\r\n  <t0>7</t0>\r\n  <cement>S</cement>\r\n"
                      "  <obwod_schnacy>0</obwod_schnacy>\r\n  <M0Eqp_M0Ed>0,5</M0Eqp_M0Ed>\r\n"
                      "  <fi_ef_zero>1</fi_ef_zero>\r\n");
}

void tst_InputSetMember::memberRoundTrip()
{
    QFETCH(MemberTexts, member);
    QFETCH(QByteArray, elements);

    writeInputSetXml(path_, test::project(test::inputTexts(kStartTexts + kStartOtherTexts), {}, {}, member));
    QCOMPARE(readBytes(path_), xmlFile(kStartElements + kStartOtherElements + elements));
    const InputSetReading reading = readInputSetXml(path_);
    QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    QVERIFY(reading.member);
    QVERIFY(*reading.member == member);
    QVERIFY(!reading.loadCases);
}

void tst_InputSetMember::elementWithMoreThanTextIsRefused()
{
    writeBytes(path_, xmlFile(kStartElements + "  <eta_fi><x/>0,5</eta_fi>\r\n"));
    const InputSetReading reading = readInputSetXml(path_);
    QVERIFY(reading.error);
    QVERIFY2(reading.error->find("element <eta_fi> does not contain a single text node") != std::string::npos,
             reading.error->c_str());
    QVERIFY(!reading.member);
    // The old file: the start texts.
    writeBytes(path_, kStartXmlFile);
    QVERIFY(readInputSetXml(path_).member == startMemberTexts());
}

QTEST_MAIN(tst_InputSetMember)
#include "tst_input_set_member.moc"
