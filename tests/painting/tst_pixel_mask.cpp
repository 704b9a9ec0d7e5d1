// The covered pixels that keep a chart's labels apart: a box hits the mask exactly when it
// shares a pixel with a box added before, across the 64-pixel words of a row and at the
// image's edges.

#include "painting/pixel_mask.h"

#include <QTest>

using namespace zw;

class tst_PixelMask : public QObject {
    Q_OBJECT

private slots:
    void hits_data();
    void hits();
};

void tst_PixelMask::hits_data()
{
    QTest::addColumn<QRect>("taken");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("hit");
    // The image is 200 × 50: pixel columns 0–63, 64–127, 128–191, 192–199 fill four words.
    QTest::newRow("same box") << QRect(10, 10, 5, 5) << QRect(10, 10, 5, 5) << true;
    QTest::newRow("side by side") << QRect(10, 10, 5, 5) << QRect(15, 10, 5, 5) << false;
    QTest::newRow("one column shared") << QRect(10, 10, 5, 5) << QRect(14, 10, 5, 5) << true;
    QTest::newRow("one above the other") << QRect(10, 10, 5, 5) << QRect(10, 15, 5, 5) << false;
    QTest::newRow("one row shared") << QRect(10, 10, 5, 5) << QRect(10, 14, 5, 5) << true;
    QTest::newRow("last pixel of a word") << QRect(63, 0, 1, 1) << QRect(60, 0, 4, 1) << true;
    QTest::newRow("first pixel of the next") << QRect(64, 0, 1, 1) << QRect(60, 0, 4, 1) << false;
    QTest::newRow("across a word's end") << QRect(62, 3, 4, 1) << QRect(65, 0, 1, 5) << true;
    QTest::newRow("inside a box over three words") << QRect(20, 20, 150, 2) << QRect(100, 21, 1, 1) << true;
    QTest::newRow("below a box over three words") << QRect(20, 20, 150, 2) << QRect(100, 22, 1, 1) << false;
    QTest::newRow("the image's last column") << QRect(199, 49, 1, 1) << QRect(190, 40, 10, 10) << true;
    QTest::newRow("taken beyond the image") << QRect(-30, -30, 40, 40) << QRect(0, 0, 10, 10) << true;
    QTest::newRow("taken wholly outside") << QRect(-30, -30, 20, 20) << QRect(0, 0, 10, 10) << false;
}

void tst_PixelMask::hits()
{
    QFETCH(QRect, taken);
    QFETCH(QRect, box);
    QFETCH(bool, hit);
    PixelMask mask(QRect(0, 0, 200, 50));
    QVERIFY(!mask.hits(box));
    mask.add(taken);
    QCOMPARE(mask.hits(box), hit);
}

QTEST_MAIN(tst_PixelMask)
#include "tst_pixel_mask.moc"
