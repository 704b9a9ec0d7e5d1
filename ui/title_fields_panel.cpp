/*
 * Builds a caption and a line edit for each row of kTitleFields and moves their texts in and out
 * as one array. Both widget arrays are indexed by the row's id, so reading, writing and
 * translating agree on the field. An edit emits the whole set of texts, except while setTexts()
 * holds showing_ true.
 */
#include "ui/title_fields_panel.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace zw {

namespace {

constexpr int kVisibleCharacters = 28;

// The length is passed on because a string_view need not end in a null character.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TitleFieldsPanel::TitleFieldsPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnl_Metryka_"));
    auto *layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const TitleFieldRow &row : kTitleFields) {
        const auto k = static_cast<std::size_t>(row.id);
        auto *caption = new QLabel(this);
        auto *edit = new QLineEdit(this);
        // The field's XML element names it, as in files.
        edit->setObjectName(QStringLiteral("title_") + fromView(row.element));
        // This also cuts a longer text given to setTexts(), so texts() can return less than was
        // set.
        edit->setMaxLength(static_cast<int>(kTitleFieldLength));
        // Room for a usual project's name beside the member data.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kVisibleCharacters);
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!showing_)
                emit textsChanged(texts());
        });
        caption->setBuddy(edit);
        layout->addRow(caption, edit);
        captions_[k] = caption;
        edits_[k] = edit;
    }
    // Needs captions_ filled by the loop above, as it writes through those pointers.
    retranslate();
}

TitleTexts TitleFieldsPanel::texts() const
{
    TitleTexts texts;
    for (std::size_t k = 0; k < kTitleFieldCount; ++k)
        texts[k] = edits_[k]->text().toStdString();
    return texts;
}

void TitleFieldsPanel::setTexts(const TitleTexts &texts)
{
    showing_ = true;
    for (std::size_t k = 0; k < kTitleFieldCount; ++k)
        edits_[k]->setText(QString::fromStdString(texts[k]));
    showing_ = false;
}

void TitleFieldsPanel::retranslate()
{
    for (const TitleFieldRow &row : kTitleFields)
        captions_[static_cast<std::size_t>(row.id)]->setText(QCoreApplication::translate(kTitleFieldsContext, row.caption)
                                                             + u':');
}

} // namespace zw
