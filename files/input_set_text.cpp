/*
 * Converts the leading kTextLines entries of kInputSet to and from lines, matched by position
 * alone. Saving encodes all the lines before the target is written, so a text that cannot be
 * encoded leaves an existing file as it was. Loading moves one position through the bytes and
 * stops at the first missing line or bad bar count, returning a reading that holds only the error.
 */
#include "files/input_set_text.h"

#include "files/file_access.h"
#include "files/message_text.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <string>

namespace zw {

namespace {

constexpr const char *kCodePage = "windows-1250";

// The text of one line: up to its first CR or LF.
QByteArray lineText(const QByteArray &line)
{
    // Without a CR or LF the search gives end(), so a last line with no line end is kept whole.
    const auto end = std::find_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; });
    return line.left(end - line.begin());
}

std::string lineLabel(const QString &path, std::size_t k)
{
    return message("InputSetText", QT_TRANSLATE_NOOP("InputSetText", "%1, line %2 (%3)"),
                   {fileLabel(path), std::to_string(k + 1), std::string(fieldRow(kInputSet[k]).element)});
}

} // namespace

QByteArray formatInputSetText(const InputTexts &texts)
{
    QByteArray bytes;
    for (std::size_t k = 0; k < kTextLines; ++k) {
        // A BOM-less 8-bit encoder of its own per line, so an error belongs to this line.
        QStringEncoder encode(kCodePage);
        const QByteArray line = encode(QString::fromStdString(texts[k]));
        // The encoder does not stop at a character it cannot store but only sets its error flag,
        // so the flag is checked before the line joins the bytes.
        if (encode.hasError())
            throw FileError(
                message("InputSetText",
                        QT_TRANSLATE_NOOP("InputSetText", "The text '%1' of %2 holds characters that the Windows-1250 "
                                                          "text format cannot store; save it in the XML format"),
                        {texts[k], std::string(fieldRow(kInputSet[k]).element)}));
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
    return readInputFile(path, parseInputSetText);
}

InputSetReading parseInputSetText(const QString &path, const QByteArray &bytes)
{
    const bool utf8 = bytes.startsWith(kUtf8ByteOrderMark);
    qsizetype position = utf8 ? static_cast<qsizetype>(kUtf8ByteOrderMark.size()) : 0;
    InputSetReading reading;
    QStringDecoder decode(utf8 ? "UTF-8" : kCodePage);
    for (std::size_t k = 0; k < kTextLines; ++k) {
        // Checked before a line is cut: "a" CR LF is used up at k = 1 and counts as one line,
        // while a further CR LF would still give an empty second line. An empty file already fails
        // at k = 0.
        if (position == bytes.size())
            return {{},
                    0,
                    k == 1 ? message(
                        "InputSetText",
                        QT_TRANSLATE_NOOP("InputSetText",
                                          "%1 has 1 line, not the %3 of an input file; line %4 (%5) is missing"),
                        {fileLabel(path), std::to_string(k), std::to_string(kTextLines), std::to_string(k + 1),
                         std::string(fieldRow(kInputSet[k]).element)})
                           : message("InputSetText",
                                     QT_TRANSLATE_NOOP(
                                         "InputSetText",
                                         "%1 has %2 lines, not the %3 of an input file; line %4 (%5) is missing"),
                                     {fileLabel(path), std::to_string(k), std::to_string(kTextLines),
                                      std::to_string(k + 1), std::string(fieldRow(kInputSet[k]).element)})};
        // A line ends after its LF, so whatever follows a CR on the same line is skipped.
        const qsizetype end = bytes.indexOf('\n', position);
        // A length of -1 takes all that is left. In "12" CR LF "7" the LF is at 3, so the first
        // line is 4 bytes and the next starts at 4; that one finds no LF, takes "7" and moves the
        // position to the size, 5.
        const QByteArray line = bytes.mid(position, end < 0 ? -1 : end + 1 - position);
        position = end < 0 ? bytes.size() : end + 1;
        // Each line is decoded on its own: a broken character does not reach into the next.
        decode.resetState();
        const QString text = decode(lineText(line));
        if (kInputSet[k] == Field::barCount) {
            const auto count = parseInteger(text.toStdString());
            if (!count)
                return {{}, 0, lineLabel(path, k) + ": " + notAnInteger(text.toStdString())};
            reading.barCount = *count;
        }
        // The bar count's text is kept too, beside its number, so that texts[k] stays in step with
        // kInputSet[k].
        reading.texts.push_back(text.toStdString());
    }
    return reading;
}

} // namespace zw
