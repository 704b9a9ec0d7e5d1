#include "ui/unt_obwiednia.h"

#include "analysis/member/column_case.h"
#include "analysis/inputs/field_defaults.h"
#include "analysis/inputs/field_rules.h"
#include "analysis/texts/fire_steel_text.h"
#include "analysis/section/grid_error.h"
#include "analysis/inputs/input_review.h"
#include "analysis/member/member_fields.h"
#include "analysis/section/section_geometry.h"
#include "painting/section_painting.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"
#include "platform/qt/choices.h"
#include "platform/qt/error_reporter.h"
#include "platform/qt/image_control.h"
#include "platform/qt/translations.h"
#include "ui/fallback_mark.h"
#include "ui/language_setting.h"
#include "ui/load_case_window.h"
#include "ui/reinforcement_window.h"
#include "ui/unt_language.h"
#include "ui/unt_wydruk.h"
#include "ui/unt_wykres.h"
#include "ui/up_down.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace {

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A switched caption; the label grows or shrinks with its text, as the form's labels do.
void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->adjustSize();
}

} // namespace

Tfrm_Obwiednia::Tfrm_Obwiednia(QWidget *parent) : QWidget(parent)
{
    createControls();
    connectHandlers();
    FormCreate();
}

Tfrm_Obwiednia::~Tfrm_Obwiednia()
{
    // The load-case window goes first, telling the chart nothing on its way out.
    frm_Przypadki->disconnect(this);
    frm_Przypadki.reset();
}

template <class Handler>
void Tfrm_Obwiednia::guarded(Handler &&handler)
{
    zw::guard(this, std::forward<Handler>(handler));
}

void Tfrm_Obwiednia::connectHandlers()
{
    for (const zw::FieldRow &row : zw::kMainWindowFields) {
        QLineEdit *edit = field(row.id);
        given_[static_cast<std::size_t>(row.id)] = edit->text().toStdString();
        connect(edit, &QLineEdit::textChanged, this, [this, id = row.id](const QString &text) {
            if (!correcting_)
                given_[static_cast<std::size_t>(id)] = text.toStdString();
        });
        fallbackMarks_.emplace(edit, std::make_unique<zw::FallbackMark>(edit));
        connect(edit, &QLineEdit::textChanged, this, [this, id = row.id] { markFallback(id); });
        if (row.calculationInput)
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { guarded([&] { lbe_Dane_Change(edit); }); });
    }
    for (QLineEdit *edit : {lbe_skok_M_, lbe_skok_N_})
        connect(edit, &QLineEdit::textChanged, this, [this] { guarded([&] { lbe_skok_MN_Change(); }); });
    connect(btn_Oblicz_, &QPushButton::clicked, this, [this] { guarded([&] { btn_Oblicz_Click(); }); });
    connect(btn_Kropka_, &QPushButton::clicked, this, [this] { guarded([&] { btn_Kropka_Click(); }); });
    connect(btn_Wydruk_, &QPushButton::clicked, this, [this] { guarded([&] { btn_Wydruk_Click(); }); });
    connect(btn_ZapiszMN_, &QPushButton::clicked, this, [this] { guarded([&] { btn_ZapiszMN_Click(); }); });
    connect(btn_Wczytaj_, &QPushButton::clicked, this, [this] { guarded([&] { btn_Wczytaj_Click(); }); });
    connect(btn_Zapisz_, &QPushButton::clicked, this, [this] { guarded([&] { btn_Zapisz_Click(); }); });
    connect(sc_Zapisz_, &QShortcut::activated, this, [this] { guarded([&] { saveInputSet(false); }); });
    connect(sc_Wczytaj_, &QShortcut::activated, this, [this] { guarded([&] { btn_Wczytaj_Click(); }); });
    for (QLineEdit *edit : fields_)
        connect(edit, &QLineEdit::textChanged, this, [this] { showProjectFile(); });
    connect(btn_Koniec_, &QPushButton::clicked, this, [this] { guarded([&] { btn_Koniec_Click(); }); });
    connect(btn_Przypadki_, &QPushButton::clicked, this, [this] { guarded([&] { showLoadCaseWindow(); }); });
    connect(sc_Przypadki_, &QShortcut::activated, this, [this] { guarded([&] { showLoadCaseWindow(); }); });
    for (QLineEdit *edit : {lbe_NEd_, lbe_MEd_})
        connect(edit, &QLineEdit::textChanged, this, [this] { guarded([&] { refreshDesignPointRow(); }); });
    connect(img_LogoQeld_, &zw::ImageControl::clicked, this, [this] { guarded([&] { img_LogoQeld_Click(); }); });
    connect(img_Polski_, &zw::ImageControl::clicked, this, [this] { guarded([&] { img_Polski_Click(); }); });
    connect(img_English_, &zw::ImageControl::clicked, this, [this] { guarded([&] { img_English_Click(); }); });
    connect(sc_Polski_, &QShortcut::activated, this, [this] { guarded([&] { img_Polski_Click(); }); });
    connect(sc_English_, &QShortcut::activated, this, [this] { guarded([&] { img_English_Click(); }); });
    connect(sc_OProgramie_, &QShortcut::activated, this, [this] { guarded([&] { img_LogoQeld_Click(); }); });
    connect(t_Licznik_, &QTimer::timeout, this, [this] { guarded([&] { t_Licznik_Timer(); }); });
}

void Tfrm_Obwiednia::FormCreate()
{
    lbl_Wersja_->setText(zw::napis(zw::Napis::Wersja, 0));
    lbl_Wersja_->adjustSize();
    // The decimal comma needs no setting: every number text of the program is read and
    // written with the comma, whatever the process locale.
    Pierwsza_Aktywacja = true;
    btn_Kropka_->setEnabled(false);
    Jezyk = 0;
    // The windows below are made in the language's texts, Qt's dialogs included.
    zw::installLanguage(Jezyk);
    t_Licznik_->start();
    Uklad_B = false;
    upd_Liczba_Pret_->setMaximum(16);
    frm_Wykres = new Tfrm_Wykres(this);
    connect(frm_Wykres, &Tfrm_Wykres::integrationChanged, this,
            [this] { guarded([&] { integrationOptionChanged(); }); });
    frm_Przypadki = std::make_unique<zw::LoadCaseWindow>();
    connect(frm_Przypadki.get(), &zw::LoadCaseWindow::markersChanged, this,
            [this] { frm_Wykres->setLoadCaseMarkers(frm_Przypadki->markers()); });
    connect(frm_Przypadki->memberFields(), &zw::MemberFieldsPanel::textsChanged, this,
            [this] { guarded([&] { memberDataChanged(); }); });
    frm_Zbrojenie = std::make_unique<zw::ReinforcementWindow>([this] {
        const zw::MemberReading member = zw::readMember(frm_Przypadki->model().memberTexts());
        return zw::DesignInputs{*this,
                                frm_Wykres->integrationOptions(),
                                member.member,
                                member.detailing,
                                frm_Przypadki->model().cases(),
                                member.problems};
    });
    connect(frm_Przypadki.get(), &zw::LoadCaseWindow::designRequested, this, [this] {
        frm_Zbrojenie->show();
        frm_Zbrojenie->raise();
        frm_Zbrojenie->activateWindow();
    });
    connect(frm_Zbrojenie.get(), &zw::ReinforcementWindow::applied, this,
            [this](const zw::BarSet &bars, bool coverChanged) { guarded([&] { applyBars(bars, coverChanged); }); });
    const zw::LoadCaseModel *cases = &frm_Przypadki->model();
    const auto weigh = [this] { guarded([&] { weighGridError(); }); };
    connect(cases, &QAbstractItemModel::rowsInserted, this, weigh);
    connect(cases, &QAbstractItemModel::modelReset, this, weigh);
    connect(cases, &QAbstractItemModel::dataChanged, this, [weigh](const QModelIndex &first) {
        if (first.row() == 0)
            weigh();
    });
    refreshDesignPointRow();
    createFileCommands();
    createReportCommand();
    for (const zw::FieldRow &row : zw::kMainWindowFields)
        markFallback(row.id); // the fields' hints
    Ustaw_Domyslne();
    // The language chosen last; Polish needs no switching, the form is made in it.
    if (zw::rememberedLanguage() == 1) {
        Jezyk = 1;
        Ustaw_Jezyk();
    }
}

void Tfrm_Obwiednia::Ustaw_Domyslne()
{
    zw::startAfresh(*state_);
    upd_Liczba_Pret_->setPosition(4);
}

// --- What the calculation needs of the window ---

QLabel *Tfrm_Obwiednia::editLabel(const QLineEdit *edit)
{
    return edit->parentWidget()->findChild<QLabel *>(edit->objectName() + QStringLiteral("EditLabel"),
                                                     Qt::FindDirectChildrenOnly);
}

bool Tfrm_Obwiednia::fallbackMarked(const QLineEdit *edit) const
{
    const auto mark = fallbackMarks_.find(edit);
    return mark != fallbackMarks_.end() && mark->second->shown();
}

void Tfrm_Obwiednia::markFallback(zw::Field field)
{
    QLineEdit *edit = this->field(field);
    const auto used = zw::fallbackDefault(field, edit->text().toStdString());
    fallbackMarks_.at(edit)->set(fieldHint(field), used ? QString::fromStdString(*used) : QString());
}

QString Tfrm_Obwiednia::fieldHint(zw::Field field) const
{
    using zw::Field;
    switch (field) {
    case Field::fck:
        return tr("compressive strength");
    case Field::gammaC:
        return tr("partial factor");
    case Field::diameter:
        return tr("section diameter");
    case Field::cover:
        return tr("cover");
    case Field::fyd:
    case Field::fydFire:
        return tr("yield strength");
    case Field::steelModulus:
    case Field::steelModulusFire:
        return tr("modulus of elasticity");
    case Field::fireDepth:
        return tr("fire penetration depth");
    default:
        return {};
    }
}

std::string Tfrm_Obwiednia::text(zw::Field field) const
{
    return this->field(field)->text().toStdString();
}

void Tfrm_Obwiednia::setText(zw::Field field, const std::string &text)
{
    // The bar-count field is read-only: only its up-down writes it.
    if (field == zw::Field::barCount) {
        const QScopedValueRollback correcting(correcting_, true);
        upd_Liczba_Pret_->setPosition(zw::readInteger(text, upd_Liczba_Pret_->position()));
    } else {
        QLineEdit *edit = this->field(field);
        edit->setText(QString::fromStdString(text));
        // A text longer than the field shows its start, where its digits that matter are;
        // a field being typed in keeps its cursor.
        if (!edit->hasFocus())
            edit->setCursorPosition(0);
    }
    // Also when the field already shows it (a minus dropped from what it was given before).
    given_[static_cast<std::size_t>(field)] = text;
}

std::string Tfrm_Obwiednia::givenText(zw::Field field) const
{
    return given_[static_cast<std::size_t>(field)];
}

zw::Translator Tfrm_Obwiednia::translator() const
{
    return zw::translated;
}

void Tfrm_Obwiednia::message(const std::string &text)
{
    zw::choices().message(this, QString::fromUtf8(zw::kTytulAplikacji), QString::fromStdString(text));
}

void Tfrm_Obwiednia::redrawSection()
{
    // Only the calculation's redraw writes a corrected cover into its field (which makes
    // the results out of date): a diameter passes through small values while it is typed,
    // and the other redraws must not wipe the cover then.
    if (const auto cover = zw::sectionGeometry(zw::sectionTexts(*this)).correctedCover) {
        const QScopedValueRollback correcting(correcting_, true);
        lbe_Otulina_->setText(QString::fromStdString(*cover));
    }
    Rysuj_Przekroj();
}

void Tfrm_Obwiednia::repaintChart()
{
    frm_Wykres->requestRepaint();
}

const QImage &Tfrm_Obwiednia::sectionPicture() const
{
    return img_Przekroj_->picture();
}

// --- The section view ---

// Draws with a too large cover replaced by a tenth of the radius, leaving its field as typed.
void Tfrm_Obwiednia::Rysuj_Przekroj()
{
    // At the pixel ratio of the screen the window is on now.
    img_Przekroj_->setSurfaceSize(img_Przekroj_->size());
    const zw::SectionGeometry geometry = zw::sectionGeometry(zw::sectionTexts(*this));
    zw::paintSection(img_Przekroj_->picture(), factors().boredPile ? zw::boredPileGeometry(geometry) : geometry,
                     Uklad_B);
    img_Przekroj_->update();
}

// --- The language ---

void Tfrm_Obwiednia::Ustaw_Jezyk()
{
    using zw::Napis;
    const auto text = [this](Napis row) { return zw::napis(row, Jezyk); };
    zw::installLanguage(Jezyk);
    showProjectFile();
    setFileDialogTexts();
    setReportDialogTexts();
    frm_Wydruk->setTexts();
    frm_Wykres->setTitle(text(Napis::Tytul));
    frm_Wykres->setLanguage(Jezyk);
    frm_Przypadki->setLanguage(Jezyk);
    frm_Zbrojenie->setLanguage(Jezyk);
    btn_Przypadki_->setText(text(Napis::PrzypadkiObciazenia));
    btn_Oblicz_->setText(text(Napis::Oblicz));
    btn_Kropka_->setText(text(Napis::Kropka));
    btn_ZapiszMN_->setText(text(Napis::ZapiszMN));
    btn_Wydruk_->setText(text(Napis::Wydruk));
    btn_Koniec_->setText(text(Napis::Koniec));
    for (const zw::FieldRow &row : zw::kMainWindowFields)
        if (row.captionRow != zw::kFixedCaption)
            setCaption(editLabel(field(row.id)), fieldCaption(row.id));
    btn_Wczytaj_->setText(text(Napis::Wczytaj));
    btn_Zapisz_->setText(text(Napis::Zapisz));
    setCaption(lbl_Wersja_, text(Napis::Wersja));
    showFireSteel();
    img_LogoQeld_->setToolTip(text(Napis::LogoHint));
    for (const zw::FieldRow &row : zw::kMainWindowFields)
        markFallback(row.id);
}

QString Tfrm_Obwiednia::fieldCaption(zw::Field field) const
{
    const zw::FieldRow &row = zw::fieldRow(field);
    return row.captionRow == zw::kFixedCaption ? qText(row.label) : zw::napis(zw::Napis(row.captionRow), Jezyk);
}

// --- Handlers ---

void Tfrm_Obwiednia::FormActivate()
{
    if (!Pierwsza_Aktywacja)
        return;
    // Cleared before the message: its closing activates the window again.
    Pierwsza_Aktywacja = false;
    img_LogoQeld_Click();
}

void Tfrm_Obwiednia::FormPaint()
{
    Rysuj_Przekroj();
}

void Tfrm_Obwiednia::lbe_Dane_Change(QLineEdit *Sender)
{
    // Writing the shortened text raises this handler again, so leading minus signs go one by one.
    if (Sender->text().startsWith(u'-')) {
        const QScopedValueRollback correcting(correcting_, true);
        Sender->setText(Sender->text().mid(1));
    }
    // The inputs are no longer the file's.
    inputFile_.clear();
    resultsOutOfDate();
}

// Another integration of the curves in the chart window's menu: the curves are out of
// date, while the inputs are still the file's; the project file may now differ.
void Tfrm_Obwiednia::integrationOptionChanged()
{
    resultsOutOfDate();
    showProjectFile();
}

zw::SectionFactors Tfrm_Obwiednia::factors() const
{
    return zw::readMember(frm_Przypadki->model().memberTexts()).factors;
}

void Tfrm_Obwiednia::memberDataChanged()
{
    if (results_ && results_->design.factors != factors())
        resultsOutOfDate();
}

void Tfrm_Obwiednia::resultsOutOfDate()
{
    zw::invalidateResults(*state_);
    results_.reset();
    for (QPushButton *button : {btn_Kropka_, btn_Wydruk_, btn_ZapiszMN_})
        button->setEnabled(false);
    frm_Przypadki->model().setCurves(std::nullopt);
    frm_Przypadki->setInputIssues({});
    frm_Wykres->resultsOutOfDate();
    showFireSteel();
    repaintChart();
}

void Tfrm_Obwiednia::showFireSteel()
{
    const bool fire = results_ && results_->design.fire;
    lbl_StalPozar_->setText(
        fire ? QString::fromStdString(zw::fireSteelText(results_->design.barsInsideReduced, zw::translated))
             : QString());
}

void Tfrm_Obwiednia::lbe_skok_MN_Change()
{
    // The grid steps are the chart's, not the calculation's: the results stay current.
    if (results_) {
        results_->inputs[zw::Field::stepM] = zw::readChartStep(text(zw::Field::stepM), zw::Field::stepM);
        results_->inputs[zw::Field::stepN] = zw::readChartStep(text(zw::Field::stepN), zw::Field::stepN);
        frm_Wykres->setResults(*results_);
    }
    repaintChart();
}

void Tfrm_Obwiednia::btn_Oblicz_Click()
{
    redrawSection();
    std::optional<zw::CalculationResults> results;
    // The load cases are checked against what the run computed, also when a later step failed.
    try {
        results = zw::runCalculation(*state_, *this, frm_Wykres->integrationOptions());
    } catch (...) {
        takeResults(zw::lastResults(*state_));
        refreshLoadCaseCurves();
        throw;
    }
    // Without results a message stopped the run: the chart stays as it is.
    if (!results) {
        takeResults(zw::lastResults(*state_));
        refreshLoadCaseCurves();
        return;
    }
    takeResults(std::move(results));
    frm_Wykres->showAndRepaint();
    refreshLoadCaseCurves();
}

void Tfrm_Obwiednia::takeResults(std::optional<zw::CalculationResults> results)
{
    results_ = std::move(results);
    if (!results_)
        return;
    results_->inputFile = inputFile_.toStdString();
    results_->inputIssues = zw::reviewInputs(zw::givenTexts(*this), results_->design.factors);
    for (QPushButton *button : {btn_Kropka_, btn_Wydruk_, btn_ZapiszMN_})
        button->setEnabled(true);
    frm_Wykres->setResults(*results_);
    showFireSteel();
}

void Tfrm_Obwiednia::setInputFile(const QString &fileName)
{
    inputFile_ = fileName;
    if (results_)
        results_->inputFile = fileName.toStdString();
}

void Tfrm_Obwiednia::refreshLoadCaseCurves()
{
    frm_Przypadki->setInputIssues(results_ ? results_->inputIssues : std::vector<zw::InputIssue>());
    if (!results_) {
        frm_Przypadki->model().setCurves(std::nullopt);
        return;
    }
    // The section of the run's values: where they are not the texts as typed, the input
    // issues give no verdict.
    frm_Przypadki->model().setCurves(results_->curves, zw::columnSection(results_->inputs, results_->design.factors),
                                     results_->integration);
    // New curves drop the exact ones the model had: those of this run, when already weighed.
    if (results_->exactCurves)
        frm_Przypadki->model().setExactCurves(results_->exactCurves);
}

void Tfrm_Obwiednia::weighGridError()
{
    if (!results_ || results_->integration.exact || results_->exactCurves)
        return;
    const zw::LoadCaseModel &cases = frm_Przypadki->model();
    if (cases.cases().empty() && !cases.designPoint())
        return;
    results_->exactCurves = zw::exactCurvesOfLastRun(*state_);
    frm_Przypadki->model().setExactCurves(results_->exactCurves);
}

// Read as "Pokaż (NEd, MEd)" reads them; a text that is not a number leaves the row without values.
void Tfrm_Obwiednia::refreshDesignPointRow()
{
    const QString textNEd = lbe_NEd_->text();
    const QString textMEd = lbe_MEd_->text();
    std::optional<zw::LoadCase> point;
    try {
        const auto NEd = zw::parseReal(textNEd.toStdString());
        const auto MEd = zw::parseReal(textMEd.toStdString());
        if (NEd && MEd)
            point = zw::LoadCase{{}, static_cast<double>(*NEd), static_cast<double>(*MEd)};
    } catch (const zw::FloatingPointError &) {
        // Beyond a double: no values, as for any text that is no number; "Pokaż" says why.
    }
    frm_Przypadki->model().setDesignPoint(point, textNEd, textMEd);
}

void Tfrm_Obwiednia::showLoadCaseWindow()
{
    frm_Przypadki->show();
    frm_Przypadki->raise();
    frm_Przypadki->activateWindow();
}

void Tfrm_Obwiednia::btn_Kropka_Click()
{
    const zw::TSilaMoment point = zw::readDesignPoint(*state_, *this);
    if (results_)
        results_->designPoint = point;
    frm_Wykres->setDesignPoint(point);
    frm_Wykres->showAndRepaint();
}

void Tfrm_Obwiednia::btn_Koniec_Click()
{
    close();
}

void Tfrm_Obwiednia::img_LogoQeld_Click()
{
    zw::choices().message(this, QString::fromUtf8(zw::kTytulAplikacji), zw::napis(zw::Napis::OProgramie, Jezyk));
}

void Tfrm_Obwiednia::img_Polski_Click()
{
    chooseLanguage(0);
}

void Tfrm_Obwiednia::img_English_Click()
{
    chooseLanguage(1);
}

void Tfrm_Obwiednia::chooseLanguage(std::uint8_t jezyk)
{
    Jezyk = jezyk;
    Ustaw_Jezyk();
    zw::rememberLanguage(Jezyk);
}

void Tfrm_Obwiednia::t_Licznik_Timer()
{
    Uklad_B = !Uklad_B;
    Rysuj_Przekroj();
}

void Tfrm_Obwiednia::applyBars(const zw::BarSet &bars, bool coverChanged)
{
    setText(zw::Field::barCount, std::to_string(bars.nb));
    setText(zw::Field::barArea, zw::formatGeneral(bars.A0_cm2));
    if (coverChanged)
        setText(zw::Field::cover, zw::formatGeneral(zw::typedCover_m(
                                      static_cast<double>(zw::readReal(text(zw::Field::diameter),
                                                                       zw::fieldRow(zw::Field::diameter).fallback)),
                                      bars.a_m, factors().boredPile)));
}

// --- Events ---

void Tfrm_Obwiednia::closeEvent(QCloseEvent *event)
{
    // A failed save keeps the window open, as a cancelled one does.
    bool mayClose = false;
    guarded([&] { mayClose = FormCloseQuery(); });
    if (mayClose)
        QWidget::closeEvent(event);
    else
        event->ignore();
}

bool Tfrm_Obwiednia::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        guarded([&] { FormActivate(); });
    // On another screen, perhaps of another pixel ratio: the pictures drawn anew for it (the
    // section view is at every paint).
    if (event->type() == QEvent::ScreenChangeInternal)
        drawPictures();
    return QWidget::event(event);
}

void Tfrm_Obwiednia::paintEvent(QPaintEvent *)
{
    guarded([&] { FormPaint(); });
}

void Tfrm_Obwiednia::resizeEvent(QResizeEvent *)
{
    // The button panel is anchored left, top and right: it keeps its right margin.
    pnl_Przyciski_->resize(width() - 2 * pnl_Przyciski_->x() + 1, pnl_Przyciski_->height());
}

void Tfrm_Obwiednia::keyPressEvent(QKeyEvent *event)
{
    // The default button: Enter in any field runs the calculation.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btn_Oblicz_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
