#include "files/load_case_file.h"

#include "files/file_access.h"
#include "files/load_case_columns.h"
#include "files/message_text.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string_view>
#include <utility>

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
        throw FileError(
            message("LoadCaseFile",
                    QT_TRANSLATE_NOOP("LoadCaseFile", "%1 is not valid %2 text, which its byte-order mark announces"),
                    {zw::fileLabel(fileLabel), QStringConverter::nameForEncoding(*marked)}));
    if (warn)
        warn(message("LoadCaseFile",
                     QT_TRANSLATE_NOOP("LoadCaseFile", "%1 is not UTF-8 text; it was read as Windows-1250 (a Polish "
                                                       "spreadsheet's code page): check the names of its cases"),
                     {zw::fileLabel(fileLabel)}));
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

// Where each input stands in a line: the index of its field, or none.
using ColumnPlaces = std::array<std::optional<qsizetype>, kCaseInputColumns>;

std::optional<qsizetype> &placeOf(ColumnPlaces &places, CaseColumn input)
{
    return places[static_cast<std::size_t>(input)];
}

// Without a header: "name; NEd; MEd; M01".
ColumnPlaces placesInOrder()
{
    ColumnPlaces places;
    placeOf(places, CaseColumn::name) = 0;
    placeOf(places, CaseColumn::NEd) = 1;
    placeOf(places, CaseColumn::MEd) = 2;
    placeOf(places, CaseColumn::M01) = 3;
    return places;
}

QLatin1StringView latin1(std::string_view text)
{
    return QLatin1StringView(text.data(), qsizetype(text.size()));
}

// A header's field as its name and the unit in brackets (square or round) after it.
std::pair<QString, QString> nameAndUnit(const QString &field)
{
    static const QRegularExpression unit(QStringLiteral("^(.*?)\\s*(?:\\[([^\\]]*)\\]|\\(([^)]*)\\))$"));
    const QRegularExpressionMatch match = unit.match(field);
    if (!match.hasMatch())
        return {field, QString()};
    return {match.captured(1), match.hasCaptured(2) ? match.captured(2).trimmed() : match.captured(3).trimmed()};
}

// The column a header's name stands for: a table's name, a window's caption or an alias,
// without their units, in any letter case.
std::optional<CaseColumn> columnNamed(const QString &name)
{
    const auto is = [&](QString known) { return !known.isEmpty() && name.compare(known, Qt::CaseInsensitive) == 0; };
    for (const CaseColumnNames &column : kCaseColumns)
        if (is(latin1(column.name)) || is(latin1(column.alias))
            || is(nameAndUnit(QString::fromUtf8(column.captionPl)).first)
            || is(nameAndUnit(QString::fromUtf8(column.captionEn)).first))
            return column.column;
    return std::nullopt;
}

// The names a header may give the inputs, for a message.
std::string knownInputNames()
{
    std::string names;
    for (std::size_t k = 0; k < kCaseInputColumns; ++k)
        names += (k ? ", " : "") + std::string(kCaseColumns[k].name);
    return names;
}

// A first line is a header when it names a column after its first field, or when its NEd
// and MEd fields are words: present, not empty, no digit in them. Anything else is a case,
// so a case that does not read is never dropped.
bool isHeader(const QStringList &fields)
{
    for (qsizetype k = 1; k < fields.size(); ++k)
        if (columnNamed(nameAndUnit(fields[k]).first))
            return true;
    if (fields.size() < 3)
        return false;
    for (const qsizetype k : {1, 2})
        if (fields[k].isEmpty() || std::any_of(fields[k].begin(), fields[k].end(), [](QChar c) { return c.isDigit(); }))
            return false;
    return true;
}

// The places of the inputs a header names. Every field names a known column (the results
// are passed over), or is empty; the first one names the cases whatever its text when no
// other does. A column named twice, one not known, a unit other than the column's and a
// header without NEd or MEd throw what is wrong.
ColumnPlaces namedPlaces(const QStringList &fields, const std::function<FileError(const std::string &)> &bad)
{
    const auto wrong = [&](const char *pattern, std::initializer_list<std::string> values) {
        return bad(message("LoadCaseFile", pattern, values));
    };
    const auto unknown = [&](const QString &field) {
        return wrong(QT_TRANSLATE_NOOP("LoadCaseFile", "the header names the column '%1', which is not known; the "
                                                       "columns read are %2, also as the load-case window's captions "
                                                       "name them, and the results table's columns are passed over; "
                                                       "nothing was read"),
                     {shown(field), knownInputNames()});
    };
    ColumnPlaces places;
    std::optional<qsizetype> unknownFirst;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (fields[k].isEmpty() && k > 0)
            continue;
        const auto [name, unit] = nameAndUnit(fields[k]);
        const std::optional<CaseColumn> column = columnNamed(name);
        if (!column) {
            if (k == 0) {
                unknownFirst = k;
                continue;
            }
            throw unknown(fields[k]);
        }
        const CaseColumnNames &names = caseColumn(*column);
        if (!unit.isEmpty() && !names.unit.empty() && unit.compare(latin1(names.unit), Qt::CaseInsensitive) != 0)
            throw wrong(QT_TRANSLATE_NOOP("LoadCaseFile", "the header gives %1 in %2, but it is read in %3"),
                        {std::string(names.name), shown(unit), std::string(names.unit)});
        if (static_cast<std::size_t>(*column) >= kCaseInputColumns)
            continue;
        std::optional<qsizetype> &place = placeOf(places, *column);
        if (place)
            throw wrong(QT_TRANSLATE_NOOP("LoadCaseFile", "the header names the column %1 twice"),
                        {std::string(names.name)});
        place = k;
    }
    if (unknownFirst) {
        if (placeOf(places, CaseColumn::name))
            throw unknown(fields[0]);
        placeOf(places, CaseColumn::name) = 0;
    }
    for (const CaseColumn needed : {CaseColumn::NEd, CaseColumn::MEd})
        if (!placeOf(places, needed))
            throw wrong(QT_TRANSLATE_NOOP("LoadCaseFile", "the header names no column %1"),
                        {std::string(caseColumn(needed).name)});
    return places;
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

// λfail with 4 decimals rounded down, so that it never reads better than it is; "inf" for a
// case without loads.
std::string lambdaFailField(double lambda)
{
    return std::isinf(lambda) ? fixed(lambda, 4) : formatFixed(std::floor(lambda * 1e4) / 1e4, 4);
}

// A force or moment, or an empty field for a value that does not exist.

std::string forceField(const std::optional<double> &value)
{
    return value ? fixed(*value, 3) : std::string();
}

std::string verdictField(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Holds:
        return "OK";
    case Verdict::Fails:
        return "NOT OK";
    case Verdict::None:
        break;
    }
    return {};
}

// A column as a table's header names it: "NEd [kN]".
std::string columnHeader(CaseColumn input)
{
    const CaseColumnNames &column = caseColumn(input);
    return std::string(column.name) + (column.unit.empty() ? "" : " [" + std::string(column.unit) + "]");
}

// A case above the squash load as the table's note says it, in every language alike.
std::string squashNote(double NRdMax)
{
    return "NEd above NRd,max = " + fixed(NRdMax, 3) + " kN";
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

// MRd of both layouts, the utilisations and the verdict of a pair of curves: the normal
// ones with `each` utilisation before the governing one, the fire ones without.
void addPairFields(std::vector<std::string> &fields, const std::optional<double> &MRdA,
                   const std::optional<double> &MRdB, const std::optional<PairCheck> &pair, Verdict verdict, bool each)
{
    fields.push_back(forceField(MRdA));
    fields.push_back(forceField(MRdB));
    if (each) {
        fields.push_back(pair ? utilisation(pair->A.eta) : std::string());
        fields.push_back(pair ? utilisation(pair->B.eta) : std::string());
    }
    fields.push_back(pair ? utilisation(pair->eta) : std::string());
    fields.push_back(verdictField(verdict));
}

// The fields of a line, "; " between them, CR LF after them.
void addLine(std::string &text, const std::vector<std::string> &fields)
{
    for (std::size_t k = 0; k < fields.size(); ++k)
        text += (k ? "; " : "") + fields[k];
    text += "\r\n";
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
    std::optional<ColumnPlaces> places;           // set by the first line that is not blank
    bool named = false;                           // by a header
    std::map<std::string, qsizetype> firstLineOf; // of each name, to tell of a name given twice
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const auto bad = [&](const std::string &what) {
            return FileError(message("LoadCaseFile", QT_TRANSLATE_NOOP("LoadCaseFile", "%1, line %2: %3"),
                                     {zw::fileLabel(fileLabel), std::to_string(k + 1), what}));
        };
        if (lines[k].trimmed().isEmpty())
            continue;
        const std::optional<QStringList> fields = splitFields(lines[k]);
        if (!fields)
            throw bad(message("LoadCaseFile", QT_TRANSLATE_NOOP("LoadCaseFile", "a double quote is not closed"), {}));
        if (!places) {
            named = isHeader(*fields);
            places = named ? namedPlaces(*fields, bad) : placesInOrder();
            if (named)
                continue;
        }
        const auto field = [&](CaseColumn input) -> std::optional<QString> {
            const std::optional<qsizetype> place = placeOf(*places, input);
            return place && *place < fields->size() ? std::optional((*fields)[*place]) : std::nullopt;
        };
        LoadCase c;
        c.name = field(CaseColumn::name).value_or(QString()).toStdString();
        const qsizetype needed = 1 + std::max(*placeOf(*places, CaseColumn::NEd), *placeOf(*places, CaseColumn::MEd));
        if (fields->size() < needed) {
            const std::string found = fields->size() == 1
                                          ? message("LoadCaseFile", QT_TRANSLATE_NOOP("LoadCaseFile", "found 1 field"))
                                          : message("LoadCaseFile",
                                                    QT_TRANSLATE_NOOP("LoadCaseFile", "found %1 fields"),
                                                    {std::to_string(fields->size())});
            throw bad(
                named ? message("LoadCaseFile",
                                QT_TRANSLATE_NOOP("LoadCaseFile", "expected %1 fields as the header names them, %2"),
                                {std::to_string(needed), found})
                      : message("LoadCaseFile", QT_TRANSLATE_NOOP("LoadCaseFile", "expected \"name; NEd; MEd\", %1"),
                                {found}));
        }
        try {
            for (std::size_t i = 1; i < kCaseInputColumns; ++i) {
                const CaseColumnNames &column = kCaseColumns[i];
                const std::optional<QString> typed = field(column.column);
                if (column.optional && (!typed || typed->isEmpty()))
                    continue;
                const std::optional<double> value = readCaseNumber(*typed);
                if (!value)
                    throw bad(message("LoadCaseFile", QT_TRANSLATE_NOOP("LoadCaseFile", "%1 '%2' is not a number"),
                                      {std::string(column.name), shown(*typed)}));
                if (column.optional)
                    c.*column.optional = value;
                else
                    (column.column == CaseColumn::NEd ? c.NEd : c.MEd) = *value;
            }
        } catch (const FloatingPointError &e) {
            throw bad(message("LoadCaseFile",
                              QT_TRANSLATE_NOOP("LoadCaseFile", "%1 (a number beyond the range of a double)"),
                              {e.what()}));
        }
        if (cases.size() == kMaxLoadCases)
            throw bad(message("LoadCaseFile",
                              QT_TRANSLATE_NOOP("LoadCaseFile", "more than %1 load cases, the most a list holds"),
                              {std::to_string(kMaxLoadCases)}));
        if (!c.name.empty()) {
            const auto [first, isNew] = firstLineOf.emplace(c.name, k + 1);
            if (!isNew && warn)
                warn(message("LoadCaseFile",
                             QT_TRANSLATE_NOOP("LoadCaseFile",
                                               "%1, line %2: the load case '%3' has the name of the one on line %4"),
                             {zw::fileLabel(fileLabel), std::to_string(k + 1), shown(QString::fromStdString(c.name)),
                              std::to_string(first->second)}));
        }
        cases.push_back(std::move(c));
    }
    if (cases.empty())
        throw FileError(message("LoadCaseFile",
                                QT_TRANSLATE_NOOP("LoadCaseFile", "%1 holds no load case (lines \"name; NEd; MEd\")"),
                                {zw::fileLabel(fileLabel)}));
    return cases;
}

std::vector<LoadCase> parsePastedLoadCases(const QString &text, const QString &fileLabel)
{
    // Counted in characters first, each at least one byte, so a huge text is never copied.
    const auto tooLarge = [&](qint64 size) { return size > kLoadCaseFileLimit; };
    QByteArray bytes;
    if (tooLarge(text.size()) || tooLarge((bytes = text.toUtf8()).size()))
        throw FileError(message(
            "LoadCaseFile",
            QT_TRANSLATE_NOOP("LoadCaseFile",
                              "%1 holds more than %2 bytes, which no list of load cases is; nothing was pasted"),
            {zw::fileLabel(fileLabel), std::to_string(kLoadCaseFileLimit)}));
    return parseLoadCases(bytes, fileLabel);
}

std::vector<LoadCase> readLoadCases(const QString &fileName, const LoadCaseWarning &warn)
{
    return parseLoadCases(
        readFileContents(fileName, kLoadCaseFileLimit, QT_TRANSLATE_NOOP("FileAccess", "load-case file")), fileName,
        warn);
}

LoadCaseColumns loadCaseColumns(const std::vector<LoadCase> &cases, const ColumnMember &member, bool fire)
{
    const auto given = [&](std::optional<double> LoadCase::*input) {
        return std::any_of(cases.begin(), cases.end(), [&](const LoadCase &c) { return (c.*input).has_value(); });
    };
    const bool hasMember = member.l0 > 0;
    return {given(&LoadCase::M01),
            given(&LoadCase::MEdz),
            given(&LoadCase::M01z),
            given(&LoadCase::M0Eqp),
            hasMember,
            hasMember && member.method == SecondOrderMethod::General,
            fire};
}

QByteArray formatLoadCaseTable(const std::vector<LoadCase> &cases, const std::vector<ColumnCaseCheck> &checks,
                               const LoadCaseColumns &columns)
{
    if (checks.size() != cases.size())
        throw Error("The load cases and their checks differ in number");
    const std::array optionalInputs{std::pair(columns.M01, CaseColumn::M01), std::pair(columns.MEdz, CaseColumn::MEdz),
                                    std::pair(columns.M01z, CaseColumn::M01z),
                                    std::pair(columns.M0Eqp, CaseColumn::M0Eqp)};
    // A case above the squash load says so in words, beside its empty MRd.
    const bool notes = std::any_of(checks.begin(), checks.end(), [](const ColumnCaseCheck &c) { return c.NRdMax; });
    std::vector<std::string> header;
    const auto add = [&header](std::initializer_list<CaseColumn> added) {
        for (const CaseColumn column : added)
            header.push_back(columnHeader(column));
    };
    add({CaseColumn::name, CaseColumn::NEd, CaseColumn::MEd});
    for (const auto &[wanted, input] : optionalInputs)
        if (wanted)
            add({input});
    if (columns.member && columns.general)
        add({CaseColumn::lambda, CaseColumn::lambdaLim, CaseColumn::MEdII, CaseColumn::lambdaFail,
             CaseColumn::etaGeneral});
    else if (columns.member)
        add({CaseColumn::lambda, CaseColumn::lambdaLim, CaseColumn::MEdd});
    add({CaseColumn::MRdA, CaseColumn::MRdB, CaseColumn::etaA, CaseColumn::etaB, CaseColumn::eta, CaseColumn::verdict});
    if (columns.fire)
        add({CaseColumn::NEdFi, CaseColumn::MEdFi, CaseColumn::MRdFireA, CaseColumn::MRdFireB, CaseColumn::etaFire,
             CaseColumn::verdictFire});
    if (notes)
        add({CaseColumn::note});
    std::string text;
    addLine(text, header);
    std::vector<std::string> fields;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const LoadCase &c = cases[k];
        const ColumnCaseCheck &check = checks[k];
        fields = {nameField(c.name), fixed(c.NEd, 3), fixed(c.MEd, 3)};
        for (const auto &[wanted, input] : optionalInputs)
            if (wanted)
                fields.push_back(forceField(c.*caseColumn(input).optional));
        if (columns.member) {
            const auto slenderness = [](const std::optional<double> &value) {
                return value ? fixed(*value, 2) : std::string();
            };
            fields.push_back(slenderness(check.lambda));
            fields.push_back(slenderness(check.lambdaLim));
            if (columns.general) {
                if (!check.general)
                    throw Error("A load case was checked without the general method");
                fields.push_back(forceField(check.general->MEdII));
                fields.push_back(lambdaFailField(check.general->lambdaFail));
                fields.push_back(utilisation(check.general->eta));
            } else
                fields.push_back(check.branch == DesignMomentBranch::Buckles
                                     ? fixed(std::numeric_limits<double>::infinity(), 3)
                                     : forceField(check.MEdd));
        }
        addPairFields(fields, check.MRdA, check.MRdB, check.normal, check.normalVerdict(), true);
        if (columns.fire) {
            if (!check.fire)
                throw Error("A load case was checked without the fire curves");
            const PairCheck &fire = *check.fire;
            fields.push_back(fixed(check.resolved.NEdFi, 3));
            fields.push_back(fixed(check.resolved.MEdFi, 3));
            addPairFields(fields, fire.A.MRd, fire.B.MRd, fire, check.fireVerdict(), false);
        }
        if (notes)
            fields.push_back(check.NRdMax ? squashNote(*check.NRdMax) : std::string());
        addLine(text, fields);
    }
    return QByteArray::fromStdString(text);
}

QByteArray formatLoadCaseTable(const std::vector<LoadCase> &cases, const std::vector<LoadCaseCheck> &checks, bool fire)
{
    if (checks.size() != cases.size())
        throw Error("The load cases and their checks differ in number");
    // The first-order check as the column check of a section without a member: its
    // moment is |MEd|, and the fire curves take the case's own forces.
    std::vector<ColumnCaseCheck> columnChecks(checks.size());
    for (std::size_t k = 0; k < checks.size(); ++k) {
        const LoadCase &c = cases[k];
        ColumnCaseCheck &check = columnChecks[k];
        check.resolved.NEd = check.resolved.NEdFi = c.NEd;
        check.MEdd = check.resolved.M02 = check.resolved.M01 = std::fabs(c.MEd);
        check.resolved.MEdFi = c.MEd;
        check.MRdA = checks[k].normal.A.MRd;
        check.MRdB = checks[k].normal.B.MRd;
        check.normal = checks[k].normal;
        check.fire = checks[k].fire;
    }
    LoadCaseColumns columns;
    columns.fire = fire;
    return formatLoadCaseTable(cases, columnChecks, columns);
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

namespace zw {

std::optional<double> readCaseNumber(const QString &field)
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

} // namespace zw
