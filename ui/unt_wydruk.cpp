#include "ui/unt_wydruk.h"

#include "platform/numbers/errors.h"
#include "platform/numbers/rounding.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>

#include <cmath>
#include <cstdint>
#include <vector>

namespace zw {

namespace {

// The form as designed: its client size and the two images' places on it.
constexpr QSize kDesignClientSize(664, 642);
constexpr QRect kMainFormImage(30, 30, 604, 352);
constexpr QRect kChartImage(30, 387, 604, 228);

// Between the main window's picture and the sheet's edge or the chart: the picture's
// left position and 5 pixels more.
int margin(const ImageControl &mainFormImage)
{
    return mainFormImage.x() + 5;
}

int truncatedScale(int length, int numerator, int denominator)
{
    if (denominator <= 0)
        throw Error(QCoreApplication::translate("Tfrm_Wydruk", "The printer reports no resolution").toStdString());
    return static_cast<int>(std::int64_t{length} * numerator / denominator);
}

// Gives the widgets a white background for as long as it lives, then their own
// colours back, so the captured picture shows white panels and coloured fields.
class WhiteBackgrounds {
public:
    explicit WhiteBackgrounds(const QList<QWidget *> &widgets)
    {
        for (QWidget *widget : widgets) {
            saved_.push_back(
                {widget, widget->palette(), widget->testAttribute(Qt::WA_SetPalette), widget->autoFillBackground()});
            QPalette white = widget->palette();
            white.setColor(QPalette::Window, Qt::white);
            widget->setPalette(white);
            widget->setAutoFillBackground(true);
        }
    }
    ~WhiteBackgrounds()
    {
        // Outermost first, so each inner one takes up its parent's restored colour.
        for (const Saved &s : saved_) {
            s.widget->setPalette(s.ownPalette ? s.palette : QPalette());
            s.widget->setAutoFillBackground(s.autoFill);
        }
    }
    WhiteBackgrounds(const WhiteBackgrounds &) = delete;
    WhiteBackgrounds &operator=(const WhiteBackgrounds &) = delete;

private:
    struct Saved {
        QWidget *widget;
        QPalette palette;
        bool ownPalette;
        bool autoFill;
    };
    std::vector<Saved> saved_;
};

// A window's client area with its child controls, its top-left pixel at the origin, on
// a picture of the given size that clips the rest.
QImage capture(QWidget &window, const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    window.render(&picture);
    return picture;
}

} // namespace

QSize sheetSize(const QSize &physicalPage, int printerDpiX, int printerDpiY, int screenDpi)
{
    return {truncatedScale(physicalPage.width(), screenDpi, printerDpiX),
            truncatedScale(physicalPage.height(), screenDpi, printerDpiY)};
}

QSize mainPictureSize(const QSize &client, int sheetWidth, int margin)
{
    if (sheetWidth >= client.width())
        return client;
    const double ratio = static_cast<double>(client.height()) / client.width();
    const int width = sheetWidth - 2 * margin;
    return {width, static_cast<int>(rnd(width * ratio))};
}

QSize chartClientSize(const QSize &sheet, int margin, int mainPictureHeight)
{
    return {sheet.width() - 2 * margin, sheet.height() - 2 * margin - mainPictureHeight};
}

} // namespace zw

// --- Tfrm_Wydruk ---

Tfrm_Wydruk::Tfrm_Wydruk(QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      img_MainForm_(new zw::ImageControl(this, QStringLiteral("img_MainForm_"), zw::kMainFormImage,
                                         zw::ImageControl::Fit::Proportional)),
      img_Wykres_(
          new zw::ImageControl(this, QStringLiteral("img_Wykres_"), zw::kChartImage, zw::ImageControl::Fit::Natural))
{
    setObjectName(QStringLiteral("frm_Wydruk"));
    setTexts();
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    resize(zw::kDesignClientSize);
}

void Tfrm_Wydruk::setClientSize(const QSize &size)
{
    const QSize growth = size - this->size();
    resize(size);
    img_Wykres_->resize(img_Wykres_->size() + growth);
}

void Tfrm_Wydruk::printPage(QPrinter &printer, const zw::PrintSources &sources)
{
    const QRect page = printer.pageLayout().fullRectPixels(printer.resolution());
    compose(zw::sheetSize(page.size(), printer.logicalDpiX(), printer.logicalDpiY(), logicalDpiX()), sources);
    printComposition(printer);
}

void Tfrm_Wydruk::compose(const QSize &sheet, const zw::PrintSources &sources)
{
    setClientSize(sheet);

    QWidget &mainWindow = *sources.mainWindow;
    const QSize client = mainWindow.size();
    img_MainForm_->resize(client);
    {
        QList<QWidget *> white{&mainWindow};
        white += sources.whitePanels;
        const zw::WhiteBackgrounds whiteDuringCapture(white);
        img_MainForm_->setPicture(zw::capture(mainWindow, client));
    }

    const int m = zw::margin(*img_MainForm_);
    img_MainForm_->resize(zw::mainPictureSize(client, sheet.width(), m));

    // The chart image follows the main window's picture; the control only clips the chart
    // picture, which never reaches its bottom edge.
    const int oldTop = img_Wykres_->y();
    const int newTop = img_MainForm_->height() + m;
    img_Wykres_->setGeometry(img_Wykres_->x(), newTop, img_Wykres_->width(),
                             img_Wykres_->height() + std::abs(oldTop - newTop));

    QWidget &chartWindow = *sources.chartWindow;
    chartWindow.resize(zw::chartClientSize(sheet, m, img_MainForm_->height()));
    // Capturing delivers the resize to a hidden chart window, which then redraws for its
    // new size; only after that has its drawing image the size of the chart picture.
    const QImage whole = zw::capture(chartWindow, chartWindow.size());
    img_Wykres_->setPicture(whole.copy(QRect(QPoint(), sources.chartImage->size())));
}

QImage Tfrm_Wydruk::composition()
{
    QImage sheet(size(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    render(&sheet);
    return sheet;
}

void Tfrm_Wydruk::setTexts()
{
    setWindowTitle(tr("Printing data and chart"));
}

void Tfrm_Wydruk::printComposition(QPrinter &printer)
{
    printer.setDocName(tr("printout", "print job name"));
    const QImage sheet = composition();
    QPainter painter;
    if (!painter.begin(&printer))
        throw zw::Error(tr("The printer did not start the print job").toStdString());
    {
        const auto endJob = qScopeGuard([&] { painter.end(); });
        // One pixel of the form becomes one screen pixel's length on paper; no lossy
        // compression, so texts and lines stay sharp.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.scale(static_cast<double>(printer.logicalDpiX()) / logicalDpiX(),
                      static_cast<double>(printer.logicalDpiY()) / logicalDpiY());
        painter.drawImage(QPoint(), sheet);
    }
    if (printer.printerState() == QPrinter::Error)
        throw zw::Error(tr("The printer failed to print the page").toStdString());
}
