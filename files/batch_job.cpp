#include "files/batch_job.h"

#include "analysis/field_defaults.h"
#include "files/file_access.h"
#include "files/input_set.h"
#include "platform/numbers/errors.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zw {

namespace {

// The fields that the batch tool fills from its command line, by option.
constexpr std::pair<std::string_view, std::string_view> kOptionFields[] = {
    {field::PodzialX, "--grid-x"}, {field::PodzialY, "--grid-y"}, {field::SkokM, "--step-m"},
    {field::SkokN, "--step-n"},    {field::NEd, "--ned"},         {field::MEd, "--med"},
};

// A field as the messages name it: its element in the input file, if it has one, and its control.
std::string fieldName(std::string_view control)
{
    for (const InputSetEntry &entry : kInputSet)
        if (entry.control == control)
            return std::string(entry.element) + " (" + std::string(control) + ")";
    return std::string(control);
}

// The fields a failure came from with their texts: the input's first ("<file>, fck
// (lbe_Fck_) '1E400'"), then the options ("--grid-x '50'").
std::string describeSources(const FailureSources &sources, const TextFieldsHost &host, const std::string &input)
{
    std::string fromInput;
    std::string fromOptions;
    for (const std::string_view control : sources.controls) {
        const std::string text = " '" + host.text(control) + "'";
        const auto option = std::find_if(std::begin(kOptionFields), std::end(kOptionFields),
                                         [&](const auto &entry) { return entry.first == control; });
        if (option != std::end(kOptionFields)) {
            fromOptions += ", " + std::string(option->second) + text;
            continue;
        }
        fromInput += ", " + fieldName(control) + text;
    }
    return fromInput.empty() ? fromOptions.substr(2) : input + fromInput + fromOptions;
}

} // namespace

CalculationResults runBatchJob(TextFieldsHost &host, const BatchJob &job,
                               const std::function<void(const std::string &)> &warn)
{
    startAfresh();
    host.setText(field::PodzialX, std::to_string(job.gridX));
    host.setText(field::PodzialY, std::to_string(job.gridY));
    host.setText(field::SkokM, std::to_string(job.stepM));
    host.setText(field::SkokN, std::to_string(job.stepN));
    const bool designPoint = job.designN || job.designM;
    if (designPoint) {
        host.setText(field::NEd, job.designN.value_or("0"));
        host.setText(field::MEd, job.designM.value_or("0"));
    }
    if (!job.inputFile.isEmpty())
        applyInputSet(host, readInputSetFile(job.inputFile));
    const std::string source = job.inputFile.isEmpty() ? "the start values" : fileLabel(job.inputFile);
    if (warn)
        for (const FieldFallback &fallback : fieldFallbacks(host))
            warn(source + ", " + fieldName(fallback.control) + ": '" + fallback.text
                 + "' is not a number; the calculation takes the default " + fallback.defaultText);

    // A failure traced to fields is told with the fields' names and texts.
    const auto named = [&](const auto &step) {
        try {
            step();
        } catch (const FailureSources &sources) {
            throw Error(describeSources(sources, host, source) + ": "
                        + dynamic_cast<const std::exception &>(sources).what());
        }
    };
    std::optional<CalculationResults> results;
    named([&] {
        host.redrawSection();
        results = runCalculation(host, job.integration);
    });
    if (!results)
        throw Error(source + ", glebokosc (" + std::string(field::Glebokosc) + ") '" + host.text(field::Glebokosc)
                    + "': " + host.messages().back() + " (the fire depth exceeds the section's radius)");
    host.enableResultButtons();
    results->inputFile = job.inputFile.toStdString();

    if (designPoint)
        named([&] { results->designPoint = readDesignPoint(host); });
    return std::move(*results);
}

} // namespace zw
