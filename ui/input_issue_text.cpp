/*
 * Words the input issues for the windows: a verdict note, then a line per issue, with fields named
 * through fieldMessageName().
 */
#include "ui/input_issue_text.h"

#include "platform/qt/translations.h"
#include "ui/unt_language.h"

namespace zw {

std::string fieldMessageName(Field field, int jezyk)
{
    const FieldRow &row = fieldRow(field);
    if (row.captionRow == kFixedCaption)
        return std::string(row.name);
    const QString caption = napis(Napis(row.captionRow), jezyk);
    // Cuts at the first " [", so a caption "Diameter [m]" gives "Diameter"; one without a unit
    // stays whole.
    const qsizetype unit = caption.indexOf(QStringLiteral(" ["));
    return (unit < 0 ? caption : caption.left(unit)).toStdString();
}

QString noVerdictText(const std::vector<InputIssue> &issues, int jezyk)
{
    if (issues.empty())
        return {};
    QString text = QString::fromStdString(noVerdictNote(translated));
    for (const std::string &line :
         issueLines(issues, translated, [jezyk](Field field) { return fieldMessageName(field, jezyk); }))
        text += u'\n' + QString::fromStdString(line);
    return text;
}

} // namespace zw
