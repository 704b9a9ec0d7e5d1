/*
 * Lays interaction curves side by side as text, joining the entries of equal index into one line,
 * and passes the bytes to saveFileContents. Both formats check the lengths before their loop,
 * because it runs to the first curve's size and indexes the others without a check. The plain
 * format keeps the numbers' padding, while the CSV strips it.
 */
#include "files/results_export.h"

#include "files/file_access.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

#include <vector>

namespace zw {
namespace {

void checkSameLength(const std::vector<const TTab_SilaMoment *> &curves)
{
    for (const TTab_SilaMoment *curve : curves)
        if (curve->size() != curves.front()->size())
            throw Error("The curves to export differ in length");
}

// A number as the CSV holds it: the export's three decimals and comma, without padding.
std::string csvNumber(double value)
{
    std::string text = formatFixed83(value);
    // Cuts the blanks that pad short numbers on the left: "  12,500" becomes "12,500".
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

QByteArray formatResults(const TTab_SilaMoment &a, const TTab_SilaMoment &b)
{
    checkSameLength({&a, &b});
    QByteArray text;
    // A line takes 4 numbers of 8 characters, 3 separators of 2 and CR LF, so 32 + 6 + 2 = 40
    // bytes; wider numbers only make the array grow.
    text.reserve(static_cast<qsizetype>(a.size()) * 40);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (const double value : {a[i].M, a[i].N, b[i].M})
            text.append(formatFixed83(value)).append("; ");
        text.append(formatFixed83(b[i].N)).append("\r\n");
    }
    return text;
}

void writeResults(const QString &path, const TTab_SilaMoment &a, const TTab_SilaMoment &b)
{
    saveFileContents(path, formatResults(a, b));
}

QByteArray formatResultsCsv(const TTab_SilaMoment &a, const TTab_SilaMoment &b, const FireCurves *fire)
{
    std::vector<const TTab_SilaMoment *> curves{&a, &b};
    std::string text = "M_A [kNm];N_A [kN];M_B [kNm];N_B [kN]";
    if (fire) {
        // Layout A goes before B, matching the column names added next.
        curves.insert(curves.end(), {&(*fire)[0], &(*fire)[1]});
        text += ";M_A_pozar [kNm];N_A_pozar [kN];M_B_pozar [kNm];N_B_pozar [kN]";
    }
    text += "\r\n";
    checkSameLength(curves);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (const TTab_SilaMoment *curve : curves)
            text += csvNumber((*curve)[i].M) + ';' + csvNumber((*curve)[i].N) + (curve == curves.back() ? "" : ";");
        text += "\r\n";
    }
    return QByteArray::fromStdString(text);
}

void writeResultsCsv(const QString &path, const TTab_SilaMoment &a, const TTab_SilaMoment &b, const FireCurves *fire)
{
    saveFileContents(path, formatResultsCsv(a, b, fire));
}

} // namespace zw
