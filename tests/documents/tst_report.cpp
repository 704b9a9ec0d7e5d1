// The calculation report read back with the poppler tools: two A4 pages of vectors and
// text, holding the inputs, the design values with their formulas, the steel values of
// the fire curves and the extremes of every curve, in Polish and in English.

#include "analysis/section/integration_options.h"
#include "analysis/member/load_cases.h"
#include "documents/report.h"
#include "files/text_fields_host.h"
#include "platform/numbers/errors.h"
#include "platform/qt/translations.h"

#include "document_tools_support.h"
#include "files_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace zw;

namespace {

// QString::number writes a point whatever the locale and groups no thousands, so 1234.56 becomes
// "1234,6". The comma holds for both report languages: the English rows expect "= 0,6 m" too.
QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1).replace('.', ',');
}

} // namespace

// Each test that gets a report writes it into a temporary folder of its own and searches the text
// pdftotext returns, with the spaces taken out. When the tool fails that text is empty, so every
// search for an expected part fails too. Qt Test calls init() before each data row, which keeps
// the language one row installs from reaching the next.
class tst_Report : public QObject {
    Q_OBJECT
private slots:
    // The report speaks the installed language; the program starts in Polish.
    void init() { zw::installLanguage(0); }
    void contents_data();
    void contents();
    void onlyForCurrentResults();
    void loadCaseTable_data();
    void loadCaseTable();
    void utilisationReadsRoundedUp();
    void sectionFactorsAreNamed_data();
    void sectionFactorsAreNamed();
};

// The depth decides which fire texts appear. contents() sets a cover of 0,06, so depth 0,08 burns
// past the cover and leaves the bars outside the reduced section, 0,01 keeps them inside, and "0"
// gives no fire curves at all.
void tst_Report::contents_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("exactNet");

    // With fck 60 the strain limits depend on the strength: 10^0,53 is about 3,388, and 2,0 +
    // 0,085 · 3,388 = 2,288; 0,3^4 is 0,0081, and 2,6 + 35 · 0,0081 = 2,8835, shown as 2,884. The
    // fire yield strain is 300 / 180 = 1,667.
    QTest::newRow("Polish, bars outside the reduced section")
        << 0 << "0,08"
        << QStringList{"Raport obliczeń",
                       "Plik danych:",
                       "dane_slupa.txt",
                       "Średnica",
                       "= 0,6 m",
                       "= 0,06 m",
                       "= 8",
                       "= 3,14 cm²",
                       "= 60 MPa",
                       "= 1,5",
                       "= 435 MPa",
                       "= 200 GPa",
                       "= 0,08 m",
                       "= 300 MPa",
                       "= 180 GPa",
                       "fcd",
                       "= 0,9 · fck / γc = 0,9 · 60 / 1,5 = 36 MPa",
                       "= 2,0 + 0,085 · (fck − 50)^0,53 = 2,288 ‰",
                       "= 2,6 + 35 · ((90 − fck) / 100)^4 = 2,884 ‰",
                       "= fyd / Es = 435 MPa / 200 GPa = 2,175 ‰",
                       "= D − 2 · g = 0,6 − 2 · 0,08 = 0,44 m",
                       "pręty poza przekrojem zredukowanym",
                       "= fyd,fi / Es,fi = 300 MPa / 180 GPa = 1,667 ‰",
                       "pożar, układ B",
                       "Dokładność: podział X × Y = 40 × 80",
                       "M [kNm]",
                       "N [kN]",
                       "układ A:",
                       "układ B:",
                       "pożar:",
                       "strona 2 z 2",
                       "Beton sumowany po siatce 40 × 80 komórek",
                       "przekrój brutto"}
        << false;
    // Only the words change with the language here; numbers keep their decimal comma. This row
    // reads "fire, layout A" where the row above reads "pożar, układ B", so between them both fire
    // layouts are looked for.
    QTest::newRow("English, bars inside the reduced section")
        << 1 << "0,01"
        << QStringList{"Calculation report",
                       "Input file:",
                       "Diameter",
                       "= 0,6 m",
                       "bars inside the reduced section",
                       "fire, layout A",
                       "Accuracy: grid X × Y = 40 × 80",
                       "layout A:",
                       "layout B:",
                       "fire:",
                       "page 2 of 2",
                       "Concrete summed over a grid of 40 × 80 cells",
                       "gross section"}
        << false;
    QTest::newRow("Polish, no fire") << 0 << "0"
                                     << QStringList{"bez pożaru (głębokość opalenia 0)", "układ B", "podział X × Y"}
                                     << false;
    // contents() types the 40 × 80 grid for this row as well, yet the accuracy line must speak of
    // exact integration.
    QTest::newRow("English, exact integration, net section")
        << 1 << "0"
        << QStringList{"Concrete integrated exactly over the section's circle",
                       "centre times the bar's area is deducted", "Accuracy: exact integration"}
        << true;
}

// Runs one calculation per row and checks its report three ways: the row's fixed texts, figures
// taken from the computed curves, and the rendered pages. Inputs are given as typed texts under
// their control names; those a row does not vary are the same for all rows, which is why the
// expected formulas can be written out by hand.
void tst_Report::contents()
{
    QFETCH(int, language);
    zw::installLanguage(language);
    QFETCH(QString, depth);
    QFETCH(QStringList, expected);
    QFETCH(bool, exactNet);
    // The report tells the curves of the chosen integration, whatever the grid was.
    const IntegrationOptions integration = exactNet ? IntegrationOptions{true, true} : IntegrationOptions{};
    const CalculationResults results = test::calculateDirectly({{"lbe_Srednica_", "0,6"},
                                                                {"lbe_Otulina_", "0,06"},
                                                                {"lbe_Fck_", "60"},
                                                                {"lbe_gammaC_", "1,5"},
                                                                {"lbe_Glebokosc_", depth},
                                                                {"lbe_Fyd_Pozar_", "300"},
                                                                {"lbe_Es_Pozar_", "180"},
                                                                {"lbe_Liczba_Pret_", "8"},
                                                                {"lbe_Pole_Pret", "3,14"},
                                                                {"lbe_podziaX_", "40"},
                                                                {"lbe_podziaY_", "80"}},
                                                               integration);
    const CheckedCurves &curves = results.curves;
    // Fire curves exist exactly when the depth is not zero; the branch further down that reads
    // them relies on this.
    QCOMPARE(curves.fire.has_value(), depth != "0");

    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results),
                {dir.filePath("dane_slupa.txt"), QDateTime(QDate(2026, 3, 1), QTime(9, 30))});

    // Where the text extraction puts spaces is its own affair.
    const QString text = test::pdfText(path).remove(' ');
    // The part is copied because remove() changes the string in place. Only plain spaces go, on
    // both sides; line breaks stay in the text, so an expected part must lie on one extracted
    // line.
    for (QString part : expected)
        QVERIFY2(text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
    // The date and time given to writeReport, run together because the space between them was
    // removed.
    QVERIFY(text.contains("2026-03-0109:30"));
    // The extremes of the curves as computed.
    QVERIFY(text.contains(oneDecimal(curves.A.back().N)));
    // The end points of the curves are taken from the results rather than typed in, so these
    // checks follow a change in the calculation. Each looks for the figure anywhere in the text,
    // not in a particular row.
    QVERIFY(text.contains(oneDecimal(curves.B.front().N)));
    double mMax = 0;
    for (const TSilaMoment &point : curves.B)
        mMax = std::max(mMax, point.M);
    // The greatest moment can lie anywhere along the curve, hence the search over all points of
    // layout B.
    QVERIFY(text.contains(oneDecimal(mMax)));
    // Without fire, the label of a fire layout must be missing in the language of the row.
    if (curves.fire)
        QVERIFY(text.contains(oneDecimal((*curves.fire)[0].back().N)));
    else
        QVERIFY(!text.contains(language == 0 ? "pożar,układA" : "fire,layoutA"));

    // Two A4 pages (595 × 842 points), drawn as vectors.
    QCOMPARE(test::pdfImageCount(path), 0);
    // At 72 dpi one pixel is one point, so the size in pixels is the page size in points.
    for (int page : {1, 2})
        QCOMPARE(test::pdfPage(path, page, 72).size(), QSize(595, 842));
    // pdftoppm fails for a page past the last one and pdfPage then gives a null image, so together
    // with the loop above this fixes the count at two.
    QVERIFY(test::pdfPage(path, 3, 72).isNull());
    // The chart on page 2 shows the curves in their colours.
    const QImage chart = test::pdfPage(path, 2, 72);
    // Only pixels of exactly this green count; those blended with the background at a line's edges
    // do not.
    int green = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x)
            green += chart.pixel(x, y) == qRgb(0, 128, 0);
    QVERIFY(green > 100);
}

// The whole expression must throw, whichever of the two calls does it, and the path must stay
// without a file.
void tst_Report::onlyForCurrentResults()
{
    // Results out of date are none.
    const std::optional<CalculationResults> none;
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    QVERIFY_THROWS_EXCEPTION(Error, writeReport(path, reportValue(none), {}));
    QVERIFY(!QFile::exists(path));
}

// The page count grows with the list: 2 cases still fit the usual two pages, 150 take five.
// Finding "page 1 of 5" shows that the first page already knows the total.
void tst_Report::loadCaseTable_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Polish, a few cases") << 0 << 2 << 2
                                         << QStringList{"Przypadki obciążenia", "z pól NEd, MEd", "K1", "1000,0", "K2",
                                                        "nie spełnia",          "strona 2 z 2"};
    QTest::newRow("English, a list over more pages")
        << 1 << 150 << 5 << QStringList{"Load cases", "fails", "K150", "page 5 of 5", "page 1 of 5"};
}

// Writes a report with case 0 and a list of load cases, then checks the table's texts, the figures
// of K1's row, the markers on the chart and the exact number of pages.
void tst_Report::loadCaseTable()
{
    QFETCH(int, language);
    zw::installLanguage(language);
    QFETCH(int, cases);
    QFETCH(int, pages);
    QFETCH(QStringList, expected);
    CalculationResults results = test::calculateDirectly({});
    // Shown on the chart: the design point of the fields is case 0.
    results.designPoint = TSilaMoment{100, 1000};
    // A LoadCase takes NEd before MEd, while TSilaMoment takes the moment first: {100, 1000} above
    // and {"K1", 1000, 100} here are the same point.
    std::vector<LoadCase> list{{"K1", 1000, 100}, {"K2", 1000, 1000}};
    // Numbering goes on from the two fixed cases, so the list holds exactly `cases` entries and
    // the last of 150 is K150. With 2 the loop adds nothing.
    for (int i = 3; i <= cases; ++i)
        list.push_back({"K" + std::to_string(i), 100.0 * i, 10});
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results),
                {{}, QDateTime(QDate(2026, 3, 1), QTime(9, 30)), LoadCase{{}, 1000, 100}, list});

    const QString text = test::pdfText(path).remove(' ');
    for (QString part : expected)
        QVERIFY2(text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
    // The case's row: NEd, MEd, MRd of both layouts, η rounded up, verdict.
    const LoadCaseCheck k1 = checkLoadCase(list[0], results.curves);
    // The expected η is built as the report must show it: times 1000, up to the next whole number,
    // back again, so 0,4231 gives 423,1, then 424, then "0,424". Both dereferences need K1 to have
    // an MRd in each layout.
    for (const QString &value : {oneDecimal(*k1.normal.A.MRd), oneDecimal(*k1.normal.B.MRd),
                                 QString::number(std::ceil(k1.normal.eta * 1000) / 1000, 'f', 3).replace('.', ',')})
        QVERIFY2(text.contains(value), qPrintable(value));
    // The chart (470 points high, its top 80 points down the page, the legend below it)
    // marks the cases: K2 fails (an orange square), K1 holds (a purple circle).
    const QImage chart = test::pdfPage(path, 2, 144);
    int holds = 0;
    int fails = 0;
    // 144 dpi gives two pixels per point, hence the factor 2; 550 is the top at 80 plus the height
    // of 470. Stopping there keeps anything drawn in the legend out of the counts.
    for (int y = 2 * 80; y < 2 * 550; ++y)
        for (int x = 0; x < chart.width(); ++x) {
            holds += chart.pixel(x, y) == qRgb(128, 0, 128);
            fails += chart.pixel(x, y) == qRgb(255, 140, 0);
        }
    QVERIFY2(holds > 20 && fails > 20, qPrintable(QString("%1 %2").arg(holds).arg(fails)));
    // The last page renders and the next does not, so the count is exact; the first check also
    // shows that a null image in the second is not just the tool failing to run.
    QVERIFY(!test::pdfPage(path, pages, 72).isNull());
    QVERIFY(test::pdfPage(path, pages + 1, 72).isNull());
}

// A case 0,03 % over its capacity (K1 scaled along its ray) reads 1,001, never 1,000,
// next to its verdict.
void tst_Report::utilisationReadsRoundedUp()
{
    const CalculationResults results = test::calculateDirectly({});
    const LoadCase k1{"K1", 1000, 100};
    const double eta = checkLoadCase(k1, results.curves).normal.eta;
    // η grows in proportion when both forces are scaled together, so dividing by it first puts the
    // case on the curve: for an η of 0,5 the factor would be 2,0006. The result 1,0003 tells the
    // roundings apart, since rounding to nearest would give 1,000.
    const double scale = 1.0003 / eta;
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results),
                {{},
                 QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
                 LoadCase{{}, 1000, 100},
                 {LoadCase{"K", k1.NEd * scale, k1.MEd * scale}}});
    // The cells of a row come one to a line.
    const QString text = test::pdfText(path).simplified().remove(' ');
    // simplified() turns the line breaks between cells into spaces, which are then removed, so η
    // and the verdict stand side by side and are checked as one string.
    QVERIFY2(text.contains("1,001niespełnia"), qPrintable(text.mid(text.indexOf("wynik"))));
}

// αcc with its clause, a bored pile's design diameter and kf, and the γc,fi taken, by hand:
// fck 60, γc 1,5, D 0,6, fire depth 0,08.
void tst_Report::sectionFactorsAreNamed_data()
{
    QTest::addColumn<double>("alphaCc");
    QTest::addColumn<double>("gammaCFire"); // 0: none
    QTest::addColumn<bool>("pile");
    QTest::addColumn<QStringList>("expected");
    // With no γc,fi typed, the fire strength uses γc and equals the normal one: 0,9 · 60 / 1,5 =
    // 36 MPa.
    QTest::newRow("start") << 0.9 << 0.0 << false
                           << QStringList{"= 0,9 · fck / γc = 0,9 · 60 / 1,5 = 36 MPa (αcc: EN 1992-1-1 3.1.6(1))",
                                          "γc,fi", "= γc = 1,5; EN 1992-1-2 2.3 recommends 1,0", "fcd,fi",
                                          "= 36 MPa"};
    // 0,95 · 0,6 = 0,57 m replaces D in the reduced section too: 0,57 − 0,16 = 0,41 m. kf applies
    // in both states: 60 / 1,65 = 36,364 MPa, and in fire 60 / (1 · 1,1) = 54,545 MPa.
    QTest::newRow("αcc 1, γc,fi 1, bored pile")
        << 1.0 << 1.0 << true
        << QStringList{"Dd",
                       "= 0,57 m, the design diameter of a bored pile of D = 0,6 m (EN 1992-1-1 2.3.4.2(2))",
                       "= 1 · fck / (γc · kf) = 1 · 60 / (1,5 · 1,1) = 36,364 MPa",
                       "= D − 2 · g = 0,57 − 2 · 0,08 = 0,41 m",
                       "= 1, as typed; EN 1992-1-2 2.3 recommends 1,0",
                       "= 54,545 MPa"};
}

// Goes through a host with text fields instead of calculateDirectly(), since the section factors
// are set on the host. Texts and factors must be in place before state() is read for the
// calculation.
void tst_Report::sectionFactorsAreNamed()
{
    QFETCH(double, alphaCc);
    QFETCH(double, gammaCFire);
    QFETCH(bool, pile);
    QFETCH(QStringList, expected);
    zw::installLanguage(1);
    TextFieldsHost host;
    // Only the first pair spells out its type; the list's element type is deduced from it and the
    // remaining braces convert to it.
    for (const auto &[field, text] : {std::pair{Field::diameter, "0,6"}, {Field::cover, "0,06"}, {Field::fck, "60"},
                                      {Field::gammaC, "1,5"}, {Field::fireDepth, "0,08"}, {Field::barCount, "8"},
                                      {Field::barArea, "3,14"}})
        host.setText(field, text);
    SectionFactors factors;
    factors.alphaCc = alphaCc;
    // The row's 0 leaves the factor unset, which is a different case from typing a value: the
    // report then names γc as its source instead of "as typed".
    if (gammaCFire > 0)
        factors.gammaCFire = gammaCFire;
    factors.boredPile = pile;
    host.setFactors(factors);
    host.redrawSection();
    const std::optional<CalculationResults> results = runCalculation(host.state(), host, {});
    // Stops here when the calculation gives nothing; otherwise that would show only as an
    // exception while writing the report, as in onlyForCurrentResults().
    QVERIFY(results);
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results), {{}, QDateTime(QDate(2026, 3, 1), QTime(9, 30))});
    const QString text = test::pdfText(path).remove(' ');
    for (QString part : expected)
        QVERIFY2(text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
}

QTEST_MAIN(tst_Report)
#include "tst_report.moc"
