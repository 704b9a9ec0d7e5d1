#include "files/input_set.h"

#include "analysis/field_rules.h"
#include "files/file_access.h"
#include "files/input_set_text.h"
#include "files/input_set_xml.h"
#include "platform/numbers/errors.h"

#include <QFile>

namespace zw {

namespace {

// Enough of the file's start to see its first character after blanks and a byte-order mark.
constexpr qint64 kFormatProbe = 4096;

bool looksLikeXml(QByteArray head)
{
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    return head.trimmed().startsWith('<');
}

} // namespace

InputTexts inputTexts(const CalculationHost &host)
{
    InputTexts texts;
    for (std::size_t k = 0; k < kInputSet.size(); ++k)
        texts[k] = host.text(kInputSet[k].control);
    return texts;
}

void applyInputSet(CalculationHost &host, const InputSetReading &reading)
{
    for (std::size_t k = 0; k < reading.texts.size(); ++k) {
        if (k == kBarCountIndex)
            host.setText(field::LiczbaPret, std::to_string(clampBarCount(reading.barCount)));
        else
            host.setText(kInputSet[k].control, reading.texts[k]);
    }
    if (reading.error)
        throw FileError(*reading.error);
}

std::string notAnInteger(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

InputSetReading readInputSetFile(const QString &path)
{
    QByteArray head;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {{}, 0, cannotOpen(file)};
        head = file.peek(kFormatProbe);
        if (file.error() != QFileDevice::NoError)
            return {{}, 0, "Cannot read " + fileLabel(path) + ": " + file.errorString().toStdString()};
    }
    return looksLikeXml(head) ? readInputSetXml(path) : readInputSetText(path);
}

} // namespace zw
