// "Drukowanie" driven through the main window's button with a PDF printer: the sheet at
// A4 600 dpi on a 96 dpi screen, the two pictures at their places, the chart window
// resized for the sheet (and left hidden), white panels with coloured fields, one page.

#include "main_window_support.h"

#include "ui/unt_wydruk.h"
#include "ui/unt_wykres.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace zw;

namespace {

// The print dialog closed with OK after choosing a PDF printer at 600 dpi.
class PdfPrinterChoices : public ScriptedChoices {
public:
    bool choosePrinter(QWidget *parent, QPrinter &printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
        printer.setResolution(600);
        printer.setPageSize(QPageSize(pageSize));
        printer.setPageOrientation(orientation);
        // Half an inch: 48 pixels at 96 pixels per inch.
        printer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
        printAnswers.push_back(true);
        return ScriptedChoices::choosePrinter(parent, printer);
    }

    QString outputFile;
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// What a poppler tool makes of a PDF file, or nothing when the tool is not installed.
QString pdfTool(const char *tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace

class tst_MainWindowFilesPrint : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sheetLayout_data();
    void sheetLayout();
    void whitePanelsColouredFields();
    void printsOnePage();
    void refusedJobIsReported();

private:
    void calculateAndHideChart() const;
    Tfrm_Wydruk *printForm() const { return f->window->findChild<Tfrm_Wydruk *>("frm_Wydruk"); }

    std::unique_ptr<MainWindowFixture> f;
    std::unique_ptr<PdfPrinterChoices> printing; // answers instead of the fixture's choices
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_MainWindowFilesPrint::init()
{
    f = std::make_unique<MainWindowFixture>();
    printing = std::make_unique<PdfPrinterChoices>();
    dir = std::make_unique<QTemporaryDir>();
    printing->outputFile = dir->filePath("wydruk.pdf");
    QCOMPARE(f->window->logicalDpiX(), 96);
}

void tst_MainWindowFilesPrint::cleanup()
{
    printing.reset();
    f.reset();
    dir.reset();
}

void tst_MainWindowFilesPrint::calculateAndHideChart() const
{
    QTest::mouseClick(f->button("btn_Oblicz_"), Qt::LeftButton);
    QVERIFY(f->resultButtonsEnabled());
    f->window->chartWindow()->close(); // closing only hides it
    QVERIFY(f->window->chartWindow()->isHidden());
}

void tst_MainWindowFilesPrint::sheetLayout_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("sheet");
    QTest::addColumn<QRect>("mainPicture");
    QTest::addColumn<QSize>("chartClient");

    // Sheet: A4 is 210 × 297 mm, 793 × 1122 screen pixels at 96 per inch (truncated).
    // Chart window: the sheet less 35 pixels on every side and below the main picture.
    QTest::newRow("A4") << int(QPageSize::A4) << int(QPageLayout::Portrait) << QSize(793, 1122)
                        << QRect(30, 30, 604, 352) << QSize(723, 700);
    QTest::newRow("A4 landscape") << int(QPageSize::A4) << int(QPageLayout::Landscape) << QSize(1122, 793)
                                  << QRect(30, 30, 604, 352) << QSize(1052, 371);
    // A5 is 148 mm wide, 560 pixels: the picture 490 wide and 490 × 352 / 604 = 285.56 high.
    QTest::newRow("A5, narrower than the window") << int(QPageSize::A5) << int(QPageLayout::Portrait) << QSize(560, 793)
                                                  << QRect(30, 30, 490, 286) << QSize(490, 437);
}

void tst_MainWindowFilesPrint::sheetLayout()
{
    QFETCH(int, pageSize);
    QFETCH(int, orientation);
    QFETCH(QSize, sheet);
    QFETCH(QRect, mainPicture);
    QFETCH(QSize, chartClient);

    calculateAndHideChart();
    printing->pageSize = QPageSize::PageSizeId(pageSize);
    printing->orientation = QPageLayout::Orientation(orientation);
    QTest::mouseClick(f->button("btn_Wydruk_"), Qt::LeftButton);
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));

    const Tfrm_Wydruk *form = printForm();
    QVERIFY(form->isHidden());
    QCOMPARE(form->size(), sheet);
    QCOMPARE(form->img_MainForm_->geometry(), mainPicture);
    QCOMPARE(form->img_MainForm_->picture().size(), QSize(604, 352));
    QCOMPARE(form->img_Wykres_->pos(), QPoint(30, mainPicture.bottom() + 1 + 5));

    // The chart window keeps its new size and stays hidden; its chart was drawn for that
    // size and printed, less the frame's last column and row.
    Tfrm_Wykres *chart = f->window->chartWindow();
    QCOMPARE(chart->size(), chartClient);
    QVERIFY(chart->isHidden());
    const QImage chartPicture = form->img_Wykres_->picture();
    QCOMPARE(chartPicture.size(), chartClient - QSize(2, 2));
    int coloured = 0;
    for (int y = 2; y < chartPicture.height(); ++y)
        for (int x = 2; x < chartPicture.width(); ++x)
            coloured += pixel(chartPicture, x, y) != QColor(Qt::white);
    QVERIFY2(coloured > chartClient.height(), qPrintable(QString::number(coloured)));
    QVERIFY(QFile::exists(printing->outputFile));
}

void tst_MainWindowFilesPrint::whitePanelsColouredFields()
{
    calculateAndHideChart();
    QTest::mouseClick(f->button("btn_Wydruk_"), Qt::LeftButton);
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));

    const QImage picture = printForm()->img_MainForm_->picture();
    const QColor white(Qt::white);
    QCOMPARE(pixel(picture, 337, 100), white);             // the window between the data and section panels
    QCOMPARE(pixel(picture, 145, 220), white);             // pnl_Dane_
    QCOMPARE(pixel(picture, 397, 285), white);             // pnl_Przyciski_
    QCOMPARE(pixel(picture, 70, 40), QColor(255, 255, 0)); // lbe_Fck_, yellow
    QCOMPARE(pixel(picture, 235, 40), QColor(0, 255, 0));  // lbe_Fyd_, lime
    QCOMPARE(pixel(picture, 235, 120), QColor(255, 0, 0)); // lbe_Glebokosc_, red
    // The section view inside pnl_Przekroj_ as on screen.
    QCOMPARE(picture.copy(341, 6, 258, 258), f->window->sectionPicture().convertToFormat(picture.format()));

    // On screen the window and its panels have their own colours back.
    const QColor buttonFace = QApplication::palette().color(QPalette::Window);
    QCOMPARE(f->window->palette().color(QPalette::Window), buttonFace);
    QCOMPARE(f->window->findChild<QFrame *>("pnl_Dane_")->palette().color(QPalette::Window), buttonFace);
    QCOMPARE(f->window->findChild<QFrame *>("pnl_Przekroj_")->palette().color(QPalette::Window), QColor(192, 220, 192));
    QCOMPARE(pixel(f->window->grab().toImage(), 337, 100), buttonFace);
}

void tst_MainWindowFilesPrint::printsOnePage()
{
    calculateAndHideChart();
    QTest::mouseClick(f->button("btn_Wydruk_"), Qt::LeftButton);
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));

    const QString info = pdfTool("pdfinfo", {printing->outputFile});
    if (info.isEmpty())
        QSKIP("poppler's pdfinfo is not installed");
    QVERIFY2(info.contains(QRegularExpression("Title: +wydruk_obwiednia\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size: +595 x 842 pts \\(A4\\)")), qPrintable(info));

    // At 96 pixels per inch one pixel of the composition is one pixel of the page, from
    // the printable area's corner (48, 48): lbe_Fck_ at 48 + 30 + 70, 48 + 30 + 40.
    const QString png = dir->filePath("page");
    pdfTool("pdftoppm", {"-png", "-r", "96", "-singlefile", printing->outputFile, png});
    const QImage page(png + ".png");
    QCOMPARE(page.size(), QSize(794, 1123));
    QCOMPARE(pixel(page, 148, 118), QColor(255, 255, 0));
    QCOMPARE(pixel(page, 75, 75), QColor(Qt::white));
}

void tst_MainWindowFilesPrint::refusedJobIsReported()
{
    calculateAndHideChart();
    printing->outputFile = dir->filePath("no/such/folder/wydruk.pdf");
    QTest::mouseClick(f->button("btn_Wydruk_"), Qt::LeftButton);

    QCOMPARE(f->errors.messages.size(), 1);
    // What was done before the job stays done; the window has its colours back.
    QCOMPARE(f->window->chartWindow()->size(), QSize(723, 700));
    QCOMPARE(f->window->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}

QTEST_MAIN(tst_MainWindowFilesPrint)
#include "tst_main_window_files_print.moc"
