// The input set's two file formats: what is written, byte for byte, what is read back,
// and the message of each kind of failure, which reads nothing.

#include "files/input_set.h"
#include "files/input_set_text.h"
#include "files/input_set_xml.h"
#include "files_support.h"
#include "input_files_support.h"
#include "platform/numbers/errors.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zw;
using zw::test::kStartElements;
using zw::test::kStartOtherElements;
using zw::test::kStartOtherTexts;
using zw::test::kStartTextFile;
using zw::test::kStartTexts;
using zw::test::kStartXmlFile;
using zw::test::readBytes;
using zw::test::readTexts;
using zw::test::writeBytes;
using zw::test::xmlFile;

namespace {

// Odd texts a field may hold: XML's own characters, nothing, a non-number, a number with
// a point, Polish letters, blanks around a value; line 10 stays a whole number.
const QStringList kOddTexts{
    "<&>",  "",    "abc", "1.4",    QString::fromUtf8("Łódź"), " 200 ", QString::fromUtf8("żółć"),
    "-435", "2e2", " 6 ", "2,02 cm"};
// And for the values without a text line.
const QStringList kOddOtherTexts{"-1,5", "", "x", "20,5", "1E9", "<b>"};

} // namespace

// The tests share one path, which init() clears before each of them. Most write a file of known
// bytes there, read it back and compare texts, bar count and message; the round trips let the
// program write the file first.
class tst_InputSet : public QObject {
    Q_OBJECT

private slots:
    void init();

    void textFormatRoundTrip_data();
    void textFormatRoundTrip();
    void textFormatRefusesCharactersOutsideItsCodePage();
    void readingTextFormat_data();
    void readingTextFormat();

    void xmlFormatRoundTrip_data();
    void xmlFormatRoundTrip();
    void xmlFormatRefusesControlCharacters_data();
    void xmlFormatRefusesControlCharacters();
    void byteOrderMarkIsRefusedInEveryText_data();
    void byteOrderMarkIsRefusedInEveryText();
    void readingXmlFormat_data();
    void readingXmlFormat();
    void readingIntegrationOptions_data();
    void readingIntegrationOptions();

    void formatToldApartByContent_data();
    void formatToldApartByContent();
    void missingFileIsReportedWithItsName();
    void pipeIsRefusedWithoutWaiting();
    void largeOrDeepFileIsRefused_data();
    void largeOrDeepFileIsRefused();
    void savingIntoAMissingFolderFails();

private:
    void checkReading(const InputSetReading &reading, const QStringList &texts, int barCount, const QStringList &error);

    // One folder for the whole run, removed when the test object is destroyed.
    QTemporaryDir dir_;
    QString path_;
};

// QTest calls this before each test function and each data row, so no row sees the file of the one
// before it.
void tst_InputSet::init()
{
    QVERIFY(dir_.isValid());
    // The name has no extension, so readInputSetFile() has only the content to go by.
    path_ = dir_.filePath("dane_obwiednia");
    // The result is ignored: often there is no file to remove.
    QFile::remove(path_);
}

void tst_InputSet::textFormatRoundTrip_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("barCount");

    QTest::newRow("start values") << kStartTexts << kStartTextFile << 4;
    // Windows-1250: Ł A3, ó F3, ź 9F, ż BF, ł B3, ć E6.
    QTest::newRow("odd texts") << kOddTexts
                               << QByteArray("<&>\r\n\r\nabc\r\n1.4\r\n\xA3\xF3"
                                             "d\x9F\r\n 200 \r\n\xBF\xF3\xB3\xE6\r\n-435\r\n2e2\r\n 6 \r\n"
                                             "2,02 cm\r\n")
                               << 6;
}

void tst_InputSet::textFormatRoundTrip()
{
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, file);
    QFETCH(int, barCount);

    writeInputSetText(path_, test::inputTexts(texts));
    // The bytes are checked before reading back; otherwise a mistake that writer and reader share
    // would cancel out and go unseen.
    QCOMPARE(readBytes(path_), file);

    const InputSetReading reading = readInputSetText(path_);
    QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    // The texts come back as typed, blanks included, while the bar count is the number read from
    // them: " 6 " stays " 6 " and counts as 6.
    QCOMPARE(readTexts(reading), texts);
    QCOMPARE(reading.barCount, barCount);
}

void tst_InputSet::textFormatRefusesCharactersOutsideItsCodePage()
{
    QStringList texts = kStartTexts;
    // Index 4 is fyd, the field the message has to name. Windows-1250 has no Japanese characters.
    texts[4] = QString::fromUtf8("435 日本");
    try {
        writeInputSetText(path_, test::inputTexts(texts));
        QFAIL("a text Windows-1250 cannot hold was saved");
    } catch (const FileError &e) {
        QVERIFY2(QByteArray(e.what()).contains("fyd"), e.what());
    }
    // The refusal must come before anything is created under the final name.
    QVERIFY(!QFile::exists(path_));
}

void tst_InputSet::readingTextFormat_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("barCount");
    QTest::addColumn<QStringList>("error"); // parts of the message; none: no error

    const QStringList nine = kStartTexts.mid(0, 9);
    QTest::newRow("three lines refuse the whole file")
        << QByteArray("0,5\r\n0,05\r\n50\r\n") << QStringList{} << 0
        << QStringList{"has 3 lines, not the 11 of an input file; line 4 (wsp) is missing"};
    // Cutting at the last "2,02" removes the whole eleventh line and leaves ten complete ones.
    // This must be an error, since a bar area read as nothing would mean a section without
    // reinforcement.
    QTest::newRow("ten lines: no unreinforced section from a missing bar area")
        << kStartTextFile.left(kStartTextFile.lastIndexOf("2,02")) << QStringList{} << 0
        << QStringList{"has 10 lines, not the 11 of an input file; line 11 (pole_preta) is missing"};
    QTest::newRow("an empty file") << QByteArray() << QStringList{} << 0
                                   << QStringList{"has 0 lines, not the 11 of an input file; line 1 (sred) is missing"};
    QTest::newRow("an empty eleventh line: the bar area reads empty")
        << kStartTextFile.left(kStartTextFile.lastIndexOf("2,02")) + "\r\n"
        << (kStartTexts.mid(0, 10) << "") << 4 << QStringList{};
    // The pattern includes the line ends on both sides, so only the line that is just 4 is
    // replaced, not the 4 in 435.
    QTest::newRow("line 10 not a number")
        << QByteArray(kStartTextFile).replace("\r\n4\r\n", "\r\nabc\r\n") << QStringList{} << 0
        << QStringList{"line 10 (liczba_pretow): 'abc' is not a valid integer value"};
    QTest::newRow("line 10 with a decimal comma")
        << QByteArray(kStartTextFile).replace("\r\n4\r\n", "\r\n6,0\r\n") << QStringList{} << 0
        << QStringList{"'6,0' is not a valid integer value"};
    // 4294967300 is 2^32 + 4: cut to 32 bits it would turn into 4, the start value, and the
    // mistake would look like a good file.
    QTest::newRow("line 10 beyond 32 bits")
        << QByteArray(kStartTextFile).replace("\r\n4\r\n", "\r\n4294967300\r\n") << QStringList{} << 0
        << QStringList{"'4294967300' is not a valid integer value"};
    QTest::newRow("line 10 of 20 is read as 20") << QByteArray(kStartTextFile).replace("\r\n4\r\n", "\r\n20\r\n")
                                                 << (QStringList(nine) << "20"
                                                                       << "2,02")
                                                 << 20 << QStringList{};
    // Here the last text ends with the file instead of a line end, and still counts as the
    // eleventh line.
    QTest::newRow("LF alone ends a line, no end after the last")
        << QByteArray("0,5\n0,05\n50\n1,4\n435\n200\n0\n435\n200\n4\n2,02") << kStartTexts << 4 << QStringList{};
    // A CR ends the text but not the line: what follows up to the LF is dropped, so the number of
    // lines stays eleven and the later fields do not shift.
    QTest::newRow("the rest of a line after a CR is skipped")
        << QByteArray(kStartTextFile).replace("0,5\r\n", "0,5\rignored\r\n") << kStartTexts << 4 << QStringList{};
    QTest::newRow("blanks are kept, a byte-order mark starts a UTF-8 file")
        << "\xEF\xBB\xBF"
               + QByteArray(kStartTextFile)
                     .replace("0,5\r\n", " 0,5 \r\n")
                     .replace("\n50\r", "\n\xC5\xBC\xC3\xB3\xC5\x82\r")
        << (QStringList{" 0,5 ", "0,05", QString::fromUtf8("żół")} << kStartTexts.mid(3)) << 4 << QStringList{};
    // C5 opens a two-byte UTF-8 character whose second byte is missing. It is dropped and the line
    // end after it still counts; were the CR or LF taken as the second byte, the lines would be
    // torn apart.
    QTest::newRow("a character cut off at a line's end does not reach into the next line")
        << "\xEF\xBB\xBF" + QByteArray(kStartTextFile).replace("0,5\r\n", "0,5\xC5\r\n") << kStartTexts << 4
        << QStringList{};
    // Only the first eleven lines matter, whatever follows them.
    QTest::newRow("lines after the eleventh are not read")
        << kStartTextFile + "extra\r\n\r\nmore" << kStartTexts << 4 << QStringList{};
}

// The fields a reading sets, its bar count and its error, which names the file.
void tst_InputSet::checkReading(const InputSetReading &reading, const QStringList &texts, int barCount,
                                const QStringList &error)
{
    QCOMPARE(readTexts(reading), texts);
    // A refused file gives no texts, and its bar count is then not compared. The index comes from
    // the order of kInputSet, so the check follows that order if it changes.
    const auto barCountIndex = std::find(kInputSet.begin(), kInputSet.end(), Field::barCount) - kInputSet.begin();
    if (texts.size() > barCountIndex)
        QCOMPARE(reading.barCount, barCount);
    if (error.isEmpty()) {
        QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    } else {
        QVERIFY(reading.error);
        const QString message = QString::fromStdString(*reading.error);
        // Each row lists only the parts of the message it is about; the file's path is required
        // for every error.
        for (const QString &part : error)
            QVERIFY2(message.contains(part), qPrintable(message));
        QVERIFY2(message.contains(path_), qPrintable(message));
    }
}

void tst_InputSet::readingTextFormat()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, texts);
    QFETCH(int, barCount);
    QFETCH(QStringList, error);

    writeBytes(path_, file);
    // A failed check inside the helper returns only from the helper, but QTest has already marked
    // the row as failed, so nothing may be added after this call that relies on it.
    checkReading(readInputSetText(path_), texts, barCount, error);
}

void tst_InputSet::xmlFormatRoundTrip_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("barCount");

    // The XML format holds seventeen texts: the eleven of the text format and six more.
    QTest::newRow("start values") << kStartTexts + kStartOtherTexts << kStartXmlFile << 4;
    // In the file "<" and "&" are escaped while ">" stands as it is, and empty texts are written
    // as a pair of tags. The two integration options, not set here, are written as 0.
    QTest::newRow("odd texts") << kOddTexts + kOddOtherTexts
                               << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                             "<dane_obwiednia>\r\n"
                                             "  <sred>&lt;&amp;></sred>\r\n"
                                             "  <otul></otul>\r\n"
                                             "  <fck>abc</fck>\r\n"
                                             "  <wsp>1.4</wsp>\r\n"
                                             "  <fyd>\xC5\x81\xC3\xB3"
                                             "d\xC5\xBA</fyd>\r\n"
                                             "  <Es> 200 </Es>\r\n"
                                             "  <glebokosc>\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87</glebokosc>\r\n"
                                             "  <fyd_pozar>-435</fyd_pozar>\r\n"
                                             "  <Es_pozar>2e2</Es_pozar>\r\n"
                                             "  <liczba_pretow> 6 </liczba_pretow>\r\n"
                                             "  <pole_preta>2,02 cm</pole_preta>\r\n"
                                             "  <MEd>-1,5</MEd>\r\n"
                                             "  <NEd></NEd>\r\n"
                                             "  <skok_M>x</skok_M>\r\n"
                                             "  <skok_N>20,5</skok_N>\r\n"
                                             "  <podzial_X>1E9</podzial_X>\r\n"
                                             "  <podzial_Y>&lt;b></podzial_Y>\r\n"
                                             "  <calkowanie_dokladne>0</calkowanie_dokladne>\r\n"
                                             "  <przekroj_netto>0</przekroj_netto>\r\n"
                                             "</dane_obwiednia>\r\n")
                               << 6;
}

void tst_InputSet::xmlFormatRoundTrip()
{
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, file);
    QFETCH(int, barCount);

    // The other parts of the project stay at their start values, and the expected bytes hold no
    // elements for them apart from the two options.
    writeInputSetXml(path_, test::project(test::inputTexts(texts)));
    QCOMPARE(readBytes(path_), file);

    const InputSetReading reading = readInputSetXml(path_);
    QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    QCOMPARE(readTexts(reading), texts);
    QCOMPARE(reading.barCount, barCount);
}

void tst_InputSet::xmlFormatRefusesControlCharacters_data()
{
    QTest::addColumn<QString>("fyd");
    // An empty code marks the rows whose text must be saved and come back unchanged.
    QTest::addColumn<QString>("refused"); // the character's code in the message; empty: saved

    QTest::newRow("start of heading") << QString("435\u0001") << "U+0001";
    QTest::newRow("line feed, which would come back changed") << QString("4\n35") << "U+000A";
    QTest::newRow("unit separator") << QString("\u001F435") << "U+001F";
    QTest::newRow("U+FFFE, which XML forbids") << QString("435\uFFFE") << "U+FFFE";
    QTest::newRow("U+FFFF, which XML forbids") << QString("4\uFFFF35") << "U+FFFF";
    // Read back, a leading U+FEFF is a byte-order mark, which every conversion of the text
    // drops (a QString of a literal too, hence the QChar).
    const QChar byteOrderMark(0xFEFF);
    // The same character is refused in front and kept inside a text, because only at the start
    // would reading take it for a byte-order mark.
    QTest::newRow("U+FEFF at the start, which loading drops") << byteOrderMark + QString("435") << "U+FEFF";
    QTest::newRow("U+FEFF within is stored") << QString("4") + byteOrderMark + "35" << QString();
    // A tab is a control character as well, but one that XML allows and that survives reading.
    QTest::newRow("a tab is stored") << QString("435\t") << QString();
    QTest::newRow("U+FFFD is stored") << QString("435\uFFFD") << QString();
}

void tst_InputSet::xmlFormatRefusesControlCharacters()
{
    QFETCH(QString, fyd);
    QFETCH(QString, refused);
    QStringList texts = kStartTexts + kStartOtherTexts;
    texts[4] = fyd;
    // Both outcomes are checked here. If saving succeeds, the row must expect no refusal and the
    // text must come back equal; if it throws, the row must expect that refusal.
    try {
        writeInputSetXml(path_, test::project(test::inputTexts(texts)));
        QVERIFY2(refused.isEmpty(), "a control character was saved");
        QCOMPARE(readTexts(readInputSetXml(path_)), texts);
    } catch (const FileError &e) {
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(!refused.isEmpty() && message.contains("fyd") && message.contains(refused), e.what());
        // init() removed the file, so one found now would have been made by the refused save.
        QVERIFY(!QFile::exists(path_));
    }
}

// A member text, a title text and a load case's name that begin with U+FEFF are refused as
// a field's text is, naming the text, and the file saved before stays.
void tst_InputSet::byteOrderMarkIsRefusedInEveryText_data()
{
    QTest::addColumn<int>("where"); // 0 member, 1 title, 2 case name
    QTest::addColumn<QString>("named");
    QTest::newRow("member text") << 0 << "l0";
    QTest::newRow("title text") << 1 << "projekt";
    QTest::newRow("load case name") << 2 << "load case 1";
}

void tst_InputSet::byteOrderMarkIsRefusedInEveryText()
{
    QFETCH(int, where);
    QFETCH(QString, named);
    // A good file comes first, so that the refused save has something it could damage.
    writeInputSetXml(path_, test::project(test::inputTexts(kStartTexts)));
    const QByteArray before = readBytes(path_);
    // The literal is split because "6" is a hexadecimal digit and would otherwise be read as part
    // of the escape \xBF.
    const std::string text = "\xEF\xBB\xBF"
                             "6";
    MemberTexts member = startMemberTexts();
    TitleTexts title;
    std::vector<LoadCase> cases;
    // Only one of the three places gets the text; the other two stay at their start values, so the
    // message can come only from the place under test.
    if (where == 0)
        member[static_cast<std::size_t>(MemberField::length)] = text;
    else if (where == 1)
        title[static_cast<std::size_t>(TitleField::project)] = text;
    else
        cases.push_back({text, 1, 1});
    try {
        writeInputSetXml(path_, test::project(test::inputTexts(kStartTexts), cases, {}, member, title));
        QFAIL("a text beginning with U+FEFF was saved");
    } catch (const FileError &e) {
        const QString message = QString::fromUtf8(e.what());
        // A case is named by its number, counted from one, as its own name is the text refused.
        QVERIFY2(message.contains(named) && message.contains("U+FEFF"), e.what());
    }
    QCOMPARE(readBytes(path_), before);
}

void tst_InputSet::readingXmlFormat_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("barCount");
    QTest::addColumn<QStringList>("error"); // parts of the message; none: no error

    // Files of earlier versions hold the eleven values only: the others take their defaults.
    const QStringList start = kStartTexts + kStartOtherTexts;
    // The elements are found by name, so order does not matter. The unknown <uwaga>, the comment
    // and the attribute are passed over.
    QTest::newRow("elements in reverse order, extras, comments and attributes")
        << xmlFile("<!-- saved by hand -->\r\n<pole_preta>2,02</pole_preta><liczba_pretow>4</liczba_pretow>"
                   "<Es_pozar>200</Es_pozar><uwaga>x</uwaga><fyd_pozar a=\"1\">435</fyd_pozar>"
                   "<glebokosc>0</glebokosc><Es>200</Es><fyd>435</fyd><wsp>1,4</wsp>"
                   "<fck>50</fck><otul>0,05</otul><sred>0,5</sred>\r\n")
        << start << 4 << QStringList{};
    // Nine attributes are the most allowed. The ten equals signs in the comment and in the
    // processing instruction, and those inside quotes, must not add to the count, nor may the ">"
    // in a quoted value end the tag early.
    QTest::newRow("nine attributes; signs in quotes and comments are no attributes")
        << xmlFile("<!-- a=1 b=2 c=3 d=4 e=5 f=6 g=7 h=8 i=9 j=10 -->\r\n<?pi a=1 b=2 c=3 d=4 e=5 f=6 g=7 h=8 i=9 j=10?>"
                   + QByteArray(kStartElements)
                         .replace("<fyd_pozar>", "<fyd_pozar a=\"=\" b='=>=' c=\"\" d=\"\" e=\"\" f=\"\" g=\"\" "
                                                 "h=\"\" i=\"\">"))
        << start << 4 << QStringList{};
    // The added 0,6 stands before the usual 0,5, and no error is raised for the second element.
    QTest::newRow("the first of two elements of a name counts")
        << xmlFile("<sred>0,6</sred>" + kStartElements) << (QStringList{"0,6"} << start.mid(1)) << 4 << QStringList{};
    // Character data is taken literally, angle brackets included, and <otul/> means an empty text,
    // not a missing element.
    QTest::newRow("character data and an empty-element tag")
        << xmlFile(QByteArray(kStartElements)
                       .replace("<sred>0,5</sred>", "<sred><![CDATA[<0,5>]]></sred>")
                       .replace("<otul>0,05</otul>", "<otul/>"))
        << (QStringList{"<0,5>", ""} << start.mid(2)) << 4 << QStringList{};
    QTest::newRow("not well-formed") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<dane_obwiednia>\r\n"
                                                   "  <sred>0,5</sred>\r\n  <otul>0,05</fck>\r\n</dane_obwiednia>\r\n")
                                     << QStringList{} << 0
                                     << QStringList{"is not well-formed XML: ", "(line 4, column "};
    QTest::newRow("the text format is not XML") << kStartTextFile << QStringList{} << 0 << QStringList{"(line 1,"};
    QTest::newRow("no root dane_obwiednia")
        << QByteArray("<?xml version=\"1.0\"?>\r\n<dane>" + kStartElements + "</dane>\r\n") << QStringList{} << 0
        << QStringList{"has no root element <dane_obwiednia>"};
    // The pattern changes the opening and the closing tag alike, so the file stays well-formed and
    // only the name fails to match.
    QTest::newRow("names compare with case")
        << xmlFile(QByteArray(kStartElements).replace("sred>", "SRED>")) << QStringList{} << 0
        << QStringList{"<dane_obwiednia> has no element <sred>"};
    QTest::newRow("missing element") << xmlFile(QByteArray(kStartElements).replace("<fck>50</fck>", ""))
                                     << QStringList{} << 0 << QStringList{"<dane_obwiednia> has no element <fck>"};
    QTest::newRow("element holding an element")
        << xmlFile(QByteArray(kStartElements).replace("<wsp>1,4</wsp>", "<wsp><x>1,4</x></wsp>")) << QStringList{} << 0
        << QStringList{"element <wsp> does not contain a single text node"};
    // Text in front of the inner element does not help: reading the 435 alone would silently pass
    // over part of the content.
    QTest::newRow("element holding text and an element")
        << xmlFile(QByteArray(kStartElements).replace("<fyd>435</fyd>", "<fyd>435<b/></fyd>")) << QStringList{} << 0
        << QStringList{"element <fyd> does not contain a single text node"};
    QTest::newRow("bar count not a whole number")
        << xmlFile(QByteArray(kStartElements).replace("<liczba_pretow>4<", "<liczba_pretow>4,5<")) << QStringList{} << 0
        << QStringList{"element <liczba_pretow>: '4,5' is not a valid integer value"};
    // The pattern is anchored at both ends, so only the text that is exactly "4" is replaced and
    // not "435" or "1,4". It works on a copy, as replaceInStrings() changes the list in place.
    QTest::newRow("bar count of 5 is read as 5")
        << xmlFile(QByteArray(kStartElements).replace("<liczba_pretow>4<", "<liczba_pretow>5<"))
        << QStringList(kStartTexts).replaceInStrings(QRegularExpression("^4$"), "5") + kStartOtherTexts << 5
        << QStringList{};
    // <skok_N> is taken out and comes back as its default of 1000, while the 1500 and the 80
    // beside it are read from the file.
    QTest::newRow("the other values, one of them missing")
        << xmlFile(kStartElements
                   + QByteArray(kStartOtherElements)
                         .replace("<NEd>0<", "<NEd>1500<")
                         .replace("<podzial_X>50<", "<podzial_X>80<")
                         .replace("  <skok_N>1000</skok_N>\r\n", ""))
        << kStartTexts + QStringList{"0", "1500", "100", "1000", "80", "100"} << 4 << QStringList{};
    // An unknown element may hold attributes and further elements; the rule of a single text
    // applies only to the known ones.
    QTest::newRow("elements of later versions are passed over")
        << xmlFile(kStartElements + kStartOtherElements
                   + "  <slup dlugosc=\"3,5\"><podpora typ=\"A\">x</podpora></slup>\r\n  <wersja>4</wersja>\r\n")
        << start << 4 << QStringList{};
    // These six may be missing, but one that is present must hold plain text like the first
    // eleven; a bad one refuses the whole file instead of taking its default.
    QTest::newRow("one of the other values holding an element")
        << xmlFile(kStartElements + QByteArray(kStartOtherElements).replace("<skok_M>100<", "<skok_M><b>100</b><"))
        << QStringList{} << 0 << QStringList{"element <skok_M> does not contain a single text node"};
}

void tst_InputSet::readingIntegrationOptions_data()
{
    QTest::addColumn<QByteArray>("options"); // the file's lines after the values
    QTest::addColumn<bool>("exact");
    QTest::addColumn<bool>("net");
    QTest::addColumn<QString>("error"); // part of the message; empty: no error

    const QByteArray exactOn = "  <calkowanie_dokladne>1</calkowanie_dokladne>\r\n";
    const QByteArray netOn = "  <przekroj_netto>1</przekroj_netto>\r\n";
    // Without the elements both options are off, which is still a value: the reading has options,
    // unlike that of a text file.
    QTest::newRow("a file of earlier versions: off") << QByteArray() << false << false << "";
    QTest::newRow("exact") << exactOn << true << false << "";
    // The options are found by name too, so net may stand before exact.
    QTest::newRow("net, exact written off")
        << netOn + "<calkowanie_dokladne>0</calkowanie_dokladne>" << false << true << "";
    // Blanks around the digit are ignored here, although field texts keep theirs.
    QTest::newRow("both, blanks around") << "<calkowanie_dokladne> 1 </calkowanie_dokladne>" + netOn << true << true
                                         << "";
    QTest::newRow("neither 0 nor 1") << QByteArray("<przekroj_netto>tak</przekroj_netto>") << false << false
                                     << "element <przekroj_netto>: 'tak' is neither 0 (off) nor 1 (on)";
    // An empty element is not the same as a missing one: it is refused and does not mean "off".
    QTest::newRow("empty") << QByteArray("<calkowanie_dokladne/>") << false << false
                           << "element <calkowanie_dokladne>: '' is neither 0";
    QTest::newRow("holding an element") << QByteArray("<przekroj_netto><b>1</b></przekroj_netto>") << false << false
                                        << "element <przekroj_netto> does not contain a single text node";
}

// The options come back as saved; a text file has none.
void tst_InputSet::readingIntegrationOptions()
{
    QFETCH(QByteArray, options);
    QFETCH(bool, exact);
    QFETCH(bool, net);
    QFETCH(QString, error);

    writeBytes(path_, xmlFile(kStartElements + options));
    const InputSetReading reading = readInputSetFile(path_);
    if (!error.isEmpty()) {
        const QString message = QString::fromStdString(reading.error.value_or(""));
        QVERIFY2(message.contains(path_) && message.contains(error), qPrintable(message));
        // A refused file must not hand over options, not even the one that was read without
        // trouble.
        QVERIFY(!reading.integration);
        return;
    }
    QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    QCOMPARE(reading.integration, std::optional(IntegrationOptions{exact, net}));

    // The options just read are saved and read again, overwriting the file of this row, so each
    // accepted pair also goes through the writer.
    writeInputSetXml(path_, test::project(test::inputTexts(kStartTexts + kStartOtherTexts), {}, *reading.integration));
    QCOMPARE(readInputSetFile(path_).integration, reading.integration);
    // The text format has no place for the options, so the reading must leave them unset and not
    // report them as off; a caller can then tell the two apart.
    writeInputSetText(path_, test::inputTexts(kStartTexts));
    QVERIFY(!readInputSetFile(path_).integration);
}

void tst_InputSet::readingXmlFormat()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, texts);
    QFETCH(int, barCount);
    QFETCH(QStringList, error);

    writeBytes(path_, file);
    checkReading(readInputSetXml(path_), texts, barCount, error);
}

void tst_InputSet::formatToldApartByContent_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<bool>("xml");

    // The diameter is changed to 0,6 so that a value left at its start text cannot pass for one
    // that was read.
    QTest::newRow("text") << QByteArray(kStartTextFile).replace("0,5\r\n", "0,6\r\n") << "0,6" << false;
    QTest::newRow("XML") << QByteArray(kStartXmlFile).replace(">0,5<", ">0,6<") << "0,6" << true;
    QTest::newRow("XML after a byte-order mark")
        << "\xEF\xBB\xBF" + QByteArray(kStartXmlFile).replace(">0,5<", ">0,6<") << "0,6" << true;
    // The first line, which holds the declaration, is cut off: XML allows a declaration only at
    // the very start, so blank lines may come first only in a file without one.
    QTest::newRow("XML without a declaration, after blank lines")
        << "\r\n \r\n" + QByteArray(kStartXmlFile).mid(kStartXmlFile.indexOf('\n') + 1).replace(">0,5<", ">0,6<")
        << "0,6" << true;
}

void tst_InputSet::formatToldApartByContent()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, diameter);
    QFETCH(bool, xml);

    writeBytes(path_, file);
    const InputSetReading reading = readInputSetFile(path_);
    QVERIFY2(!reading.error, reading.error.value_or("").c_str());
    // The length of the list shows which reader was chosen: seventeen texts from XML, eleven from
    // the text format.
    QCOMPARE(readTexts(reading),
             (QStringList{diameter} << kStartTexts.mid(1)) + (xml ? kStartOtherTexts : QStringList()));
}

void tst_InputSet::missingFileIsReportedWithItsName()
{
    // The three readers share one signature and must report a missing file in the same words.
    // init() made sure there is none.
    for (const auto read : {&readInputSetText, &readInputSetXml, &readInputSetFile}) {
        const InputSetReading reading = read(path_);
        QVERIFY(reading.texts.empty());
        QVERIFY(reading.error);
        const QString message = QString::fromStdString(*reading.error);
        // Only the beginning is compared, because the reason after the colon comes from the
        // system.
        QVERIFY2(message.startsWith("Cannot open \"" + path_ + "\": "), qPrintable(message));
    }
}

void tst_InputSet::pipeIsRefusedWithoutWaiting()
{
    QCOMPARE(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
    // Opening a pipe to read normally blocks until someone opens it to write. The helper then
    // returns nothing after ten seconds, so a waiting reader fails the test instead of hanging it.
    const auto message = test::readOfPipe(
        path_, [&] { return QString::fromStdString(readInputSetFile(path_).error.value_or("")); });
    QVERIFY2(message, "reading waited for a writer of the pipe");
    QCOMPARE(*message, "\"" + path_ + "\" is a pipe, which no input data file is; it was not read");
}

void tst_InputSet::largeOrDeepFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qint64>("size"); // the start, then zero bytes up to this size
    QTest::addColumn<QString>("error");

    // Each level takes 7 bytes and the frame around them 46. A depth of 200000 makes 1400046
    // bytes, above the limit of 1048576; 140000 makes 980046, below it, so that file has to be
    // parsed and is refused for its content.
    const auto nested = [](int depth) {
        return "<dane_obwiednia><sred>" + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth)
               + "</sred></dane_obwiednia>";
    };
    const QString tooLarge = "is larger than 1048576 bytes";
    QTest::newRow("a gigabyte of text") << kStartTextFile << (qint64(1) << 30) << tooLarge;
    // The comment is never closed, so a parser looking for its end would go through the whole
    // gigabyte; the size must be checked first.
    QTest::newRow("a gigabyte in an XML comment")
        << QByteArray("<dane_obwiednia><!--") << (qint64(1) << 30) << tooLarge;
    QTest::newRow("200000 nested elements") << nested(200000) << qint64(0) << tooLarge;
    QTest::newRow("140000 nested elements, within the limit")
        << nested(140000) << qint64(0) << "element <sred> does not contain a single text node";
    // A megabyte of them: the stream reader alone would take minutes over it.
    QByteArray attributes = "<?xml version=\"1.0\"?>\n<dane_obwiednia";
    const QByteArray letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // 143364 is 52 + 52² + 52³, the number of names with one to three letters. With the space and
    // the ='' they take 1000740 bytes, so the file stays within the size limit and only the
    // attribute count can refuse it.
    for (int i = 0; i < 143364; ++i) {
        attributes += ' ';
        // Counts in letters without a zero: i = 0 gives "a", i = 51 gives "Z" and i = 52 gives
        // "aa". No name repeats, so the file is not refused for a duplicate attribute.
        for (int n = i + 1; n > 0; n = (n - 1) / 52)
            attributes += letters[(n - 1) % 52]; // all names of one letter, then of two, ...
        attributes += "=''";
    }
    QTest::newRow("143364 attributes on the root")
        << attributes + ">" + kStartElements + "</dane_obwiednia>" << qint64(0)
        << ", line 2: an element has more than 9 attributes, which no input file has; it was not read";
    // A case's name, NEd, MEd and its six optional columns (M01, MEdz, M01z, NEd,fi, MEd,fi, M0Eqp).
    QTest::newRow("ten attributes on an element")
        << xmlFile(QByteArray(kStartElements).replace("<fck>", "<fck a='' b='' c='' d='' e='' f='' g='' h='' i='' j=''>"))
        << qint64(0) << ", line 5: an element has more than 9 attributes";
}

void tst_InputSet::largeOrDeepFileIsRefused()
{
    QFETCH(QByteArray, start);
    QFETCH(qint64, size);
    QFETCH(QString, error);
    writeBytes(path_, start);
    // A size of 0 means that the file is just its start.
    if (size > 0) {
        // Sparse: no room on the disk, yet reading it whole would take its size.
        QFile file(path_);
        // The file is longer than its start by zero bytes, which resize() adds without writing
        // them.
        QVERIFY(file.resize(size));
    }

    const InputSetReading reading = readInputSetFile(path_);
    // Whatever the reason for the refusal, no text from the good beginning of the file may be
    // returned.
    QVERIFY(reading.texts.empty());
    const QString message = QString::fromStdString(reading.error.value_or(""));
    QVERIFY2(message.contains(path_) && message.contains(error), qPrintable(message));
}

void tst_InputSet::savingIntoAMissingFolderFails()
{
    const QString path = dir_.filePath("no such folder/dane.txt");
    using Write = void (*)(const QString &, const InputTexts &);
    // The XML writer takes a whole project, so a lambda without captures wraps it; that converts
    // to the same function pointer type and both writers run through one loop.
    for (const Write write : {Write(&writeInputSetText), Write([](const QString &file, const InputTexts &texts) {
                                  writeInputSetXml(file, test::project(texts));
                              })}) {
        try {
            write(path, test::inputTexts(kStartTexts));
            QFAIL("saving into a missing folder reported no error");
        } catch (const FileError &e) {
            // The message must name the path the user chose, whichever writer failed.
            QVERIFY2(QString::fromUtf8(e.what()).contains(path), e.what());
        }
    }
}

QTEST_GUILESS_MAIN(tst_InputSet)
#include "tst_input_set.moc"
