#include "files/batch_job.h"

#include "analysis/inputs/input_review.h"
#include "files/file_access.h"
#include "files/input_set.h"
#include "platform/numbers/errors.h"
#include "platform/qt/translations.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace zw {

namespace {

// A field that the batch tool fills from its command line, with the option and its text.
struct OptionField {
    Field field;
    std::string_view option;
    std::string text;
};

// The job's fields set by option; the design point only when one is asked for (a missing
// half is 0).
std::vector<OptionField> optionFields(const BatchJob &job)
{
    std::vector<OptionField> fields;
    for (const auto &[field, option, value] :
         {std::tuple{Field::gridX, "--grid-x", job.gridX}, std::tuple{Field::gridY, "--grid-y", job.gridY},
          std::tuple{Field::stepM, "--step-m", job.stepM}, std::tuple{Field::stepN, "--step-n", job.stepN}})
        if (value)
            fields.push_back({field, option, std::to_string(*value)});
    if (job.designN || job.designM) {
        fields.push_back({Field::designForce, "--ned", job.designN.value_or("0")});
        fields.push_back({Field::designMoment, "--med", job.designM.value_or("0")});
    }
    return fields;
}

// The fields a failure came from with their texts: the input's first ("<file>, fck
// (element fck) '1E400'"), then the options ("--grid-x '50'").
std::string describeSources(const FailureSources &sources, const std::vector<OptionField> &options,
                            const TextFieldsHost &host, const std::string &input)
{
    std::string fromInput;
    std::string fromOptions;
    for (const Field field : sources.fields) {
        const std::string text = " '" + host.text(field) + "'";
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const OptionField &entry) { return entry.field == field; });
        if (option != options.end()) {
            fromOptions += ", " + std::string(option->option) + text;
            continue;
        }
        fromInput += ", " + fieldLabel(field, translated) + text;
    }
    return fromInput.empty() ? fromOptions.substr(2) : input + fromInput + fromOptions;
}

// The values of the file that an option replaces (unless the file has the start text,
// which is what a file without the element says too).
std::vector<std::string> replacedValues(const InputSetReading &reading, const std::vector<OptionField> &options)
{
    std::vector<std::string> found;
    for (std::size_t k = 0; k < reading.texts.size(); ++k) {
        const std::string &typed = reading.texts[k];
        const Field field = kInputSet[k];
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const OptionField &entry) { return entry.field == field; });
        if (option != options.end() && option->text != typed && typed != fieldRow(field).elementDefault)
            found.push_back(
                QCoreApplication::translate("BatchJob", "%1: '%2' is not taken: the command line sets it (%3 %4)")
                    .arg(QString::fromStdString(fieldLabel(field, translated)), QString::fromStdString(typed),
                         QString::fromUtf8(option->option), QString::fromStdString(option->text))
                    .toStdString());
    }
    return found;
}

// How a warning says what the calculation takes instead of a field's text.
// ("'abc' is not a number; …"), empty for an issue that is no substitution.
QString substitutionWarning(const InputIssue &issue)
{
    const char *pattern = nullptr;
    switch (issue.kind) {
    case IssueKind::notANumber:
    case IssueKind::empty:
        pattern = QT_TRANSLATE_NOOP("BatchJob", "'%1' is not a number; the calculation takes the default %2");
        break;
    case IssueKind::minusDropped:
        pattern = QT_TRANSLATE_NOOP("BatchJob", "'%1' is negative; the calculation drops the minus and takes %2");
        break;
    case IssueKind::barCountClamped:
        pattern = QT_TRANSLATE_NOOP("BatchJob", "'%1' is not a bar count from 4 to 16; the calculation takes %2");
        break;
    case IssueKind::coverCorrected:
        pattern = QT_TRANSLATE_NOOP("BatchJob",
                                    "'%1' is larger than the radius; the calculation takes a tenth of the radius, %2");
        break;
    case IssueKind::outsideRange:
    case IssueKind::pileCover:
        return {};
    }
    return QCoreApplication::translate("BatchJob", pattern)
        .arg(QString::fromStdString(issue.typed), QString::fromStdString(issue.used));
}

// The command line's flag of each integration option, in kIntegrationElements' order.
constexpr std::array<std::string_view, kIntegrationElements.size()> kIntegrationFlags{"--exact", "--net"};

// An integration option that the file has on and the command line's flags do not.
std::vector<std::string> replacedOptions(const InputSetReading &reading, IntegrationOptions integration)
{
    std::vector<std::string> found;
    for (std::size_t k = 0; reading.integration && k < kIntegrationElements.size(); ++k)
        if ((*reading.integration).*kIntegrationElements[k].option && !(integration.*kIntegrationElements[k].option))
            found.push_back(
                QCoreApplication::translate("BatchJob",
                                            "element %1: '1' is not taken: the command line computes without %2")
                    .arg(QString::fromUtf8(kIntegrationElements[k].element), QString::fromUtf8(kIntegrationFlags[k]))
                    .toStdString());
    return found;
}

} // namespace

CalculationResults runBatchJob(TextFieldsHost &host, const BatchJob &job,
                               const std::function<void(const std::string &)> &warn)
{
    startAfresh(host.state());
    InputSetReading reading;
    if (!job.inputFile.isEmpty()) {
        reading = readInputSetFile(job.inputFile);
        applyInputSet(host, reading);
    }
    // The options come after the file: the grid, the chart steps, the design point and the
    // integration are the command line's, whatever the file holds of them.
    const std::vector<OptionField> options = optionFields(job);
    for (const OptionField &option : options)
        host.setText(option.field, option.text);
    // Named only in a message: a run without one reads no translations.
    const auto source = [&] {
        return job.inputFile.isEmpty() ? QCoreApplication::translate("BatchJob", "the start values").toStdString()
                                       : fileLabel(job.inputFile);
    };
    host.setFactors(job.factors);
    const std::vector<InputIssue> issues = reviewInputs(givenTexts(host), job.factors);
    if (warn) {
        for (const std::string &replaced : replacedValues(reading, options))
            warn(source() + ", " + replaced);
        for (const InputIssue &issue : issues)
            if (const QString what = substitutionWarning(issue); !what.isEmpty())
                warn(source() + ", " + fieldLabel(issue.field, translated) + ": " + what.toStdString());
        for (const std::string &option : replacedOptions(reading, job.integration))
            warn(source() + ", " + option);
    }

    // A failure traced to fields is told with the fields' names and texts.
    const auto named = [&](const auto &step) {
        try {
            step();
        } catch (const FailureSources &sources) {
            throw Error(describeSources(sources, options, host, source()) + ": "
                        + dynamic_cast<const std::exception &>(sources).what());
        }
    };
    std::optional<CalculationResults> results;
    named([&] {
        host.redrawSection();
        results = runCalculation(host.state(), host, job.integration);
    });
    if (!results)
        throw Error(source() + ", " + fieldLabel(Field::fireDepth, translated) + " '" + host.text(Field::fireDepth)
                    + "': " + host.messages().back());
    host.enableResultButtons();
    results->inputFile = job.inputFile.toStdString();
    results->inputIssues = issues;

    // A file's design point is one that differs from what a file without it says.
    const auto typedPoint = [&](Field field) { return host.text(field) != fieldRow(field).elementDefault; };
    if (job.designN || job.designM || typedPoint(Field::designForce) || typedPoint(Field::designMoment))
        named([&] { results->designPoint = readDesignPoint(host.state(), host); });
    return std::move(*results);
}

} // namespace zw
