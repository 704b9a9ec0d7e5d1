// The load cases' markers on the chart: a circle for a case that holds, a square for one
// that fails, each in its own colour with its name beside it; a case beyond the drawn
// range at the edge with an arrow outward; the selected one on a yellow disc; a column's
// joined by a thin line to its first-order point; none over curves that are out of date.
// Over fire curves each case's fire point too, hollow, with a legend telling them apart.

#include "analysis/section/chart_value.h"
#include "painting/chart_painting.h"
#include "platform/numbers/rounding.h"

#include "rgb_support.h"

#include <QTest>

using namespace zw;
using namespace zw::test;

namespace {

const QSize kSize(482, 460);

// M from 0 to 100 kNm, N from -1000 to 4000 kN, no curves: the drawn range is
// M -3 … 103, N -1150 … 4150.
ChartValue example(std::vector<LoadCaseMarker> markers)
{
    ChartValue value;
    value.current = true;
    value.M_Max = 100;
    value.N_Min = -1000;
    value.N_Max = 4000;
    value.Skok_M = 100;
    value.Skok_N = 1000;
    value.loadCases = std::move(markers);
    return value;
}

// The pixel of (M, N) by the chart's mapping.
QPoint pixelOf(const ChartScale &s, double M, double N)
{
    return {static_cast<int>(s.Poczatek_X + rnd(s.Skala_X * M)),
            static_cast<int>(rnd(kSize.height() - s.Skala_Y * N) - s.Poczatek_Y)};
}

int count(const QImage &image, const QRect &region, QRgb colour)
{
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.valid(x, y) && image.pixel(x, y) == colour)
                ++n;
    return n;
}

struct Painted {
    QImage image;
    ChartScale scale;
};

Painted paint(const ChartValue &value)
{
    Painted p{QImage(kSize, QImage::Format_RGB32), {}};
    paintChart(p.image, p.scale, value);
    return p;
}

} // namespace

class tst_ChartMarkers : public QObject {
    Q_OBJECT

private slots:
    void markerAtItsPoint_data();
    void markerAtItsPoint();
    void caseBeyondTheRangeAtTheEdge_data();
    void caseBeyondTheRangeAtTheEdge();
    void selectedCaseHighlighted();
    void selectionOverTheUnselectedChart();
    void noMarkersOverOutOfDateCurves();
    void columnJoinedToItsFirstOrderPoint_data();
    void columnJoinedToItsFirstOrderPoint();
    void labelShortened_data();
    void labelShortened();
    void caseUnderThePointer_data();
    void caseUnderThePointer();
    void crowdedLabelsSetAside_data();
    void crowdedLabelsSetAside();
    void firePointAgainstTheFireCurves_data();
    void firePointAgainstTheFireCurves();
    void firePointOnlyOverCurrentFireCurves();
};

void tst_ChartMarkers::markerAtItsPoint_data()
{
    QTest::addColumn<bool>("holds");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("square");
    QTest::newRow("holds: a circle") << true << kHolds << false;
    QTest::newRow("fails: a square") << false << kFails << true;
}

void tst_ChartMarkers::markerAtItsPoint()
{
    QFETCH(bool, holds);
    QFETCH(QRgb, colour);
    QFETCH(bool, square);

    const Painted p = paint(example({{7, 50, 1000, holds, false, std::nullopt, "7"}}));
    const QPoint at = pixelOf(p.scale, 50, 1000);
    QCOMPARE(p.image.pixel(at), colour);
    // The marker's colour fills a box of 9 × 9 pixels around the point; only a square fills its corners.
    QVERIFY(count(p.image, QRect(at - QPoint(4, 4), QSize(9, 9)), colour) >= 45);
    QCOMPARE(p.image.pixel(at + QPoint(4, 4)) == colour, square);
    QCOMPARE(p.image.pixel(at - QPoint(4, 4)) == colour, square);
    // Its name is written above right of it.
    QVERIFY(count(p.image, QRect(at + QPoint(7, -22), QSize(12, 16)), kBlack) > 5);
    // Nothing of the marker's colour anywhere else.
    QCOMPARE(count(p.image, p.image.rect(), colour), count(p.image, QRect(at - QPoint(6, 6), QSize(13, 13)), colour));
}

void tst_ChartMarkers::caseBeyondTheRangeAtTheEdge_data()
{
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("edgeM"); // where the arrow meets the drawn range's edge
    QTest::addColumn<double>("edgeN");
    QTest::addColumn<QPoint>("inward"); // from the edge to the marker, in pixels
    QTest::newRow("above") << 50.0 << 1e6 << 50.0 << 4150.0 << QPoint(0, 12);
    QTest::newRow("below") << 50.0 << -5000.0 << 50.0 << -1150.0 << QPoint(0, -12);
    QTest::newRow("right, far beyond any pixel") << 1e300 << 1000.0 << 103.0 << 1000.0 << QPoint(-12, 0);
    QTest::newRow("right and above") << 500.0 << 9000.0 << 103.0 << 4150.0 << QPoint(-12, 12);
}

void tst_ChartMarkers::caseBeyondTheRangeAtTheEdge()
{
    QFETCH(double, M);
    QFETCH(double, N);
    QFETCH(double, edgeM);
    QFETCH(double, edgeN);
    QFETCH(QPoint, inward);

    const Painted p = paint(example({{3, M, N, false, false}}));
    const QPoint edge = pixelOf(p.scale, edgeM, edgeN);
    QCOMPARE(p.image.pixel(edge + inward), kFails);
    QVERIFY(count(p.image, QRect(edge + inward - QPoint(4, 4), QSize(9, 9)), kFails) >= 81 - 16);
    // The arrow runs on to the edge.
    QCOMPARE(p.image.pixel(edge + inward / 2), kFails);
    QCOMPARE(p.image.pixel(edge + inward / 6), kFails);
}

void tst_ChartMarkers::selectedCaseHighlighted()
{
    const Painted plain = paint(example({{1, 50, 1000, true, false}, {2, 20, 3000, false, false}}));
    const Painted selected = paint(example({{1, 50, 1000, true, false}, {2, 20, 3000, false, true}}));
    const QPoint first = pixelOf(plain.scale, 50, 1000);
    const QPoint second = pixelOf(plain.scale, 20, 3000);
    QCOMPARE(count(plain.image, plain.image.rect(), kYellow), 0);
    // A yellow ring around the second marker only, the marker itself unchanged on top.
    QCOMPARE(selected.image.pixel(second + QPoint(8, 0)), kYellow);
    QCOMPARE(selected.image.pixel(second - QPoint(8, 0)), kYellow);
    QCOMPARE(selected.image.pixel(second), kFails);
    QCOMPARE(count(selected.image, QRect(first - QPoint(12, 12), QSize(25, 25)), kYellow), 0);
    QCOMPARE(count(selected.image, QRect(second - QPoint(11, 11), QSize(23, 23)), kYellow),
             count(selected.image, selected.image.rect(), kYellow));
}

// The chart window repaints a new selection as the selected markers over the chart
// painted with none selected: the same pixels as painting it all, also where markers
// overlap, names are set aside and arrows point out.
void tst_ChartMarkers::selectionOverTheUnselectedChart()
{
    std::vector<LoadCaseMarker> markers;
    for (int i = 0; i < 40; ++i)
        markers.push_back({i + 1, 2.0 * i, 100.0 * i, i % 3 != 0, i % 7 == 2, std::nullopt, "K" + std::to_string(i)});
    markers.push_back({41, 500, 2000, false, true, std::nullopt, "right edge"});
    markers.push_back({42, 501, 2001, true, false, std::nullopt, "right edge too"});
    const ChartValue value = example(markers);
    ChartValue unselected = value;
    for (LoadCaseMarker &marker : unselected.loadCases)
        marker.selected = false;

    Painted p = paint(unselected);
    paintSelectedLoadCases(p.image, p.scale, value);
    const QImage whole = renderChart(kSize, value);
    QVERIFY(countPixels(whole, kYellow) > 500);
    QCOMPARE(p.image, whole);
}

void tst_ChartMarkers::noMarkersOverOutOfDateCurves()
{
    ChartValue without = example({});
    ChartValue with = example({{1, 50, 1000, true, false}, {2, 1e9, 1e9, false, true}});
    QCOMPARE(renderChart(kSize, with).pixel(pixelOf(paint(with).scale, 50, 1000)), kHolds);
    without.current = with.current = false;
    QCOMPARE(renderChart(kSize, with), renderChart(kSize, without));
}

void tst_ChartMarkers::columnJoinedToItsFirstOrderPoint_data()
{
    QTest::addColumn<bool>("holds");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("holds") << true << kHolds;
    QTest::newRow("fails") << false << kFails;
}

// A column's marker at its design moment 80 kNm, its first-order moment 20 kNm: a line one
// pixel high in the marker's colour from the one to the other, nothing beyond either.
void tst_ChartMarkers::columnJoinedToItsFirstOrderPoint()
{
    QFETCH(bool, holds);
    QFETCH(QRgb, colour);

    LoadCaseMarker column{4, 80, 1000, holds, false};
    const Painted alone = paint(example({column}));
    column.firstOrderM = 20;
    const Painted joined = paint(example({column}));
    const QPoint from = pixelOf(joined.scale, 20, 1000);
    const QPoint to = pixelOf(joined.scale, 80, 1000);
    for (int x = from.x(); x < to.x() - 5; ++x) { // up to the marker's outline
        QCOMPARE(joined.image.pixel(x, from.y()), colour);
        QVERIFY(joined.image.pixel(x, from.y() - 7) != colour);
        QVERIFY(joined.image.pixel(x, from.y() + 7) != colour);
    }
    QVERIFY(joined.image.pixel(from.x() - 1, from.y()) != colour);
    QCOMPARE(count(joined.image, joined.image.rect(), colour),
             count(alone.image, alone.image.rect(), colour) + (to.x() - 5 - from.x()));
}

void tst_ChartMarkers::labelShortened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("short") << "K1"
                           << "K1";
    QTest::newRow("eight characters") << "K1 słup8"
                                      << "K1 słup8";
    QTest::newRow("nine") << "K1 słup S"
                          << "K1 słup…";
    QTest::newRow("long") << "Kombinacja 12 wiatr"
                          << "Kombina…";
    QTest::newRow("beyond the basic plane") << "𝐍𝐄𝐝 1234567"
                                            << "𝐍𝐄𝐝 123…";
    QTest::newRow("none") << ""
                          << "";
}

void tst_ChartMarkers::labelShortened()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QCOMPARE(markerLabel(name.toStdString()), label);
}

void tst_ChartMarkers::caseUnderThePointer_data()
{
    QTest::addColumn<QPoint>("offset"); // from case 2's point
    QTest::addColumn<int>("found");     // -1: none
    QTest::newRow("on case 2") << QPoint(0, 0) << 1;
    QTest::newRow("at its edge") << QPoint(5, 0) << 1;
    QTest::newRow("just below it") << QPoint(0, 6) << -1;
    QTest::newRow("on the selected case 3 over it") << QPoint(-5, 0) << 2;
    QTest::newRow("on case 1 beyond the top edge") << QPoint(0, -1000) << 0;
}

// The pointer finds the marker it is over, the topmost where they overlap, also a case
// drawn at the edge it lies beyond.
void tst_ChartMarkers::caseUnderThePointer()
{
    QFETCH(QPoint, offset);
    QFETCH(int, found);
    const ChartValue value = example(
        {{1, 20, 1e6, true, false}, {2, 50, 1000, true, false}, {3, 48, 1000, false, true}});
    const Painted p = paint(value);
    QPoint at = pixelOf(p.scale, 50, 1000) + offset;
    if (found == 0)
        at = pixelOf(p.scale, 20, 4150) + QPoint(0, 12);
    const std::optional<std::size_t> index = loadCaseAt(p.scale, value, kSize.height(), at);
    QCOMPARE(index ? int(*index) : -1, found);
    QCOMPARE(p.image.pixel(at) == kWhite, found < 0);
}

void tst_ChartMarkers::crowdedLabelsSetAside_data()
{
    QTest::addColumn<double>("stepN"); // kN between the markers, one above another
    QTest::addColumn<bool>("leaders");
    QTest::newRow("apart: each beside its marker") << 1000.0 << false;
    QTest::newRow("crowded: set aside with leaders") << 70.0 << true;
}

// Markers a label's height apart leave no room beside them for all their names: those that
// would cover another's are moved out and joined to their marker by a grey leader line,
// which a chart without names does not have.
void tst_ChartMarkers::crowdedLabelsSetAside()
{
    QFETCH(double, stepN);
    QFETCH(bool, leaders);
    std::vector<LoadCaseMarker> named;
    for (int i = 0; i < 5; ++i)
        named.push_back({i + 1, 50, 500 + i * stepN, true, false, std::nullopt, "Case " + std::to_string(i + 1)});
    std::vector<LoadCaseMarker> unnamed = named;
    for (LoadCaseMarker &marker : unnamed)
        marker.name.clear();
    const int extraGrey = countPixels(paint(example(named)).image, kGray)
                          - countPixels(paint(example(unnamed)).image, kGray);
    QCOMPARE(extraGrey > 0, leaders);
}

void tst_ChartMarkers::firePointAgainstTheFireCurves_data()
{
    QTest::addColumn<bool>("holds");     // against the normal curves
    QTest::addColumn<bool>("fireHolds"); // against the fire curves
    QTest::addColumn<bool>("selected");
    QTest::newRow("holds in fire, fails at ULS") << false << true << false;
    QTest::newRow("fails in fire, holds at ULS") << true << false << false;
    QTest::newRow("both hold, selected") << true << true << true;
}

// A case at (80 kNm, 3000 kN) with its fire point at (30 kNm, 1500 kN): the case's marker
// filled in the colour of its verdict against the normal curves, the fire point white inside
// an outline of the fire points' colour, a circle when the fire check holds and a square when
// it fails, named like the case; the pointer over either finds the case. The legend in the
// bottom right corner shows both kinds of marker.
void tst_ChartMarkers::firePointAgainstTheFireCurves()
{
    QFETCH(bool, holds);
    QFETCH(bool, fireHolds);
    QFETCH(bool, selected);
    ChartValue value = example({{1, 80, 3000, holds, selected, std::nullopt, "F1", 0.5, 0.5,
                                 FireMarker{30, 1500, fireHolds}}});
    value.fireCurrent = true;
    const Painted p = paint(value);
    const QPoint uls = pixelOf(p.scale, 80, 3000);
    const QPoint fire = pixelOf(p.scale, 30, 1500);
    QCOMPARE(p.image.pixel(uls), holds ? kHolds : kFails);
    QCOMPARE(p.image.pixel(fire), kWhite);
    const QRect ring(fire - QPoint(7, 7), QSize(15, 15));
    QVERIFY2(count(p.image, ring, kFirePoint) >= 20, qPrintable(QString::number(count(p.image, ring, kFirePoint))));
    // Only a square reaches the box's corners.
    QCOMPARE(p.image.pixel(fire + QPoint(5, 5)) == kFirePoint, !fireHolds);
    QCOMPARE(p.image.pixel(fire - QPoint(5, 5)) == kFirePoint, !fireHolds);
    QCOMPARE(p.image.pixel(fire + QPoint(8, 0)) == kYellow, selected);
    // Named beside it like the case.
    QVERIFY(count(p.image, QRect(fire + QPoint(7, -22), QSize(12, 16)), kBlack) > 5);
    QCOMPARE(loadCaseAt(p.scale, value, kSize.height(), fire), std::optional<std::size_t>(0));
    QCOMPARE(loadCaseAt(p.scale, value, kSize.height(), uls), std::optional<std::size_t>(0));

    // The legend, framed in grey on white in the bottom right corner, well below both points:
    // a filled circle and square in the cases' colours, and a hollow pair in the fire points'.
    const QRect corner(kSize.width() / 2, kSize.height() - 60, kSize.width() / 2, 60);
    QVERIFY(count(p.image, corner, kHolds) >= 45);
    QVERIFY(count(p.image, corner, kFails) >= 81);
    QVERIFY(count(p.image, corner, kFirePoint) >= 40);
    QVERIFY(count(p.image, corner, kBlack) > 100); // its two lines of text
    const int elsewhere = count(p.image, p.image.rect(), kFirePoint) - count(p.image, corner, kFirePoint);
    QCOMPARE(elsewhere, count(p.image, ring, kFirePoint));
}

// Fire curves out of date or not drawn: no fire point and no legend, the picture of the
// cases alone.
void tst_ChartMarkers::firePointOnlyOverCurrentFireCurves()
{
    ChartValue value = example({{1, 80, 3000, true, false, std::nullopt, "F1", 0.5, 0.5, FireMarker{30, 1500, true}}});
    ChartValue plain = value;
    plain.loadCases.front().fire.reset();
    QCOMPARE(renderChart(kSize, value), renderChart(kSize, plain));
    value.fireCurrent = plain.fireCurrent = true;
    QVERIFY(renderChart(kSize, value) != renderChart(kSize, plain));
    QCOMPARE(countPixels(renderChart(kSize, plain), kFirePoint), 0);
}

QTEST_MAIN(tst_ChartMarkers)
#include "tst_chart_markers.moc"
