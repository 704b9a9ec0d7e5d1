// The section view's pixels, checked against positions worked out by hand: a 258 × 258
// picture of a 0,5 m section has its centre at pixel (129, 129) and 496 pixels per metre
// (248 pixels for the 0,5 m plus 1e-8 of the world window).

#include "analysis/section/section_geometry.h"
#include "painting/section_painting.h"

#include "rgb_support.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace zw;
using namespace zw::test;

namespace {

constexpr int kSize = 258;
constexpr double kCentre = 129;
constexpr double kScale = 496; // pixels per metre

struct Texts {
    QString diameter = QStringLiteral("0,5");
    QString barArea = QStringLiteral("2,02");
    QString cover = QStringLiteral("0,05");
    QString depth = QStringLiteral("0");
    QString barCount = QStringLiteral("4");
};

QImage paint(const Texts &t, bool layoutB)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    const SectionGeometry g = sectionGeometry({t.diameter.toStdString(), t.barArea.toStdString(), t.cover.toStdString(),
                                               t.depth.toStdString(), t.barCount.toStdString()});
    paintSection(image, g, layoutB);
    return image;
}

QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y);
}

// The pixel of a point at `radius` metres from the centre, `degrees` clockwise from the top.
QPoint pointAt(double radius, double degrees)
{
    const double phi = degrees * std::numbers::pi / 180;
    return QPoint(qRound(kCentre + kScale * radius * std::sin(phi)), qRound(kCentre - kScale * radius * std::cos(phi)));
}

int count(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += at(image, x, y) == colour;
    return n;
}

// Does `colour` appear in the given column (or row) within rows (columns) from..to?
bool inColumn(const QImage &image, int x, int from, int to, QRgb colour)
{
    for (int y = from; y <= to; ++y)
        if (at(image, x, y) == colour)
            return true;
    return false;
}

bool inRow(const QImage &image, int y, int from, int to, QRgb colour)
{
    for (int x = from; x <= to; ++x)
        if (at(image, x, y) == colour)
            return true;
    return false;
}

} // namespace

class tst_SectionPainting : public QObject {
    Q_OBJECT
private slots:
    void outlineLeavesFivePixels();
    void halfAxes();
    void bars_data();
    void bars();
    void fireOutline_data();
    void fireOutline();
    void hugeBarsStillDraw();
    void dimensioned_data();
    void dimensioned();
    void boredPileOutline_data();
    void boredPileOutline();
};

void tst_SectionPainting::outlineLeavesFivePixels()
{
    const QImage image = paint({}, false);
    // The outline's box runs from pixel 5 to 253 (exclusive): 5 white pixels on each side,
    // apart from the label "x" that reaches into the right margin below the x axis.
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < kSize; ++j) {
            QCOMPARE(at(image, i, j), kWhite);
            if (j < 129 || j > 146)
                QCOMPARE(at(image, kSize - 1 - i, j), kWhite);
            QCOMPARE(at(image, j, i), kWhite);
            QCOMPARE(at(image, j, kSize - 1 - i), kWhite);
        }
    }
    QVERIFY(inColumn(image, 5, 120, 138, kBlack));
    QVERIFY(inColumn(image, 252, 120, 138, kBlack));
    QVERIFY(inRow(image, 5, 120, 138, kBlack));
    QVERIFY(inRow(image, 252, 120, 138, kBlack));
    QCOMPARE(count(image, kRed), 0);
}

void tst_SectionPainting::halfAxes()
{
    const QImage image = paint({}, false);
    // From the centre to the right up to column 252 (the end pixel 253 stays out), and upward to row 6.
    QCOMPARE(at(image, 140, 129), kGray);
    QCOMPARE(at(image, 245, 129), kGray);
    QCOMPARE(at(image, 129, 120), kGray);
    QCOMPARE(at(image, 129, 40), kGray);
    // Half axes only: nothing grey to the left of or below the centre.
    QCOMPARE(at(image, 100, 129), kWhite);
    QCOMPARE(at(image, 129, 160), kWhite);
    // The labels "x" with its corner at (248, 129) and "y" at (134, 5): looked for where
    // neither the outline nor an axis runs (right of the outline's box, below its top).
    bool xLabel = false;
    for (int y = 129; y < 147; ++y)
        for (int x = 253; x < kSize; ++x)
            xLabel = xLabel || at(image, x, y) != kWhite;
    bool yLabel = false;
    for (int y = 9; y < 17; ++y)
        for (int x = 134; x < 142; ++x)
            yLabel = yLabel || at(image, x, y) != kWhite;
    QVERIFY(xLabel);
    QVERIFY(yLabel);
}

void tst_SectionPainting::bars_data()
{
    QTest::addColumn<QString>("barCount");
    QTest::addColumn<bool>("layoutB");
    QTest::addColumn<QList<double>>("angles");      // clockwise from the top, where the discs are
    QTest::addColumn<QList<double>>("otherAngles"); // where the other layout has them
    QTest::newRow("4 bars, layout A") << "4" << false << QList<double>{45, 135, 225, 315}
                                      << QList<double>{0, 90, 180, 270};
    QTest::newRow("4 bars, layout B") << "4" << true << QList<double>{0, 90, 180, 270}
                                      << QList<double>{45, 135, 225, 315};
    QTest::newRow("6 bars, layout A") << "6" << false << QList<double>{30, 90, 150, 210, 270, 330}
                                      << QList<double>{0, 60, 120, 180, 240, 300};
    QTest::newRow("6 bars, layout B") << "6" << true << QList<double>{0, 60, 120, 180, 240, 300}
                                      << QList<double>{30, 90, 150, 210, 270, 330};
}

void tst_SectionPainting::bars()
{
    QFETCH(QString, barCount);
    QFETCH(bool, layoutB);
    QFETCH(QList<double>, angles);
    QFETCH(QList<double>, otherAngles);
    Texts texts;
    texts.barCount = barCount;
    const QImage image = paint(texts, layoutB);
    const QRgb fill = layoutB ? kBlue : kGreen;
    // Bar centres lie on the circle of 0,25 - 0,05 = 0,2 m; a 2,02 cm² bar has a radius of 8 mm, 4 pixels.
    for (double angle : angles) {
        const QPoint c = pointAt(0.2, angle);
        QVERIFY2(at(image, c.x(), c.y()) == fill, qPrintable(QStringLiteral("no bar at %1°").arg(angle)));
        // Black outline about 4 pixels out from the centre, white beyond it.
        QVERIFY(inRow(image, c.y(), c.x() + 3, c.x() + 5, kBlack));
        QVERIFY(at(image, c.x() + 7, c.y()) != fill);
    }
    for (double angle : otherAngles) {
        const QPoint c = pointAt(0.2, angle);
        QVERIFY2(at(image, c.x(), c.y()) != fill, qPrintable(QStringLiteral("a bar at %1°").arg(angle)));
    }
    QCOMPARE(count(image, layoutB ? kGreen : kBlue), 0);
}

void tst_SectionPainting::fireOutline_data()
{
    QTest::addColumn<QString>("depth");
    QTest::addColumn<double>("radius"); // m, 0 for no red circle
    QTest::newRow("no fire") << "0" << 0.0;
    QTest::newRow("0,05 gives 0,2 m") << "0,05" << 0.2;
    QTest::newRow("0,1 gives 0,15 m") << "0,1" << 0.15;
    QTest::newRow("equal to the radius") << "0,25" << 0.0;
    QTest::newRow("beyond the radius") << "0,3" << 0.0;
    QTest::newRow("negative") << "-0,05" << 0.0;
    QTest::newRow("beyond a double: drawn as the default, no fire") << "1E400" << 0.0;
}

void tst_SectionPainting::fireOutline()
{
    QFETCH(QString, depth);
    QFETCH(double, radius);
    Texts texts;
    texts.depth = depth;
    texts.barArea = QStringLiteral("0"); // no bars in the way of the circle
    const QImage image = paint(texts, false);
    const int red = count(image, kRed);
    if (radius == 0) {
        QCOMPARE(red, 0);
        return;
    }
    const double expected = kScale * radius;
    // A closed 1-pixel outline has about as many pixels as a square of its diameter has edge pixels.
    QVERIFY2(red > 4 * expected * 1.2, qPrintable(QString::number(red)));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (at(image, x, y) == kRed) {
                const double distance = std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre);
                QVERIFY2(std::abs(distance - expected) < 1.5,
                         qPrintable(QStringLiteral("red at (%1, %2)").arg(x).arg(y)));
            }
}

// A bored pile of D 0,5 m: its design circle 0,95 · 0,5 / 2 = 0,2375 m dotted in black
// inside the outline, the fire circle 0,05 m inside that.
void tst_SectionPainting::boredPileOutline_data()
{
    QTest::addColumn<bool>("pile");
    QTest::newRow("bored pile") << true;
    QTest::newRow("not a pile") << false;
}

void tst_SectionPainting::boredPileOutline()
{
    QFETCH(bool, pile);
    QImage image(kSize, kSize, QImage::Format_RGB32);
    const SectionGeometry g = sectionGeometry({"0,5", "0", "0,05", "0,05", "4"});
    paintSection(image, pile ? boredPileGeometry(g) : g, false);
    const double design = kScale * 0.2375, fire = kScale * 0.1875;
    int onDesign = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double distance = std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre);
            // The upper left quarter, away from the axes' letters.
            if (x < kCentre - 3 && y < kCentre - 3 && at(image, x, y) == qRgb(0, 0, 0)
                && std::abs(distance - design) < 1.5)
                ++onDesign;
            if (at(image, x, y) == kRed)
                QVERIFY2(std::abs(distance - (pile ? fire : kScale * 0.2)) < 1.5,
                         qPrintable(QStringLiteral("red at (%1, %2)").arg(x).arg(y)));
        }
    // Dotted: a good part of the quarter, none without a pile.
    if (pile)
        QVERIFY2(onDesign > design / 4, qPrintable(QString::number(onDesign)));
    else
        QCOMPARE(onDesign, 0);
}

void tst_SectionPainting::hugeBarsStillDraw()
{
    // Bars of 1E300 cm² reach far beyond any pixel position; the drawing goes through.
    Texts texts;
    texts.barArea = QStringLiteral("1E300");
    QVERIFY_THROWS_NO_EXCEPTION(paint(texts, false));
}

void tst_SectionPainting::dimensioned_data()
{
    QTest::addColumn<bool>("layoutB");
    QTest::addColumn<QString>("depth");
    QTest::newRow("layout B") << true << "0";
    QTest::newRow("layout A, a fire depth") << false << "0,05";
}

// On a surface 440 × 284: the section in the square of 258 at its left, as paintSection
// draws it there, with the diameter's line 6 pixels below the square from the outline's left
// to its right end, the cover marked in black from the outline to the centre of bar 0 (on
// top in layout B, 45° to the right in A), and the texts in a column from pixel 272 on.
void tst_SectionPainting::dimensioned()
{
    QFETCH(bool, layoutB);
    QFETCH(QString, depth);
    Texts t;
    t.depth = depth;
    const SectionGeometry g = sectionGeometry({t.diameter.toStdString(), t.barArea.toStdString(), t.cover.toStdString(),
                                               t.depth.toStdString(), t.barCount.toStdString()});
    const auto draw = [&](const QString &fire) {
        QImage image(440, 284, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QRect square = paintDimensionedSection(painter, image.size(), g, layoutB,
                                                     {"D = 0,5 m", "a = 0,05 m", "c = 42 mm", "4 × φ16", "s = 251 mm",
                                                      fire});
        painter.end();
        return std::pair{image, square};
    };
    const auto [image, square] = draw(depth == "0" ? QString() : QStringLiteral("Dfi = 0,4 m"));
    QCOMPARE(square, QRect(0, 0, kSize, kSize));
    // The bars as the section view has them.
    const QPoint bar = pointAt(0.2, layoutB ? 90 : 135);
    QCOMPARE(at(image, bar.x(), bar.y()), layoutB ? kBlue : kGreen);
    for (int x = 6; x <= 252; ++x)
        QCOMPARE(at(image, x, kSize + 6), kBlack);
    // Bar 0 at 0,2 m from the centre, the outline at 0,25 m.
    const double degrees = layoutB ? 0 : 45;
    // A slanting line passes within a pixel of each point.
    const auto blackNear = [&](QPoint p) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (at(image, p.x() + dx, p.y() + dy) == kBlack)
                    return true;
        return false;
    };
    for (const double r : {0.21, 0.225, 0.24})
        QVERIFY2(blackNear(pointAt(r, degrees)), qPrintable(QString::number(r)));
    QVERIFY(!blackNear(pointAt(0.225, degrees + 20)));
    const auto textPixels = [](const QImage &picture) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 272; x < picture.width(); ++x)
                n += picture.pixel(x, y) == kBlack;
        return n;
    };
    QVERIFY(textPixels(image) > 200);
    // The reduced diameter's text only with a reduced outline.
    QCOMPARE(textPixels(draw(QStringLiteral("Dfi = 0,4 m")).first) > textPixels(draw({}).first), depth != "0");
}

QTEST_MAIN(tst_SectionPainting)
#include "tst_section_painting.moc"
