/*
 * Runs a search for bar sets from the typed settings and the inputs its owner's provider returns,
 * and lists the candidates in a table. search() checks those inputs, then stores the result with
 * the cases, settings, options and basis it ran on, from which showResult() rebuilds the table.
 * rows_ ties each table row to its candidate, and selectedCandidate() resolves a selection through
 * it. currentSearch() asks the provider again and hands out the stored search only while the new
 * basis equals the stored one.
 */
#include "ui/reinforcement_window.h"

#include "analysis/texts/design_text.h"
#include "analysis/inputs/input_review.h"
#include "analysis/design/reinforcement_design.h"
#include "analysis/texts/search_settings_text.h"
#include "packaging/program_icon.h"
#include "platform/numbers/errors.h"
#include "platform/qt/error_reporter.h"
#include "platform/qt/translations.h"
#include "ui/input_issue_text.h"
#include "ui/unt_language.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace zw {

namespace {

// The window's own texts, in English; text() gives them in the installed language.
enum class T {
    Title,
    Search,
    Apply,
    Count, // the number of texts
};
// Indexed by T, so the order must follow the enum; the macro only marks the texts for translation,
// which text() does at each call.
constexpr std::array<const char *, static_cast<std::size_t>(T::Count)> kTexts{
    QT_TRANSLATE_NOOP("zw::ReinforcementWindow", "Design reinforcement"),
    QT_TRANSLATE_NOOP("zw::ReinforcementWindow", "Search"),
    QT_TRANSLATE_NOOP("zw::ReinforcementWindow", "Apply"),
};

QString text(T row)
{
    return QCoreApplication::translate("zw::ReinforcementWindow", kTexts[static_cast<std::size_t>(row)]);
}

QString text(SearchCaption caption)
{
    return QString::fromStdString(searchCaption(caption, translated));
}

} // namespace

ReinforcementWindow::ReinforcementWindow(InputsProvider inputs)
    : inputs_(std::move(inputs)), bars_(new QLineEdit(this)), oddBars_(new QCheckBox(this)),
      diameters_(new QLineEdit(this)), clearCover_(new QLineEdit(this)), exact_(new QCheckBox(this)),
      btn_Szukaj_(new QPushButton(this)), btn_Zastosuj_(new QPushButton(this)), summary_(new QLabel(this)),
      table_(new QTableWidget(this))
{
    setObjectName(QStringLiteral("frm_Zbrojenie"));
    // The open window does not count when Qt decides whether the application's last window has
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(programIcon());
    // Filled before the connections below, so the start values raise no searchTextsChanged.
    setSearchTexts(startSearchTexts());
    for (QLineEdit *field : {bars_, diameters_, clearCover_})
        connect(field, &QLineEdit::textChanged, this, &ReinforcementWindow::searchTextsChanged);
    for (QCheckBox *box : {oddBars_, exact_})
        connect(box, &QCheckBox::toggled, this, &ReinforcementWindow::searchTextsChanged);

    auto *counts = new QHBoxLayout;
    counts->addWidget(bars_);
    counts->addWidget(oddBars_);
    auto *countsBox = new QWidget(this);
    countsBox->setLayout(counts);
    counts->setContentsMargins(0, 0, 0, 0);
    auto *form = new QFormLayout;
    const auto add = [&](QWidget *field) {
        auto *caption = new QLabel(this);
        captions_.push_back(caption);
        form->addRow(caption, field);
        // The first row's field is a plain container, so its caption points to the line edit
        // inside, which can take the focus.
        caption->setBuddy(field == countsBox ? bars_ : field);
    };
    // This order gives captions_ the indices 0, 1 and 2 that setLanguage() and named() rely on.
    for (QWidget *field : std::initializer_list<QWidget *>{countsBox, diameters_, clearCover_})
        add(field);
    form->addRow(exact_);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btn_Szukaj_);
    buttons->addWidget(btn_Zastosuj_);
    buttons->addStretch();
    table_->setColumnCount(static_cast<int>(kSearchColumns));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    summary_->setWordWrap(true);
    btn_Zastosuj_->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(summary_);
    layout->addWidget(table_);
    resize(640, 520);

    // search() reports a refusal by throwing, so it runs inside guard(): an exception must not
    // pass through Qt's event loop.
    connect(btn_Szukaj_, &QPushButton::clicked, this, [this] { guard(this, [this] { search(); }); });
    connect(table_, &QTableWidget::currentCellChanged, this,
            [this] { btn_Zastosuj_->setEnabled(selectedCandidate().has_value()); });
    connect(btn_Zastosuj_, &QPushButton::clicked, this, [this] {
        // An index comes back only while result_ is set, so the dereference below holds. Whether
        // the cover changes is taken from the settings of the search shown, not from what the
        // field says now.
        if (const std::optional<std::size_t> k = selectedCandidate())
            emit applied(result_->candidates[*k].bars, settings_.clearCover_m.has_value());
    });
    setLanguage(0);
}

// Except for the exact-integration caption, the texts come from the installed translator, so the
// owner installs the language before calling this. The summary and cells are translated too, hence
// the closing showResult(), which also drops the user's selection.
void ReinforcementWindow::setLanguage(int jezyk)
{
    jezyk_ = jezyk;
    setWindowTitle(text(T::Title));
    captions_[0]->setText(text(SearchCaption::Bars));
    captions_[1]->setText(text(SearchCaption::Diameters));
    captions_[2]->setText(text(SearchCaption::ClearCover) + " " + text(SearchCaption::ClearCoverBlank));
    oddBars_->setText(text(SearchCaption::OddBars));
    exact_->setText(napis(Napis::CalkowanieDokladne, jezyk));
    btn_Szukaj_->setText(text(T::Search));
    btn_Zastosuj_->setText(text(T::Apply));
    QStringList headers;
    for (const std::string &caption : searchColumnCaptions(translated))
        headers << QString::fromStdString(caption);
    table_->setHorizontalHeaderLabels(headers);
    showResult();
}

SearchSettings ReinforcementWindow::settings(const DetailingSettings &detailing) const
{
    SearchSettings s;
    // Set before the fields are read, as readSettings() passes s on as the starting value.
    s.detailing = detailing;
    try {
        readSettings(s);
    } catch (const SearchSettingsError &e) {
        throw named(e);
    }
    return s;
}

// Puts the caption shown on the form before the message: a Diameters error takes captions_[1], and
// a setting other than the first two falls to captions_[2], the clear cover.
Error ReinforcementWindow::named(const SearchSettingsError &e) const
{
    const std::size_t caption = e.setting == SearchSetting::BarCounts   ? 0
                                : e.setting == SearchSetting::Diameters ? 1
                                                                        : 2;
    return Error(captions_[caption]->text().toStdString() + ": " + e.said(translated));
}

void ReinforcementWindow::readSettings(SearchSettings &s) const
{
    s = readSearchTexts(searchTexts(), s);
}

// A tick is written as "1" or "0"; setSearchTexts() takes anything but "1" as unticked.
SearchTexts ReinforcementWindow::searchTexts() const
{
    SearchTexts texts;
    const auto set = [&](SearchField field, const std::string &text) { texts[static_cast<std::size_t>(field)] = text; };
    set(SearchField::bars, bars_->text().toStdString());
    set(SearchField::diameters, diameters_->text().toStdString());
    set(SearchField::clearCover, clearCover_->text().toStdString());
    set(SearchField::oddBars, oddBars_->isChecked() ? "1" : "0");
    set(SearchField::exact, exact_->isChecked() ? "1" : "0");
    return texts;
}

// Each field that changes emits searchTextsChanged by itself once connected, so one call can emit
// it up to five times, the early ones while later fields still hold their old values.
void ReinforcementWindow::setSearchTexts(const SearchTexts &texts)
{
    const auto text = [&](SearchField field) { return QString::fromStdString(texts[static_cast<std::size_t>(field)]); };
    bars_->setText(text(SearchField::bars));
    diameters_->setText(text(SearchField::diameters));
    clearCover_->setText(text(SearchField::clearCover));
    oddBars_->setChecked(text(SearchField::oddBars) == u'1');
    exact_->setChecked(text(SearchField::exact) == u'1');
}

void ReinforcementWindow::search()
{
    DesignInputs in = inputs_();
    const SearchSettings s = settings(in.detailing);
    // No bar set is called passing on inputs the calculation does not take as typed, as the
    // load-case table gives them no verdict; the bar fields (and with a clear cover the
    // cover) are the search's own.
    std::vector<InputIssue> issues = reviewInputs(givenTexts(in.texts), in.texts.factors());
    std::erase_if(issues, [&](const InputIssue &issue) {
        return issue.field == Field::barCount || issue.field == Field::barArea
               || (issue.field == Field::cover && s.clearCover_m);
    });
    if (!issues.empty())
        throw Error(noVerdictText(issues, jezyk_).toStdString());
    // Only the first problem is named; any others come up in later searches, once it is corrected.
    if (!in.memberProblems.empty()) {
        const MemberProblem &problem = in.memberProblems.front();
        throw Error(tr("No search: the member data's field \"%1\" holds '%2', which the check cannot take; correct "
                       "it in the load-case window")
                        .arg(QCoreApplication::translate("MemberFields", memberFieldRow(problem.field).caption),
                             QString::fromStdString(problem.text))
                        .toStdString());
    }
    // Taken before the next line overwrites the owner's integration choice, because
    // currentSearch() compares with fresh inputs that carry that choice. With the owner's exact
    // integration off and the box here ticked, a basis taken later would hold true against false
    // and never match.
    Basis ranOn = basis(in, s);
    in.options.exact = exact_->isChecked();
    // Dropped only after the checks above, so a refused search leaves the earlier table in place,
    // while one that fails in designReinforcement() leaves it empty.
    result_.reset();
    basis_.reset();
    showResult();
    try {
        result_ = designReinforcement(in.texts, in.options, in.member, in.cases, s);
    } catch (const SearchSettingsError &e) {
        throw named(e);
    }
    // Moved only now, when the basis has its own copy and the search has read them; the table
    // cells need the cases later.
    cases_ = std::move(in.cases);
    settings_ = s;
    options_ = in.options;
    basis_ = std::move(ranOn);
    showResult();
}

// Replaced fields stay empty on both sides of the comparison. Applying a set found with a clear
// cover rewrites the bar count, bar area and cover, and the basis still matches; without a clear
// cover, an edited cover makes it differ.
ReinforcementWindow::Basis ReinforcementWindow::basis(const DesignInputs &in, const SearchSettings &settings)
{
    Basis b{{}, in.options, memberTexts(in.member, in.detailing), in.cases};
    for (const FieldRow &row : kMainWindowFields) {
        const bool replaced = row.id == Field::barCount || row.id == Field::barArea
                              || (row.id == Field::cover && settings.clearCover_m);
        if (!replaced)
            b.texts[static_cast<std::size_t>(row.id)] = in.texts.text(row.id);
    }
    return b;
}

std::optional<ReportedSearch> ReinforcementWindow::currentSearch() const
{
    // Built with the stored settings, not the fields, so typing new search settings does not make
    // the shown search outdated.
    if (!result_ || !basis_ || basis(inputs_(), settings_) != *basis_)
        return std::nullopt;
    return ReportedSearch{settings_, options_, *result_, cases_};
}

void ReinforcementWindow::showResult()
{
    // Emptied before the table, since removing rows can raise currentCellChanged, whose handler
    // looks the row up here and must find no candidate.
    rows_.clear();
    table_->setRowCount(0);
    summary_->clear();
    btn_Zastosuj_->setEnabled(false);
    if (!result_)
        return;
    const SearchResult &r = *result_;
    rows_ = searchTableRows(r);
    summary_->setText(QString::fromStdString(searchSummary(r, translated)));
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const auto cells = searchRowCells(r.candidates[rows_[static_cast<std::size_t>(row)]], cases_, translated);
        for (std::size_t column = 0; column < cells.size(); ++column)
            table_->setItem(row, static_cast<int>(column), new QTableWidgetItem(QString::fromStdString(cells[column])));
    }
    table_->resizeColumnsToContents();
    // Row 0 is taken to be the chosen set, which relies on the order searchTableRows() gives.
    // Without an answer nothing is selected and the button stays disabled.
    if (r.answer) {
        table_->selectRow(0);
        btn_Zastosuj_->setEnabled(true);
    }
}

// Translates the current row through rows_: with rows_ holding 5 and 2, row 1 means candidate 2.
// No result, no current row or a candidate that does not pass gives nothing, which keeps the apply
// button disabled.
std::optional<std::size_t> ReinforcementWindow::selectedCandidate() const
{
    const int row = table_->currentRow();
    if (!result_ || row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return std::nullopt;
    const std::size_t k = rows_[static_cast<std::size_t>(row)];
    return result_->candidates[k].passes() ? std::optional(k) : std::nullopt;
}

} // namespace zw
