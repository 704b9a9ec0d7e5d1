#include "files/batch_job.h"

#include "analysis/field_defaults.h"
#include "analysis/field_rules.h"
#include "analysis/section_geometry.h"
#include "files/file_access.h"
#include "files/input_set.h"
#include "platform/numbers/errors.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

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

// A field the calculation takes otherwise than the file has it, and the text it takes.
struct Substitution {
    std::string_view control;
    std::string typed;
    std::string what; // "is not a number; the calculation takes the default 50"
};

// What the fields make of the file's values, as the window does on loading and
// calculating: a dropped leading minus, a bar count kept within 4 to 16, a cover larger
// than the radius replaced, a text that is not a number taking the field's default.
std::vector<Substitution> substitutions(const InputSetReading &reading, const TextFieldsHost &host)
{
    std::vector<Substitution> found;
    for (std::size_t k = 0; k < reading.texts.size(); ++k) {
        const std::string &typed = reading.texts[k];
        if (k == kBarCountIndex) {
            const int used = clampBarCount(reading.barCount);
            if (used != reading.barCount)
                found.push_back({field::LiczbaPret, typed,
                                 "is not a bar count from 4 to 16; the calculation takes " + std::to_string(used)});
        } else if (withoutLeadingMinus(typed) != typed) {
            found.push_back({kInputSet[k].control, typed,
                             "is negative; the calculation drops the minus and takes " + withoutLeadingMinus(typed)});
        }
    }
    const SectionGeometry section = sectionGeometry({host.text(field::Srednica), host.text(field::PolePret),
                                                     host.text(field::Otulina), host.text(field::Glebokosc),
                                                     host.text(field::LiczbaPret)});
    if (section.correctedCover)
        found.push_back(
            {field::Otulina, host.text(field::Otulina),
             "is larger than the radius; the calculation takes a tenth of the radius, " + *section.correctedCover});
    for (const FieldFallback &fallback : fieldFallbacks(host))
        found.push_back({fallback.control, fallback.text,
                         "is not a number; the calculation takes the default " + fallback.defaultText});
    return found;
}

} // namespace

BatchResults runBatchJob(TextFieldsHost &host, const BatchJob &job,
                         const std::function<void(const std::string &)> &warn)
{
    Zeruj_Stan();
    Ustaw_Stan_Domyslny();
    integrationOptions = job.integration;
    host.setText(field::PodzialX, std::to_string(job.gridX));
    host.setText(field::PodzialY, std::to_string(job.gridY));
    host.setText(field::SkokM, std::to_string(job.stepM));
    host.setText(field::SkokN, std::to_string(job.stepN));
    const bool designPoint = job.designN || job.designM;
    if (designPoint) {
        host.setText(field::NEd, job.designN.value_or("0"));
        host.setText(field::MEd, job.designM.value_or("0"));
    }
    InputSetReading reading;
    if (!job.inputFile.isEmpty()) {
        reading = readInputSetFile(job.inputFile);
        applyInputSet(host, reading);
    }
    const std::string source = job.inputFile.isEmpty() ? "the start values" : fileLabel(job.inputFile);
    if (warn)
        for (const Substitution &substitution : substitutions(reading, host))
            warn(source + ", " + fieldName(substitution.control) + ": '" + substitution.typed + "' "
                 + substitution.what);

    // A failure traced to fields is told with the fields' names and texts.
    const auto named = [&](const auto &step) {
        try {
            step();
        } catch (const FailureSources &sources) {
            throw Error(describeSources(sources, host, source) + ": "
                        + dynamic_cast<const std::exception &>(sources).what());
        }
    };
    const std::size_t messagesBefore = host.messages().size();
    named([&] { run_calculation(host); });
    if (host.messages().size() != messagesBefore)
        throw Error(source + ", glebokosc (" + std::string(field::Glebokosc) + ") '" + host.text(field::Glebokosc)
                    + "': " + host.messages().back() + " (the fire depth exceeds the section's radius)");

    if (designPoint)
        named([&] { readDesignPoint(host); });

    BatchResults results{Tab_SilaMoment_A, Tab_SilaMoment_B, std::nullopt};
    if (Obliczono_Pozar)
        results.fire = Tab_SilaMoment_Pozar;
    return results;
}

} // namespace zw
