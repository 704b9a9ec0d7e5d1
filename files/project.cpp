/*
 * Supplies the field texts of a new project and reduces a project to what the text format can
 * carry.
 */
#include "files/project.h"

namespace zw {

InputTexts startInputTexts()
{
    InputTexts texts;
    for (std::size_t k = 0; k < kInputSet.size(); ++k)
        texts[k] = fieldRow(kInputSet[k]).startText;
    return texts;
}

InputTexts keptInTextFormat(InputTexts texts)
{
    // kInputSet holds the fields with a text line first, so all from kTextLines on have none.
    for (std::size_t k = kTextLines; k < kInputSet.size(); ++k)
        texts[k] = fieldRow(kInputSet[k]).elementDefault;
    return texts;
}

Project keptInTextFormat(const Project &project)
{
    Project kept;
    kept.texts = keptInTextFormat(project.texts);
    return kept;
}

} // namespace zw
