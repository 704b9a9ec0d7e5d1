// The report's drawings read back with the poppler tools, and the chart files: the fire
// points of the cases on the chart with the legend that tells them from the cases' points.

#include "analysis/chart_value.h"
#include "analysis/column_check.h"
#include "documents/chart_files.h"
#include "documents/report.h"
#include "platform/qt/translations.h"

#include "document_tools_support.h"
#include "files_support.h"
#include "rgb_support.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zw;
using namespace zw::test;

namespace {

constexpr int kDpi = 144; // two pixels a point

// The pixels of the colour in the rows from `top` to `bottom` (points) of a page at kDpi.
int countInRows(const QImage &page, int top, int bottom, QRgb colour)
{
    int n = 0;
    for (int y = top * kDpi / 72; y < bottom * kDpi / 72 && y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            n += page.pixel(x, y) == colour;
    return n;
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

QTEST_MAIN(tst_ReportDrawings)
#include "tst_report_drawings.moc"
