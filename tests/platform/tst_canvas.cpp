// The canvas's pixel rule, checked pixel by pixel on small images.

#include "platform/qt/canvas.h"

#include "rgb_support.h"

#include <QTest>

#include <cstdint>
#include <functional>

using zw::BrushStyle;
using zw::Canvas;
using zw::PenStyle;
using namespace zw::test;

namespace {

// RGB32 keeps the pixels opaque, so a colour read back compares directly with the constants of
// rgb_support.h. QImage does not initialise its pixels, so without the fill any test that counts
// white would see random data.
QImage whiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// The pixels of the given colour as a set of "x,y" strings, for readable failures.
QStringList pixelsOf(const QImage &image, QRgb colour)
{
    // The pixels are listed row by row, each row from left to right. Tests that compare without
    // sorting depend on this order, which box() repeats.
    QStringList found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                found << QStringLiteral("%1,%2").arg(x).arg(y);
    return found;
}

// The pixels of a box whose right column x2 and bottom row y2 are left out: box(1, 2, 4, 5) gives
// columns 1 to 3 on rows 2 to 4, nine pixels. With x1 = x2 or y1 = y2 the list is empty.
QStringList box(int x1, int y1, int x2, int y2)
{
    QStringList pixels;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            pixels << QStringLiteral("%1,%2").arg(x).arg(y);
    return pixels;
}

using Drawing = std::function<void(Canvas &)>;

// The drawing on an 8 × 8 image for a screen of the given pixel ratio.
QImage drawnAt(double ratio, const Drawing &draw)
{
    // The size in image pixels: 8 at ratio 1, 12 at 1,5 and 16 at 2.
    QImage image = whiteImage(qRound(8 * ratio), qRound(8 * ratio));
    image.setDevicePixelRatio(ratio);
    {
        // The block ends the canvas's life before the image is changed and returned. The pen and
        // brush set here hold unless the drawing replaces them: line() sets its own pen but keeps
        // the red brush, which shows in the gaps of a dotted line.
        Canvas canvas(image);
        canvas.setPen(Qt::black, 1);
        canvas.setBrush(Qt::red);
        draw(canvas);
    }
    // The returned image has ratio 1 like those of whiteImage(), so the tests compare and scale
    // plain image pixels.
    image.setDevicePixelRatio(1);
    return image;
}

// The lambda copies its arguments, because the drawing is stored in a data row and run long after
// this function has returned.
Drawing line(int width, PenStyle style, QPoint from, QPoint to)
{
    return [=](Canvas &canvas) {
        canvas.setPen(Qt::black, width, style);
        canvas.moveTo(from.x(), from.y());
        canvas.lineTo(to.x(), to.y());
    };
}

} // namespace

// Lets a Drawing be a column of test data and be fetched again. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Drawing)

class tst_Canvas : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the functions by name: a slot ending in _data fills the table, and the slot
    // without the ending then runs once for each row.
    void fillRect_data();
    void fillRect();
    void lineLeavesEndPixel_data();
    void lineLeavesEndPixel();
    void polylineJoinsSegments();
    void farLineKeepsSlope_data();
    void farLineKeepsSlope();
    void dottedLine_data();
    void dottedLine();
    void ellipseBox_data();
    void ellipseBox();
    void textBackground_data();
    void textBackground();
    void textFarAwayIsSkipped();
    void ruleAtScreenRatio_data();
    void ruleAtScreenRatio();
    void evenLinesAtScreenRatio_data();
    void evenLinesAtScreenRatio();
};

// The coordinates are 64-bit columns, so a row can hold edges that no int could.
void tst_Canvas::fillRect_data()
{
    QTest::addColumn<qint64>("x1");
    QTest::addColumn<qint64>("y1");
    QTest::addColumn<qint64>("x2");
    QTest::addColumn<qint64>("y2");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("inside, right and bottom edge left out")
        << qint64(1) << qint64(2) << qint64(4) << qint64(5) << box(1, 2, 4, 5);
    QTest::newRow("whole image") << qint64(0) << qint64(0) << qint64(8) << qint64(6) << box(0, 0, 8, 6);
    // Cut down to 32 bits, these edges would land somewhere else. The box has to be clipped to the
    // image's eight columns instead, on row 3 alone.
    QTest::newRow("far beyond the int range")
        << qint64(-5'000'000'000'000) << qint64(3) << qint64(5'000'000'000'000) << qint64(4) << box(0, 3, 8, 4);
    QTest::newRow("empty box") << qint64(3) << qint64(3) << qint64(3) << qint64(5) << QStringList();
    // Column 8 is the first one beyond the image, so the box misses it by nothing more than its
    // left edge.
    QTest::newRow("outside") << qint64(8) << qint64(0) << qint64(12) << qint64(6) << QStringList();
}

void tst_Canvas::fillRect()
{
    QFETCH(qint64, x1);
    QFETCH(qint64, y1);
    QFETCH(qint64, x2);
    QFETCH(qint64, y2);
    QFETCH(QStringList, expected);
    QImage image = whiteImage(8, 6);
    {
        Canvas canvas(image);
        canvas.setBrush(Qt::red);
        canvas.fillRect(x1, y1, x2, y2);
    }
    // Both lists run row by row, so they compare as they are.
    QCOMPARE(pixelsOf(image, kRed), expected);
}

void tst_Canvas::lineLeavesEndPixel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("horizontal, to the right") << 1 << QPoint(2, 3) << QPoint(6, 3) << box(2, 3, 6, 4);
    // The start pixel is drawn and the end pixel is not, whatever the direction: from 6 to 2 the
    // line covers columns 6, 5, 4 and 3, hence the box from 3 to 7.
    QTest::newRow("horizontal, to the left") << 1 << QPoint(6, 3) << QPoint(2, 3) << box(3, 3, 7, 4);
    QTest::newRow("vertical, upward") << 1 << QPoint(4, 7) << QPoint(4, 1) << box(4, 2, 5, 8);
    QTest::newRow("diagonal") << 1 << QPoint(1, 1) << QPoint(4, 4)
                              << QStringList{QStringLiteral("1,1"), QStringLiteral("2,2"), QStringLiteral("3,3")};
    // The extra thickness goes to one side: rows 2 and 3 for a line along row 3, still without the
    // end column 6.
    QTest::newRow("width 2 horizontal adds the row above") << 2 << QPoint(2, 3) << QPoint(6, 3) << box(2, 2, 6, 4);
    QTest::newRow("width 2 vertical adds the column to the left")
        << 2 << QPoint(4, 1) << QPoint(4, 5) << box(3, 1, 5, 5);
}

void tst_Canvas::lineLeavesEndPixel()
{
    QFETCH(int, width);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, expected);
    QImage image = whiteImage(9, 9);
    {
        Canvas canvas(image);
        canvas.setPen(Qt::black, width);
        canvas.moveTo(from.x(), from.y());
        canvas.lineTo(to.x(), to.y());
    }
    QStringList drawn = pixelsOf(image, kBlack);
    // Sorting both lists makes the comparison one of sets, so the order in which a row states its
    // pixels does not matter.
    drawn.sort();
    expected.sort();
    QCOMPARE(drawn, expected);
}

void tst_Canvas::polylineJoinsSegments()
{
    // Each segment starts where the last one ended, so only the very last pixel is missing.
    QImage image = whiteImage(6, 6);
    {
        Canvas canvas(image);
        canvas.setPen(Qt::black, 1);
        canvas.moveTo(1, 1);
        canvas.lineTo(4, 1);
        canvas.lineTo(4, 4);
    }
    // The corner (4, 1) is left out by the first segment and drawn as the start of the second; (4,
    // 4) has no segment after it and stays white.
    QCOMPARE(pixelsOf(image, kBlack),
             (QStringList{QStringLiteral("1,1"), QStringLiteral("2,1"), QStringLiteral("3,1"), QStringLiteral("4,1"),
                          QStringLiteral("4,2"), QStringLiteral("4,3")}));
}

void tst_Canvas::farLineKeepsSlope_data()
{
    QTest::addColumn<qint64>("x0");
    QTest::addColumn<qint64>("y0");
    QTest::addColumn<qint64>("x1");
    QTest::addColumn<qint64>("y1");
    QTest::addColumn<int>("dxPerRow"); // columns per row along the line through (0, 0)
    // Close to the limit of 64 bits, about 9,2e18: the difference between the ends, 8e18, still
    // fits, but a product of two such lengths does not.
    const qint64 far = 4'000'000'000'000'000'000;
    QTest::newRow("diagonal through the image") << -far << -far << far << far << 1;
    QTest::newRow("slope one in two, ends beyond 32 bits")
        << qint64(0) << qint64(0) << qint64(20'000'000'000) << qint64(10'000'000'000) << 2;
}

void tst_Canvas::farLineKeepsSlope()
{
    QFETCH(qint64, x0);
    QFETCH(qint64, y0);
    QFETCH(qint64, x1);
    QFETCH(qint64, y1);
    QFETCH(int, dxPerRow);
    QImage image = whiteImage(20, 10);
    {
        Canvas canvas(image);
        canvas.setPen(Qt::black, 1);
        canvas.moveTo(x0, y0);
        canvas.lineTo(x1, y1);
    }
    // The line passes through (0, 0), so row y must be black at column y · dxPerRow: with 2
    // columns per row, row 9 is checked at column 18.
    for (int y = 0; y < 10 && y * dxPerRow < 20; ++y)
        QVERIFY2(image.pixel(y * dxPerRow, y) == kBlack, qPrintable(QStringLiteral("row %1").arg(y)));
    // A line has one pixel per step along its longer direction: ten rows for the diagonal, twenty
    // columns for the flatter line. More would mean a thickened line, fewer a broken one.
    QCOMPARE(pixelsOf(image, kBlack).size(), (dxPerRow == 1 ? 10 : 20));
}

void tst_Canvas::dottedLine_data()
{
    QTest::addColumn<int>("brushStyle");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<QList<int>>("dots");
    QTest::addColumn<QRgb>("gap");
    // One pixel in three, counted from the first one; the end pixel stays undrawn.
    QTest::newRow("clear brush, to the right")
        << int(BrushStyle::Clear) << qint64(0) << qint64(10) << QList<int>{0, 3, 6, 9} << kWhite;
    QTest::newRow("clear brush, to the left")
        << int(BrushStyle::Clear) << qint64(10) << qint64(0) << QList<int>{10, 7, 4, 1} << kWhite;
    QTest::newRow("solid brush fills the gaps")
        << int(BrushStyle::Solid) << qint64(0) << qint64(10) << QList<int>{0, 3, 6, 9} << kRed;
    // 1 000 003 pixels before column 0 the dots fall on columns 2, 5, 8.
    QTest::newRow("from far left") << int(BrushStyle::Clear) << qint64(-1'000'003) << qint64(12)
                                   << QList<int>{2, 5, 8, 11} << kWhite;
    // 1 000 012 pixels after column 0 they fall on columns 1, 4, 7, 10.
    QTest::newRow("from far right") << int(BrushStyle::Clear) << qint64(1'000'012) << qint64(0)
                                    << QList<int>{1, 4, 7, 10} << kWhite;
}

void tst_Canvas::dottedLine()
{
    QFETCH(int, brushStyle);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(QList<int>, dots);
    QFETCH(QRgb, gap);
    QImage image = whiteImage(12, 3);
    {
        Canvas canvas(image);
        canvas.setBrush(Qt::red, BrushStyle(brushStyle));
        canvas.setPen(Qt::black, 1, PenStyle::Dot);
        canvas.moveTo(from, 1);
        canvas.lineTo(to, 1);
    }
    // The first column the line covers within the image. Going left, the end pixel is the leftmost
    // and stays out: from 10 to 0 the line covers columns 1 to 10, from 0 to 10 columns 0 to 9.
    const qint64 first = std::min(from, to) < 0 ? 0 : std::min(from, to) + (to < from ? 1 : 0);
    const qint64 last = std::min<qint64>(11, std::max(from, to) - (to > from ? 1 : 0));
    for (int x = 0; x < 12; ++x) {
        // Dots come first, then the gap colour between the line's ends, then the untouched ground.
        // With a clear brush the gap is white as well, so only the dots differ.
        const QRgb expected = dots.contains(x) ? kBlack : x >= first && x <= last ? gap : kWhite;
        QVERIFY2(image.pixel(x, 1) == expected, qPrintable(QStringLiteral("column %1").arg(x)));
    }
    // The line runs along row 1; the rows above and below it must stay white.
    QCOMPARE(pixelsOf(image.copy(0, 0, 12, 1), kWhite).size(), qsizetype(12));
    QCOMPARE(pixelsOf(image.copy(0, 2, 12, 1), kWhite).size(), qsizetype(12));
}

void tst_Canvas::ellipseBox_data()
{
    QTest::addColumn<int>("brushStyle");
    QTest::addColumn<QRgb>("centre");
    QTest::newRow("solid brush fills") << int(BrushStyle::Solid) << kRed;
    QTest::newRow("clear brush leaves the inside") << int(BrushStyle::Clear) << kWhite;
}

void tst_Canvas::ellipseBox()
{
    QFETCH(int, brushStyle);
    QFETCH(QRgb, centre);
    QImage image = whiteImage(16, 16);
    {
        Canvas canvas(image);
        canvas.setPen(Qt::black, 1);
        canvas.setBrush(Qt::red, BrushStyle(brushStyle));
        canvas.ellipse(3, 2, 13, 12);
    }
    // The box (3, 2)–(13, 12) is touched on columns 3 … 12 and rows 2 … 11, no further.
    int left = 16, right = -1, top = 16, bottom = -1;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (image.pixel(x, y) != kWhite) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // A QRect made of two points includes both, so the last touched pixel is (12, 11), one short
    // of the box's corner (13, 12). If nothing was drawn, the starting values give an invalid
    // rectangle and the comparison fails.
    QCOMPARE(QRect(QPoint(left, top), QPoint(right, bottom)), QRect(QPoint(3, 2), QPoint(12, 11)));
    // The outline meets the box halfway along each side, at column 8 and row 7; the pixel where
    // these cross shows whether the inside was filled.
    QCOMPARE(image.pixel(3, 7), kBlack);
    QCOMPARE(image.pixel(12, 7), kBlack);
    QCOMPARE(image.pixel(8, 2), kBlack);
    QCOMPARE(image.pixel(8, 11), kBlack);
    QCOMPARE(image.pixel(8, 7), centre);
}

void tst_Canvas::textBackground_data()
{
    QTest::addColumn<int>("brushStyle");
    QTest::newRow("solid brush") << int(BrushStyle::Solid);
    QTest::newRow("clear brush") << int(BrushStyle::Clear);
}

void tst_Canvas::textBackground()
{
    QFETCH(int, brushStyle);
    QImage image = whiteImage(60, 40);
    // A blue ground tells the untouched pixels from the red background and the black ink.
    image.fill(Qt::blue);
    {
        Canvas canvas(image);
        canvas.setFontSize(10);
        canvas.setBrush(Qt::red, BrushStyle(brushStyle));
        canvas.textOut(10, 12, QStringLiteral("M"));
    }
    // Ink and background both stay within the text box starting at (10, 12); 10 points
    // are 13 pixels, so the box is at least that high.
    QRect touched;
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const QRgb p = image.pixel(x, y);
            if (p != qRgb(0, 0, 255))
                touched |= QRect(x, y, 1, 1);
            // Only fully black pixels count as ink; blended ones at a letter's edges still widen
            // the touched box.
            ink += p == kBlack;
        }
    QVERIFY2(ink > 10, qPrintable(QString::number(ink)));
    // Two columns of play, since with a clear brush the touched box begins at the letter's ink,
    // which may stand a little in from the text's corner.
    QVERIFY2(touched.left() >= 10 && touched.left() <= 12, qPrintable(QString::number(touched.left())));
    QVERIFY2(touched.top() >= 12, qPrintable(QString::number(touched.top())));
    if (BrushStyle(brushStyle) == BrushStyle::Solid) {
        QCOMPARE(touched.topLeft(), QPoint(10, 12));
        QVERIFY2(touched.height() >= 13 && touched.height() <= 18, qPrintable(QString::number(touched.height())));
        QCOMPARE(image.pixel(10, 12), kRed);
    } else {
        QCOMPARE(pixelsOf(image, kRed), QStringList());
    }
}

// Positions beyond the int range, once across and once down. Cut to 32 bits they could fall
// anywhere, so neither ink nor red background may appear in the 400 pixels.
void tst_Canvas::textFarAwayIsSkipped()
{
    QImage image = whiteImage(20, 20);
    {
        Canvas canvas(image);
        canvas.setBrush(Qt::red);
        canvas.textOut(-9'000'000'000'000, 5, QStringLiteral("1000"));
        canvas.textOut(5, 9'000'000'000'000, QStringLiteral("1000"));
    }
    QCOMPARE(pixelsOf(image, kWhite).size(), qsizetype(400));
}

QTEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"

void tst_Canvas::ruleAtScreenRatio_data()
{
    QTest::addColumn<Drawing>("draw");
    // The lambda is wrapped in a Drawing because Qt Test checks each value's type against its
    // column.
    QTest::newRow("box") << Drawing([](Canvas &c) { c.fillRect(1, 2, 5, 7); });
    QTest::newRow("line to the right") << line(1, PenStyle::Solid, {1, 3}, {6, 3});
    QTest::newRow("line to the left") << line(1, PenStyle::Solid, {6, 3}, {1, 3});
    QTest::newRow("line upward") << line(1, PenStyle::Solid, {4, 7}, {4, 1});
    QTest::newRow("line downward") << line(1, PenStyle::Solid, {4, 1}, {4, 7});
    QTest::newRow("width 2 to the left") << line(2, PenStyle::Solid, {7, 3}, {1, 3});
    QTest::newRow("width 2 upward") << line(2, PenStyle::Solid, {4, 7}, {4, 0});
    QTest::newRow("dotted to the right") << line(1, PenStyle::Dot, {0, 2}, {8, 2});
    // Counted from row 100 in steps of three, the dots reach the image on rows 7, 4 and 1; row 0
    // is the end pixel and stays undrawn.
    QTest::newRow("dotted upward from beyond the image") << line(1, PenStyle::Dot, {3, 100}, {3, 0});
    // The fill covers pixels 2 to 6 both ways and the outline runs along its outermost pixels. The
    // last segment leaves out (2, 2), but the first one has drawn it, so the outline closes.
    QTest::newRow("square marker") << Drawing([](Canvas &c) {
        c.fillRect(2, 2, 7, 7);
        c.moveTo(2, 2);
        c.lineTo(6, 2);
        c.lineTo(6, 6);
        c.lineTo(2, 6);
        c.lineTo(2, 2);
    });
}

// On an image for a screen of ratio 2 the pixel rule holds for the logical pixels: lines
// along the axes and boxes cover each of their pixels' 2 × 2 image pixels, no more.
void tst_Canvas::ruleAtScreenRatio()
{
    QFETCH(Drawing, draw);
    // The canvas reports logical pixels, 8 on an image 16 wide, and leaves the image white when
    // nothing is drawn. A failing comparison in the lambda leaves only the lambda; the test
    // function goes on.
    QCOMPARE(drawnAt(2, [](Canvas &canvas) { QCOMPARE(canvas.width(), 8); }), whiteImage(16, 16));
    const QImage normal = drawnAt(1, draw);
    // Without this, a drawing that paints nothing would pass, as two white images are equal.
    QVERIFY(normal != whiteImage(8, 8));
    // By default scaled() does not smooth, so doubling the size repeats each pixel as a 2 × 2
    // block, which is just what the rule asks for.
    QCOMPARE(drawnAt(2, draw), normal.scaled(16, 16));
}

void tst_Canvas::evenLinesAtScreenRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pixels"); // image pixels across every line
    // One logical pixel is 1,5 image pixels here, and the line gets 2 of them; at width 2 it is
    // exactly 3.
    QTest::newRow("1,5, width 1") << 1.5 << 1 << 2;
    QTest::newRow("1,5, width 2") << 1.5 << 2 << 3;
    QTest::newRow("2, width 1") << 2.0 << 1 << 2;
    QTest::newRow("2, width 2") << 2.0 << 2 << 4;
}

// Lines of one width are equally thick wherever they lie, also where a logical pixel is
// not a whole number of image pixels.
void tst_Canvas::evenLinesAtScreenRatio()
{
    QFETCH(double, ratio);
    QFETCH(int, width);
    QFETCH(int, pixels);
    const QImage image = drawnAt(ratio, [&](Canvas &canvas) {
        canvas.setPen(Qt::black, width);
        // At ratio 1,5 these rows begin at image pixels 3 and 7,5, one on a whole pixel and one
        // between two, where uneven rounding would show as different thicknesses.
        for (int y : {2, 5}) {
            canvas.moveTo(0, y);
            canvas.lineTo(8, y);
        }
        // Starting from row 8, just beyond the image, the upright line covers the last row too,
        // where it is measured clear of the two level ones.
        canvas.moveTo(4, 8);
        canvas.lineTo(4, 0);
    });
    // The lengths of the unbroken black stretches, in order, for positions 0 up to length.
    const auto runs = [](const std::function<bool(int)> &black, int length) {
        QList<int> found;
        for (int i = 0; i < length; ++i) {
            int run = 0;
            // The inner loop stops on a pixel that is not black or past the end, so the outer
            // loop's step over it misses nothing.
            while (i < length && black(i)) {
                ++run;
                ++i;
            }
            if (run > 0)
                found << run;
        }
        return found;
    };
    const int n = image.width();
    // Column 1 lies clear of the upright line, so it crosses just the two level lines, which must
    // be equally thick.
    QCOMPARE(runs([&](int y) { return image.pixel(1, y) == kBlack; }, n), QList<int>({pixels, pixels}));
    QCOMPARE(runs([&](int x) { return image.pixel(x, n - 1) == kBlack; }, n), QList<int>({pixels}));
}
