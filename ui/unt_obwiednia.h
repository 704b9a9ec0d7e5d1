#pragma once
// The main window: the input fields of the section, the materials, the fire data, the
// design point and the chart grid steps; the section view; the action buttons, the two
// language flags and the logo. It owns the chart window and is the calculation's host; it
// keeps the results of the last run while they match the inputs.
//
// Every input lives as the text of its field; the calculation, the section view and the
// file commands read the texts when they need them. Every handler runs through the
// error guard, so a failure shows the application's error message and the program goes on.

#include "analysis/section/calculation_run.h"
#include "analysis/section/section_geometry.h"
#include "files/input_set.h"
#include "platform/qt/choices.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QPrinter;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class QTimer;

namespace zw {
class FallbackMark;
class ImageControl;
class LoadCaseWindow;
class ReinforcementWindow;
struct BarSet;
class UpDown;
} // namespace zw

class Tfrm_Wykres;
class Tfrm_Wydruk;

class Tfrm_Obwiednia : public QWidget, public zw::CalculationHost {
    Q_OBJECT
public:
    explicit Tfrm_Obwiednia(QWidget *parent = nullptr);
    ~Tfrm_Obwiednia() override;

    // What the calculation run needs of the window.
    std::string text(zw::Field field) const override;
    void setText(zw::Field field, const std::string &text) override;
    std::string givenText(zw::Field field) const override;
    void message(const std::string &text) override;
    zw::Translator translator() const override;
    // The load-case window's member data's factors.
    zw::SectionFactors factors() const override;

    // The results of the last run, while they match the inputs.
    const std::optional<zw::CalculationResults> &results() const { return results_; }
    // The results a run left (nothing when none match the inputs), naming the input file;
    // with them the result buttons are enabled and the chart draws them at its next repaint.
    void takeResults(std::optional<zw::CalculationResults> results);

    // The edit of a field, its caption label, whether it is marked as falling back to its
    // default, and the owned chart window.
    QLineEdit *field(zw::Field field) const { return fields_[static_cast<std::size_t>(field)]; }
    static QLabel *editLabel(const QLineEdit *edit);
    bool fallbackMarked(const QLineEdit *edit) const;
    Tfrm_Wykres *chartWindow() const { return frm_Wykres; }
    zw::LoadCaseWindow *loadCaseWindow() const { return frm_Przypadki.get(); }
    zw::ReinforcementWindow *reinforcementWindow() const { return frm_Zbrojenie.get(); }

    std::uint8_t language() const { return Jezyk; }
    bool showsLayoutB() const { return Uklad_B; }
    // The picture of the section view as last drawn.
    const QImage &sectionPicture() const;

    // Routines used by other parts of the program.
    void Rysuj_Przekroj();
    void Ustaw_Jezyk();
    void Ustaw_Domyslne();

    // Handlers, named after their control and event.
    void FormActivate();
    void FormPaint();
    void lbe_Dane_Change(QLineEdit *Sender);
    void lbe_skok_MN_Change();
    void integrationOptionChanged();
    void btn_Oblicz_Click();
    void btn_Kropka_Click();
    void btn_Koniec_Click();
    void showLoadCaseWindow();
    void img_LogoQeld_Click();
    void img_Polski_Click();
    void img_English_Click();
    // A file given to the program (`zerwinta FILE`), loaded as "Wczytaj dane" loads it.
    void openInputFile(const QString &path);
    void t_Licznik_Timer();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The form definition: controls with their positions, colours, fonts and texts.
    void createControls();
    // The flags, the logo and the flame, with the pixels of the window's screen.
    void drawPictures();
    // A labelled edit holding its start text under its caption.
    QLineEdit *addLabeledEdit(QWidget *panel, zw::Field field, const QRect &geometry);
    // A field's caption in the window's language.
    QString fieldCaption(zw::Field field) const;
    QPushButton *addButton(QWidget *panel, const QString &name, const QRect &geometry, const QString &caption);
    void connectHandlers();
    void FormCreate();

    // Runs a handler through the error guard.
    template <class Handler>
    void guarded(Handler &&handler);

    void repaintChart();
    // The redraw before a calculation: writes a corrected cover into its field, then draws.
    void redrawSection();
    // The results no longer match the inputs: flags cleared, result buttons off, chart blank.
    void resultsOutOfDate();
    // The member data changed: the results are out of date when the factors of their curves changed.
    void memberDataChanged();
    // The steel values of the fire curves of the current results, none without them.
    void showFireSteel();
    // The input file the fields hold, for the report.
    void setInputFile(const QString &fileName);
    // The load cases are checked against the curves of the results, or shown blank
    // while there are none; row 0 follows the NEd and MEd fields.
    void refreshLoadCaseCurves();
    void refreshDesignPointRow();
    // With grid curves and cases to check, the same curves integrated exactly, once per
    // run, for the load-case table to weigh the grid's error.
    void weighGridError();
    // Marks the field when its text falls back to the field's default, or clears the mark.
    void markFallback(zw::Field field);
    // The field's own hint in the installed language; empty for a field without one.
    QString fieldHint(zw::Field field) const;
    // Switches to the language (0 Polish, 1 English) and keeps it for the next start.
    void chooseLanguage(std::uint8_t jezyk);

    // Controls (owned through the widget tree).
    QFrame *pnl_Dane_ = nullptr;
    QFrame *pnl_Przekroj_ = nullptr;
    QFrame *pnl_Przyciski_ = nullptr;
    QFrame *pnl_Pozar_ = nullptr;
    QFrame *pnl_Polski_ = nullptr;
    QFrame *pnl_English_ = nullptr;
    QFrame *pnl_LogoQeld_ = nullptr;

    QLineEdit *lbe_Fck_ = nullptr;
    QLineEdit *lbe_gammaC_ = nullptr;
    QLineEdit *lbe_Srednica_ = nullptr;
    QLineEdit *lbe_Otulina_ = nullptr;
    QLineEdit *lbe_Fyd_ = nullptr;
    QLineEdit *lbe_Es_ = nullptr;
    QLineEdit *lbe_MEd_ = nullptr;
    QLineEdit *lbe_NEd_ = nullptr;
    QLineEdit *lbe_skok_M_ = nullptr;
    QLineEdit *lbe_skok_N_ = nullptr;
    QLineEdit *lbe_podziaX_ = nullptr;
    QLineEdit *lbe_podziaY_ = nullptr;
    QLineEdit *lbe_Liczba_Pret_ = nullptr;
    QLineEdit *lbe_Pole_Pret = nullptr;
    QLineEdit *lbe_Glebokosc_ = nullptr;
    QLineEdit *lbe_Fyd_Pozar_ = nullptr;
    QLineEdit *lbe_Es_Pozar_ = nullptr;
    std::array<QLineEdit *, zw::kFieldCount> fields_{}; // all of the above, by field (in tab order)
    std::map<const QLineEdit *, std::unique_ptr<zw::FallbackMark>> fallbackMarks_;
    // The texts as the user typed them or a file gave them; a text the program writes
    // itself (a dropped minus, a corrected cover, the bar count's up-down kept within
    // 4 to 16) leaves them be while `correcting_`.
    std::array<std::string, zw::kFieldCount> given_;
    bool correcting_ = false;

    zw::UpDown *upd_Liczba_Pret_ = nullptr;
    QLabel *lbl_Wersja_ = nullptr;
    // Below the fire fields: which steel values the last calculation's fire curves took.
    QLabel *lbl_StalPozar_ = nullptr;
    zw::ImageControl *img_Przekroj_ = nullptr;
    zw::ImageControl *img_Pozar_ = nullptr;
    zw::ImageControl *img_Polski_ = nullptr;
    zw::ImageControl *img_English_ = nullptr;
    zw::ImageControl *img_LogoQeld_ = nullptr;

    QPushButton *btn_Wczytaj_ = nullptr;
    QPushButton *btn_Zapisz_ = nullptr;
    QPushButton *btn_Oblicz_ = nullptr;
    QPushButton *btn_Kropka_ = nullptr;
    QPushButton *btn_Wydruk_ = nullptr;
    QPushButton *btn_ZapiszMN_ = nullptr;
    QPushButton *btn_Koniec_ = nullptr;
    QPushButton *btn_Przypadki_ = nullptr;

    QTimer *t_Licznik_ = nullptr;
    Tfrm_Wykres *frm_Wykres = nullptr;
    // A window of its own, outside the main window's focus chain; it closes with the program.
    std::unique_ptr<zw::LoadCaseWindow> frm_Przypadki;
    // "Dobierz zbrojenie", likewise.
    std::unique_ptr<zw::ReinforcementWindow> frm_Zbrojenie;
    // "Zastosuj": the bar set into the bar fields (and the cover), as typing them would.
    void applyBars(const zw::BarSet &bars, bool coverChanged);

    // The file commands and their dialogs (main_window_files.cpp).
    void createFileCommands();
    // The dialogs' titles, filters and proposed names in the installed language.
    void setFileDialogTexts();
    void btn_Zapisz_Click();
    void btn_Wczytaj_Click();
    // Loads the input set of `path`, chosen under the open dialog's filter `filterIndex`.
    void openInputSet(const QString &path, int filterIndex);
    void btn_ZapiszMN_Click();
    void btn_Wydruk_Click();
    zw::FileDialogSettings sfd_Zapisz_;
    zw::FileDialogSettings ofd_Wczytaj_;
    zw::FileDialogSettings sfd_ZapiszMN_;
    // "Raport PDF…" of the chart window (main_window_report.cpp), with the input file the
    // fields hold: the one last loaded or saved, none once a field has changed.
    void createReportCommand();
    void setReportDialogTexts();
    void saveReport();
    zw::FileDialogSettings sfd_Raport_;
    QString inputFile_;
    // The project file: the one last loaded or saved (none at start), in its format, with
    // the inputs, integration options and load cases it holds; the window differs from it
    // when unsaved.
    bool saveInputSet(bool askForName); // false when no file was chosen
    // The captions of what a text file leaves out: the fields without a line that differ
    // from their defaults, the integration options that are on, the load cases.
    QStringList leftOutOfTextFile() const;
    // The save dialog's filter and name set to XML when the project holds more than text keeps.
    void proposeXmlWhenNeeded();
    void useProjectFile(const QString &path, bool xml, std::vector<zw::LoadCase> cases);
    // The project as the windows hold it now.
    zw::Project currentProject() const;
    bool unsavedChanges() const;
    // The caption with the file's name and the modified mark.
    void showProjectFile();
    // Asked before the window closes: true when it may close.
    bool FormCloseQuery();
    QString projectPath_;
    bool projectXml_ = false;
    // What the project file holds (what a text file stands for, when it is one).
    zw::Project savedProject_;
    QStringList recentFiles_; // the open dialog's history, most recent first, kept across runs
    QShortcut *sc_Zapisz_ = nullptr;
    QShortcut *sc_Wczytaj_ = nullptr;
    // The flags and the logo from the keyboard: Ctrl+Shift+P, Ctrl+Shift+E, F1.
    QShortcut *sc_Polski_ = nullptr;
    QShortcut *sc_English_ = nullptr;
    QShortcut *sc_Przypadki_ = nullptr;
    QShortcut *sc_OProgramie_ = nullptr;
    std::unique_ptr<QPrinter> prd_Druk_; // the printer the print dialog chose last
    Tfrm_Wydruk *frm_Wydruk = nullptr;

    // Own state.
    std::shared_ptr<zw::CalculationState> state_ = zw::makeCalculationState(); // the window's calculation
    std::optional<zw::CalculationResults> results_;
    std::uint8_t Jezyk = 0;          // 0 = Polish, 1 = English: the column of Napisy
    bool Pierwsza_Aktywacja = false; // the about message is still to be shown
    bool Uklad_B = false;            // the section view shows layout B (else layout A)
};
