// The printout: the sheet in screen pixels, the places of the two pictures, the chart
// window resized for the sheet (also while hidden), one page at the sheet's physical scale.

#include "platform/numbers/errors.h"
#include "ui/unt_wydruk.h"

#include <QFrame>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zw;

namespace {

// A widget that paints itself in one colour.
class Solid : public QWidget {
public:
    Solid(QWidget *parent, QColor colour) : QWidget(parent), colour_(colour) {}

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), colour_); }

private:
    QColor colour_;
};

// A main window covered by one black picture.
class MainStandIn : public QWidget {
public:
    MainStandIn()
    {
        resize(604, 352);
        (new Solid(this, Qt::black))->setGeometry(rect());
    }
};

// A chart window as the printout sees it: a green panel with a red drawing image inside
// its one-pixel frame, the image following every change of the window's size.
class ChartStandIn : public QWidget {
public:
    ChartStandIn() : image(new Solid(this, Qt::red))
    {
        image->setObjectName(QStringLiteral("img_Wykres_"));
        QPalette green = palette();
        green.setColor(QPalette::Window, Qt::green);
        setPalette(green);
        setAutoFillBackground(true);
        resize(484, 462);
    }
    Solid *image;

protected:
    void resizeEvent(QResizeEvent *) override { image->setGeometry(rect().adjusted(1, 1, -1, -1)); }
};

QRect geometryOf(const QWidget *widget)
{
    return widget->geometry();
}

// The first page of a PDF file as a picture at 96 pixels per inch, or a null image
// when poppler's pdftoppm is not installed.
QImage pdfPage(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return {};
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess::execute(tool, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                             QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace

class tst_Printout : public QObject {
    Q_OBJECT

private slots:
    void sheet_data();
    void sheet();
    void mainPicture_data();
    void mainPicture();
    void chartWindowFillsTheRest_data();
    void chartWindowFillsTheRest();
    void composesTheSheet_data();
    void composesTheSheet();
    void printsOnePageAtPhysicalScale();
    void refusedJobIsReported();
};

void tst_Printout::sheet_data()
{
    QTest::addColumn<QSize>("physicalPage");
    QTest::addColumn<int>("printerDpiX");
    QTest::addColumn<int>("printerDpiY");
    QTest::addColumn<int>("screenDpi");
    QTest::addColumn<QSize>("sheet");

    // 4960 × 96 / 600 = 793.6 and 7016 × 96 / 600 = 1122.56, both truncated.
    QTest::newRow("A4 at 600 dpi") << QSize(4960, 7016) << 600 << 600 << 96 << QSize(793, 1122);
    QTest::newRow("A4 landscape") << QSize(7016, 4960) << 600 << 600 << 96 << QSize(1122, 793);
    // 3508 × 96 / 300 = 1122.56.
    QTest::newRow("each direction its own resolution") << QSize(4960, 3508) << 600 << 300 << 96 << QSize(793, 1122);
    QTest::newRow("screen at 120 dpi") << QSize(4960, 7016) << 600 << 600 << 120 << QSize(992, 1403);
    // 30 000 000 × 96 overflows 32 bits; 2 880 000 000 / 600 = 4 800 000.
    QTest::newRow("products in 64 bits") << QSize(30000000, 6000) << 600 << 600 << 96 << QSize(4800000, 960);
}

void tst_Printout::sheet()
{
    QFETCH(QSize, physicalPage);
    QFETCH(int, printerDpiX);
    QFETCH(int, printerDpiY);
    QFETCH(int, screenDpi);
    QFETCH(QSize, sheet);
    QCOMPARE(sheetSize(physicalPage, printerDpiX, printerDpiY, screenDpi), sheet);
}

void tst_Printout::mainPicture_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("sheetWidth");
    QTest::addColumn<QSize>("picture");

    QTest::newRow("wide sheet: natural size") << QSize(604, 352) << 793 << QSize(604, 352);
    QTest::newRow("sheet as wide as the window") << QSize(604, 352) << 604 << QSize(604, 352);
    // 533 × 352 / 604 = 310.62.
    QTest::newRow("one pixel narrower") << QSize(604, 352) << 603 << QSize(533, 311);
    // 490 × 352 / 604 = 285.56.
    QTest::newRow("A5 sheet") << QSize(604, 352) << 560 << QSize(490, 286);
    QTest::newRow("half rounds down to even") << QSize(200, 100) << 175 << QSize(105, 52);
    QTest::newRow("half rounds up to even") << QSize(200, 100) << 177 << QSize(107, 54);
}

void tst_Printout::mainPicture()
{
    QFETCH(QSize, client);
    QFETCH(int, sheetWidth);
    QFETCH(QSize, picture);
    QCOMPARE(mainPictureSize(client, sheetWidth, 35), picture);
}

void tst_Printout::chartWindowFillsTheRest_data()
{
    QTest::addColumn<QSize>("sheet");
    QTest::addColumn<int>("mainPictureHeight");
    QTest::addColumn<QSize>("client");

    // 793 − 70 = 723; 1122 − 70 − 352 = 700.
    QTest::newRow("A4") << QSize(793, 1122) << 352 << QSize(723, 700);
    // 1122 − 70 = 1052; 793 − 70 − 352 = 371.
    QTest::newRow("A4 landscape") << QSize(1122, 793) << 352 << QSize(1052, 371);
    QTest::newRow("A5 with a narrowed picture") << QSize(560, 793) << 286 << QSize(490, 437);
}

void tst_Printout::chartWindowFillsTheRest()
{
    QFETCH(QSize, sheet);
    QFETCH(int, mainPictureHeight);
    QFETCH(QSize, client);
    QCOMPARE(chartClientSize(sheet, 35, mainPictureHeight), client);
}

void tst_Printout::composesTheSheet_data()
{
    QTest::addColumn<QSize>("sheet");
    QTest::addColumn<QRect>("mainPicture");
    QTest::addColumn<QSize>("chartClient");

    QTest::newRow("A4") << QSize(793, 1122) << QRect(30, 30, 604, 352) << QSize(723, 700);
    QTest::newRow("A4 landscape") << QSize(1122, 793) << QRect(30, 30, 604, 352) << QSize(1052, 371);
    QTest::newRow("A5: picture narrowed, chart moved up")
        << QSize(560, 793) << QRect(30, 30, 490, 286) << QSize(490, 437);
}

void tst_Printout::composesTheSheet()
{
    QFETCH(QSize, sheet);
    QFETCH(QRect, mainPicture);
    QFETCH(QSize, chartClient);

    MainStandIn mainWindow;
    ChartStandIn chartWindow; // never shown
    Tfrm_Wydruk form(&mainWindow);
    form.compose(sheet, {&mainWindow, {}, &chartWindow, chartWindow.image});

    QCOMPARE(form.size(), sheet);
    QCOMPARE(geometryOf(form.img_MainForm_), mainPicture);
    QCOMPARE(form.img_MainForm_->picture().size(), QSize(604, 352));
    QCOMPARE(chartWindow.size(), chartClient);
    QVERIFY(chartWindow.isHidden());

    // The chart picture starts 5 pixels below the main window's picture and is the chart
    // window's client area less 2 pixels: 42 pixels stay free to the right, 37 below.
    const int top = mainPicture.bottom() + 1 + 5;
    QCOMPARE(form.img_Wykres_->pos(), QPoint(30, top));
    QCOMPARE(form.img_Wykres_->picture().size(), chartClient - QSize(2, 2));
    QCOMPARE(sheet.width() - 42, 30 + chartClient.width() - 2);
    QCOMPARE(sheet.height() - 37, top + chartClient.height() - 2);

    const QImage page = form.composition();
    QCOMPARE(page.size(), sheet);
    const auto colour = [&](int x, int y) { return QColor(page.pixel(x, y)); };
    QCOMPARE(colour(29, 29), QColor(Qt::white));
    QCOMPARE(colour(30, 30), QColor(Qt::black));
    QCOMPARE(colour(mainPicture.right(), mainPicture.bottom()), QColor(Qt::black));
    QCOMPARE(colour(mainPicture.right() + 1, mainPicture.bottom()), QColor(Qt::white));
    QCOMPARE(colour(30, top - 1), QColor(Qt::white));
    // The chart window's frame at the picture's top-left, its drawing image inside.
    QCOMPARE(colour(30, top), QColor(Qt::green));
    QCOMPARE(colour(31, top + 1), QColor(Qt::red));
    QCOMPARE(colour(sheet.width() - 43, sheet.height() - 38), QColor(Qt::red));
    QCOMPARE(colour(sheet.width() - 42, sheet.height() - 38), QColor(Qt::white));
    QCOMPARE(colour(sheet.width() - 43, sheet.height() - 37), QColor(Qt::white));
}

void tst_Printout::printsOnePageAtPhysicalScale()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Half an inch: 48 pixels at 96 pixels per inch.
    printer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);

    MainStandIn mainWindow;
    ChartStandIn chartWindow;
    Tfrm_Wydruk form(&mainWindow);
    QCOMPARE(form.logicalDpiX(), 96);
    form.printPage(printer, {&mainWindow, {}, &chartWindow, chartWindow.image});

    QCOMPARE(form.size(), QSize(793, 1122));
    QCOMPARE(chartWindow.size(), QSize(723, 700));

    const QImage page = pdfPage(pdf);
    if (page.isNull())
        QSKIP("pdftoppm is not installed");
    // A4 at 96 pixels per inch: one page of 794 × 1123 pixels.
    QCOMPARE(page.size(), QSize(794, 1123));
    // The composition at one screen pixel per 1/96 inch from the printable area's corner
    // (48, 48): the main window's picture covers 78 to 681 across and 78 to 429 down.
    const auto colour = [&](int x, int y) { return QColor(page.pixel(x, y)).name(); };
    QCOMPARE(colour(76, 100), QStringLiteral("#ffffff"));
    QCOMPARE(colour(80, 80), QStringLiteral("#000000"));
    QCOMPARE(colour(679, 427), QStringLiteral("#000000"));
    QCOMPARE(colour(684, 300), QStringLiteral("#ffffff"));
    QCOMPARE(colour(300, 432), QStringLiteral("#ffffff"));
    // The chart from 48 + 388 down.
    QCOMPARE(colour(300, 440), QStringLiteral("#ff0000"));
}

void tst_Printout::refusedJobIsReported()
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("missing/folder/sheet.pdf")));
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));

    MainStandIn mainWindow;
    ChartStandIn chartWindow;
    Tfrm_Wydruk form(&mainWindow);
    QVERIFY_THROWS_EXCEPTION(zw::Error, form.printPage(printer, {&mainWindow, {}, &chartWindow, chartWindow.image}));
    // What was done before the job stays done.
    QCOMPARE(chartWindow.size(), QSize(723, 700));
}

QTEST_MAIN(tst_Printout)
#include "tst_printout.moc"
