#pragma once
// The printout of "Drukowanie": one sheet with a picture of the main window (on white
// panels, its fields in their colours) above the interaction chart. The sheet is composed
// at the screen's scale on the hidden form frm_Wydruk, whose client area is the sheet in
// screen pixels, and printed at the sheet's physical size.

#include "platform/qt/image_control.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QWidget>

class QPrinter;

namespace zw {

// --- Sizes of the composition, in screen pixels ---

// The sheet: the printer's physical page [device pixels] × screen pixels per inch ÷ the
// printer's pixels per inch, in x and y each with its own printer resolution. The
// products are taken in 64 bits and the division truncates.
QSize sheetSize(const QSize &physicalPage, int printerDpiX, int printerDpiY, int screenDpi);

// The main window's picture on a sheet `sheetWidth` wide, `margin` being the picture's
// left position plus 5: the window's client size, or, on a sheet narrower than the
// window, sheetWidth − 2·margin wide with the height in the window's proportions
// (rounded, halves to even).
QSize mainPictureSize(const QSize &client, int sheetWidth, int margin);

// The chart window's client size that fills the sheet below the main window's picture,
// `margin` from every edge and from the picture.
QSize chartClientSize(const QSize &sheet, int margin, int mainPictureHeight);

// Where the printout takes its pictures from.
struct PrintSources {
    QWidget *mainWindow = nullptr;  // captured from its client area
    QList<QWidget *> whitePanels;   // white, with the main window, during its capture
    QWidget *chartWindow = nullptr; // resized to fit the sheet, then captured
    QWidget *chartImage = nullptr;  // the chart window's drawing image: its size is the chart picture's
};

} // namespace zw

// The print composition form frm_Wydruk: hidden, white, two image controls. Its images
// keep their last picture, position and size from one print to the next.
class Tfrm_Wydruk : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Wydruk(QWidget *owner);

    // The whole command once the print dialog has chosen `printer`: size the form to the
    // sheet, capture the pictures, print one page. Failures throw zw::Error; what was done
    // before stays done, and a job that was begun is always ended.
    void printPage(QPrinter &printer, const zw::PrintSources &sources);

    // Sizes the form to `sheet` and takes the pictures into the images. The chart window
    // keeps its new size; the main window and its panels get their colours back.
    void compose(const QSize &sheet, const zw::PrintSources &sources);

    // Prints the form's client area as one page under the job title ("wydruk_obwiednia"
    // in Polish), at the sheet's physical size from the printable area's top-left corner.
    void printComposition(QPrinter &printer);

    // The form's client area as the printer gets it.
    QImage composition();

    // Sets the client size; img_Wykres_, anchored to all four sides, keeps its distances
    // to the right and bottom edges.
    void setClientSize(const QSize &size);

    zw::ImageControl *const img_MainForm_;
    zw::ImageControl *const img_Wykres_;

    // The caption in the installed language, at each language change.
    void setTexts();
};
