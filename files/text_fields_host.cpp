#include "files/text_fields_host.h"

#include "analysis/field_rules.h"
#include "analysis/section_geometry.h"

namespace zw {

TextFieldsHost::TextFieldsHost()
{
    for (const FieldRow &row : kMainWindowFields)
        texts_[static_cast<std::size_t>(row.id)] = row.startText;
}

std::string TextFieldsHost::text(Field field) const
{
    return texts_[static_cast<std::size_t>(field)];
}

void TextFieldsHost::setText(Field field, const std::string &text)
{
    std::string &current = texts_[static_cast<std::size_t>(field)];
    if (current == text)
        return;
    current = text;
    if (fieldRow(field).calculationInput) {
        current = withoutLeadingMinus(current);
        invalidateResults();
        resultButtonsEnabled_ = false;
    }
}

void TextFieldsHost::enableResultButtons()
{
    resultButtonsEnabled_ = true;
}

void TextFieldsHost::message(const std::string &text)
{
    messages_.push_back(text);
}

void TextFieldsHost::redrawSection()
{
    if (const auto cover = sectionGeometry(sectionTexts(*this)).correctedCover)
        setText(Field::cover, *cover);
}

} // namespace zw
