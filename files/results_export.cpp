#include "files/results_export.h"

#include "files/file_access.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

namespace zw {

QByteArray formatResults(const TTab_SilaMoment &a, const TTab_SilaMoment &b)
{
    if (a.size() != b.size())
        throw Error("The two curves to export differ in length");
    std::string text;
    for (std::size_t i = 0; i < a.size(); ++i)
        text += formatFixed83(a[i].M) + "; " + formatFixed83(a[i].N) + "; " + formatFixed83(b[i].M) +
                "; " + formatFixed83(b[i].N) + "\r\n";
    return QByteArray::fromStdString(text);
}

void writeResults(const QString &path, const TTab_SilaMoment &a, const TTab_SilaMoment &b)
{
    saveFileContents(path, formatResults(a, b));
}

} // namespace zw
