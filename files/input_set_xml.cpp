#include "files/input_set_xml.h"

#include "files/file_access.h"
#include "platform/numbers/number_text.h"

#include <QDomDocument>
#include <QFile>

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

// The element's text, or nothing when it holds anything but one text node (or none).
std::optional<QString> singleText(const QDomElement &element)
{
    const QDomNodeList children = element.childNodes();
    if (children.isEmpty())
        return QString();
    if (children.size() == 1 && children.at(0).isText())
        return children.at(0).toText().data();
    return std::nullopt;
}

} // namespace

QByteArray formatInputSetXml(const InputTexts &texts)
{
    QDomDocument document;
    QDomElement root = document.createElement(kRoot);
    document.appendChild(root);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        QDomElement element = document.createElement(qName(kInputSet[k].element));
        element.appendChild(document.createTextNode(QString::fromStdString(texts[k])));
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
    InputSetReading reading;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.error = cannotOpen(file);
        return reading;
    }
    QDomDocument document;
    QString reason;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, false, &reason, &line, &column)) {
        if (file.error() != QFileDevice::NoError)
            reading.error = "Cannot read " + fileLabel(path) + ": " + file.errorString().toStdString();
        else
            reading.error = fileLabel(path) + " is not well-formed XML: " + reason.toStdString() +
                            " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
        return reading;
    }
    QDomElement root;
    for (QDomNode node = document.firstChild(); !node.isNull() && root.isNull(); node = node.nextSibling())
        if (node.isElement() && node.nodeName() == kRoot)
            root = node.toElement();
    if (root.isNull()) {
        reading.error = fileLabel(path) + " has no root element <" + kRoot + ">";
        return reading;
    }
    for (std::size_t k = 0; k < kInputSet.size(); ++k) {
        const std::string_view name = kInputSet[k].element;
        const QDomElement element = root.firstChildElement(qName(name));
        if (element.isNull()) {
            reading.error = fileLabel(path) + ": <" + kRoot + "> has no element <" + std::string(name) + ">";
            return reading;
        }
        const auto text = singleText(element);
        if (!text) {
            reading.error = elementLabel(path, name) + " does not contain a single text node";
            return reading;
        }
        if (k == kBarCountIndex) {
            const auto count = parseInteger(text->toStdString());
            if (!count) {
                reading.error = elementLabel(path, name) + ": " + notAnInteger(text->toStdString());
                return reading;
            }
            reading.barCount = *count;
        }
        reading.texts.push_back(text->toStdString());
    }
    return reading;
}

} // namespace zw
