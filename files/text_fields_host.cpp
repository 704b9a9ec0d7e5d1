/*
 * Keeps two texts for each field: the one last given to setText and the one the window's rules
 * made of it. Both setText and redrawSection store through change, which invalidates the results
 * and disables the result buttons when the field is a calculation input. A run therefore needs
 * redrawSection before it and enableResultButtons after it.
 */
#include "files/text_fields_host.h"

#include "analysis/inputs/field_rules.h"
#include "analysis/section/section_geometry.h"
#include "platform/numbers/number_text.h"
#include "platform/qt/translations.h"

namespace zw {

TextFieldsHost::TextFieldsHost()
{
    for (const FieldRow &row : kMainWindowFields)
        texts_[static_cast<std::size_t>(row.id)] = given_[static_cast<std::size_t>(row.id)] = row.startText;
}

std::string TextFieldsHost::text(Field field) const
{
    return texts_[static_cast<std::size_t>(field)];
}

std::string TextFieldsHost::givenText(Field field) const
{
    return given_[static_cast<std::size_t>(field)];
}

void TextFieldsHost::setText(Field field, const std::string &text)
{
    const auto k = static_cast<std::size_t>(field);
    given_[k] = text;
    // The bar count's up-down writes its field only when its position changes.
    if (field == Field::barCount) {
        // With the range 4 to 16, "20" is kept as "16", and nothing is invalidated if the field
        // already held "16".
        const std::string kept = std::to_string(clampBarCount(readInteger(text, readWholeField(texts_[k], field))));
        if (kept != texts_[k])
            change(field, kept);
    } else if (texts_[k] != text) {
        // The raw text was compared, so in a calculation input "-5" over "5" counts as a change
        // although "5" is stored again.
        change(field, fieldRow(field).calculationInput ? withoutLeadingMinus(text) : text);
    }
}

void TextFieldsHost::change(Field field, const std::string &text)
{
    texts_[static_cast<std::size_t>(field)] = text;
    if (fieldRow(field).calculationInput) {
        invalidateResults(*state_);
        resultButtonsEnabled_ = false;
    }
}

void TextFieldsHost::enableResultButtons()
{
    resultButtonsEnabled_ = true;
}

Translator TextFieldsHost::translator() const
{
    return translated;
}

void TextFieldsHost::message(const std::string &text)
{
    messages_.push_back(text);
}

void TextFieldsHost::redrawSection()
{
    // Stored through change rather than setText, so givenText still returns the cover as it was
    // given.
    if (const auto cover = sectionGeometry(sectionTexts(*this)).correctedCover)
        change(Field::cover, *cover);
}

} // namespace zw
