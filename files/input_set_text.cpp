#include "files/input_set_text.h"

#include "files/file_access.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace zw {

namespace {

constexpr const char *kCodePage = "windows-1250";

// The text of one line: up to its first CR or LF.
QByteArray lineText(const QByteArray &line)
{
    const auto end = std::find_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; });
    return line.left(end - line.begin());
}

std::string lineLabel(const QString &path, std::size_t k)
{
    return fileLabel(path) + ", line " + std::to_string(k + 1) + " (" +
           std::string(kInputSet[k].element) + ")";
}

} // namespace

QByteArray formatInputSetText(const InputTexts &texts)
{
    QByteArray bytes;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // A BOM-less 8-bit encoder of its own per line, so an error belongs to this line.
        QStringEncoder encode(kCodePage);
        const QByteArray line = encode(QString::fromStdString(texts[k]));
        if (encode.hasError())
            throw FileError("The text '" + texts[k] + "' of " + std::string(kInputSet[k].element) +
                            " holds characters that the Windows-1250 text format cannot store;"
                            " save it in the XML format");
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

void writeInputSetText(const QString &path, const InputTexts &texts)
{
    saveFileContents(path, formatInputSetText(texts));
}

InputSetReading readInputSetText(const QString &path)
{
    InputSetReading reading;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.error = cannotOpen(file);
        return reading;
    }
    for (std::size_t k = 0; k < kInputSet.size(); ++k) {
        // readLine stops after the LF, so whatever follows a CR on the same line is skipped.
        const QByteArray line = file.atEnd() ? QByteArray() : file.readLine();
        if (file.error() != QFileDevice::NoError) {
            reading.error = "Cannot read " + lineLabel(path, k) + ": " + file.errorString().toStdString();
            return reading;
        }
        QStringDecoder decode(kCodePage, QStringConverter::Flag::ConvertInitialBom);
        const QString text = decode(lineText(line));
        if (k == kBarCountIndex) {
            const auto count = parseInteger(text.toStdString());
            if (!count) {
                reading.error = lineLabel(path, k) + ": " + notAnInteger(text.toStdString());
                return reading;
            }
            reading.barCount = *count;
        }
        reading.texts.push_back(text.toStdString());
    }
    return reading;
}

} // namespace zw
