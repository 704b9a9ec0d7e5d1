#include "files/batch_job.h"

#include "analysis/input_review.h"
#include "files/file_access.h"
#include "files/input_set.h"
#include "platform/numbers/errors.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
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
    std::vector<OptionField> fields{
        {Field::gridX, "--grid-x", std::to_string(job.gridX)},
        {Field::gridY, "--grid-y", std::to_string(job.gridY)},
        {Field::stepM, "--step-m", std::to_string(job.stepM)},
        {Field::stepN, "--step-n", std::to_string(job.stepN)},
    };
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
        fromInput += ", " + fieldLabel(field) + text;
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
            found.push_back(fieldLabel(field) + ": '" + typed + "' is not taken: the command line sets it ("
                            + std::string(option->option) + " " + option->text + ")");
    }
    return found;
}

// How a warning says what the calculation takes instead of a field's text.
std::string substitutionWarning(const InputIssue &issue)
{
    switch (issue.kind) {
    case IssueKind::notANumber:
    case IssueKind::empty:
        return "is not a number; the calculation takes the default " + issue.used;
    case IssueKind::minusDropped:
        return "is negative; the calculation drops the minus and takes " + issue.used;
    case IssueKind::barCountClamped:
        return "is not a bar count from 4 to 16; the calculation takes " + issue.used;
    case IssueKind::coverCorrected:
        return "is larger than the radius; the calculation takes a tenth of the radius, " + issue.used;
    case IssueKind::outsideRange:
        break;
    }
    return {};
}

// The command line's flag of each integration option, in kIntegrationElements' order.
constexpr std::array<std::string_view, kIntegrationElements.size()> kIntegrationFlags{"--exact", "--net"};

// An integration option that the file has on and the command line's flags do not.
std::vector<std::string> replacedOptions(const InputSetReading &reading, IntegrationOptions integration)
{
    std::vector<std::string> found;
    for (std::size_t k = 0; reading.integration && k < kIntegrationElements.size(); ++k)
        if ((*reading.integration).*kIntegrationElements[k].option && !(integration.*kIntegrationElements[k].option))
            found.push_back("element " + std::string(kIntegrationElements[k].element)
                            + ": '1' is not taken: the command line computes without "
                            + std::string(kIntegrationFlags[k]));
    return found;
}

} // namespace

CalculationResults runBatchJob(TextFieldsHost &host, const BatchJob &job,
                               const std::function<void(const std::string &)> &warn)
{
    startAfresh();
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
    const std::string source = job.inputFile.isEmpty() ? "the start values" : fileLabel(job.inputFile);
    const std::vector<InputIssue> issues = reviewInputs(givenTexts(host));
    if (warn) {
        for (const std::string &replaced : replacedValues(reading, options))
            warn(source + ", " + replaced);
        for (const InputIssue &issue : issues)
            if (const std::string what = substitutionWarning(issue); !what.empty())
                warn(source + ", " + fieldLabel(issue.field) + ": '" + issue.typed + "' " + what);
        for (const std::string &option : replacedOptions(reading, job.integration))
            warn(source + ", " + option);
    }

    // A failure traced to fields is told with the fields' names and texts.
    const auto named = [&](const auto &step) {
        try {
            step();
        } catch (const FailureSources &sources) {
            throw Error(describeSources(sources, options, host, source) + ": "
                        + dynamic_cast<const std::exception &>(sources).what());
        }
    };
    std::optional<CalculationResults> results;
    named([&] {
        host.redrawSection();
        results = runCalculation(host, job.integration);
    });
    if (!results)
        throw Error(source + ", " + fieldLabel(Field::fireDepth) + " '" + host.text(Field::fireDepth)
                    + "': " + host.messages().back() + " (the fire depth exceeds the section's radius)");
    host.enableResultButtons();
    results->inputFile = job.inputFile.toStdString();
    results->inputIssues = issues;

    if (job.designN || job.designM)
        named([&] { results->designPoint = readDesignPoint(host); });
    return std::move(*results);
}

} // namespace zw
