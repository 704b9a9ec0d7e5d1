// The chart's pixels for a known state: the worked example of a 482 × 460 image with
// M from 0 to 100 kNm and N from -1000 to 4000 kN, grid steps 100 and 1000, and the
// edge cases of scaling and grid counting.

#include "analysis/section/chart_value.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/rounding.h"
#include "platform/qt/canvas.h"
#include "platform/qt/colours.h"
#include "painting/chart_painting.h"

#include "rgb_support.h"

#include <QPainter>
#include <QTest>

#include <set>

using namespace zw;
using namespace zw::test;

namespace {

const QSize kSize(482, 460);

// The value the chart is painted from.
ChartValue chart;

void setExtremes(double mMin, double mMax, double nMin, double nMax)
{
    chart.M_Min = mMin;
    chart.M_Max = mMax;
    chart.N_Min = nMin;
    chart.N_Max = nMax;
}

// The worked example, computed, with no curves (so the grid stays bare) and no design point.
void setWorkedExample()
{
    chart = {};
    setExtremes(0, 100, -1000, 4000);
    chart.Skok_M = 100;
    chart.Skok_N = 1000;
    chart.current = true;
}

TTab_SilaMoment curve(std::initializer_list<TSilaMoment> points)
{
    return TTab_SilaMoment(points);
}

std::set<int> columnsOf(const QImage &image, int row, QRgb colour)
{
    std::set<int> found;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, row) == colour)
            found.insert(x);
    return found;
}

std::set<int> rowsOf(const QImage &image, int column, QRgb colour)
{
    std::set<int> found;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(column, y) == colour)
            found.insert(y);
    return found;
}

// The bounding box of the pixels of one colour inside a region.
QRect boxOf(const QImage &image, const QRect &region, QRgb colour)
{
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.valid(x, y) && image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The axes and the grid of a chart without curves as the drawing rule states them: every
// line and every value of each side, one after another.
QImage everyGridLine(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    ChartScale s;
    Licz_Skale(s, chart, size.width(), size.height());
    Canvas c(image);
    c.setBrush(clWhite, BrushStyle::Solid);
    c.fillRect(0, 0, size.width(), size.height());
    const int W = size.width();
    const int H = size.height();
    c.setFontSize(10);
    c.setPen(clGray, 2, PenStyle::Solid);
    c.moveTo(s.Poczatek_X, H - s.Poczatek_Y);
    c.lineTo(W - 5, H - s.Poczatek_Y);
    c.textOut(W - 15, H - s.Poczatek_Y - 15, QStringLiteral("M"));
    c.moveTo(s.Poczatek_X, H - s.Poczatek_Y);
    c.lineTo(s.Poczatek_X, 0);
    c.textOut(s.Poczatek_X + 5, 10, QStringLiteral("N"));
    c.setPen(clGray, 1, PenStyle::Dot);
    c.setBrushStyle(BrushStyle::Clear);
    const long double sM = chart.Skok_M;
    const long double sN = chart.Skok_N;
    const auto column = [&](long double M) { return rnd(s.Skala_X * M) + s.Poczatek_X; };
    const auto row = [&](long double N) { return rnd(H - s.Skala_Y * N) - s.Poczatek_Y; };
    // Each side: its count, the pixel of line i, and whether the lines are vertical.
    const auto side = [&](std::int64_t k, auto at, bool vertical, std::int64_t sign, std::int64_t step) {
        for (std::int64_t i = 0; i <= k; ++i) {
            c.moveTo(vertical ? at(i) : column(s.M_Od), vertical ? row(s.N_Od) : at(i));
            c.lineTo(vertical ? at(i) : column(s.M_Do), vertical ? row(s.N_Do) : at(i));
        }
        for (std::int64_t i = 1; i <= k; ++i) {
            const QString value = QString::number(sign * i * step);
            if (vertical)
                c.textOut(at(i) - 10, H - s.Poczatek_Y + 5, value);
            else
                c.textOut(s.Poczatek_X + 4, at(i) - 8, value);
        }
    };
    side(
        rnd(std::fabs(s.M_Od) / sM), [&](std::int64_t i) { return s.Poczatek_X - rnd(i * sM * s.Skala_X); }, true, -1,
        chart.Skok_M);
    side(
        rnd(std::fabs(s.M_Do) / sM), [&](std::int64_t i) { return rnd(i * sM * s.Skala_X) + s.Poczatek_X; }, true, 1,
        chart.Skok_M);
    side(
        rnd(std::fabs(s.N_Od) / sN), [&](std::int64_t i) { return rnd(H + i * sN * s.Skala_Y) - s.Poczatek_Y; }, false,
        -1, chart.Skok_N);
    side(
        rnd(std::fabs(s.N_Do) / sN), [&](std::int64_t i) { return rnd(H - i * sN * s.Skala_Y) - s.Poczatek_Y; }, false,
        1, chart.Skok_N);
    return image;
}

// The runs of consecutive indices in a set: (first, last) of each.
std::vector<std::pair<int, int>> runsOf(const std::set<int> &indices)
{
    std::vector<std::pair<int, int>> runs;
    for (int i : indices) {
        if (!runs.empty() && runs.back().second == i - 1)
            runs.back().second = i;
        else
            runs.emplace_back(i, i);
    }
    return runs;
}

bool allOf(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

} // namespace

class tst_ChartPainting : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void scale_data();
    void scale();
    void workedExampleAxes();
    void workedExampleGrid();
    void workedExampleTexts_data();
    void workedExampleTexts();
    void curvesAreOpenPolylines();
    void designPoint_data();
    void designPoint();
    void readout_data();
    void readout();
    void lineCountsRoundHalvesToEven_data();
    void lineCountsRoundHalvesToEven();
    void rangeOnOneSideOfZero();
    void stepOfOneOverLargeRange();
    void gridOfSeparatePixels_data();
    void gridOfSeparatePixels();
    void crowdedGrid_data();
    void crowdedGrid();
    void blankWithoutCurrentCurves();
    void fireCurvesDoNotWidenScale();
    void unroundableDesignPointIsReported();
    void paintedFromTheValueAlone();
    void paintedInABoxOfALargerDevice();
};

void tst_ChartPainting::init()
{
    setWorkedExample();
}

void tst_ChartPainting::cleanupTestCase()
{
    chart = {};
}

void tst_ChartPainting::scale_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<double>>("extremes"); // M_Min, M_Max, N_Min, N_Max
    QTest::addColumn<QList<double>>("range");    // M_Od, M_Do, N_Od, N_Do
    QTest::addColumn<double>("skalaX");
    QTest::addColumn<double>("skalaY");
    QTest::addColumn<qint64>("poczatekX");
    QTest::addColumn<qint64>("poczatekY");
    QTest::newRow("worked example") << kSize << QList<double>{0, 100, -1000, 4000}
                                    << QList<double>{-3, 103, -1150, 4150} << 472 / 106.00000001 << 450 / 5300.00000001
                                    << qint64(18) << qint64(103);
    QTest::newRow("worked example, larger window")
        << QSize(1010, 810) << QList<double>{0, 100, -1000, 4000} << QList<double>{-3, 103, -1150, 4150}
        << 1000 / 106.00000001 << 800 / 5300.00000001 << qint64(33) << qint64(179);
    // Before the first calculation: all extremes 0, spans of 1e-8.
    QTest::newRow("equal extremes") << kSize << QList<double>{0, 0, 0, 0} << QList<double>{0, 0, 0, 0} << 472 / 1e-8
                                    << 450 / 1e-8 << qint64(5) << qint64(5);
}

void tst_ChartPainting::scale()
{
    QFETCH(QSize, size);
    QFETCH(QList<double>, extremes);
    QFETCH(QList<double>, range);
    QFETCH(double, skalaX);
    QFETCH(double, skalaY);
    QFETCH(qint64, poczatekX);
    QFETCH(qint64, poczatekY);
    setExtremes(extremes[0], extremes[1], extremes[2], extremes[3]);
    QImage image(size, QImage::Format_RGB32);
    ChartScale scale;
    paintChart(image, scale, chart);
    QCOMPARE(scale.M_Od, range[0]);
    QCOMPARE(scale.M_Do, range[1]);
    QCOMPARE(scale.N_Od, range[2]);
    QCOMPARE(scale.N_Do, range[3]);
    QCOMPARE(scale.Skala_X, skalaX);
    QCOMPARE(scale.Skala_Y, skalaY);
    QCOMPARE(scale.Poczatek_X, poczatekX);
    QCOMPARE(scale.Poczatek_Y, poczatekY);
}

void tst_ChartPainting::workedExampleAxes()
{
    const QImage image = renderChart(kSize, chart);
    // M axis from (18, 357) to (477, 357), 2 pixels wide: rows 356 and 357, end column
    // left out. The dotted zero line on row 357 also ends before column 477.
    for (int x = 18; x < 467; ++x) {
        QCOMPARE(image.pixel(x, 356), kGray);
        QCOMPARE(image.pixel(x, 357), kGray);
    }
    QCOMPARE(image.pixel(477, 357), kWhite);
    // The letter M's white background at (467, 342) blanks the axis row 356 beneath it,
    // the axis row 357 stays.
    QCOMPARE(image.pixel(467, 356), kWhite);
    QCOMPARE(image.pixel(469, 357), kGray);
    // N axis from (18, 357) up to (18, 0): columns 17 and 18, rows 1 … 357 (the value
    // texts written later over column 17 are black).
    for (int y = 1; y <= 357; ++y)
        QVERIFY2(image.pixel(17, y) != kWhite, qPrintable(QString::number(y)));
    for (int y = 358; y < 430; ++y)
        QCOMPARE(image.pixel(17, y), kWhite);
    QCOMPARE(image.pixel(17, 0), kWhite);
    QCOMPARE(image.pixel(18, 0), kWhite);
    QCOMPARE(image.pixel(18, 1), kGray);
    QCOMPARE(image.pixel(18, 357), kGray);
    QCOMPARE(image.pixel(16, 200), kWhite);
}

void tst_ChartPainting::workedExampleGrid()
{
    const QImage image = renderChart(kSize, chart);
    // Vertical lines at columns 18 (M = 0) and 463 (M = 100), dotted from row 455 up,
    // row 5 left out; row 455 holds nothing else.
    QCOMPARE(columnsOf(image, 455, kGray), (std::set<int>{18, 463}));
    QCOMPARE(image.pixel(463, 456), kWhite);
    QCOMPARE(image.pixel(463, 454), kWhite);
    QCOMPARE(image.pixel(463, 452), kGray);
    QCOMPARE(image.pixel(463, 8), kGray);
    QCOMPARE(image.pixel(463, 5), kWhite);
    // Horizontal lines at rows 442, 357, 272, 187, 102 and 17, dotted from column 5 to
    // column 477 (left out): column 461 is a dot of each, and rows 356/357 the M axis.
    QCOMPARE(rowsOf(image, 461, kGray), (std::set<int>{17, 102, 187, 272, 356, 357, 442}));
    for (int row : {17, 102, 187, 272, 442}) {
        QCOMPARE(image.pixel(5, row), kGray);
        QCOMPARE(image.pixel(4, row), kWhite);
        QCOMPARE(image.pixel(476, row), kGray);
        QCOMPARE(image.pixel(475, row), kWhite);
        QCOMPARE(image.pixel(477, row), kWhite);
    }
}

void tst_ChartPainting::workedExampleTexts_data()
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("minWidth"); // at least this much ink across
    QTest::addColumn<int>("stepN");
    QTest::newRow("M") << QPoint(467, 342) << 8 << 1000;
    // The value 4000 is written over the letter N; without N values the letter stands alone.
    QTest::newRow("N") << QPoint(23, 10) << 7 << 100000;
    QTest::newRow("100") << QPoint(453, 362) << 20 << 1000;
    QTest::newRow("-1000") << QPoint(22, 434) << 30 << 1000;
    QTest::newRow("1000") << QPoint(22, 264) << 26 << 1000;
    QTest::newRow("2000") << QPoint(22, 179) << 26 << 1000;
    QTest::newRow("3000") << QPoint(22, 94) << 26 << 1000;
    QTest::newRow("4000") << QPoint(22, 9) << 26 << 1000;
}

void tst_ChartPainting::workedExampleTexts()
{
    QFETCH(QPoint, topLeft);
    QFETCH(int, minWidth);
    QFETCH(int, stepN);
    chart.Skok_N = stepN;
    const QImage image = renderChart(kSize, chart);
    // Black ink starts just right of and below the text's top-left corner, never before
    // it, and stays within the 15 rows of the text's height.
    const QRect ink = boxOf(image, QRect(topLeft - QPoint(6, 6), QSize(60, 6 + 15)), kBlack);
    QVERIFY2(ink.left() >= topLeft.x() && ink.left() <= topLeft.x() + 3, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.top() >= topLeft.y() + 1 && ink.top() <= topLeft.y() + 5, qPrintable(QString::number(ink.top())));
    QVERIFY2(ink.width() >= minWidth, qPrintable(QString::number(ink.width())));
    QVERIFY2(ink.bottom() < topLeft.y() + 16, qPrintable(QString::number(ink.bottom())));
}

void tst_ChartPainting::curvesAreOpenPolylines()
{
    chart.layoutA = curve({{0, -1000}, {100, 1500}, {0, 4000}});
    chart.layoutB = curve({{10, 0}, {90, 3000}, {10, 3000}});
    const QImage image = renderChart(kSize, chart);
    // A: (0, -1000) at (18, 442), (100, 1500) at (463, 230), (0, 4000) at (18, 17).
    QCOMPARE(image.pixel(18, 442), kGreen);
    QCOMPARE(image.pixel(463, 230), kGreen);
    QCOMPARE(image.pixel(240, 336), kGreen); // half way along the first segment
    // B starts at (10, 0), column 63, row 357, and ends at (10, 3000), row 102, with the
    // end pixel left out: not joined back down column 63.
    QCOMPARE(image.pixel(63, 357), kBlue);
    QCOMPARE(image.pixel(419, 102), kBlue); // (90, 3000): column 18 + rnd(400.75)
    QCOMPARE(image.pixel(64, 102), kBlue);
    QCOMPARE(image.pixel(63, 102), kWhite);
    QVERIFY(*rowsOf(image, 63, kBlue).begin() >= 350);
    // Not mirrored to negative moments.
    QCOMPARE(boxOf(image, QRect(0, 0, 17, 460), kGreen), QRect());
}

void tst_ChartPainting::designPoint_data()
{
    QTest::addColumn<bool>("computed");
    QTest::newRow("with the curves") << true;
    QTest::newRow("without current curves") << false;
}

void tst_ChartPainting::designPoint()
{
    QFETCH(bool, computed);
    chart.current = computed;
    chart.designPoint = TSilaMoment{};
    chart.designPoint->M = 50;
    chart.designPoint->N = 1500;
    const QImage image = renderChart(kSize, chart);
    // The box (236, 225)–(246, 235): columns 236 … 245, rows 225 … 234.
    const QRect region(220, 210, 40, 40);
    QCOMPARE(boxOf(image, region, kBlack), QRect(QPoint(236, 225), QPoint(245, 234)));
    QCOMPARE(boxOf(image, region, kGreen), QRect(QPoint(237, 226), QPoint(244, 233)));
    if (!computed) {
        QImage rest = image;
        QPainter(&rest).fillRect(QRect(QPoint(236, 225), QPoint(245, 234)), Qt::white);
        QVERIFY(allOf(rest, kWhite));
    }
}

void tst_ChartPainting::readout_data()
{
    QTest::addColumn<QList<double>>("extremes");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QString>("text");
    QTest::newRow("worked example") << QList<double>{0, 100, -1000, 4000} << QPoint(200, 100)
                                    << QStringLiteral(" (  40,873; 3026,889)");
    QTest::newRow("origin") << QList<double>{0, 100, -1000, 4000} << QPoint(18, 357)
                            << QStringLiteral(" (   0,000;    0,000)");
    QTest::newRow("wider than 8 characters")
        << QList<double>{-20000, 20000, -30000, 100000} << QPoint(5, 5) << QStringLiteral(" (-21200,000; 103809,333)");
    QTest::newRow("equal extremes") << QList<double>{0, 0, 0, 0} << QPoint(200, 100)
                                    << QStringLiteral(" (   0,000;    0,000)");
}

void tst_ChartPainting::readout()
{
    QFETCH(QList<double>, extremes);
    QFETCH(QPoint, pointer);
    QFETCH(QString, text);
    setExtremes(extremes[0], extremes[1], extremes[2], extremes[3]);
    QImage image(kSize, QImage::Format_RGB32);
    ChartScale scale;
    paintChart(image, scale, chart);
    QCOMPARE(chartReadout(scale, kSize.height(), pointer.x(), pointer.y()), text);
}

void tst_ChartPainting::lineCountsRoundHalvesToEven_data()
{
    // Spans of 10000 kNm, so 3 % widen each end by 300: the drawn M range ends exactly at
    // -10350 … 250 (|bound| / 100 = 103.5 and 2.5) or -10250 … 350 (102.5 and 3.5).
    // One step is about 4.45 pixels, so even the line half a step beyond the range shows.
    QTest::addColumn<double>("mMin");
    QTest::addColumn<double>("mMax");
    QTest::addColumn<int>("leftmost");
    QTest::addColumn<int>("rightmost");
    // 103.5 -> 104 lines to the left (the last at column 3), 2.5 -> 2 to the right (475).
    QTest::newRow("103.5 and 2.5") << -10050.0 << -50.0 << 3 << 475;
    // 102.5 -> 102 lines to the left (column 7), 3.5 -> 4 to the right (479).
    QTest::newRow("102.5 and 3.5") << -9950.0 << 50.0 << 7 << 479;
}

void tst_ChartPainting::lineCountsRoundHalvesToEven()
{
    QFETCH(double, mMin);
    QFETCH(double, mMax);
    QFETCH(int, leftmost);
    QFETCH(int, rightmost);
    setExtremes(mMin, mMax, 0, 100);
    const QImage image = renderChart(kSize, chart);
    // Row 50 is a dot of every vertical line (they start at row 455) and crosses nothing else.
    const std::set<int> columns = columnsOf(image, 50, kGray);
    QVERIFY(!columns.empty());
    QCOMPARE(*columns.begin(), leftmost);
    QCOMPARE(*columns.rbegin(), rightmost);
}

void tst_ChartPainting::rangeOnOneSideOfZero()
{
    // M 197 … 303 and N 970 … 2030: the origin (-872, 407 rows below the image's bottom)
    // lies far outside the image, and a design point further still.
    setExtremes(200, 300, 1000, 2000);
    chart.layoutA = curve({{200, 1000}, {300, 2000}});
    chart.designPoint = TSilaMoment{};
    chart.designPoint->M = -1e9;
    chart.designPoint->N = -1e9;
    QImage image(kSize, QImage::Format_RGB32);
    ChartScale scale;
    paintChart(image, scale, chart);
    QCOMPARE(scale.Poczatek_X, qint64(-872));
    QCOMPARE(scale.Poczatek_Y, qint64(-407));
    // Only the lines at M = 200 and 300 and at N = 1000 and 2000 fall on the image; the
    // axes, the zero lines and the design point do not.
    QCOMPARE(columnsOf(image, 200, kGray), (std::set<int>{19, 464}));
    QCOMPARE(rowsOf(image, 101, kGray), (std::set<int>{18, 442}));
    QCOMPARE(image.pixel(19, 442), kGreen);
    // The values stand beside the axes, so they are outside too.
    QCOMPARE(boxOf(image, image.rect(), kBlack), QRect());
}

void tst_ChartPainting::stepOfOneOverLargeRange()
{
    // About 8 600 horizontal lines over 450 rows: every row of the drawn N range has one,
    // and each starts with a dot at column 5.
    setExtremes(0, 400, -400, 8000);
    chart.Skok_M = 1;
    chart.Skok_N = 1;
    const QImage image = renderChart(kSize, chart);
    for (int y = 10; y <= 450; ++y)
        QVERIFY2(image.pixel(5, y) == kGray, qPrintable(QString::number(y)));
}

void tst_ChartPainting::gridOfSeparatePixels_data()
{
    // Lines a pixel or more apart: every line and every value is drawn, even where the
    // values overprint each other.
    QTest::addColumn<QList<double>>("extremes");
    QTest::addColumn<int>("stepM");
    QTest::addColumn<int>("stepN");
    QTest::addColumn<QSize>("size");
    QTest::newRow("worked example") << QList<double>{0, 100, -1000, 4000} << 100 << 1000 << kSize;
    // 472 / 424 and 450 / 424 pixels per step.
    QTest::newRow("steps just over a pixel") << QList<double>{-200, 200, -100, 300} << 1 << 1 << kSize;
    // 318 / 318.00000001 pixels: a hair under one pixel, yet every line on a pixel of its own.
    QTest::newRow("steps of a pixel") << QList<double>{-1000, 2000, -2000, 1000} << 10 << 10 << QSize(328, 328);
    // The origin some 100 000 steps off the image to the left and below.
    QTest::newRow("far from zero") << QList<double>{100000, 100400, 100000, 100400} << 1 << 1 << kSize;
    QTest::newRow("far below zero") << QList<double>{-100400, -100000, -100400, -100000} << 1 << 1 << kSize;
}

void tst_ChartPainting::gridOfSeparatePixels()
{
    QFETCH(QList<double>, extremes);
    QFETCH(int, stepM);
    QFETCH(int, stepN);
    QFETCH(QSize, size);
    setExtremes(extremes[0], extremes[1], extremes[2], extremes[3]);
    chart.Skok_M = stepM;
    chart.Skok_N = stepN;
    QCOMPARE(renderChart(size, chart), everyGridLine(size));
}

void tst_ChartPainting::crowdedGrid_data()
{
    // Far more lines than pixels: about 2 000 on the N side, and the ranges of a partial
    // factor of 0, where a step covers a billionth of a pixel.
    QTest::addColumn<QList<double>>("extremes");
    QTest::addColumn<int>("stepM");
    QTest::addColumn<int>("stepN");
    QTest::newRow("2 000 lines") << QList<double>{0, 4000, -2000, 8000} << 1 << 5;
    QTest::newRow("partial factor 0") << QList<double>{-3e11, 3e11, -5e9, 2.5e13} << 100 << 1000;
}

void tst_ChartPainting::crowdedGrid()
{
    QFETCH(QList<double>, extremes);
    QFETCH(int, stepM);
    QFETCH(int, stepN);
    setExtremes(extremes[0], extremes[1], extremes[2], extremes[3]);
    chart.Skok_M = stepM;
    chart.Skok_N = stepN;
    QImage image(kSize, QImage::Format_RGB32);
    ChartScale scale;
    paintChart(image, scale, chart);
    // Every row and every column of the drawn range carries a line: horizontal lines
    // start with a dot at column 5, and vertical ones, dotted up from row 455, have a dot
    // on row 200 (away from the M values; the N values are written over a band of columns).
    const int axisRow = kSize.height() - static_cast<int>(scale.Poczatek_Y);
    const int nText = static_cast<int>(scale.Poczatek_X) + 4;
    for (int y = 6; y < 440; ++y)
        QVERIFY2(image.pixel(5, y) == kGray, qPrintable(QString::number(y)));
    for (int x = 6; x < 477; ++x)
        QVERIFY2(image.pixel(x, 200) == kGray || (x >= nText && x < nText + 150), qPrintable(QString::number(x)));
    // The values are written apart, each readable: the rows of the N values' ink form
    // separate runs no taller than a text, and the M values' ink forms words (ink less
    // than 4 columns apart) no wider than a value.
    std::set<int> nRows;
    for (int y = 0; y < kSize.height(); ++y)
        for (int x = std::max(nText, 0); x < std::min(nText + 40, kSize.width()); ++x)
            if (image.pixel(x, y) == kBlack && !(y > axisRow && y < axisRow + 20))
                nRows.insert(y);
    const auto nRuns = runsOf(nRows);
    QVERIFY2(nRuns.size() >= 5, qPrintable(QString::number(nRuns.size())));
    for (const auto &[first, last] : nRuns)
        QVERIFY2(last - first < 13, qPrintable(QStringLiteral("rows %1 to %2").arg(first).arg(last)));
    std::set<int> mColumns;
    for (int x = 0; x < kSize.width(); ++x)
        for (int y = axisRow + 5; y < std::min(axisRow + 20, kSize.height()); ++y)
            if (image.pixel(x, y) == kBlack)
                mColumns.insert(x);
    std::vector<std::pair<int, int>> words;
    for (const auto &run : runsOf(mColumns)) {
        if (!words.empty() && run.first - words.back().second < 4)
            words.back().second = run.second;
        else
            words.push_back(run);
    }
    QVERIFY2(words.size() >= 3, qPrintable(QString::number(words.size())));
    for (const auto &[first, last] : words)
        QVERIFY2(last - first < 120, qPrintable(QStringLiteral("columns %1 to %2").arg(first).arg(last)));
}

void tst_ChartPainting::blankWithoutCurrentCurves()
{
    chart.layoutA = curve({{0, -1000}, {100, 1500}});
    chart.fire[0] = curve({{0, -1000}, {50, 1500}});
    chart.current = false;
    chart.fireCurrent = true;
    QVERIFY(allOf(renderChart(kSize, chart), kWhite));
}

void tst_ChartPainting::fireCurvesDoNotWidenScale()
{
    chart.fireCurrent = true;
    chart.fire[0] = curve({{0, 0}, {50, 1500}});
    chart.fire[1] = curve({{0, 4000}, {1e6, 4000}});
    QImage image(kSize, QImage::Format_RGB32);
    ChartScale scale;
    paintChart(image, scale, chart);
    QCOMPARE(scale.Poczatek_X, qint64(18));
    QCOMPARE(scale.Poczatek_Y, qint64(103));
    QCOMPARE(image.pixel(18, 357), kRed);
    // The second runs along row 17 to far beyond the right edge.
    for (int x = 18; x < 482; ++x)
        QCOMPARE(image.pixel(x, 17), kRed);
}

void tst_ChartPainting::unroundableDesignPointIsReported()
{
    // A point whose pixel exceeds 64 bits cannot be rounded: the error is raised after
    // the rest of the chart stands.
    chart.designPoint = TSilaMoment{};
    chart.designPoint->M = 1e300;
    QImage image(kSize, QImage::Format_RGB32);
    ChartScale scale;
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, paintChart(image, scale, chart));
    QCOMPARE(image.pixel(18, 200), kGray);
}

// Everything the chart shows, with the state emptied once the value has been taken.
void tst_ChartPainting::paintedFromTheValueAlone()
{
    chart.layoutA = curve({{0, -1000}, {100, 1500}, {0, 4000}});
    chart.layoutB = curve({{10, 0}, {90, 3000}, {10, 3000}});
    chart.fireCurrent = true;
    chart.fire[0] = curve({{0, 0}, {50, 1500}});
    chart.fire[1] = curve({{5, 0}, {60, 1000}});
    chart.designPoint = TSilaMoment{};
    chart.designPoint->M = 50;
    chart.designPoint->N = 1500;
    const ChartValue value = chart;
    const QImage expected = renderChart(kSize, value);
    chart = {};
    QCOMPARE(renderChart(kSize, value), expected);
    QVERIFY(!allOf(expected, kWhite));
}

// A report puts the chart into a box of its page: the same pixels, moved, and nothing
// outside the box even where lines are clipped backwards.
void tst_ChartPainting::paintedInABoxOfALargerDevice()
{
    chart.layoutA = curve({{0, 4000}, {100, 1500}, {0, -1000}});
    chart.layoutB = curve({{1000, 3000}, {10, 0}});
    const ChartValue value = chart;
    const QPoint offset(30, 20);
    QImage page(kSize + QSize(60, 40), QImage::Format_RGB32);
    page.fill(Qt::yellow);
    {
        QPainter painter(&page);
        painter.setClipRect(QRect(offset, kSize));
        painter.translate(offset);
        Canvas canvas(painter, kSize);
        ChartScale scale;
        paintChart(canvas, scale, value);
    }
    QCOMPARE(page.copy(QRect(offset, kSize)), renderChart(kSize, value));
    QImage rest = page;
    QPainter(&rest).fillRect(QRect(offset, kSize), Qt::yellow);
    QCOMPARE(rest.pixel(0, 0), QColor(Qt::yellow).rgb());
    QVERIFY(allOf(rest, rest.pixel(0, 0)));
}

QTEST_MAIN(tst_ChartPainting)
#include "tst_chart_painting.moc"
