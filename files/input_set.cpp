/*
 * Tells the two input formats apart by the first significant byte, and moves a finished reading
 * into a host's fields or into a Project. A FileError while reading the file becomes the reading's
 * error, so callers find it where the parsers put theirs. applyInputSet turns that error back into
 * a FileError before it touches a field.
 */
#include "files/input_set.h"

#include "files/file_access.h"
#include "files/input_set_text.h"
#include "files/input_set_xml.h"
#include "platform/numbers/errors.h"

#include <QByteArrayView>

namespace zw {

namespace {

bool looksLikeXml(QByteArrayView bytes)
{
    // The mark has to go before the trim, which strips only ASCII blanks: EF BB BF 3C would
    // otherwise begin with EF and pass for a text file.
    if (bytes.startsWith(kUtf8ByteOrderMark))
        bytes = bytes.sliced(static_cast<qsizetype>(kUtf8ByteOrderMark.size()));
    return bytes.trimmed().startsWith('<');
}

} // namespace

InputTexts inputTexts(const CalculationHost &host)
{
    InputTexts texts;
    for (std::size_t k = 0; k < kInputSet.size(); ++k)
        texts[k] = host.text(kInputSet[k]);
    return texts;
}

Project InputSetReading::project() const
{
    Project project;
    // The copy checks no bound: a reading must not hold more texts than the project's array. A
    // shorter one leaves the remaining entries as Project made them.
    std::copy(texts.begin(), texts.end(), project.texts.begin());
    project.integration = integration.value_or(IntegrationOptions{});
    project.loadCases = loadCases.value_or(std::vector<LoadCase>{});
    project.member = member.value_or(startMemberTexts());
    project.title = title.value_or(TitleTexts{});
    project.search = search.value_or(startSearchTexts());
    return project;
}

InputSetReading readInputFile(const QString &path,
                              InputSetReading (*parse)(const QString &path, const QByteArray &bytes))
{
    QByteArray bytes;
    try {
        bytes = readFileContents(path, kInputFileLimit);
    } catch (const FileError &e) {
        return {{}, 0, e.what()};
    }
    return parse(path, bytes);
}

void applyInputSet(CalculationHost &host, const InputSetReading &reading)
{
    if (reading.error)
        throw FileError(*reading.error);
    // Runs over the texts read, not over kInputSet, so fields that a shorter reading does not
    // reach keep their values.
    for (std::size_t k = 0; k < reading.texts.size(); ++k) {
        if (kInputSet[k] == Field::barCount)
            host.setText(Field::barCount, std::to_string(reading.barCount));
        else
            host.setText(kInputSet[k], reading.texts[k]);
    }
}

std::string notAnInteger(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

InputSetReading readInputSetFile(const QString &path)
{
    return readInputFile(path, [](const QString &file, const QByteArray &bytes) {
        return looksLikeXml(bytes) ? parseInputSetXml(file, bytes) : parseInputSetText(file, bytes);
    });
}

} // namespace zw
