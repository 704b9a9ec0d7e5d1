// The main window's file commands: "Zapisz dane" and "Wczytaj dane" (the input set in a
// text or an XML file, the XML file with the load cases), "Zapisz M-N" (the curves, also
// as a CSV table for a spreadsheet) and "Drukowanie" (the window and the chart on one
// sheet), with their dialogs. Each dialog remembers the file name and filter last chosen.
// The input file last loaded or saved is the project file: Ctrl+S saves to it, the caption
// names it, and closing the window with inputs that differ from it asks first. An XML
// file keeps every field, the integration options, the load cases, the member data and the
// report's title block; a text file keeps
// the eleven values with a line.

#include "ui/unt_obwiednia.h"

#include "files/input_set.h"
#include "files/input_set_text.h"
#include "files/input_set_xml.h"
#include "files/results_export.h"
#include "platform/numbers/errors.h"
#include "platform/qt/choices.h"
#include "ui/input_issue_text.h"
#include "ui/load_case_model.h"
#include "ui/load_case_window.h"
#include "ui/recent_files_setting.h"
#include "ui/reinforcement_window.h"
#include "ui/unt_language.h"
#include "ui/unt_wydruk.h"
#include "ui/unt_wykres.h"
#include "ui/up_down.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>

#include <algorithm>

namespace {

// The filters of the input-set dialogs, by their 1-based position. A saved file's name
// decides its format when it ends in ".xml" or ".txt", else the filter it is saved under
// does (text under "Wszystkie pliki"); a loaded file's content decides, whatever the filter.
constexpr int kTextFilter = 1;
constexpr int kXmlFilter = 2;

// The filters of "Zapisz M-N": the curves in the program's own layout, the CSV table
// (with the fire curves' columns when there are fire curves), the fire curves alone in
// the program's layout; under "Wszystkie pliki" a ".csv" name gets the CSV table and any
// other the curves.
constexpr int kCurvesFilter = 1;
constexpr int kCsvFilter = 2;
constexpr int kFireCurvesFilter = 3;

// A dialog of the input set or the curves; its texts come with the language.
zw::FileDialogSettings fileDialog(bool saving)
{
    zw::FileDialogSettings settings;
    settings.defaultSuffix = QStringLiteral("txt");
    settings.filterIndex = 1;
    settings.saving = saving;
    // Shown as the dialogs always have; the files keep their own encodings.
    settings.encodings = {QStringLiteral("ANSI"), QStringLiteral("ASCII"), QStringLiteral("Unicode"),
                          QStringLiteral("UTF-8")};
    return settings;
}

bool hasSuffix(const QString &path, QStringView suffix)
{
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

// The format of a file chosen under `filterIndex`: its name's ".xml" or ".txt", else the filter's.
bool xmlFormat(const QString &path, int filterIndex)
{
    return hasSuffix(path, u"xml") || (!hasSuffix(path, u"txt") && filterIndex == kXmlFilter);
}

// The open dialog's history of input files.
constexpr qsizetype kRecentFiles = 8;

// The answers to the question before closing with unsaved changes, in their order.
enum Answer { Save, Discard, Cancel };

} // namespace

void Tfrm_Obwiednia::createFileCommands()
{
    sfd_Zapisz_ = fileDialog(true);
    ofd_Wczytaj_ = fileDialog(false);
    sfd_ZapiszMN_ = fileDialog(true);
    setFileDialogTexts();
    // Where the last run left off: its files listed, its last folder proposed.
    recentFiles_ = zw::rememberedRecentFiles().mid(0, kRecentFiles);
    ofd_Wczytaj_.history = recentFiles_;
    if (!recentFiles_.isEmpty()) {
        const QDir folder = QFileInfo(recentFiles_.front()).dir();
        for (zw::FileDialogSettings *dialog : {&sfd_Zapisz_, &ofd_Wczytaj_, &sfd_ZapiszMN_})
            dialog->fileName = folder.filePath(dialog->fileName);
    }
    frm_Wydruk = new Tfrm_Wydruk(this);
    savedProject_.texts = zw::inputTexts(*this);
    // Every change of the load cases may make them differ from the project file.
    const zw::LoadCaseModel *cases = &frm_Przypadki->model();
    const auto show = [this] { showProjectFile(); };
    connect(cases, &zw::LoadCaseModel::modelReset, this, show);
    connect(cases, &zw::LoadCaseModel::rowsInserted, this, show);
    connect(cases, &zw::LoadCaseModel::rowsRemoved, this, show);
    connect(cases, &zw::LoadCaseModel::dataChanged, this, show);
    connect(frm_Przypadki->titleFields(), &zw::TitleFieldsPanel::textsChanged, this, show);
    connect(frm_Zbrojenie.get(), &zw::ReinforcementWindow::searchTextsChanged, this, show);
}

void Tfrm_Obwiednia::setFileDialogTexts()
{
    const QString inputSetFilter = tr("Text files (*.txt)|*.txt|XML data files (*.xml)|*.xml|All files|*.*");
    const QString inputSetName = tr("data", "proposed file name");
    sfd_Zapisz_.setTexts(tr("Saving data"), inputSetName, inputSetFilter);
    ofd_Wczytaj_.setTexts(tr("Loading data"), inputSetName, inputSetFilter);
    sfd_ZapiszMN_.setTexts(tr("Saving data"), tr("results_M-N", "proposed file name"),
                           tr("Text files (*.txt)|*.txt|CSV spreadsheet (*.csv)|*.csv|Fire curves (*.txt)|*.txt|"
                              "All files|*.*"));
}

zw::Project Tfrm_Obwiednia::currentProject() const
{
    return {zw::inputTexts(*this),          frm_Wykres->integrationOptions(),
            frm_Przypadki->model().cases(), frm_Przypadki->model().memberTexts(),
            frm_Przypadki->titleTexts(),    frm_Zbrojenie->searchTexts()};
}

bool Tfrm_Obwiednia::unsavedChanges() const
{
    return currentProject() != savedProject_;
}

void Tfrm_Obwiednia::showProjectFile()
{
    const QString caption = zw::napis(zw::Napis::Tytul, Jezyk);
    if (projectPath_.isEmpty()) {
        setWindowTitle(caption);
        return;
    }
    setWindowTitle(caption + QStringLiteral(" — ") + QFileInfo(projectPath_).fileName() + QStringLiteral("[*]"));
    setWindowModified(unsavedChanges());
}

// After a load or a save: the file is the project's, "Zapisz dane" proposes it and the
// open dialog lists it first.
void Tfrm_Obwiednia::useProjectFile(const QString &path, bool xml, std::vector<zw::LoadCase> cases)
{
    projectPath_ = path;
    projectXml_ = xml;
    // What the file holds: a text file stands for the defaults of all it leaves out.
    savedProject_ = xml ? currentProject() : zw::keptInTextFormat(currentProject());
    savedProject_.loadCases = std::move(cases);
    sfd_Zapisz_.fileName = path;
    sfd_Zapisz_.filterIndex = xml ? kXmlFilter : kTextFilter;
    recentFiles_.removeAll(path);
    recentFiles_.prepend(path);
    recentFiles_ = recentFiles_.mid(0, kRecentFiles);
    ofd_Wczytaj_.history = recentFiles_;
    zw::rememberRecentFiles(recentFiles_);
    showProjectFile();
}

bool Tfrm_Obwiednia::saveInputSet(bool askForName)
{
    QString path = projectPath_;
    bool xml = projectXml_;
    if (askForName || path.isEmpty()) {
        proposeXmlWhenNeeded();
        const auto choice = zw::chooseFileRemembered(this, sfd_Zapisz_);
        if (!choice)
            return false;
        path = choice->fileName;
        xml = xmlFormat(path, choice->filterIndex);
    }
    const zw::Project project = currentProject();
    if (xml)
        zw::writeInputSetXml(path, project);
    else
        zw::writeInputSetText(path, zw::inputTexts(*this));
    // Taken before the project file changes what the window differs from.
    const QStringList leftOut = xml ? QStringList() : leftOutOfTextFile();
    setInputFile(path);
    useProjectFile(path, xml, xml ? project.loadCases : std::vector<zw::LoadCase>());
    // The text format keeps its eleven lines: the user learns what was not saved.
    if (!leftOut.isEmpty())
        message(zw::napis(zw::Napis::TylkoXml, Jezyk).arg(leftOut.join(QStringLiteral(", "))).toStdString());
    return true;
}

// A project that holds more than the text format keeps is proposed as XML, under the same
// name with its suffix.
void Tfrm_Obwiednia::proposeXmlWhenNeeded()
{
    const bool more = !leftOutOfTextFile().isEmpty() || frm_Przypadki->model().memberTexts() != zw::startMemberTexts();
    if (!more || xmlFormat(sfd_Zapisz_.fileName, sfd_Zapisz_.filterIndex))
        return;
    sfd_Zapisz_.filterIndex = kXmlFilter;
    const QFileInfo name(sfd_Zapisz_.fileName);
    if (hasSuffix(name.fileName(), u"txt"))
        sfd_Zapisz_.fileName = name.dir().filePath(name.completeBaseName() + QStringLiteral(".xml"));
}

QStringList Tfrm_Obwiednia::leftOutOfTextFile() const
{
    QStringList leftOut;
    const zw::InputTexts texts = zw::inputTexts(*this);
    const zw::InputTexts kept = zw::keptInTextFormat(texts);
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (texts[k] != kept[k])
            leftOut << fieldCaption(zw::kInputSet[k]);
    for (const QAction *option : {frm_Wykres->exactAction(), frm_Wykres->netAction()})
        if (option->isChecked())
            leftOut << option->text();
    if (!frm_Przypadki->model().cases().empty())
        leftOut << zw::napis(zw::Napis::PrzypadkiObciazenia, Jezyk);
    const zw::TitleTexts title = frm_Przypadki->titleTexts();
    for (const zw::TitleFieldRow &row : zw::kTitleFields)
        if (!title[static_cast<std::size_t>(row.id)].empty())
            leftOut << QCoreApplication::translate(zw::kTitleFieldsContext, row.caption);
    if (frm_Zbrojenie->searchTexts() != zw::startSearchTexts())
        leftOut << frm_Zbrojenie->windowTitle();
    return leftOut;
}

bool Tfrm_Obwiednia::FormCloseQuery()
{
    if (!unsavedChanges())
        return true;
    const QStringList answers{tr("Save"), tr("Don't save"), tr("Cancel")};
    switch (zw::choices().ask(this, QString::fromUtf8(zw::kTytulAplikacji),
                              tr("The data have changed and are not saved in a file. Save the changes?"), answers,
                              Cancel)) {
    case Save:
        // A text file leaves the load cases out: the window stays open to save them otherwise.
        return saveInputSet(false) && !unsavedChanges();
    case Discard:
        return true;
    default:
        return false;
    }
}

void Tfrm_Obwiednia::btn_Zapisz_Click()
{
    saveInputSet(true);
}

void Tfrm_Obwiednia::btn_Wczytaj_Click()
{
    const auto choice = zw::chooseFileRemembered(this, ofd_Wczytaj_);
    if (!choice)
        return;
    openInputSet(choice->fileName, choice->filterIndex);
}

void Tfrm_Obwiednia::openInputFile(const QString &path)
{
    // As though chosen in the open dialog, which then proposes it again.
    ofd_Wczytaj_.fileName = QFileInfo(path).absoluteFilePath();
    openInputSet(ofd_Wczytaj_.fileName, ofd_Wczytaj_.filterIndex);
}

void Tfrm_Obwiednia::openInputSet(const QString &path, int filterIndex)
{
    const zw::InputSetReading reading = zw::readInputSetFile(path);

    // Field by field in table order, each with the ordinary change handling; a field that
    // already holds its text does not change, so loading the set on screen keeps the results.
    zw::applyInputSet(*this, reading);
    // The chart window's options, so that the next "Obliczenia" computes with them.
    if (reading.integration)
        frm_Wykres->setIntegrationOptions(*reading.integration);
    if (reading.loadCases)
        frm_Przypadki->setCases(*reading.loadCases);
    if (reading.member) {
        frm_Przypadki->setMemberTexts(*reading.member);
        memberDataChanged();
    }
    if (reading.title)
        frm_Przypadki->setTitleTexts(*reading.title);
    if (reading.search)
        frm_Zbrojenie->setSearchTexts(*reading.search);
    setInputFile(path);
    // An XML file stays XML, as it holds more than a text file can; a text file is kept in
    // the format its name or the filter tells (text keeps the eleven values all the same).
    useProjectFile(path, reading.integration.has_value() || xmlFormat(path, filterIndex),
                   reading.loadCases ? frm_Przypadki->model().cases() : std::vector<zw::LoadCase>());
    repaint();
    // What the file holds that the program passed over (a misspelt element, say) is told
    // once the file is loaded.
    if (!reading.warnings.empty()) {
        QStringList warnings;
        for (const std::string &warning : reading.warnings)
            warnings << QString::fromStdString(warning);
        message(warnings.join(u'\n').toStdString());
    }
}

void Tfrm_Obwiednia::btn_ZapiszMN_Click()
{
    const auto choice = zw::chooseFileRemembered(this, sfd_ZapiszMN_);
    if (!choice)
        return;
    if (!results_)
        throw zw::Error(tr("No curves to save: the inputs changed after the last calculation (press \"%1\")")
                            .arg(zw::napis(zw::Napis::Oblicz, Jezyk))
                            .toStdString());
    const zw::CheckedCurves &curves = results_->curves;
    const int filter = choice->filterIndex;
    if (filter == kFireCurvesFilter) {
        if (!curves.fire)
            throw zw::Error(tr("No fire curves to save: the last calculation had no fire depth greater than 0 (%1)")
                                .arg(QString::fromStdString(zw::fieldMessageName(zw::Field::fireDepth, Jezyk)))
                                .toStdString());
        zw::writeResults(choice->fileName, (*curves.fire)[0], (*curves.fire)[1]);
    } else if (filter == kCsvFilter || (filter != kCurvesFilter && hasSuffix(choice->fileName, u"csv"))) {
        zw::writeResultsCsv(choice->fileName, curves.A, curves.B, curves.fire ? &*curves.fire : nullptr);
    } else {
        zw::writeResults(choice->fileName, curves.A, curves.B);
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
