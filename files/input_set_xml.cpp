#include "files/input_set_xml.h"

#include "files/file_access.h"
#include "files/message_text.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

#include <QDomDocument>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <tuple>
#include <utility>

namespace zw {

namespace {

constexpr const char *kRoot = "dane_obwiednia";
constexpr const char *kCasesElement = "przypadki_obciazenia";
constexpr const char *kCaseElement = "przypadek";
constexpr const char *kNameAttribute = "nazwa";
constexpr const char *kNEdAttribute = "NEd";
constexpr const char *kMEdAttribute = "MEd";
constexpr const char *kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

QString qName(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The elements read from the root: the values in kInputSet's order, then the options.
constexpr std::size_t kElementCount = kInputSet.size() + kIntegrationElements.size();

constexpr std::string_view elementName(std::size_t k)
{
    return k < kInputSet.size() ? fieldRow(kInputSet[k]).element : kIntegrationElements[k - kInputSet.size()].element;
}

std::string elementLabel(const QString &path, std::string_view element)
{
    return message("InputSetXml", QT_TRANSLATE_NOOP("InputSetXml", "%1, element <%2>"),
                   {fileLabel(path), std::string(element)});
}

constexpr char16_t kByteOrderMark = 0xFEFF;

// A text as typed. QString::fromStdString drops a leading U+FEFF, which the check of
// forbiddenCharacter must see.
QString typedText(const std::string &text)
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(QByteArrayView(text));
}

// XML cannot carry control characters but for tab, line feed and carriage return, nor
// U+FFFE and U+FFFF; line ends would come back as line feeds, so a field's text may hold
// only the tab of those. (Texts come from UTF-8, which holds no half surrogate pair.) A
// leading U+FEFF reads as a byte-order mark, which every conversion of the loaded text drops.
std::optional<char16_t> forbiddenCharacter(const QString &text)
{
    if (text.startsWith(QChar(kByteOrderMark)))
        return kByteOrderMark;
    for (const QChar c : text)
        if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() >= 0xFFFE)
            return c.unicode();
    return std::nullopt;
}

// "holds the control character U+000A, which the XML format cannot store"
std::string holdsForbiddenCharacter(char16_t c)
{
    const std::string code = QString::number(c, 16).rightJustified(4, u'0').toUpper().toStdString();
    if (c == kByteOrderMark)
        return message(
            "InputSetXml",
            QT_TRANSLATE_NOOP("InputSetXml", "begins with the invisible character U+%1, which loading would drop"),
            {code});
    return c < 0x20 ? message(
               "InputSetXml",
               QT_TRANSLATE_NOOP("InputSetXml", "holds the control character U+%1, which the XML format cannot store"),
               {code})
                    : message(
                        "InputSetXml",
                        QT_TRANSLATE_NOOP("InputSetXml", "holds the character U+%1, which the XML format cannot store"),
                        {code});
}

// A number as the shortest text that reads back as the same double ("0,1",
// "1,7976931348623157E308"), with the decimal comma of the fields.
QString exactNumber(double value)
{
    for (const int digits : {0, 17}) {
        char buffer[64];
        const std::to_chars_result written = digits == 0 ? std::to_chars(buffer, buffer + sizeof buffer, value)
                                                         : std::to_chars(buffer, buffer + sizeof buffer, value,
                                                                         std::chars_format::general, digits);
        std::string text(buffer, written.ptr);
        std::replace(text.begin(), text.end(), '.', ',');
        // "1e-07" as the fields write it, "1E-7".
        if (const auto e = text.find('e'); e != std::string::npos)
            text = text.substr(0, e) + 'E' + std::to_string(std::stoi(text.substr(e + 1)));
        // Read in extended precision and then rounded, the shortest text may, rarely, land
        // next to the value; 17 digits never do.
        if (digits == 17 || static_cast<double>(parseReal(text).value_or(0)) == value)
            return QString::fromStdString(text);
    }
    return {};
}

// The most attributes an element of an input file has: a load case's name, NEd, MEd and
// its optional inputs.
constexpr int kMaxAttributes = 3 + static_cast<int>(kOptionalCaseInputs.size());

// The line of the first start tag in `bytes` with more than kMaxAttributes attributes.
// The stream reader spends time growing with the square of an element's attributes
// before it reports any of them, so they are counted in the bytes first: outside
// comments, CDATA sections, processing instructions and declarations, each "=" outside
// quotes in a start tag is one.
std::optional<qsizetype> tooManyAttributes(const QByteArray &bytes)
{
    const auto lineOf = [&](qsizetype at) { return 1 + std::count(bytes.begin(), bytes.begin() + at, '\n'); };
    qsizetype i = 0;
    while ((i = bytes.indexOf('<', i)) >= 0) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(i);
        const auto skipTo = [&](const char *end) {
            const qsizetype found = bytes.indexOf(end, i + 1);
            return found < 0 ? bytes.size() : found + qsizetype(std::strlen(end));
        };
        if (rest.startsWith("<!--")) {
            i = skipTo("-->");
        } else if (rest.startsWith("<![CDATA[")) {
            i = skipTo("]]>");
        } else if (rest.startsWith("<?")) {
            i = skipTo("?>");
        } else if (rest.startsWith("<!") || rest.startsWith("</")) {
            i = skipTo(">");
        } else {
            const qsizetype start = i;
            int attributes = 0;
            char quote = 0;
            for (++i; i < bytes.size() && (quote || bytes[i] != '>'); ++i) {
                const char c = bytes[i];
                if (quote)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '=' && ++attributes > kMaxAttributes)
                    return lineOf(start);
            }
        }
    }
    return std::nullopt;
}

// One of the input set's elements as the stream showed it: the first child of the root with
// its name, and its content counted in the nodes a document model would hold.
struct ElementContent {
    bool present = false;
    int nodes = 0;
    bool lastNodeIsText = false;
    QString text;
};

// The element's text, or nothing when it holds anything but one text node (or none).
std::optional<QString> singleText(const ElementContent &content)
{
    if (content.nodes == 0)
        return QString();
    if (content.nodes == 1 && content.lastNodeIsText)
        return content.text;
    return std::nullopt;
}

// A load case as the file holds it, before its numbers are read.
struct CaseTexts {
    std::optional<QString> name;
    std::optional<QString> NEd;
    std::optional<QString> MEd;
    std::array<std::optional<QString>, kOptionalCaseInputs.size()> optional; // absent: an empty field
};

// "nazwa, NEd, MEd, M01, …": the attributes of a load case, for a warning about one misspelt.
std::string knownCaseAttributes()
{
    std::string names = std::string(kNameAttribute) + ", " + kNEdAttribute + ", " + kMEdAttribute;
    for (const OptionalCaseInput &input : kOptionalCaseInputs)
        names += ", " + std::string(input.name);
    return names;
}

std::string caseLabel(const QString &path, std::size_t index, const QString &name)
{
    return message("InputSetXml", QT_TRANSLATE_NOOP("InputSetXml", "%1, load case %2 (\"%3\")"),
                   {fileLabel(path), std::to_string(index + 1), name.toStdString()});
}

QString attributeText(const QString &text)
{
    // A tab would come back as a blank: attribute values are normalised on reading.
    return text.toHtmlEscaped().replace(u'\t', QStringLiteral("&#9;"));
}

// The element of the load-case list, its lines indented as the document's.
QStringList caseLines(const std::vector<LoadCase> &loadCases)
{
    if (loadCases.size() > kMaxLoadCases)
        throw FileError(message(
            "InputSetXml",
            QT_TRANSLATE_NOOP(
                "InputSetXml",
                "The list of %1 load cases is longer than the %2 an input file can carry; export them as CSV instead"),
            {std::to_string(loadCases.size()), std::to_string(kMaxLoadCases)}));
    QStringList lines;
    lines.append(QStringLiteral("  <%1>").arg(kCasesElement));
    for (std::size_t i = 0; i < loadCases.size(); ++i) {
        const LoadCase &loadCase = loadCases[i];
        const QString name = typedText(loadCase.name);
        if (const auto c = forbiddenCharacter(name))
            throw FileError(message("InputSetXml",
                                    QT_TRANSLATE_NOOP("InputSetXml", "The name of load case %1 %2; rename the case"),
                                    {std::to_string(i + 1), holdsForbiddenCharacter(*c)}));
        // The optional inputs only where they are given: a case without them is written as before.
        QString optional;
        for (const OptionalCaseInput &input : kOptionalCaseInputs)
            if (const std::optional<double> &value = loadCase.*input.value)
                optional += QStringLiteral(R"( %1="%2")").arg(qName(input.name), exactNumber(*value));
        lines.append(QStringLiteral(R"(    <%1 %2="%3" %4="%5" %6="%7"%8/>)")
                         .arg(kCaseElement, kNameAttribute, attributeText(name), kNEdAttribute,
                              exactNumber(loadCase.NEd), kMEdAttribute, exactNumber(loadCase.MEd), optional));
    }
    lines.append(QStringLiteral("  </%1>").arg(kCasesElement));
    return lines;
}

// "has 120 characters, more than the 100 a title text may have", or nothing for a text within the bound.
std::optional<std::string> titleLengthProblem(const QString &text)
{
    if (static_cast<std::size_t>(text.size()) <= kTitleFieldLength)
        return std::nullopt;
    return "has " + std::to_string(text.size()) + " characters, more than the " + std::to_string(kTitleFieldLength)
           + " a title text may have";
}

} // namespace

QByteArray formatInputSetXml(const Project &project)
{
    const auto &[texts, integration, loadCases, member, title, search] = project;
    QDomDocument document;
    QDomElement root = document.createElement(kRoot);
    document.appendChild(root);
    for (std::size_t k = 0; k < kElementCount; ++k) {
        const QString text = k < texts.size()                                             ? typedText(texts[k])
                             : integration.*kIntegrationElements[k - texts.size()].option ? QStringLiteral("1")
                                                                                          : QStringLiteral("0");
        if (const auto c = forbiddenCharacter(text))
            throw FileError(message("InputSetXml",
                                    QT_TRANSLATE_NOOP("InputSetXml", "The text of %1 %2; remove it from the field"),
                                    {std::string(elementName(k)), holdsForbiddenCharacter(*c)}));
        QDomElement element = document.createElement(qName(elementName(k)));
        element.appendChild(document.createTextNode(text));
        root.appendChild(element);
    }
    // The member data where they differ from the start: a file without a member stays as it was.
    for (const MemberFieldRow &row : kMemberFields) {
        const std::string &typed = member[static_cast<std::size_t>(row.id)];
        if (typed == row.startText)
            continue;
        const QString text = typedText(typed);
        if (const auto c = forbiddenCharacter(text))
            throw FileError(message("InputSetXml",
                                    QT_TRANSLATE_NOOP("InputSetXml", "The text of %1 %2; remove it from the field"),
                                    {std::string(row.element), holdsForbiddenCharacter(*c)}));
        QDomElement element = document.createElement(qName(row.element));
        element.appendChild(document.createTextNode(text));
        root.appendChild(element);
    }
    // The title block's texts that are typed: a file without them stays as it was.
    for (const TitleFieldRow &row : kTitleFields) {
        const QString text = typedText(title[static_cast<std::size_t>(row.id)]);
        if (text.isEmpty())
            continue;
        if (const auto c = forbiddenCharacter(text))
            throw FileError("The text of " + std::string(row.element) + " " + holdsForbiddenCharacter(*c)
                            + "; remove it from the field");
        if (const auto problem = titleLengthProblem(text))
            throw FileError("The text of " + std::string(row.element) + " " + *problem + "; shorten it");
        QDomElement element = document.createElement(qName(row.element));
        element.appendChild(document.createTextNode(text));
        root.appendChild(element);
    }
    // The search's settings that differ from the start: a file without them stays as it was.
    for (const SearchFieldRow &row : kSearchFields) {
        const std::string &typed = search[static_cast<std::size_t>(row.id)];
        if (typed == row.startText)
            continue;
        const QString text = QString::fromStdString(typed);
        if (const auto c = forbiddenCharacter(text))
            throw FileError(message("InputSetXml",
                                    QT_TRANSLATE_NOOP("InputSetXml", "The text of %1 %2; remove it from the field"),
                                    {std::string(row.element), holdsForbiddenCharacter(*c)}));
        QDomElement element = document.createElement(qName(row.element));
        element.appendChild(document.createTextNode(text));
        root.appendChild(element);
    }
    QString body = document.toString(2);
    body.chop(1); // the line end after the root's end tag
    QStringList lines = body.split('\n');
    lines.prepend(kDeclaration);
    // Before the root's end tag.
    if (!loadCases.empty())
        for (const QString &line : caseLines(loadCases))
            lines.insert(lines.size() - 1, line);
    QByteArray bytes = (lines.join("\r\n") + "\r\n").toUtf8();
    if (bytes.size() > kInputFileLimit)
        throw FileError(
            message("InputSetXml",
                    QT_TRANSLATE_NOOP("InputSetXml",
                                      "The input set with its %1 load cases would be larger than the %2 bytes an input "
                                      "file may have; shorten their names or export them as CSV instead"),
                    {std::to_string(loadCases.size()), std::to_string(kInputFileLimit)}));
    return bytes;
}

void writeInputSetXml(const QString &path, const Project &project)
{
    saveFileContents(path, formatInputSetXml(project));
}

InputSetReading readInputSetXml(const QString &path)
{
    return readInputFile(path, parseInputSetXml);
}

InputSetReading parseInputSetXml(const QString &path, const QByteArray &bytes)
{
    if (const auto line = tooManyAttributes(bytes))
        return {
            {},
            0,
            message(
                "InputSetXml",
                QT_TRANSLATE_NOOP(
                    "InputSetXml",
                    "%1, line %2: an element has more than %3 attributes, which no input file has; it was not read"),
                {fileLabel(path), std::to_string(*line), std::to_string(kMaxAttributes)})};
    // One pass over the whole stream: the root, then the first child of each name.
    std::array<ElementContent, kElementCount> contents;
    std::array<ElementContent, kMemberFieldCount> memberContents;
    std::array<ElementContent, kTitleFieldCount> titleContents;
    std::array<ElementContent, kSearchFieldCount> searchContents;
    ElementContent *current = nullptr; // the child being read, when it is one of those
    bool rootFound = false;
    bool casesFound = false; // the first load-case list was met
    bool inCases = false;    // and is being read
    std::vector<CaseTexts> cases;
    bool tooManyCases = false;
    // What the file holds that this program does not write, each name once, in file order.
    std::vector<QString> unknownElements;
    std::vector<QString> unknownCaseElements;
    std::vector<std::pair<QString, std::size_t>> unknownAttributes; // with the first case that has it
    const auto noteOnce = [](std::vector<QString> &names, const QString &name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    int depth = 0;
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                rootFound = xml.qualifiedName() == QLatin1String(kRoot);
            } else if (depth == 2 && rootFound) {
                std::size_t k = 0;
                while (k < kElementCount && xml.qualifiedName() != qName(elementName(k)))
                    ++k;
                const auto memberEntry = std::find_if(kMemberFields.begin(), kMemberFields.end(), [&](const auto &row) {
                    return xml.qualifiedName() == qName(row.element);
                });
                const auto titleEntry = std::find_if(kTitleFields.begin(), kTitleFields.end(), [&](const auto &row) {
                    return xml.qualifiedName() == qName(row.element);
                });
                const auto searchEntry = std::find_if(kSearchFields.begin(), kSearchFields.end(), [&](const auto &row) {
                    return xml.qualifiedName() == qName(row.element);
                });
                ElementContent *content = k < kElementCount ? &contents[k]
                                          : memberEntry != kMemberFields.end()
                                              ? &memberContents[memberEntry - kMemberFields.begin()]
                                          : titleEntry != kTitleFields.end()
                                              ? &titleContents[titleEntry - kTitleFields.begin()]
                                          : searchEntry != kSearchFields.end()
                                              ? &searchContents[searchEntry - kSearchFields.begin()]
                                              : nullptr;
                current = content && !content->present ? content : nullptr;
                if (current)
                    current->present = true;
                inCases = !casesFound && xml.qualifiedName() == QLatin1String(kCasesElement);
                if (!content && xml.qualifiedName() != QLatin1String(kCasesElement))
                    noteOnce(unknownElements, xml.qualifiedName().toString());
                casesFound = casesFound || inCases;
            } else if (depth == 3 && inCases && xml.qualifiedName() == QLatin1String(kCaseElement)) {
                // Counted before they are kept, so a hostile file costs no more memory than allowed.
                if (cases.size() == kMaxLoadCases) {
                    tooManyCases = true;
                } else {
                    const auto attribute = [&](const char *name) -> std::optional<QString> {
                        if (!xml.attributes().hasAttribute(QLatin1String(name)))
                            return std::nullopt;
                        return xml.attributes().value(QLatin1String(name)).toString();
                    };
                    CaseTexts &c = cases.emplace_back(
                        CaseTexts{attribute(kNameAttribute), attribute(kNEdAttribute), attribute(kMEdAttribute), {}});
                    for (std::size_t k = 0; k < kOptionalCaseInputs.size(); ++k)
                        c.optional[k] = attribute(std::string(kOptionalCaseInputs[k].name).c_str());
                    for (const QXmlStreamAttribute &each : xml.attributes()) {
                        const QStringView name = each.qualifiedName();
                        const bool known = name == QLatin1String(kNameAttribute) || name == QLatin1String(kNEdAttribute)
                                           || name == QLatin1String(kMEdAttribute)
                                           || std::any_of(kOptionalCaseInputs.begin(), kOptionalCaseInputs.end(),
                                                          [&](const OptionalCaseInput &input) {
                                                              return name == qName(input.name);
                                                          });
                        if (!known
                            && std::none_of(unknownAttributes.begin(), unknownAttributes.end(),
                                            [&](const auto &noted) { return noted.first == name; }))
                            unknownAttributes.emplace_back(name.toString(), cases.size() - 1);
                    }
                }
            } else if (depth == 3 && inCases) {
                noteOnce(unknownCaseElements, xml.qualifiedName().toString());
            } else if (depth == 3 && current) {
                ++current->nodes;
                current->lastNodeIsText = false;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 2) {
                current = nullptr;
                inCases = false;
            }
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Blanks alone (also written as character references) are no node of the document.
            if (depth == 2 && current && (xml.isCDATA() || !xml.text().trimmed().isEmpty())) {
                ++current->nodes;
                current->lastNodeIsText = true;
                current->text = xml.text().toString();
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            if (depth == 2 && current) {
                ++current->nodes;
                current->lastNodeIsText = false;
            }
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return {{},
                0,
                message("InputSetXml",
                        QT_TRANSLATE_NOOP("InputSetXml", "%1 is not well-formed XML: %2 (line %3, column %4)"),
                        {fileLabel(path), xml.errorString().toStdString(), std::to_string(xml.lineNumber()),
                         std::to_string(xml.columnNumber())})};
    if (!rootFound)
        return {{},
                0,
                message("InputSetXml", QT_TRANSLATE_NOOP("InputSetXml", "%1 has no root element <%2>"),
                        {fileLabel(path), kRoot})};

    InputSetReading reading;
    for (std::size_t k = 0; k < kInputSet.size(); ++k) {
        const FieldRow &row = fieldRow(kInputSet[k]);
        const std::string_view name = row.element;
        if (!contents[k].present && row.elementUse == ElementUse::optional) {
            reading.texts.emplace_back(row.elementDefault);
            continue;
        }
        if (!contents[k].present)
            return {{},
                    0,
                    message("InputSetXml", QT_TRANSLATE_NOOP("InputSetXml", "%1: <%2> has no element <%3>"),
                            {fileLabel(path), kRoot, std::string(name)})};
        const auto text = singleText(contents[k]);
        if (!text)
            return {{},
                    0,
                    message("InputSetXml", QT_TRANSLATE_NOOP("InputSetXml", "%1 does not contain a single text node"),
                            {elementLabel(path, name)})};
        if (row.id == Field::barCount) {
            const auto count = parseInteger(text->toStdString());
            if (!count)
                return {{}, 0, elementLabel(path, name) + ": " + notAnInteger(text->toStdString())};
            reading.barCount = *count;
        }
        reading.texts.push_back(text->toStdString());
    }
    IntegrationOptions integration;
    for (std::size_t k = kInputSet.size(); k < kElementCount; ++k) {
        if (!contents[k].present)
            continue;
        const auto text = singleText(contents[k]);
        if (!text)
            return {{},
                    0,
                    message("InputSetXml", QT_TRANSLATE_NOOP("InputSetXml", "%1 does not contain a single text node"),
                            {elementLabel(path, elementName(k))})};
        const QString flag = text->trimmed();
        if (flag != u'0' && flag != u'1')
            return {{},
                    0,
                    message("InputSetXml", QT_TRANSLATE_NOOP("InputSetXml", "%1: '%2' is neither 0 (off) nor 1 (on)"),
                            {elementLabel(path, elementName(k)), text->toStdString()})};
        integration.*kIntegrationElements[k - kInputSet.size()].option = flag == u'1';
    }
    reading.integration = integration;
    // A table's elements that the file has, over the table's start texts; the element of one
    // that is not a single text.
    const auto readTable = [](const auto &elements, const auto &rows, auto &texts) -> std::optional<std::string_view> {
        for (std::size_t k = 0; k < elements.size(); ++k) {
            if (!elements[k].present)
                continue;
            const auto text = singleText(elements[k]);
            if (!text)
                return rows[k].element;
            texts[k] = text->toStdString();
        }
        return std::nullopt;
    };
    const auto notSingleText = [&](std::string_view element) -> InputSetReading {
        return {{},
                0,
                message("InputSetXml", QT_TRANSLATE_NOOP("InputSetXml", "%1 does not contain a single text node"),
                        {elementLabel(path, element)})};
    };
    if (const auto element = readTable(memberContents, kMemberFields, reading.member.emplace(startMemberTexts())))
        return notSingleText(*element);
    TitleTexts &title = reading.title.emplace();
    for (std::size_t k = 0; k < kTitleFieldCount; ++k) {
        if (!titleContents[k].present)
            continue;
        const std::string_view element = kTitleFields[k].element;
        const auto text = singleText(titleContents[k]);
        if (!text)
            return {{}, 0, elementLabel(path, element) + " does not contain a single text node"};
        if (const auto problem = titleLengthProblem(*text))
            return {{}, 0, elementLabel(path, element) + ": the text " + *problem};
        title[k] = text->toStdString();
    }
    if (const auto element = readTable(searchContents, kSearchFields, reading.search.emplace(startSearchTexts())))
        return notSingleText(*element);
    for (const QString &name : unknownElements)
        reading.warnings.push_back(message(
            "InputSetXml",
            QT_TRANSLATE_NOOP("InputSetXml", "%1: the element <%2> is not one this program knows; it was passed over"),
            {fileLabel(path), name.toStdString()}));
    for (const QString &name : unknownCaseElements)
        reading.warnings.push_back(
            message("InputSetXml",
                    QT_TRANSLATE_NOOP("InputSetXml",
                                      "%1: the element <%2> in <%3> is not one this program knows; it was passed over"),
                    {fileLabel(path), name.toStdString(), kCasesElement}));
    for (const auto &[name, index] : unknownAttributes)
        reading.warnings.push_back(message(
            "InputSetXml",
            QT_TRANSLATE_NOOP("InputSetXml",
                              "%1: the attribute %2 is not one this program knows; it was passed over (known: %3)"),
            {caseLabel(path, index, cases[index].name.value_or(QString())), name.toStdString(),
             knownCaseAttributes()}));
    if (!casesFound)
        return reading;
    if (tooManyCases)
        return {{},
                0,
                message("InputSetXml", QT_TRANSLATE_NOOP("InputSetXml", "%1: <%2> holds more than %3 load cases"),
                        {fileLabel(path), kCasesElement, std::to_string(kMaxLoadCases)})};
    std::vector<LoadCase> loadCases;
    loadCases.reserve(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CaseTexts &c = cases[i];
        const QString name = c.name.value_or(QString());
        // Beyond a double counts as no number too.
        const auto number = [](const std::optional<QString> &text) -> std::optional<double> {
            if (!text)
                return std::nullopt;
            try {
                if (const auto value = parseReal(text->toStdString()))
                    return static_cast<double>(*value);
            } catch (const FloatingPointError &) {
            }
            return std::nullopt;
        };
        const auto forceNEd = number(c.NEd);
        const auto momentMEd = number(c.MEd);
        for (const auto &[text, value, attribute] :
             {std::tuple{c.NEd, forceNEd, kNEdAttribute}, std::tuple{c.MEd, momentMEd, kMEdAttribute}}) {
            if (!text)
                return {{},
                        0,
                        message("InputSetXml", QT_TRANSLATE_NOOP("InputSetXml", "%1 has no attribute %2"),
                                {caseLabel(path, i, name), attribute})};
            if (!value)
                return {{},
                        0,
                        message("InputSetXml",
                                QT_TRANSLATE_NOOP("InputSetXml", "%1: %2 '%3' is not a number with the decimal comma"),
                                {caseLabel(path, i, name), attribute, text->toStdString()})};
        }
        if (!c.name)
            return {{},
                    0,
                    message("InputSetXml", QT_TRANSLATE_NOOP("InputSetXml", "%1 has no attribute %2"),
                            {caseLabel(path, i, name), kNameAttribute})};
        LoadCase &loadCase = loadCases.emplace_back(LoadCase{name.toStdString(), *forceNEd, *momentMEd});
        for (std::size_t k = 0; k < kOptionalCaseInputs.size(); ++k) {
            const std::optional<QString> &text = c.optional[k];
            if (!text)
                continue;
            const std::optional<double> value = number(text);
            if (!value)
                return {
                    {},
                    0,
                    message("InputSetXml",
                            QT_TRANSLATE_NOOP("InputSetXml", "%1: %2 '%3' is not a number with the decimal comma"),
                            {caseLabel(path, i, name), std::string(kOptionalCaseInputs[k].name), text->toStdString()})};
            loadCase.*kOptionalCaseInputs[k].value = value;
        }
    }
    reading.loadCases = std::move(loadCases);
    return reading;
}

} // namespace zw
