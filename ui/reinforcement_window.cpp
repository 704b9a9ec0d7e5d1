#include "ui/reinforcement_window.h"

#include "analysis/reinforcement_design.h"
#include "analysis/search_settings_text.h"
#include "packaging/program_icon.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"
#include "platform/qt/error_reporter.h"
#include "platform/qt/translations.h"
#include "ui/unt_language.h"

#include <QCheckBox>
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

// The window's texts, Polish then English.
struct Text {
    const char *pl;
    const char *en;
};
enum class T {
    Title,
    Bars,
    OddBars,
    Diameters,
    ClearCover,
    Search,
    Apply,
    ColBars,
    ColDiameter,
    ColAs,
    ColRho,
    ColEta,
    ColGoverning,
    ColVerdict,
    Holds,
    Fails,
    Fire,
    Chosen,
    NonePasses,
    Count, // the number of texts
};
// clang-format off
constexpr std::array<Text, static_cast<std::size_t>(T::Count)> kTexts{{
    {"Dobierz zbrojenie", "Design reinforcement"},
    {"Liczba prętów (od-do)", "Number of bars (from-to)"},
    {"także nieparzyste", "odd counts too"},
    {"Średnice prętów [mm]", "Bar diameters [mm]"},
    {"Otulina w świetle c [m] (puste: jak w polu)", "Clear cover c [m] (empty: as the field)"},
    {"Szukaj", "Search"},
    {"Zastosuj", "Apply"},
    {"Pręty", "Bars"},
    {"φ [mm]", "φ [mm]"},
    {"As [cm2]", "As [cm2]"},
    {"ρ [%]", "ρ [%]"},
    {"η", "η"},
    {"Decyduje", "Governing"},
    {"Wynik", "Verdict"},
    {"spełnia", "holds"},
    {"nie spełnia", "fails"},
    {" (pożar)", " (fire)"},
    {"Najlżejszy zestaw: %1 × φ%2 mm, As = %3 cm²", "Lightest set: %1 × φ%2 mm, As = %3 cm²"},
    {"Żaden zestaw nie spełnia; najbliższy: %1 × φ%2 mm (η = %3). ", "No set passes; the closest: %1 × φ%2 mm (η = %3). "},
}};
// clang-format on

QString text(T row, int jezyk)
{
    const Text &t = kTexts[static_cast<std::size_t>(row)];
    return QString::fromUtf8(jezyk == 0 ? t.pl : t.en);
}

QString number(double value, int decimals)
{
    return QString::fromStdString(formatFixed(value, decimals));
}

} // namespace

ReinforcementWindow::ReinforcementWindow(InputsProvider inputs)
    : inputs_(std::move(inputs)), bars_(new QLineEdit(QStringLiteral("4-16"), this)), oddBars_(new QCheckBox(this)),
      diameters_(new QLineEdit(QStringLiteral("12, 16, 20, 25, 28, 32, 40"), this)), clearCover_(new QLineEdit(this)),
      exact_(new QCheckBox(this)), btn_Szukaj_(new QPushButton(this)), btn_Zastosuj_(new QPushButton(this)),
      summary_(new QLabel(this)), table_(new QTableWidget(this))
{
    setObjectName(QStringLiteral("frm_Zbrojenie"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(programIcon());
    // The search integrates exactly unless the user chooses the grid.
    exact_->setChecked(true);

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
        caption->setBuddy(field == countsBox ? bars_ : field);
    };
    for (QWidget *field : std::initializer_list<QWidget *>{countsBox, diameters_, clearCover_})
        add(field);
    form->addRow(exact_);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btn_Szukaj_);
    buttons->addWidget(btn_Zastosuj_);
    buttons->addStretch();
    table_->setColumnCount(7);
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

    connect(btn_Szukaj_, &QPushButton::clicked, this, [this] { guard(this, [this] { search(); }); });
    connect(table_, &QTableWidget::currentCellChanged, this,
            [this] { btn_Zastosuj_->setEnabled(selectedCandidate().has_value()); });
    connect(btn_Zastosuj_, &QPushButton::clicked, this, [this] {
        if (const std::optional<std::size_t> k = selectedCandidate())
            emit applied(result_->candidates[*k].bars, clearCoverGiven_);
    });
    setLanguage(0);
}

void ReinforcementWindow::setLanguage(int jezyk)
{
    jezyk_ = jezyk;
    setWindowTitle(text(T::Title, jezyk));
    const std::array rows{T::Bars, T::Diameters, T::ClearCover};
    for (std::size_t k = 0; k < rows.size(); ++k)
        captions_[k]->setText(text(rows[k], jezyk));
    oddBars_->setText(text(T::OddBars, jezyk));
    exact_->setText(napis(Napis::CalkowanieDokladne, jezyk));
    btn_Szukaj_->setText(text(T::Search, jezyk));
    btn_Zastosuj_->setText(text(T::Apply, jezyk));
    QStringList headers;
    for (T column : {T::ColBars, T::ColDiameter, T::ColAs, T::ColRho, T::ColEta, T::ColGoverning, T::ColVerdict})
        headers << text(column, jezyk);
    table_->setHorizontalHeaderLabels(headers);
    showResult();
}

SearchSettings ReinforcementWindow::settings(const DetailingSettings &detailing) const
{
    SearchSettings s;
    s.detailing = detailing;
    try {
        readSettings(s);
    } catch (const SearchSettingsError &e) {
        throw named(e);
    }
    return s;
}

Error ReinforcementWindow::named(const SearchSettingsError &e) const
{
    const std::size_t caption = e.setting == SearchSetting::BarCounts   ? 0
                                : e.setting == SearchSetting::Diameters ? 1
                                                                        : 2;
    return Error(captions_[caption]->text().toStdString() + ": " + e.said(translated));
}

void ReinforcementWindow::readSettings(SearchSettings &s) const
{
    std::tie(s.barsFrom, s.barsTo) = readBarRange(bars_->text().toStdString());
    s.oddBars = oddBars_->isChecked();
    s.diameters_mm = readDiameterList(diameters_->text().toStdString());
    s.clearCover_m = readClearCover(clearCover_->text().toStdString());
}

void ReinforcementWindow::search()
{
    DesignInputs in = inputs_();
    const SearchSettings s = settings(in.detailing);
    in.options.exact = exact_->isChecked();
    result_.reset();
    showResult();
    try {
        result_ = designReinforcement(in.texts, in.options, in.member, in.cases, s);
    } catch (const SearchSettingsError &e) {
        throw named(e);
    }
    cases_ = std::move(in.cases);
    clearCoverGiven_ = s.clearCover_m.has_value();
    showResult();
}

void ReinforcementWindow::showResult()
{
    rows_.clear();
    table_->setRowCount(0);
    summary_->clear();
    btn_Zastosuj_->setEnabled(false);
    if (!result_)
        return;
    const SearchResult &r = *result_;
    if (r.answer) {
        rows_.assign(r.lightest.begin(), r.lightest.end());
        for (std::size_t k = 0; k < r.lighterCount; ++k)
            rows_.push_back(k);
        const BarSet &b = r.candidates[*r.answer].bars;
        summary_->setText(
            text(T::Chosen, jezyk_).arg(b.nb).arg(number(b.phi_mm, 0), number(r.candidates[*r.answer].As_cm2, 2)));
    } else if (r.closest) {
        rows_.push_back(*r.closest);
        const CandidateOutcome &c = r.candidates[*r.closest];
        const QString eta = c.governing.eta ? QString::fromStdString(formatFixedUp(*c.governing.eta, 4)) : "—";
        summary_->setText(text(T::NonePasses, jezyk_).arg(c.bars.nb).arg(number(c.bars.phi_mm, 0), eta)
                          + QString::fromStdString(searchHintText(r.hint, translated)));
    }
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const CandidateOutcome &c = r.candidates[rows_[static_cast<std::size_t>(row)]];
        QString governing;
        if (const DetailingCheck *rule = firstFailure(c.rules))
            governing = QString::fromUtf8(detailingRuleKey(rule->rule).data(), detailingRuleKey(rule->rule).size());
        else if (c.governing.index)
            governing = QString::fromStdString(cases_.at(*c.governing.index).name)
                        + (c.governing.fire ? text(T::Fire, jezyk_) : QString());
        const QStringList cells{
            QString::number(c.bars.nb),
            number(c.bars.phi_mm, 0),
            number(c.As_cm2, 2),
            number(100 * c.rho, 2),
            c.governing.eta ? QString::fromStdString(formatFixedUp(*c.governing.eta, 4)) : QStringLiteral("—"),
            governing,
            text(c.passes() ? T::Holds : T::Fails, jezyk_),
        };
        for (int column = 0; column < cells.size(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    table_->resizeColumnsToContents();
    if (r.answer) {
        table_->selectRow(0);
        btn_Zastosuj_->setEnabled(true);
    }
}

std::optional<std::size_t> ReinforcementWindow::selectedCandidate() const
{
    const int row = table_->currentRow();
    if (!result_ || row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return std::nullopt;
    const std::size_t k = rows_[static_cast<std::size_t>(row)];
    return result_->candidates[k].passes() ? std::optional(k) : std::nullopt;
}

} // namespace zw
