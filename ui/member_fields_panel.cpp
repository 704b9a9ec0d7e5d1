/*
 * Builds one caption and one control for each row of the member field table, spreads them over
 * three tab pages, and turns the controls' states into texts and back. The arrays controls_ and
 * captions_ are indexed by the field's enum value and link the constructor, texts(), setTexts()
 * and setLanguage(). A user's change runs through one shared handler, which emits the complete set
 * of texts, not just the changed one. While setTexts() writes to the controls, showing_ silences
 * that handler.
 */
#include "ui/member_fields_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace zw {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The pages of the panel, by the first field of each: the member's data, the section's
// factors, the causes of creep.
struct FieldGroup {
    MemberField first;
    const char *caption;
};
// Must stay sorted by first field and begin with the very first field of the table: the
// constructor searches it with upper_bound and steps one back, which for an earlier field would
// point before the array.
constexpr std::array kGroups{
    FieldGroup{MemberField::length, QT_TRANSLATE_NOOP("MemberFields", "Member")},
    FieldGroup{MemberField::alphaCc, QT_TRANSLATE_NOOP("MemberFields", "Factors and pile")},
    FieldGroup{MemberField::relativeHumidity, QT_TRANSLATE_NOOP("MemberFields", "Creep from its causes")},
};

// The controls' object names: the field's XML element, which names it in files too.
QString controlName(const MemberFieldRow &row)
{
    return QStringLiteral("member_") + fromView(row.element);
}

} // namespace

MemberFieldsPanel::MemberFieldsPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnl_Pret_"));
    // A page a group, so that the panel is as wide as the member's fields alone and the
    // detailing rules keep their room beside it.
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("tab_Pret_"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pages_);
    std::array<QGridLayout *, kGroups.size()> layouts{};
    for (QGridLayout *&layout : layouts) {
        auto *page = new QWidget(pages_);
        layout = new QGridLayout(page);
        // This row lies below any field's row and takes all spare height, so the fields stay
        // packed at the top of the page.
        layout->setRowStretch(kMemberFieldCount, 1);
        pages_->addTab(page, QString());
    }
    const auto handOn = [this] {
        if (!showing_)
            emit textsChanged(texts());
    };
    for (const MemberFieldRow &row : kMemberFields) {
        const auto k = static_cast<std::size_t>(row.id);
        auto *caption = new QLabel(this);
        QWidget *control = nullptr;
        // A new kind needs a case here and a branch in texts() and setTexts(); control is used
        // right after the switch.
        switch (row.kind) {
        case MemberFieldKind::number: {
            auto *edit = new QLineEdit(this);
            connect(edit, &QLineEdit::textChanged, this, handOn);
            control = edit;
            break;
        }
        case MemberFieldKind::flag: {
            auto *box = new QCheckBox(this);
            connect(box, &QCheckBox::toggled, this, handOn);
            control = box;
            break;
        }
        case MemberFieldKind::choice: {
            auto *list = new QComboBox(this);
            for (const ChoiceText &choice : memberChoices(row.id))
                list->addItem(QCoreApplication::translate("MemberFields", choice.caption), fromView(choice.text));
            // Connected after the list is filled. The first item added moves the current index
            // from -1 to 0, which would emit texts of a half-built panel.
            connect(list, &QComboBox::currentIndexChanged, this, handOn);
            control = list;
            break;
        }
        }
        control->setObjectName(controlName(row));
        caption->setBuddy(control);
        // A row a field on its group's page, its caption before its control.
        const auto group = static_cast<std::size_t>(
            std::upper_bound(kGroups.begin(), kGroups.end(), row.id,
                             [](MemberField id, const FieldGroup &g) { return id < g.first; })
            - kGroups.begin() - 1);
        // The search above finds the first group that starts after the field, and the one before
        // it is the field's own. The row is the distance from that group's first field: alphaCc
        // gets row 0 on the second page.
        const int line = static_cast<int>(k - static_cast<std::size_t>(kGroups[group].first));
        layouts[group]->addWidget(caption, line, 0);
        layouts[group]->addWidget(control, line, 1);
        captions_[k] = caption;
        controls_[k] = control;
    }
    setTexts(startMemberTexts());
    setLanguage(0);
}

// A flag becomes "1" or "0". A choice gives its item data, not its visible caption, so the result
// does not depend on the language.
MemberTexts MemberFieldsPanel::texts() const
{
    MemberTexts texts;
    for (const MemberFieldRow &row : kMemberFields) {
        const auto k = static_cast<std::size_t>(row.id);
        if (const auto *edit = qobject_cast<QLineEdit *>(controls_[k]))
            texts[k] = edit->text().toStdString();
        else if (const auto *box = qobject_cast<QCheckBox *>(controls_[k]))
            texts[k] = std::string(1, box->isChecked() ? '1' : '0');
        else if (const auto *list = qobject_cast<QComboBox *>(controls_[k]))
            texts[k] = list->currentData().toString().toStdString();
    }
    return texts;
}

void MemberFieldsPanel::setTexts(const MemberTexts &texts)
{
    showing_ = true;
    for (const MemberFieldRow &row : kMemberFields) {
        const auto k = static_cast<std::size_t>(row.id);
        const QString text = QString::fromStdString(texts[k]);
        // Any flag text other than "0", even an empty one, ticks the box. A choice text not in the
        // list makes findData return -1, which max turns into the first item.
        if (auto *edit = qobject_cast<QLineEdit *>(controls_[k]))
            edit->setText(text);
        else if (auto *box = qobject_cast<QCheckBox *>(controls_[k]))
            box->setChecked(text != QStringLiteral("0"));
        else if (auto *list = qobject_cast<QComboBox *>(controls_[k]))
            list->setCurrentIndex(std::max(0, list->findData(text)));
    }
    showing_ = false;
}

// Translates through the installed translator, so that must be switched before the call. Item data
// and selection stay untouched, and textsChanged is not emitted.
void MemberFieldsPanel::setLanguage(int /*jezyk: the installed one*/)
{
    for (std::size_t g = 0; g < kGroups.size(); ++g)
        pages_->setTabText(static_cast<int>(g), QCoreApplication::translate("MemberFields", kGroups[g].caption));
    for (const MemberFieldRow &row : kMemberFields) {
        const auto k = static_cast<std::size_t>(row.id);
        captions_[k]->setText(QCoreApplication::translate("MemberFields", row.caption));
        if (auto *list = qobject_cast<QComboBox *>(controls_[k])) {
            // Captions are matched to items by position, so memberChoices must give the same order
            // as when the list was filled.
            const std::vector<ChoiceText> choices = memberChoices(row.id);
            for (std::size_t c = 0; c < choices.size(); ++c)
                list->setItemText(static_cast<int>(c), QCoreApplication::translate("MemberFields", choices[c].caption));
        }
    }
}

} // namespace zw
