#include "files/input_set_xml.h"

#include "files/file_access.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>

namespace zw {

namespace {

constexpr const char *kRoot = "dane_obwiednia";
constexpr const char *kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

QString qName(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::string elementLabel(const QString &path, std::string_view element)
{
    return fileLabel(path) + ", element <" + std::string(element) + ">";
}

// XML cannot carry control characters but for tab, line feed and carriage return; line
// ends would come back as line feeds, so a field's text may hold only the tab.
std::optional<char16_t> controlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 && c != u'\t')
            return c.unicode();
    return std::nullopt;
}

// One of the eleven elements as the stream showed it: the first child of the root with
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

} // namespace

QByteArray formatInputSetXml(const InputTexts &texts)
{
    QDomDocument document;
    QDomElement root = document.createElement(kRoot);
    document.appendChild(root);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const QString text = QString::fromStdString(texts[k]);
        if (const auto c = controlCharacter(text))
            throw FileError("The text of " + std::string(kInputSet[k].element) + " holds the control character U+"
                            + QString::number(*c, 16).rightJustified(4, u'0').toUpper().toStdString()
                            + ", which the XML format cannot store; remove it from the field");
        QDomElement element = document.createElement(qName(kInputSet[k].element));
        element.appendChild(document.createTextNode(text));
        root.appendChild(element);
    }
    QString body = document.toString(2);
    body.chop(1); // the line end after the root's end tag
    QStringList lines = body.split('\n');
    lines.prepend(kDeclaration);
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

void writeInputSetXml(const QString &path, const InputTexts &texts)
{
    saveFileContents(path, formatInputSetXml(texts));
}

InputSetReading readInputSetXml(const QString &path)
{
    return readInputFile(path, parseInputSetXml);
}

InputSetReading parseInputSetXml(const QString &path, const QByteArray &bytes)
{
    // One pass over the whole stream: the root, then the first child of each name.
    std::array<ElementContent, kInputSet.size()> contents;
    ElementContent *current = nullptr; // the child being read, when it is one of those
    bool rootFound = false;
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
                const auto entry = std::find_if(kInputSet.begin(), kInputSet.end(), [&](const InputSetEntry &e) {
                    return xml.qualifiedName() == qName(e.element);
                });
                ElementContent *content = entry == kInputSet.end() ? nullptr : &contents[entry - kInputSet.begin()];
                current = content && !content->present ? content : nullptr;
                if (current)
                    current->present = true;
            } else if (depth == 3 && current) {
                ++current->nodes;
                current->lastNodeIsText = false;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 2)
                current = nullptr;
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
                fileLabel(path) + " is not well-formed XML: " + xml.errorString().toStdString() + " (line "
                    + std::to_string(xml.lineNumber()) + ", column " + std::to_string(xml.columnNumber()) + ")"};
    if (!rootFound)
        return {{}, 0, fileLabel(path) + " has no root element <" + kRoot + ">"};

    InputSetReading reading;
    for (std::size_t k = 0; k < kInputSet.size(); ++k) {
        const std::string_view name = kInputSet[k].element;
        if (!contents[k].present)
            return {{}, 0, fileLabel(path) + ": <" + kRoot + "> has no element <" + std::string(name) + ">"};
        const auto text = singleText(contents[k]);
        if (!text)
            return {{}, 0, elementLabel(path, name) + " does not contain a single text node"};
        if (k == kBarCountIndex) {
            const auto count = parseInteger(text->toStdString());
            if (!count)
                return {{}, 0, elementLabel(path, name) + ": " + notAnInteger(text->toStdString())};
            reading.barCount = *count;
        }
        reading.texts.push_back(text->toStdString());
    }
    return reading;
}

} // namespace zw
