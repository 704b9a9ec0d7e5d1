/*
 * Builds the load-case window around a LoadCaseModel: the table, the derivation of the current
 * row, the member, title and detailing panels, and the buttons that edit, read and write the list.
 * Changes of the list go to the model first and are then pushed on the undo stack; the model's
 * signals bring the messages, the derivation, the detailing rules and the chart's markers up to
 * date. Buttons, caption clicks and table keys run through changeList, which guards them and
 * gathers their marker signals into one. Table row r stands for the user's case r - 1, since row 0
 * is the design point.
 */
#include "ui/load_case_window.h"

#include "analysis/reinforcement_design.h"
#include "files/file_access.h"
#include "files/load_case_file.h"
#include "packaging/program_icon.h"
#include "platform/numbers/errors.h"
#include "platform/qt/error_reporter.h"
#include "ui/case_cell_delegate.h"
#include "ui/input_issue_text.h"
#include "ui/load_case_commands.h"
#include "ui/unt_language.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <utility>

#include <algorithm>
#include <memory>

namespace zw {

namespace {

// In pixels, and cut to the screen width and height separately: with 1024 x 600 available the
// window opens at 1024 x 600, with 1920 x 1040 at the full 1100 x 640.
const QSize kStartSize(1100, 640);
constexpr int kColumnWidth = 88;   // pixels: "-12345,678" and "MRd A [kNm]"
constexpr int kNameWidth = 160;    // pixels: "z pól NEd, MEd" and a usual case name
constexpr int kCaptionMargin = 16; // pixels beside a column's caption
// The changes that can be undone; an import keeps the list before it and the one it read.
constexpr int kUndoLimit = 100;

// An empty list gives an empty text, and there is no line break after the last line.
QString joined(const std::vector<std::string> &lines)
{
    QStringList texts;
    for (const std::string &line : lines)
        texts << QString::fromStdString(line);
    return texts.join(u'\n');
}

// Title, proposed name and filter are missing here because they depend on the language;
// setLanguage fills them in.
FileDialogSettings csvDialog(bool saving)
{
    FileDialogSettings settings;
    settings.defaultSuffix = QStringLiteral("csv");
    settings.saving = saving;
    return settings;
}

} // namespace

// The children have the window as parent, so Qt deletes them with it. The delegate is built from
// *model_, so model_ must stay declared before delegate_ in the class. The table gets its model
// before anything is connected to its selection model, because setModel replaces that object.
LoadCaseWindow::LoadCaseWindow()
    : model_(new LoadCaseModel(this)), undoStack_(new QUndoStack(this)), table_(new QTableView(this)),
      lbl_BrakWerdyktu_(new QLabel(this)), memberFields_(new MemberFieldsPanel(this)),
      titleFields_(new TitleFieldsPanel(this)), detailing_(new DetailingPanel(this)), problems_(new QLabel(this)),
      delegate_(new CaseCellDelegate(*model_, this)), lbl_Komorka_(new QLabel(this)),
      details_(new QPlainTextEdit(this)), btn_Dodaj_(new QPushButton(this)), btn_Usun_(new QPushButton(this)),
      btn_WczytajCsv_(new QPushButton(this)), btn_ZapiszCsv_(new QPushButton(this)),
      btn_Zbrojenie_(new QPushButton(this)), ofd_WczytajCsv_(csvDialog(false)), sfd_ZapiszCsv_(csvDialog(true))
{
    setObjectName(QStringLiteral("frm_Przypadki"));
    // Once the other windows are closed, this one left open does not keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A window of its own does not take the main window's icon.
    setWindowIcon(programIcon());
    // Inside the screen it opens on.
    resize(kStartSize.boundedTo(screen()->availableGeometry().size()));
    table_->setObjectName(QStringLiteral("tbl_Przypadki_"));
    table_->setModel(model_);
    // selectedRows() of the selection model reports a row when its whole width is selected, so
    // deleting and marking cases rely on whole rows being selected here.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    // Fixed row heights: the view then lays out any number of rows without measuring them.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The columns fitted again whenever they are laid out anew or change language.
    fitColumns();
    connect(model_, &QAbstractItemModel::modelReset, this, &LoadCaseWindow::fitColumns);
    connect(model_, &QAbstractItemModel::headerDataChanged, this, &LoadCaseWindow::fitColumns);
    table_->installEventFilter(this);
    // The view does not take ownership of a delegate; the window does, as its parent.
    table_->setItemDelegate(delegate_);
    // A click elsewhere in the table would commit the open editor: it waits for a number.
    table_->viewport()->installEventFilter(this);
    lbl_Komorka_->setObjectName(QStringLiteral("lbl_Komorka_"));
    lbl_Komorka_->setStyleSheet(QStringLiteral("color: #b00000"));
    lbl_Komorka_->setWordWrap(true);
    lbl_Komorka_->hide();
    // The label is the connection's context: an editor closed while the window is taken
    // down finds either the label or no connection, never a window half destroyed.
    connect(delegate_, &CaseCellDelegate::refused, lbl_Komorka_, [label = lbl_Komorka_](const QString &why) {
        label->setText(why);
        label->setVisible(!why.isEmpty());
    });

    btn_Dodaj_->setObjectName(QStringLiteral("btn_Dodaj_"));
    btn_Usun_->setObjectName(QStringLiteral("btn_Usun_"));
    btn_WczytajCsv_->setObjectName(QStringLiteral("btn_WczytajCsv_"));
    btn_ZapiszCsv_->setObjectName(QStringLiteral("btn_ZapiszCsv_"));
    btn_Zbrojenie_->setObjectName(QStringLiteral("btn_Zbrojenie_"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {btn_Dodaj_, btn_Usun_, btn_WczytajCsv_, btn_ZapiszCsv_, btn_Zbrojenie_})
        buttons->addWidget(button);
    buttons->addStretch();
    problems_->setObjectName(QStringLiteral("lbl_BrakWyniku_"));
    problems_->setStyleSheet(QStringLiteral("color: #b00000"));
    problems_->setWordWrap(true);
    details_->setObjectName(QStringLiteral("txt_Szczegoly_"));
    details_->setReadOnly(true);
    details_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Reached by Tab from the table and read with the keys: a caret to move, select and copy by.
    details_->setFocusPolicy(Qt::StrongFocus);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab leaves the table for the derivation; in an open cell editor it still goes to the next cell.
    table_->setTabKeyNavigation(false);
    setTabOrder(table_, details_);
    // The style draws no frame round a focused list or text: one in the selection's colour, two
    // pixels wide, shows where the keys go. Unfocused, a thin frame and a pixel of room keep
    // the contents where they are.
    for (QWidget *pane : {static_cast<QWidget *>(table_), static_cast<QWidget *>(details_)})
        pane->setStyleSheet(QStringLiteral("%1 { border: 1px solid palette(mid); padding: 1px; }"
                                           "%1:focus { border: 2px solid palette(highlight); padding: 0px; }")
                                .arg(QLatin1String(pane->metaObject()->className())));
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(table_);
    splitter->addWidget(details_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto *layout = new QVBoxLayout(this);
    lbl_BrakWerdyktu_->setObjectName(QStringLiteral("lbl_BrakWerdyktu_"));
    lbl_BrakWerdyktu_->setWordWrap(true);
    lbl_BrakWerdyktu_->hide();
    layout->addLayout(buttons);
    // Beside the member data the report's title block at the top, then the detailing rules.
    auto *title = new QVBoxLayout;
    title->addWidget(titleFields_);
    title->addStretch();
    auto *member = new QHBoxLayout;
    member->addWidget(memberFields_);
    member->addLayout(title);
    member->addWidget(detailing_, 1);
    layout->addLayout(member);
    layout->addWidget(lbl_BrakWerdyktu_);
    layout->addWidget(problems_);
    layout->addWidget(lbl_Komorka_);
    // The splitter alone has a stretch here, so it takes the height the rest leaves. The three
    // message labels above it are hidden while they have nothing to say and then take no room.
    layout->addWidget(splitter, 1);
    connect(memberFields_, &MemberFieldsPanel::textsChanged, model_, &LoadCaseModel::setMemberTexts);

    // Qt accepts a limit only while the stack is empty, so this stands before the first push can
    // happen.
    undoStack_->setUndoLimit(kUndoLimit);
    connect(model_, &LoadCaseModel::caseEdited, this, [this](std::size_t at, const LoadCase &before) {
        const LoadCase &after = model_->cases()[at];
        // A cell closed with its old value makes no undo step. A push would also drop the steps
        // still waiting to be redone.
        if (after != before)
            undoStack_->push(new EditCaseCommand(*model_, at, before, after));
    });

    // Turns a member function into a slot that runs inside changeList, so what it throws is
    // reported and the chart hears of it once. The inner lambda may capture by reference because
    // changeList calls it before returning; the outer one outlives this scope and so copies the
    // pointer.
    const auto run = [this](void (LoadCaseWindow::*command)()) {
        return [this, command] { changeList([&] { (this->*command)(); }); };
    };
    connect(btn_Dodaj_, &QPushButton::clicked, this, run(&LoadCaseWindow::addCase));
    connect(btn_Usun_, &QPushButton::clicked, this, run(&LoadCaseWindow::deleteSelected));
    connect(btn_WczytajCsv_, &QPushButton::clicked, this, run(&LoadCaseWindow::importCsv));
    connect(btn_ZapiszCsv_, &QPushButton::clicked, this, run(&LoadCaseWindow::exportCsv));
    connect(btn_Zbrojenie_, &QPushButton::clicked, this, &LoadCaseWindow::designRequested);
    // The view's own sorting stays off: a click on a caption reorders the list itself through
    // sortBy, as a change that can be undone.
    table_->horizontalHeader()->setSectionsClickable(true);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { changeList([&] { sortBy(section); }); });

    connect(model_, &QAbstractItemModel::modelReset, this, &LoadCaseWindow::changeMarkers);
    // The design point's row has no marker: typing in the NEd and MEd fields leaves the chart be.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &, const QModelIndex &last) {
        // `last` is the bottom row of the changed range: a change of rows 0 to 5 passes on the 5,
        // while one of row 0 alone is left out.
        if (last.row() > 0)
            changeMarkers();
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this, &LoadCaseWindow::changeMarkers);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &LoadCaseWindow::changeMarkers);
    // Markers carry a selected flag, so a new selection changes them although no case changed.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LoadCaseWindow::changeMarkers);
    // The problems' line and the details follow every change of the table and the selection.
    connect(model_, &QAbstractItemModel::modelReset, this, &LoadCaseWindow::showProblemsAndDetails);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &LoadCaseWindow::showProblemsAndDetails);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &LoadCaseWindow::showProblemsAndDetails);
    connect(model_, &QAbstractItemModel::dataChanged, this, &LoadCaseWindow::showProblemsAndDetails);
    // The derivation belongs to the current row, not to the selection, and moving along one row
    // does not work it out again. A model reset clears the current row without this signal, which
    // is why modelReset is connected as well.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LoadCaseWindow::showProblemsAndDetails);
    // The detailing rules follow the section, the member's settings and the cases' NEd.
    connect(model_, &QAbstractItemModel::modelReset, this, &LoadCaseWindow::showDetailing);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &LoadCaseWindow::showDetailing);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &LoadCaseWindow::showDetailing);
    connect(model_, &QAbstractItemModel::dataChanged, this, &LoadCaseWindow::showDetailing);

    // Comes last because it fills in the captions and calls showInputIssues and
    // showProblemsAndDetails, which need the widgets built above.
    setLanguage(0);
}

// The number is stored first, since showInputIssues reads jezyk_, and the model gets it before
// showProblemsAndDetails asks the model for its texts. The texts from tr() come from the
// translator installed at that moment, so it has to be switched before this call.
void LoadCaseWindow::setLanguage(int jezyk)
{
    jezyk_ = jezyk;
    setWindowTitle(napis(Napis::PrzypadkiObciazenia, jezyk));
    btn_Dodaj_->setText(napis(Napis::Dodaj, jezyk));
    btn_Usun_->setText(napis(Napis::Usun, jezyk));
    btn_WczytajCsv_->setText(napis(Napis::WczytajCsv, jezyk));
    btn_ZapiszCsv_->setText(napis(Napis::ZapiszCsv, jezyk));
    btn_Zbrojenie_->setText(tr("Design reinforcement…"));
    detailing_->setLanguage(jezyk);
    const QString proposedName = tr("load_cases", "proposed file name");
    ofd_WczytajCsv_.setTexts(napis(Napis::WczytywaniePrzypadkow, jezyk), proposedName,
                             napis(Napis::FiltrPrzypadkow, jezyk));
    sfd_ZapiszCsv_.setTexts(napis(Napis::ZapisywaniePrzypadkow, jezyk), proposedName,
                            napis(Napis::FiltrPrzypadkow, jezyk));
    memberFields_->setLanguage(jezyk);
    titleFields_->retranslate();
    model_->setLanguage(jezyk);
    showInputIssues();
    showProblemsAndDetails();
}

// A single issue is enough to withhold the verdicts in the table and in the detailing panel, and
// exportCsv then refuses too; an empty list brings them back.
void LoadCaseWindow::setInputIssues(std::vector<InputIssue> issues)
{
    inputIssues_ = std::move(issues);
    model_->setNoVerdict(!inputIssues_.empty());
    detailing_->setNoVerdict(!inputIssues_.empty());
    showInputIssues();
}

void LoadCaseWindow::showInputIssues()
{
    lbl_BrakWerdyktu_->setText(noVerdictText(inputIssues_, jezyk_));
    lbl_BrakWerdyktu_->setVisible(!inputIssues_.empty());
}

// The model is given the texts directly, so it does not depend on the panel reporting a change
// when it is filled by code.
void LoadCaseWindow::setMemberTexts(const MemberTexts &texts)
{
    memberFields_->setTexts(texts);
    model_->setMemberTexts(texts);
}

// The undo steps hold positions and cases of the former list, so they are dropped with it.
// importCsv and sortBy go to the model directly instead and stay undoable.
void LoadCaseWindow::setCases(std::vector<LoadCase> cases)
{
    model_->setCases(std::move(cases));
    undoStack_->clear();
}

QString LoadCaseWindow::problemsText() const
{
    return problems_->text();
}

QString LoadCaseWindow::cellProblemText() const
{
    return lbl_Komorka_->text();
}

QString LoadCaseWindow::detailsText() const
{
    return details_->toPlainText();
}

void LoadCaseWindow::showProblemsAndDetails()
{
    problems_->setText(joined(model_->problems()));
    problems_->setVisible(!model_->problems().empty());
    const QModelIndex current = table_->currentIndex();
    // Only a derivation the check could not take reads nothing; it is said above.
    std::vector<std::string> lines;
    // Without a current row -1 is passed, which has no case and so no lines. If the derivation
    // throws, `lines` stays empty and the pane is cleared rather than left showing another row's
    // derivation.
    guard(this, [&] { lines = model_->derivation(current.isValid() ? current.row() : -1); });
    const QString text = joined(lines);
    // Setting the text again would throw away the reader's caret, selection and scroll position,
    // and this method runs on every change of the table's data.
    if (details_->toPlainText() != text)
        details_->setPlainText(text);
}

// Shows no detailing checks while the curves are out of date or a member field cannot be read. The
// member is read again from its texts, as the model hands out the texts and not its own reading.
void LoadCaseWindow::showDetailing()
{
    const ColumnSection &section = model_->section();
    const MemberReading member = readMember(model_->memberTexts());
    if (!model_->hasResults() || !member.problems.empty()) {
        detailing_->setChecks(std::nullopt);
        return;
    }
    // cases() leaves out the design point, so the compression used here comes from the user's
    // cases and not from the main window's NEd field.
    detailing_->setChecks(checkDetailing({section.D, section.fyd, largestCompression_kN(model_->cases())},
                                         barsOfArea(section.nb, section.A0, section.a), member.detailing));
}

// Gives a column the width of its caption plus the margin, but no less than its minimum: a caption
// of 100 pixels gives 116, one of 50 gives 88, or 160 for the name. columnAt is asked because a
// column's place shifts with the layout. Widths dragged by the user last until the next reset or
// change of captions.
void LoadCaseWindow::fitColumns()
{
    QHeaderView *header = table_->horizontalHeader();
    const QFontMetrics metrics(header->font());
    for (int section = 0; section < model_->columnCount(); ++section) {
        const int fit = metrics.horizontalAdvance(
                            model_->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString())
                        + kCaptionMargin;
        const int least = model_->columnAt(section) == LoadCaseModel::ColName ? kNameWidth : kColumnWidth;
        table_->setColumnWidth(section, std::max(least, fit));
    }
}

// While changeList is running this merely notes that the markers changed; otherwise the signal
// goes out at once.
void LoadCaseWindow::changeMarkers()
{
    if (holdingMarkers_)
        markersHeld_ = true;
    else
        emit markersChanged();
}

// Runs `change` under guard and holds back markersChanged meanwhile. A change must not call
// changeList itself: the inner call would end the holding early and the outer steps would signal
// one by one again.
void LoadCaseWindow::changeList(const std::function<void()> &change)
{
    // Each step of a change (rows inserted, names marked, rows selected) would redraw the
    // chart with every marker: it is redrawn once, after the change, also after a failure.
    holdingMarkers_ = true;
    guard(this, change);
    holdingMarkers_ = false;
    // The note is cleared before the signal goes out, so it cannot leak into the next change.
    // Pasting three cases gives one signal for its inserted rows and new selection; a cancelled
    // file dialog gives none.
    if (std::exchange(markersHeld_, false))
        emit markersChanged();
}

// Table rows in ascending order, with row 0 among them when the design point is selected. The
// selection model gives them in the order of its ranges, not of the table, hence the sort.
std::vector<int> LoadCaseWindow::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex &index : table_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<LoadCaseMarker> LoadCaseWindow::markers() const
{
    std::vector<LoadCaseMarker> markers = model_->markers();
    // Row 3 marks markers[2]. Row 0 has no marker, and the upper bound matters when the model
    // gives none, as with curves out of date, while rows are still selected.
    for (const int row : selectedRows())
        if (row >= 1 && static_cast<std::size_t>(row) <= markers.size())
            markers[static_cast<std::size_t>(row) - 1].selected = true;
    return markers;
}

// A position among the user's cases that puts new ones just after the current row: row 3 is case
// index 2, so 3 inserts behind it. On the design point it is 0, before the first case; without a
// current row, the end of the list.
std::size_t LoadCaseWindow::insertionPoint() const
{
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? static_cast<std::size_t>(current.row()) : model_->cases().size();
}

// The current cell is set first because that by itself selects just its own row; done after the
// range, it would shrink the selection to `first`.
void LoadCaseWindow::selectRows(int first, int last)
{
    table_->setCurrentIndex(model_->index(first, 0));
    table_->selectionModel()->select(QItemSelection(model_->index(first, 0), model_->index(last, 0)),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void LoadCaseWindow::addCase()
{
    // At the end, so that the cases before it keep their numbers (and their markers);
    // named by its number in the list, which the user may change.
    const std::size_t at = model_->cases().size();
    const std::vector<LoadCase> added{LoadCase{std::to_string(at + 1), 0, 0}};
    model_->insertCases(at, added);
    // QUndoStack::push calls the command's redo at once, when the model already holds the new
    // case, so that first redo must not insert it again. The same holds for the push in paste.
    undoStack_->push(new InsertCasesCommand(*model_, at, added));
    const int row = static_cast<int>(at) + 1;
    selectRows(row, row);
    // Opens the name for typing straight away. A name entered there arrives through caseEdited and
    // is pushed separately from the insertion.
    table_->edit(model_->index(row, LoadCaseModel::ColName));
}

void LoadCaseWindow::deleteSelected()
{
    const std::vector<int> rows = selectedRows();
    // Made before the removal, while the row numbers still point at the cases meant. The
    // unique_ptr frees the command on the early return or if the removal throws; after release()
    // the undo stack owns it.
    auto command = std::make_unique<RemoveCasesCommand>(*model_, rows);
    if (command->removesNothing())
        return;
    model_->removeRowsOf(rows);
    undoStack_->push(command.release());
}

void LoadCaseWindow::paste()
{
    // Parsed whole before anything is inserted: a bad line pastes nothing.
    const std::vector<LoadCase> cases = parsePastedLoadCases(QGuiApplication::clipboard()->text(),
                                                             napis(Napis::Schowek, jezyk_));
    // Nothing to insert leaves the list, the selection and the undo steps as they were.
    if (cases.empty())
        return;
    // Checked before inserting, so the paste goes in whole or not at all; a list of exactly
    // kMaxLoadCases is still accepted. The error ends paste and is reported by the guard in
    // changeList.
    if (model_->cases().size() + cases.size() > kMaxLoadCases)
        throw Error(tr("The list holds %1 load cases; with the %2 pasted it would hold more than %3, the most a "
                       "list holds; nothing was pasted")
                        .arg(model_->cases().size())
                        .arg(cases.size())
                        .arg(kMaxLoadCases)
                        .toStdString());
    const std::size_t at = insertionPoint();
    model_->insertCases(at, cases);
    undoStack_->push(new InsertCasesCommand(*model_, at, cases));
    // The new cases become the selection: two pasted at position 3 are table rows 4 and 5.
    selectRows(static_cast<int>(at) + 1, static_cast<int>(at + cases.size()));
}

void LoadCaseWindow::importCsv()
{
    const auto choice = chooseFileRemembered(this, ofd_WczytajCsv_);
    if (!choice)
        return;
    QStringList warnings;
    // The file is read to its end before the list is touched, so a read that throws leaves the
    // cases and the undo steps alone. Warnings do not stop the import; they are collected and
    // shown after it.
    std::vector<LoadCase> read = readLoadCases(
        choice->fileName, [&warnings](const std::string &warning) { warnings << QString::fromStdString(warning); });
    std::vector<LoadCase> before = model_->cases();
    // Passed as a copy, since the undo command below still needs the cases read; the former list
    // was copied just before it is replaced here.
    model_->setCases(read);
    undoStack_->push(new ReplaceCasesCommand(*model_, std::move(before), std::move(read)));
    // In one box, the first lines of a long list.
    constexpr qsizetype kShownWarnings = 10;
    // With 13 warnings the box shows the first 10 and then "… and 3 more"; the right side is
    // worked out before `warnings` is overwritten, so the count is still the full one.
    if (warnings.size() > kShownWarnings)
        warnings = warnings.mid(0, kShownWarnings) << tr("… and %1 more").arg(warnings.size() - kShownWarnings);
    if (!warnings.isEmpty())
        choices().message(this, QString::fromUtf8(kTytulAplikacji), warnings.join(u'\n'));
}

// Both refusals come before the dialog, so no file is asked for when there is nothing to write. It
// changes no case, but runs through changeList like the other buttons to have its errors reported.
void LoadCaseWindow::exportCsv()
{
    if (!model_->hasResults())
        throw Error(tr("The load cases' results are out of date: calculate the curves first (%1)")
                        .arg(napis(Napis::Oblicz, jezyk_))
                        .toStdString());
    if (!inputIssues_.empty())
        throw Error(noVerdictText(inputIssues_, jezyk_).toStdString());
    const auto choice = chooseFileRemembered(this, sfd_ZapiszCsv_);
    if (!choice)
        return;
    // The table is built before saveFileContents starts, so a failure in building it does not
    // touch the chosen file.
    saveFileContents(choice->fileName, model_->resultsTable());
}

void LoadCaseWindow::sortBy(int section)
{
    // columnAt indexes its vector without a check, so the section has to be within the shown
    // columns first.
    if (section < 0 || section >= model_->columnCount())
        return;
    const LoadCaseModel::Column column = model_->columnAt(section);
    if (!LoadCaseModel::isSortColumn(column))
        return;
    // Ascending first, and descending when the list already stands in that order: NEd 300, 100,
    // 200 becomes 100, 200, 300 and on the next click 300, 200, 100. If both orders equal the
    // present list, as with cases alike in that column, no undo step is made.
    std::vector<LoadCase> sorted = model_->sortedCases(column, Qt::AscendingOrder);
    if (sorted == model_->cases())
        sorted = model_->sortedCases(column, Qt::DescendingOrder);
    if (sorted == model_->cases())
        return;
    std::vector<LoadCase> before = model_->cases();
    model_->setCases(sorted);
    undoStack_->push(new ReplaceCasesCommand(*model_, std::move(before), std::move(sorted)));
}

// Sees events of the table and its viewport before they do; returning true keeps the event from
// them.
bool LoadCaseWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Applies while the open editor holds a text that is refused: the click is swallowed and the
    // focus goes back to the editor. Otherwise the click reaches the table as usual.
    if (watched == table_->viewport() && event->type() == QEvent::MouseButtonPress
        && !delegate_->openEditorProblem().isEmpty()) {
        delegate_->openEditor()->setFocus();
        return true;
    }
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            changeList([this] { paste(); });
            return true;
        }
        // Compares the key alone, so Delete works whatever modifiers are held with it.
        if (key->key() == Qt::Key_Delete) {
            changeList([this] { deleteSelected(); });
            return true;
        }
        // Includes the modifiers and is compared exactly, so Ctrl+Shift+Z does not count as Ctrl+Z
        // and reaches the redo branch below.
        const QKeySequence pressed(key->keyCombination());
        if (pressed == QKeySequence(Qt::CTRL | Qt::Key_Z)) {
            changeList([this] { undoStack_->undo(); });
            return true;
        }
        if (pressed == QKeySequence(Qt::CTRL | Qt::Key_Y)
            || pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
            changeList([this] { undoStack_->redo(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zw
