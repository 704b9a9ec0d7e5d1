#include "ui/member_fields_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace zw {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The controls' object names: the field's XML element, which names it in files too.
QString controlName(const MemberFieldRow &row)
{
    return QStringLiteral("member_") + fromView(row.element);
}

} // namespace

MemberFieldsPanel::MemberFieldsPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnl_Pret_"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto handOn = [this] {
        if (!showing_)
            emit textsChanged(texts());
    };
    for (const MemberFieldRow &row : kMemberFields) {
        const auto k = static_cast<std::size_t>(row.id);
        auto *caption = new QLabel(this);
        QWidget *control = nullptr;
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
            connect(list, &QComboBox::currentIndexChanged, this, handOn);
            control = list;
            break;
        }
        }
        control->setObjectName(controlName(row));
        caption->setBuddy(control);
        // A row a field, its caption before its control, so that the detailing rules fit beside;
        // the section's factors and the causes of creep each in a column of their own beside
        // the member's, which keeps the panel's height and the table below where it was.
        const std::array firsts{std::size_t{0}, static_cast<std::size_t>(MemberField::alphaCc),
                                static_cast<std::size_t>(MemberField::relativeHumidity)};
        const auto group = static_cast<int>(std::upper_bound(firsts.begin(), firsts.end(), k) - firsts.begin()) - 1;
        const int line = static_cast<int>(k - firsts[static_cast<std::size_t>(group)]);
        layout->addWidget(caption, line, 2 * group);
        layout->addWidget(control, line, 2 * group + 1);
        captions_[k] = caption;
        controls_[k] = control;
    }
    layout->setColumnStretch(6, 1);
    setTexts(startMemberTexts());
    setLanguage(0);
}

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
        if (auto *edit = qobject_cast<QLineEdit *>(controls_[k]))
            edit->setText(text);
        else if (auto *box = qobject_cast<QCheckBox *>(controls_[k]))
            box->setChecked(text != QStringLiteral("0"));
        else if (auto *list = qobject_cast<QComboBox *>(controls_[k]))
            list->setCurrentIndex(std::max(0, list->findData(text)));
    }
    showing_ = false;
}

void MemberFieldsPanel::setLanguage(int /*jezyk: the installed one*/)
{
    for (const MemberFieldRow &row : kMemberFields) {
        const auto k = static_cast<std::size_t>(row.id);
        captions_[k]->setText(QCoreApplication::translate("MemberFields", row.caption));
        if (auto *list = qobject_cast<QComboBox *>(controls_[k])) {
            const std::vector<ChoiceText> choices = memberChoices(row.id);
            for (std::size_t c = 0; c < choices.size(); ++c)
                list->setItemText(static_cast<int>(c), QCoreApplication::translate("MemberFields", choices[c].caption));
        }
    }
}

} // namespace zw
