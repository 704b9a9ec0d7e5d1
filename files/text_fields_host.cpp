#include "files/text_fields_host.h"

#include "analysis/field_rules.h"
#include "analysis/section_geometry.h"

#include <stdexcept>

namespace zw {

TextFieldsHost::TextFieldsHost()
{
    for (const auto &[control, text] : kFieldStartTexts)
        texts_.emplace(control, text);
}

namespace {

template <typename Map>
auto &fieldText(Map &texts, std::string_view control)
{
    const auto it = texts.find(control);
    if (it == texts.end())
        throw std::invalid_argument("no field named " + std::string(control));
    return it->second;
}

} // namespace

std::string TextFieldsHost::text(std::string_view control) const
{
    return fieldText(texts_, control);
}

void TextFieldsHost::setText(std::string_view control, const std::string &text)
{
    std::string &current = fieldText(texts_, control);
    if (current == text)
        return;
    current = text;
    if (isCalculationInput(control)) {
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
    const SectionGeometry geometry = sectionGeometry({
        text(field::Srednica),
        text(field::PolePret),
        text(field::Otulina),
        text(field::Glebokosc),
        text(field::LiczbaPret),
    });
    if (geometry.correctedCover)
        setText(field::Otulina, *geometry.correctedCover);
}

} // namespace zw
