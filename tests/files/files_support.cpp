/*
 * Gives the file tests their common ground: raw bytes to and from disk, lists turned into the
 * project types and back, a guard for reads that might block on a pipe, and a calculation run
 * without the command line. The list conversions let a test write its texts once, hand them to a
 * writer and compare what a reader returns. Failures are recorded in QTest, which does not throw,
 * so the helpers still return to their caller.
 */
#include "files_support.h"

#include "field_names_support.h"
#include "files/text_fields_host.h"

#include <QFile>
#include <QTest>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <unistd.h>

namespace zw::test {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QFAIL(qPrintable("cannot write " + path));
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable("cannot read " + path), __FILE__, __LINE__);
        return {};
    }
    return file.readAll();
}

std::optional<QString> readOfPipe(const QString &fifo, const std::function<QString()> &read)
{
    std::future<QString> reading = std::async(std::launch::async, read);
    if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return reading.get();
    ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY));
    // Opening the write end released the reader and closing it gave end of file; the wait keeps
    // what `read` refers to alive until the thread is done.
    reading.wait();
    return std::nullopt;
}

Project project(const InputTexts &texts, const std::vector<LoadCase> &loadCases, IntegrationOptions integration,
                const MemberTexts &member, const TitleTexts &title)
{
    Project project;
    project.texts = texts;
    project.loadCases = loadCases;
    project.integration = integration;
    project.member = member;
    project.title = title;
    return project;
}

InputTexts inputTexts(const QStringList &texts)
{
    InputTexts result;
    // A list shorter than the set leaves the remaining texts empty, since value() gives an empty
    // string past the end.
    for (std::size_t k = 0; k < result.size(); ++k)
        result[k] = texts.value(static_cast<qsizetype>(k)).toStdString();
    return result;
}

QStringList readTexts(const InputSetReading &reading)
{
    QStringList texts;
    for (const auto &text : reading.texts)
        texts << QString::fromStdString(text);
    return texts;
}

CalculationResults calculateDirectly(const FieldTexts &texts, const IntegrationOptions &options)
{
    TextFieldsHost host;
    for (const auto &[control, text] : texts)
        host.setText(fieldOf(control), text.toStdString());
    host.redrawSection();
    std::optional<CalculationResults> results = runCalculation(host.state(), host, options);
    if (!results)
        QTest::qFail("the calculation gave no curves", __FILE__, __LINE__);
    // qFail does not leave the function, so empty results stand in when there are none.
    return results.value_or(CalculationResults{});
}

} // namespace zw::test
