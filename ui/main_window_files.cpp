// The main window's file commands: "Zapisz dane" and "Wczytaj dane" (the input set in a
// text or an XML file), "Zapisz M-N" (the curves for a spreadsheet) and "Drukowanie"
// (the window and the chart on one sheet), with their dialogs. Each dialog remembers the
// file name and filter last chosen in it.

#include "ui/unt_obwiednia.h"

#include "analysis/unt_struktury.h"
#include "files/input_set.h"
#include "files/input_set_text.h"
#include "files/input_set_xml.h"
#include "files/results_export.h"
#include "platform/numbers/errors.h"
#include "platform/qt/choices.h"
#include "ui/unt_wydruk.h"
#include "ui/unt_wykres.h"
#include "ui/up_down.h"

#include <QLineEdit>
#include <QPrinter>

namespace {

// The filters of the input-set dialogs, by their 1-based position: the selected one,
// not the file name, decides the format, and "Wszystkie pliki" reads and writes nothing.
constexpr int kTextFilter = 1;
constexpr int kXmlFilter = 2;

zw::FileDialogSettings fileDialog(const char *title, const char *fileName, const char *filter, bool saving)
{
    zw::FileDialogSettings settings;
    settings.title = QString::fromUtf8(title);
    settings.fileName = QString::fromUtf8(fileName);
    settings.defaultSuffix = QStringLiteral("txt");
    settings.filter = QString::fromUtf8(filter);
    settings.filterIndex = 1;
    settings.saving = saving;
    // Shown as the dialogs always have; the files keep their own encodings.
    settings.encodings = {QStringLiteral("ANSI"), QStringLiteral("ASCII"), QStringLiteral("Unicode"),
                      QStringLiteral("UTF-8")};
    return settings;
}

constexpr const char *kInputSetFilter =
    "Pliki tekstowe (*.txt)|*.txt|Pliki konfiguracyjne (*.xml)|*.xml|Wszystkie pliki|*.*";

// Shows the dialog; a chosen file name and filter are offered again next time.
std::optional<zw::FileChoice> execute(zw::FileDialogSettings &dialog, QWidget *parent)
{
    auto choice = zw::choices().chooseFile(parent, dialog);
    if (choice) {
        dialog.fileName = choice->fileName;
        dialog.filterIndex = choice->filterIndex;
    }
    return choice;
}

} // namespace

void Tfrm_Obwiednia::createFileCommands()
{
    sfd_Zapisz_ = fileDialog("Zapisywanie danych", "dane_obwiednia", kInputSetFilter, true);
    ofd_Wczytaj_ = fileDialog("Wczytywanie danych", "dane_obwiednia", kInputSetFilter, false);
    sfd_ZapiszMN_ = fileDialog("Zapisywanie danych", "wyniki_M-N", "Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki|*.*",
                               true);
    frm_Wydruk = new Tfrm_Wydruk(this);
}

void Tfrm_Obwiednia::btn_Zapisz_Click()
{
    const auto choice = execute(sfd_Zapisz_, this);
    if (!choice)
        return;
    if (choice->filterIndex == kTextFilter)
        zw::writeInputSetText(choice->fileName, zw::inputTexts(*this));
    else if (choice->filterIndex == kXmlFilter)
        zw::writeInputSetXml(choice->fileName, zw::inputTexts(*this));
    else
        return;
    Plik_Danych = choice->fileName;
}

void Tfrm_Obwiednia::btn_Wczytaj_Click()
{
    const auto choice = execute(ofd_Wczytaj_, this);
    if (!choice)
        return;
    zw::InputSetReading reading;
    if (choice->filterIndex == kTextFilter)
        reading = zw::readInputSetText(choice->fileName);
    else if (choice->filterIndex == kXmlFilter)
        reading = zw::readInputSetXml(choice->fileName);

    // Field by field in table order, each with the ordinary change handling; a field that
    // already holds its text does not change, so loading the set on screen keeps the results.
    zw::applyInputSet(*this, reading);
    if (choice->filterIndex == kTextFilter || choice->filterIndex == kXmlFilter)
        Plik_Danych = choice->fileName;
    repaint();
}

void Tfrm_Obwiednia::btn_ZapiszMN_Click()
{
    const auto choice = execute(sfd_ZapiszMN_, this);
    if (!choice)
        return;
    zw::writeResults(choice->fileName, zw::Tab_SilaMoment_A, zw::Tab_SilaMoment_B);
}

void Tfrm_Obwiednia::btn_Wydruk_Click()
{
    if (!prd_Druk_)
        prd_Druk_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!zw::choices().choosePrinter(this, *prd_Druk_))
        return;
    frm_Wydruk->printPage(*prd_Druk_,
                          {this, {pnl_Dane_, pnl_Przekroj_, pnl_Przyciski_}, frm_Wykres, frm_Wykres->chartImage()});
}
