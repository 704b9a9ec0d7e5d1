// The report's drawings read back with the poppler tools, and the chart files: the fire
// points of the cases on the chart with the legend that tells them from the cases' points;
// the dimensioned section with the strain diagram of the governing case at MRd.

#include "analysis/section/chart_value.h"
#include "analysis/member/column_check.h"
#include "analysis/section/strain_state.h"
#include "documents/chart_files.h"
#include "documents/report.h"
#include "platform/qt/translations.h"

#include "document_tools_support.h"
#include "files_support.h"
#include "rgb_support.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace zw;
using namespace zw::test;

namespace {

constexpr int kDpi = 144; // two pixels a point

// The pixels of the colour in the rows from `top` to `bottom` and the columns from `left`
// to `right` (points) of a page at kDpi.
int countInRows(const QImage &page, int top, int bottom, QRgb colour, int left = 0, int right = 595)
{
    int n = 0;
    for (int y = top * kDpi / 72; y < bottom * kDpi / 72 && y < page.height(); ++y)
        for (int x = left * kDpi / 72; x < right * kDpi / 72 && x < page.width(); ++x)
            n += page.pixel(x, y) == colour;
    return n;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(u'.', u',');
}

// The chart's texts keep the font's ligatures ("ﬁ"), which the comparison reads as letters.
QString withoutSpaces(QString text)
{
    return text.normalized(QString::NormalizationForm_KC).remove(u' ').remove(u'\n');
}

} // namespace

class tst_ReportDrawings : public QObject {
    Q_OBJECT
private slots:
    void firePointsOnTheChart_data();
    void firePointsOnTheChart();
    void dimensionedSectionAndStrains_data();
    void dimensionedSectionAndStrains();
};

void tst_ReportDrawings::firePointsOnTheChart_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("depth"); // the fire depth, m
    QTest::addColumn<QStringList>("legend");
    const QStringList polish{"SGN (MEd,d, NEd): krzywe A i B", "pożar (MEd,fi, NEd,fi): krzywe pożarowe"};
    const QStringList english{"ULS (MEd,d, NEd): curves A and B", "fire (MEd,fi, NEd,fi): fire curves"};
    QTest::newRow("Polish, fire") << 0 << "0,05" << polish;
    QTest::newRow("English, fire") << 1 << "0,05" << english;
    QTest::newRow("English, no fire") << 1 << "0" << QStringList{};
}

// A case of 1000 kN and 100 kNm whose fire forces are 700 kN and 150 kNm: on the report's
// chart and in a chart file its fire point is marked hollow in its own colour, and the
// legend names both kinds of point with the curves each is checked against. Without fire
// curves neither is there.
void tst_ReportDrawings::firePointsOnTheChart()
{
    QFETCH(int, language);
    QFETCH(QString, depth);
    QFETCH(QStringList, legend);
    installLanguage(language);
    const CalculationResults results = calculateDirectly({{"lbe_Glebokosc_", depth}});
    LoadCase fire{"P1", 1000, 100};
    fire.NEdFi = 700;
    fire.MEdFi = 150;
    const std::vector<LoadCase> cases{fire};
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results),
                {{},
                 QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
                 std::nullopt,
                 cases,
                 startMemberTexts(),
                 columnSection(results.inputs)});
    const QString text = withoutSpaces(pdfText(path));
    const QStringList lines{"SGN (MEd,d, NEd)", "ULS (MEd,d, NEd)", "(MEd,fi, NEd,fi)"};
    for (const QString &line : legend)
        QVERIFY2(text.contains(withoutSpaces(line)), qPrintable(line + "\n---\n" + text));
    if (legend.isEmpty())
        for (const QString &line : lines)
            QVERIFY2(!text.contains(withoutSpaces(line)), qPrintable(line));
    // The chart's frame runs from 80 to 550 points down page 2.
    const int firePixels = countInRows(pdfPage(path, 2, kDpi), 80, 550, kFirePoint);
    QVERIFY2(legend.isEmpty() ? firePixels == 0 : firePixels > 60, qPrintable(QString::number(firePixels)));

    const ChartValue chart = chartValue(
        results, translated,
        columnCaseMarkers(cases, checkColumnCases(columnSection(results.inputs), {}, cases, results.curves), false));
    const QByteArray svg = chartFileContents(ChartFormat::Svg, QSize(482, 460), chart);
    for (const QString &line : legend)
        QVERIFY2(svg.contains(line.toHtmlEscaped().toUtf8()), qPrintable(line));
    QImage png;
    QVERIFY(png.loadFromData(chartFileContents(ChartFormat::Png, QSize(482, 460), chart), "PNG"));
    QCOMPARE(countPixels(png.convertToFormat(QImage::Format_RGB32), kFirePoint) > 0, !legend.isEmpty());
}

void tst_ReportDrawings::dimensionedSectionAndStrains_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("depth"); // the fire depth, m
    QTest::addColumn<bool>("withCase");
    QTest::addColumn<QString>("project"); // of the title block
    QTest::addColumn<int>("page");        // the drawing's
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    // D 0,6 m, a 0,06 m, ten bars of 3,14 cm², which stand for φ20: the clear cover
    // 60 − 20 / 2 = 50 mm; the bars' ring of radius 0,24 m, their clear spacing
    // 2 · 240 · sin(180° / 10) − 20 = 128,3 mm; with a fire depth of 0,05 m Dfi = 0,5 m.
    const QStringList dimensions{"D = 0,6 m", "a = 0,06 m", "c = 50 mm", "10 × φ20", "s = 128,3 mm"};
    // With fire the design values take two rows more (γc,fi and fcd,fi): page 1 has no room left.
    QTest::newRow("English, fire, a case")
        << 1 << "0,05" << true << "" << 2
        << (dimensions + QStringList{"Dfi = 0,5 m", "Section and strain state at MRd", "a: cover to the bar centres",
                                     "Governing case 1 (the largest η), NEd = 1500,0 kN"})
        << QStringList{"no strain state"};
    QTest::newRow("Polish, no fire, a case")
        << 0 << "0" << true << "" << 1
        << (dimensions + QStringList{"Przekrój i stan odkształcenia przy MRd", "Przypadek miarodajny 1 (największe η)"})
        << QStringList{"Dfi"};
    QTest::newRow("English, no case")
        << 1 << "0" << false << "" << 1 << (dimensions + QStringList{"No load case with a verdict: no strain state."})
        << QStringList{"Dfi", "MRd ="};
    // Page 1 longer by a project name over six lines: the drawing goes under the chart's legend.
    QTest::newRow("English, a long project name")
        << 1 << "0,05" << true << QString("Reconstruction ").repeated(30).trimmed() << 2
        << (dimensions + QStringList{"Dfi = 0,5 m", "Governing case 1 (the largest η)"}) << QStringList{};
}

// The report holds the section of layout B dimensioned, under the accuracy on page 1 where
// it has room, else under the chart's legend, and with a load case the strains at MRd of
// the governing one: for both layouts x, the strain of the top edge (εcu2 = 3,5 ‰ while
// x ≤ D) and of the top and bottom bars of layout B, whose centres lie a and D − a below the
// top edge: ε = 3,5 (x − a) / x and 3,5 (x − D + a) / x.
void tst_ReportDrawings::dimensionedSectionAndStrains()
{
    QFETCH(int, language);
    QFETCH(QString, depth);
    QFETCH(bool, withCase);
    QFETCH(QString, project);
    QFETCH(int, page);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    installLanguage(language);
    const CalculationResults results = calculateDirectly({{"lbe_Srednica_", "0,6"},
                                                          {"lbe_Otulina_", "0,06"},
                                                          {"lbe_Liczba_Pret_", "10"},
                                                          {"lbe_Pole_Pret", "3,14"},
                                                          {"lbe_Fck_", "30"},
                                                          {"lbe_Glebokosc_", depth}});
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results),
                {{},
                 QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
                 std::nullopt,
                 withCase ? std::vector<LoadCase>{{"S1", 1500, 100}} : std::vector<LoadCase>{},
                 startMemberTexts(),
                 columnSection(results.inputs),
                 std::nullopt,
                 {project.toStdString(), "", "", ""}});
    const QStringList pages = pdfText(path).split(u'\f');
    QVERIFY(pages.size() > page);
    const QString text = withoutSpaces(pages[page - 1]);
    for (const QString &part : expected)
        QVERIFY2(text.contains(withoutSpaces(part)), qPrintable(part + "\n---\n" + text));
    for (const QString &part : absent)
        QVERIFY2(!text.contains(withoutSpaces(part)), qPrintable(part));

    // At the page's foot, clear of page 1's small pictures and page 2's legend: the section's
    // reduced outline in red with a fire depth, in its 80 points from the margin; from 214
    // points on the strain diagram with the lines of both layouts with a case, none without.
    const QImage image = pdfPage(path, page, kDpi);
    const int top = page == 1 ? 600 : 645;
    QCOMPARE(countInRows(image, top, 790, kRed, 56, 140) > 20, depth != "0");
    for (const QRgb colour : {kGreen, kBlue})
        QCOMPARE(countInRows(image, top, 790, colour, 214, 294) > 20, withCase);
    if (!withCase)
        return;

    for (const bool layoutB : {false, true}) {
        const std::optional<StrainState> state = strainStateAtMRd(layoutB ? results.curves.B : results.curves.A, 1500,
                                                                  {0.6, 0.24, 10, layoutB, 30});
        QVERIFY(state);
        const double x = state->x;
        QVERIFY(x > 0.06 && x < 0.6);
        const QString name = layoutB ? (language == 0 ? "układ B" : "layout B") : (language == 0 ? "układ A" : "layout A");
        const QString line = name
                             + QStringLiteral(": MRd = %1 kNm, x = %2 m, εc = 3,50").arg(fixed(state->MRd, 1), fixed(x, 3));
        QVERIFY2(text.contains(withoutSpaces(line)), qPrintable(line + "\n---\n" + text));
        if (layoutB) {
            const QString bars = QStringLiteral("εs = %1").arg(fixed(3.5 * (x - 0.06) / x, 2));
            QVERIFY2(text.contains(withoutSpaces(bars)), qPrintable(bars + "\n---\n" + text));
            QVERIFY2(text.contains(withoutSpaces(fixed(3.5 * (x - 0.54) / x, 2))), qPrintable(text));
        }
    }
}

QTEST_MAIN(tst_ReportDrawings)
#include "tst_report_drawings.moc"
