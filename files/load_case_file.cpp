#include "files/load_case_file.h"

#include "files/file_access.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zw {

namespace {

// The bytes of a code unit of the encodings that a byte-order mark announces.
qsizetype codeUnit(QStringConverter::Encoding encoding)
{
    switch (encoding) {
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
        return 2;
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return 4;
    default:
        return 1;
    }
}

// The bytes as text: UTF-16 or UTF-8 as a byte-order mark says, else UTF-8 when they
// are, else Windows-1250, which `warn` is told of.
QString decode(const QByteArray &bytes, const QString &fileLabel, const LoadCaseWarning &warn)
{
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(marked.value_or(QStringConverter::Utf8));
    const QString text = decoder(bytes);
    // The decoder keeps a code unit cut off at the end for more bytes, without an error.
    if (!decoder.hasError() && bytes.size() % codeUnit(marked.value_or(QStringConverter::Utf8)) == 0)
        return text;
    if (marked && *marked != QStringConverter::Utf8)
        throw FileError(zw::fileLabel(fileLabel) + " is not valid " + QStringConverter::nameForEncoding(*marked)
                        + " text, which its byte-order mark announces");
    if (warn)
        warn(zw::fileLabel(fileLabel)
             + " is not UTF-8 text; it was read as Windows-1250 (a Polish spreadsheet's code page):"
               " check the names of its cases");
    QStringDecoder windows1250("windows-1250");
    return windows1250(bytes);
}

// A guarded text field: a spreadsheet takes a field starting with one of "=+-@" as a
// formula, so such a text is written after an apostrophe, as spreadsheets do themselves.
// Apostrophes already in front are passed over, so that one is removed on reading.
bool needsGuard(QStringView text)
{
    while (text.startsWith(u'\''))
        text = text.sliced(1);
    return !text.isEmpty() && QStringView(u"=+-@").contains(text.front());
}

// The fields of a line split at ";" and tabs outside double quotes, unquoted and trimmed;
// a quoted field loses the apostrophe that guards it (see needsGuard). Nothing for a line
// whose quotes do not close.
std::optional<QStringList> splitFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    const auto endField = [&] {
        QString text = field.trimmed();
        if (wasQuoted && text.startsWith(u'\'') && needsGuard(QStringView(text).sliced(1)))
            text.remove(0, 1);
        fields << text;
        field.clear();
        wasQuoted = false;
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                field += line[++i];
            else
                quoted = false;
        } else if (c == '"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = wasQuoted = true;
        } else if (c == ';' || c == '\t') {
            endField();
        } else {
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    endField();
    return fields;
}

// A number with a decimal comma or point, its whole part perhaps in groups of three digits
// split by blanks or (narrow) no-break spaces ("1 500,5"); nothing for any other text. A
// number beyond a double throws the overflow of parseReal.
std::optional<double> number(const QString &field)
{
    static const QRegularExpression separator(QStringLiteral("[ \\x{00A0}\\x{202F}]"));
    static const QRegularExpression grouped(
        QStringLiteral("^[+-]?[0-9]{1,3}([ \\x{00A0}\\x{202F}][0-9]{3})+([,.][0-9]*)?$"));
    QString text = field;
    if (grouped.match(text).hasMatch())
        text.remove(separator);
    if (text.contains('.')) {
        if (text.contains(','))
            return std::nullopt;
        text.replace('.', ',');
    }
    const std::optional<long double> value = parseReal(text.toStdString());
    if (!value)
        return std::nullopt;
    return static_cast<double>(*value);
}

std::optional<double> numberAt(const QStringList &fields, qsizetype k)
{
    return k < fields.size() ? number(fields[k]) : std::nullopt;
}

// A first line is a header when its NEd and MEd fields are words: present, not empty, no
// digit in them. Anything else is a case, so a case that does not read is never dropped.
bool isHeader(const QStringList &fields)
{
    if (fields.size() < 3)
        return false;
    for (const qsizetype k : {1, 2})
        if (fields[k].isEmpty() || std::any_of(fields[k].begin(), fields[k].end(), [](QChar c) { return c.isDigit(); }))
            return false;
    return true;
}

// A number in the table: fixed decimals and a decimal comma, zero without a minus sign.
std::string fixed(double value, int decimals)
{
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    return formatFixed(value, decimals);
}

// A utilisation rounded up, so that a failing case never reads 1,0000.
std::string utilisation(double eta)
{
    return std::isinf(eta) ? fixed(eta, 4) : formatFixedUp(eta, 4);
}

// A field as a message quotes it: control characters as "?", at most 40 characters.
std::string shown(const QString &field)
{
    constexpr qsizetype kShown = 40;
    QString text = field.left(kShown);
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = '?';
    return text.toStdString() + (field.size() > kShown ? "..." : "");
}

std::string momentField(const std::optional<double> &MRd)
{
    return MRd ? fixed(*MRd, 3) : std::string();
}

std::string verdict(bool holds)
{
    return holds ? "OK" : "NOT OK";
}

// A name as a field: quoted when it holds a separator or a quote, and after an apostrophe
// when a spreadsheet would take it as a formula; line breaks, which no line can hold,
// become blanks.
std::string nameField(const std::string &name)
{
    std::string text = name;
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const bool guarded = needsGuard(QString::fromStdString(text));
    if (!guarded && text.find_first_of(";\t\"") == std::string::npos)
        return text;
    std::string quoted = guarded ? "\"'" : "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string pairFields(const PairCheck &pair)
{
    return momentField(pair.A.MRd) + "; " + momentField(pair.B.MRd);
}

} // namespace

std::vector<LoadCase> parseLoadCases(const QByteArray &bytes, const QString &fileLabel, const LoadCaseWarning &warn)
{
    QString text = decode(bytes, fileLabel, warn);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Lines end in CR LF, LF or a lone CR.
    const QStringList lines = text.replace("\r\n", "\n").replace('\r', '\n').split('\n');
    std::vector<LoadCase> cases;
    bool first = true;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const auto bad = [&](const std::string &what) {
            return FileError(zw::fileLabel(fileLabel) + ", line " + std::to_string(k + 1) + ": " + what);
        };
        if (lines[k].trimmed().isEmpty())
            continue;
        const std::optional<QStringList> fields = splitFields(lines[k]);
        if (!fields)
            throw bad("a double quote is not closed");
        std::optional<double> axial, moment;
        try {
            axial = numberAt(*fields, 1);
            moment = numberAt(*fields, 2);
        } catch (const FloatingPointError &e) {
            throw bad(std::string(e.what()) + " (a number beyond the range of a double)");
        }
        const bool header = first && isHeader(*fields);
        first = false;
        if (header)
            continue;
        if (fields->size() < 3)
            throw bad("expected \"name; NEd; MEd\", found " + std::to_string(fields->size()) + " field"
                      + (fields->size() == 1 ? "" : "s"));
        if (!axial)
            throw bad("NEd '" + shown((*fields)[1]) + "' is not a number");
        if (!moment)
            throw bad("MEd '" + shown((*fields)[2]) + "' is not a number");
        if (cases.size() == kMaxLoadCases)
            throw bad("more than " + std::to_string(kMaxLoadCases) + " load cases, the most a list holds");
        cases.push_back({(*fields)[0].toStdString(), *axial, *moment});
    }
    if (cases.empty())
        throw FileError(zw::fileLabel(fileLabel) + " holds no load case (lines \"name; NEd; MEd\")");
    return cases;
}

std::vector<LoadCase> parsePastedLoadCases(const QString &text, const QString &fileLabel)
{
    // Counted in characters first, each at least one byte, so a huge text is never copied.
    const auto tooLarge = [&](qint64 size) { return size > kLoadCaseFileLimit; };
    QByteArray bytes;
    if (tooLarge(text.size()) || tooLarge((bytes = text.toUtf8()).size()))
        throw FileError(zw::fileLabel(fileLabel) + " holds more than " + std::to_string(kLoadCaseFileLimit)
                        + " bytes, which no list of load cases is; nothing was pasted");
    return parseLoadCases(bytes, fileLabel);
}

std::vector<LoadCase> readLoadCases(const QString &fileName, const LoadCaseWarning &warn)
{
    return parseLoadCases(readFileContents(fileName, kLoadCaseFileLimit, "load-case file"), fileName, warn);
}

QByteArray formatLoadCaseTable(const std::vector<LoadCase> &cases, const std::vector<LoadCaseCheck> &checks, bool fire)
{
    if (checks.size() != cases.size())
        throw Error("The load cases and their checks differ in number");
    std::string text = "name; NEd [kN]; MEd [kNm]; MRd_A [kNm]; MRd_B [kNm]; eta_A; eta_B; eta; verdict";
    if (fire)
        text += "; MRd_fire_A [kNm]; MRd_fire_B [kNm]; eta_fire; verdict_fire";
    text += "\r\n";
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const LoadCase &c = cases[k];
        const PairCheck &normal = checks[k].normal;
        text += nameField(c.name) + "; " + fixed(c.NEd, 3) + "; " + fixed(c.MEd, 3) + "; " + pairFields(normal) + "; "
                + utilisation(normal.A.eta) + "; " + utilisation(normal.B.eta) + "; " + utilisation(normal.eta) + "; "
                + verdict(normal.holds);
        if (fire) {
            if (!checks[k].fire)
                throw Error("A load case was checked without the fire curves");
            const PairCheck &f = *checks[k].fire;
            text += "; " + pairFields(f) + "; " + utilisation(f.eta) + "; " + verdict(f.holds);
        }
        text += "\r\n";
    }
    return QByteArray::fromStdString(text);
}

} // namespace zw

namespace zw {

std::string tableNameField(const std::string &name)
{
    return nameField(name);
}

std::string tableUtilisationField(double eta)
{
    return utilisation(eta);
}

} // namespace zw
