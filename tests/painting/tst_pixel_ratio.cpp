// The chart and the section view on screens of any pixel ratio: painted on an image whose
// ratio is set, they keep their layout in logical pixels and draw lines, texts and markers
// at the screen's resolution, the chart's values clear of its axes; at ratio 1 they stay
// what they were, pixel for pixel, but for the N axis values, which stood across the axis.

#include "analysis/section/chart_value.h"
#include "analysis/section/section_geometry.h"
#include "painting/chart_painting.h"
#include "painting/section_painting.h"

#include "rgb_support.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace zw;
using namespace zw::test;

namespace {

const QSize kChartSize(482, 460);
const QSize kSectionSize(258, 258);

// An interaction curve of a column: from pure tension through the balance point to pure
// compression, with sloped stretches of every direction.
TTab_SilaMoment curve(double mMax, double nMin, double nMax)
{
    TTab_SilaMoment points;
    constexpr int kPoints = 40;
    for (int i = 0; i <= kPoints; ++i) {
        const double t = std::numbers::pi * i / kPoints;
        points.push_back({mMax * std::sin(t), nMin + (nMax - nMin) * (1 - std::cos(t)) / 2});
    }
    return points;
}

// Curves, fire curves, a design point, markers on both sides of the curves (one selected)
// and a note: everything the chart draws.
ChartValue fullChart()
{
    ChartValue value;
    value.current = true;
    value.fireCurrent = true;
    value.layoutA = curve(420, -1500, 6400);
    value.layoutB = curve(380, -1400, 6300);
    value.fire = {curve(250, -900, 4000), curve(230, -850, 3900)};
    value.M_Min = 0;
    value.M_Max = 420;
    value.N_Min = -1500;
    value.N_Max = 6400;
    value.Skok_M = 100;
    value.Skok_N = 2000;
    value.designPoint = TSilaMoment{};
    value.designPoint->M = 150;
    value.designPoint->N = 2500;
    // Named as they were numbered before they had names: the same labels in the same places.
    value.loadCases = {{1, 200, 1000, true, false, std::nullopt, "1"},
                       {2, 460, 3000, false, true, std::nullopt, "2"},
                       {3, 100, 7000, false, false, std::nullopt, "3"}};
    value.curvesNote = "całkowanie dokładne";
    return value;
}

SectionGeometry section()
{
    return sectionGeometry({"0,5", "3,14", "0,05", "0,03", "10"});
}

// A surface of `size` logical pixels for a screen of the given ratio.
QImage surface(QSize size, double ratio)
{
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    return image;
}

QImage paintedChart(double ratio, ChartScale *scale = nullptr)
{
    QImage image = surface(kChartSize, ratio);
    ChartScale own;
    paintChart(image, scale ? *scale : own, fullChart());
    return image;
}

QImage paintedSection(double ratio)
{
    QImage image = surface(kSectionSize, ratio);
    paintSection(image, section(), true);
    return image;
}

QImage painted(const QString &picture, double ratio)
{
    return picture == u"chart" ? paintedChart(ratio) : paintedSection(ratio);
}

// The chart's N values stand clear of the N axis now: the boxes where they stood before
// and where they stand now, made white.
QImage withoutNValues(QImage image, const ChartScale &scale)
{
    const ChartValue value = fullChart();
    QPainter painter(&image);
    for (int k = -10; k <= 10; ++k) {
        const double N = double(k) * value.Skok_N;
        if (k == 0 || N < scale.N_Od || N > scale.N_Do)
            continue;
        const int y = int(std::lround(kChartSize.height() - scale.Skala_Y * N) - scale.Poczatek_Y);
        painter.fillRect(QRect(int(scale.Poczatek_X) - 12, y - 8, 72, 16), Qt::white);
    }
    return image;
}

QByteArray checksum(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 4));
    return hash.result().toHex();
}

// The box of the pixels of one colour, in logical pixels (rounded outward).
QRect logicalBoxOf(const QImage &image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    const double r = image.devicePixelRatio();
    return QRect(QPoint(int(std::floor(box.left() / r)), int(std::floor(box.top() / r))),
                 QPoint(int(std::ceil((box.right() + 1) / r)) - 1, int(std::ceil((box.bottom() + 1) / r)) - 1));
}

// Of the image's aligned 2 × 2 blocks that show the colour, the share that are not one
// colour throughout: none in a picture painted at half the size and scaled up.
double mixedBlocks(const QImage &image, QRgb colour)
{
    int showing = 0;
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb block[] = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                                  image.pixel(x + 1, y + 1)};
            if (std::find(std::begin(block), std::end(block), colour) == std::end(block))
                continue;
            ++showing;
            mixed += std::count(std::begin(block), std::end(block), block[0]) != 4;
        }
    return showing == 0 ? 0 : double(mixed) / showing;
}

// Rows of the pictures' colours at the ratio: all of them, or only those drawn with
// slopes and curves (not the axes and the failing cases' squares).
void addPictureColours(const char *ratioName, double ratio, bool curvedOnly)
{
    struct Colour {
        const char *name;
        QRgb rgb;
        bool curved;
    };
    const QList<Colour> chart{{"axes", kGray, false},   {"layout A", kGreen, true}, {"layout B", kBlue, true},
                              {"fire", kRed, true},     {"texts", kBlack, true},    {"holds", kHolds, true},
                              {"fails", kFails, false}, {"selected", kYellow, true}};
    const QList<Colour> section{
        {"axes", kGray, false}, {"outline", kBlack, true}, {"fire outline", kRed, true}, {"bars", kBlue, true}};
    for (const auto &[list, picture] : {std::pair{&chart, "chart"}, std::pair{&section, "section"}})
        for (const Colour &colour : *list)
            if (colour.curved || !curvedOnly)
                QTest::addRow("%s, %s, %s", ratioName, picture, colour.name)
                    << ratio << QString::fromLatin1(picture) << colour.rgb;
}

} // namespace

class tst_PixelRatio : public QObject {
    Q_OBJECT

private slots:
    void ratioOneUnchanged_data();
    void ratioOneUnchanged();
    void sameLayout_data();
    void sameLayout();
    void sharpAtRatioTwo_data();
    void sharpAtRatioTwo();
    void valuesClearOfAxes_data();
    void valuesClearOfAxes();
};

void tst_PixelRatio::ratioOneUnchanged_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("chart, but for its N values")
        << QStringLiteral("chart") << QByteArray("15283fa80a604536a2faec7b08995f359cdb98bc6890ea3007cffcde9f42df13");
    QTest::newRow("section") << QStringLiteral("section")
                             << QByteArray("db5ea8050d78285d1abea50c2f377dc3f5fc53edd39b0d41891a8020edea508b");
}

// The pictures as the program painted them before it knew of pixel ratios, by their
// checksums.
void tst_PixelRatio::ratioOneUnchanged()
{
    QFETCH(QString, picture);
    QFETCH(QByteArray, expected);
    ChartScale scale;
    const QImage image = picture == u"chart" ? withoutNValues(paintedChart(1, &scale), scale) : paintedSection(1);
    QCOMPARE(checksum(image), expected);
}

void tst_PixelRatio::sameLayout_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRgb>("colour");
    addPictureColours("1,5", 1.5, false);
    addPictureColours("2", 2, false);
}

// At any ratio the picture has the screen's pixels, and everything stands where it stands
// at ratio 1, give or take the image pixels that straddle logical ones; the chart's
// scale is the same.
void tst_PixelRatio::sameLayout()
{
    QFETCH(double, ratio);
    QFETCH(QString, picture);
    QFETCH(QRgb, colour);
    const QImage sharp = painted(picture, ratio);
    const QSize size = picture == u"chart" ? kChartSize : kSectionSize;
    QCOMPARE(sharp.size(), (QSizeF(size) * ratio).toSize());
    QCOMPARE(countPixels(sharp, qRgb(255, 0, 255)), 0);
    const QRect normal = logicalBoxOf(painted(picture, 1), colour);
    const QRect box = logicalBoxOf(sharp, colour);
    QVERIFY(!normal.isEmpty());
    for (const auto &[a, b] : {std::pair{normal.left(), box.left()}, std::pair{normal.top(), box.top()},
                               std::pair{normal.right(), box.right()}, std::pair{normal.bottom(), box.bottom()}})
        QVERIFY2(std::abs(a - b) <= 2, qPrintable(QStringLiteral("%1 at ratio 1, %2 at %3").arg(a).arg(b).arg(ratio)));
    if (picture == u"chart") {
        ChartScale normalScale;
        ChartScale sharpScale;
        paintedChart(1, &normalScale);
        paintedChart(ratio, &sharpScale);
        QCOMPARE(sharpScale.Poczatek_X, normalScale.Poczatek_X);
        QCOMPARE(sharpScale.Poczatek_Y, normalScale.Poczatek_Y);
        QCOMPARE(sharpScale.Skala_X, normalScale.Skala_X);
        QCOMPARE(sharpScale.Skala_Y, normalScale.Skala_Y);
    }
}

void tst_PixelRatio::sharpAtRatioTwo_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRgb>("colour");
    addPictureColours("2", 2, true);
}

// Curves, outlines, discs and texts are drawn with the screen's pixels: their edges step
// by one image pixel, so many of the 2 × 2 blocks they touch are not one colour (none
// would be in a picture painted at half the size and scaled up).
void tst_PixelRatio::sharpAtRatioTwo()
{
    QFETCH(QString, picture);
    QFETCH(QRgb, colour);
    const double mixed = mixedBlocks(painted(picture, 2), colour);
    QVERIFY2(mixed > 0.1, qPrintable(QString::number(mixed)));
}

void tst_PixelRatio::valuesClearOfAxes_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1,5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// No value text (black) touches the axes: nothing black within a logical pixel of the N
// axis above the M axis, nor of the M axis short of its letter.
void tst_PixelRatio::valuesClearOfAxes()
{
    QFETCH(double, ratio);
    ChartScale scale;
    const QImage image = paintedChart(ratio, &scale);
    const int P = int(scale.Poczatek_X);
    const int axisRow = kChartSize.height() - int(scale.Poczatek_Y);
    const auto blackIn = [&](const QRect &logical) {
        const QRect pixels(QPoint(int(logical.left() * ratio), int(logical.top() * ratio)),
                           QPoint(int((logical.right() + 1) * ratio) - 1, int((logical.bottom() + 1) * ratio) - 1));
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (image.pixel(x, y) == kBlack)
                    return QStringLiteral("black at (%1, %2)").arg(x).arg(y);
        return QString();
    };
    QCOMPARE(image.pixel(int((P - 0.5) * ratio), int(axisRow / 2 * ratio)), kGray);
    QCOMPARE(blackIn(QRect(QPoint(P - 2, 0), QPoint(P + 1, axisRow))), QString());
    QCOMPARE(blackIn(QRect(QPoint(P, axisRow - 2), QPoint(kChartSize.width() - 16, axisRow + 1))), QString());
}

QTEST_MAIN(tst_PixelRatio)
#include "tst_pixel_ratio.moc"
