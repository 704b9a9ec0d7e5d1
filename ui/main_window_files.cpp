// The main window's file commands: "Zapisz dane" and "Wczytaj dane" (the input set in a
// text or an XML file, the XML file with the load cases), "Zapisz M-N" (the curves, also
// as a CSV table for a spreadsheet) and "Drukowanie" (the window and the chart on one
// sheet), with their dialogs. Each dialog remembers the file name and filter last chosen.

#include "ui/unt_obwiednia.h"

#include "analysis/unt_struktury.h"
#include "files/input_set.h"
#include "files/input_set_text.h"
#include "files/input_set_xml.h"
#include "files/results_export.h"
#include "platform/numbers/errors.h"
#include "platform/qt/choices.h"
#include "ui/load_case_window.h"
#include "ui/unt_language.h"
#include "ui/unt_wydruk.h"
#include "ui/unt_wykres.h"
#include "ui/up_down.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>

namespace {

// The filters of the input-set dialogs, by their 1-based position. A saved file's name
// decides its format when it ends in ".xml" or ".txt", else the filter it is saved under
// does (text under "Wszystkie pliki"); a loaded file's content decides, whatever the filter.
constexpr int kXmlFilter = 2;

// The filters of "Zapisz M-N": the curves in the program's own layout, the CSV table
// (with the fire curves' columns when there are fire curves), the fire curves alone in
// the program's layout; under "Wszystkie pliki" a ".csv" name gets the CSV table and any
// other the curves.
constexpr int kCurvesFilter = 1;
constexpr int kCsvFilter = 2;
constexpr int kFireCurvesFilter = 3;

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
constexpr const char *kResultsFilter = "Pliki tekstowe (*.txt)|*.txt|Arkusz kalkulacyjny CSV (*.csv)|*.csv|"
                                       "Krzywe pożarowe (*.txt)|*.txt|Wszystkie pliki|*.*";

bool hasSuffix(const QString &path, QStringView suffix)
{
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

} // namespace

void Tfrm_Obwiednia::createFileCommands()
{
    sfd_Zapisz_ = fileDialog("Zapisywanie danych", "dane_obwiednia", kInputSetFilter, true);
    ofd_Wczytaj_ = fileDialog("Wczytywanie danych", "dane_obwiednia", kInputSetFilter, false);
    sfd_ZapiszMN_ = fileDialog("Zapisywanie danych", "wyniki_M-N", kResultsFilter, true);
    frm_Wydruk = new Tfrm_Wydruk(this);
}

void Tfrm_Obwiednia::btn_Zapisz_Click()
{
    const auto choice = zw::chooseFileRemembered(this, sfd_Zapisz_);
    if (!choice)
        return;
    const bool xml = hasSuffix(choice->fileName, u"xml")
                     || (!hasSuffix(choice->fileName, u"txt") && choice->filterIndex == kXmlFilter);
    if (xml)
        zw::writeInputSetXml(choice->fileName, zw::inputTexts(*this), frm_Przypadki->model().cases());
    else
        zw::writeInputSetText(choice->fileName, zw::inputTexts(*this));
    Plik_Danych = choice->fileName;
    // The text format keeps its eleven lines: the user learns that the list was not saved.
    if (!xml && !frm_Przypadki->model().cases().empty())
        message(zw::napis(zw::Napis::PrzypadkiTylkoXml, Jezyk).toStdString());
}

void Tfrm_Obwiednia::btn_Wczytaj_Click()
{
    const auto choice = zw::chooseFileRemembered(this, ofd_Wczytaj_);
    if (!choice)
        return;
    const zw::InputSetReading reading = zw::readInputSetFile(choice->fileName);

    // Field by field in table order, each with the ordinary change handling; a field that
    // already holds its text does not change, so loading the set on screen keeps the results.
    zw::applyInputSet(*this, reading);
    if (reading.loadCases)
        frm_Przypadki->model().setCases(*reading.loadCases);
    Plik_Danych = choice->fileName;
    repaint();
}

void Tfrm_Obwiednia::btn_ZapiszMN_Click()
{
    const auto choice = zw::chooseFileRemembered(this, sfd_ZapiszMN_);
    if (!choice)
        return;
    const int filter = choice->filterIndex;
    if (filter == kFireCurvesFilter) {
        if (!zw::Obliczono_Pozar)
            throw zw::Error("No fire curves to save: the last calculation had no fire depth greater than 0 "
                            "(Głębokość opalenia)");
        zw::writeResults(choice->fileName, zw::Tab_SilaMoment_Pozar[0], zw::Tab_SilaMoment_Pozar[1]);
    } else if (filter == kCsvFilter || (filter != kCurvesFilter && hasSuffix(choice->fileName, u"csv"))) {
        zw::writeResultsCsv(choice->fileName, zw::Tab_SilaMoment_A, zw::Tab_SilaMoment_B,
                            zw::Obliczono_Pozar ? &zw::Tab_SilaMoment_Pozar : nullptr);
    } else {
        zw::writeResults(choice->fileName, zw::Tab_SilaMoment_A, zw::Tab_SilaMoment_B);
    }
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
