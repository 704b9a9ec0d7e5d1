/*
 * Shows the detailing rules as a grid of labels, one row per rule: caption, value, limit, verdict.
 * The setters only store their part of the state, and showChecks then writes every row anew from
 * all of it, so they may be called in any order.
 */
#include "ui/detailing_panel.h"

#include "platform/qt/translations.h"
#include "ui/unt_language.h"

#include <QGridLayout>
#include <QLabel>

namespace zw {

DetailingPanel::DetailingPanel(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < static_cast<int>(kDetailingRuleCount); ++row)
        for (int column = 0; column < 4; ++column) {
            auto *label = new QLabel(this);
            if (column == 1 || column == 2)
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(label, row, column);
            cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = label;
        }
    // Comes after the loop because showChecks writes through the pointers in cells_; with no
    // checks yet, it shows the captions alone.
    showChecks();
}

void DetailingPanel::setLanguage(int jezyk)
{
    jezyk_ = jezyk;
    showChecks();
}

void DetailingPanel::setChecks(std::optional<DetailingChecks> checks)
{
    checks_ = std::move(checks);
    showChecks();
}

void DetailingPanel::setNoVerdict(bool noVerdict)
{
    noVerdict_ = noVerdict;
    showChecks();
}

// Reads back what the labels show, caption first; after setChecks(std::nullopt) the other three
// texts are empty.
QStringList DetailingPanel::rowTexts(DetailingRule rule) const
{
    QStringList texts;
    for (const QLabel *label : cells_[static_cast<std::size_t>(rule)])
        texts << label->text();
    return texts;
}

void DetailingPanel::showChecks()
{
    for (std::size_t k = 0; k < kDetailingRuleCount; ++k) {
        const auto rule = static_cast<DetailingRule>(k);
        auto &row = cells_[k];
        row[0]->setText(QString::fromStdString(detailingRuleText(rule, translated)));
        if (!checks_) {
            for (std::size_t column = 1; column < row.size(); ++column)
                row[column]->clear();
            continue;
        }
        // Checks are matched to rules by position, so entry k must belong to the rule whose enum
        // value is k.
        const DetailingCheck &check = (*checks_)[k];
        row[1]->setText(QString::fromStdString(detailingAmount(check.value, check.unit, translated)));
        // A value of 8,08 cm² with an AtLeast limit of 5,06 reads "8,08 cm²", "≥ 5,06 cm²".
        row[2]->setText((check.kind == LimitKind::AtLeast ? QStringLiteral("≥ ") : QStringLiteral("≤ "))
                        + QString::fromStdString(detailingAmount(check.limit, check.unit, translated)));
        row[3]->setText(noVerdict_ ? QStringLiteral("—")
                                   : napis(check.holds ? Napis::Spelnia : Napis::NieSpelnia, jezyk_));
        // The empty style sheet takes away the red left by an earlier failed check, since the
        // labels are reused.
        row[3]->setStyleSheet(check.holds || noVerdict_ ? QString() : QStringLiteral("color: #c00000"));
    }
}

} // namespace zw
