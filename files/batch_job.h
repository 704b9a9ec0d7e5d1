#pragma once
// A calculation without the window: the fields at the main window's start texts, an
// input file loaded into them as "Wczytaj dane" does, then the run of "Obliczenia".
// The curves are the ones the desktop program shows for the same file.

#include "analysis/section/calculation_results.h"
#include "analysis/inputs/field_defaults.h"
#include "analysis/section/integration_options.h"
#include "files/text_fields_host.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zw {

// The start value of a whole-number field.
constexpr std::int32_t startNumber(Field field)
{
    return static_cast<std::int32_t>(fieldRow(field).fallback);
}

struct BatchJob {
    QString inputFile; // an input file of either format; empty for the start texts
    // The fields of the same names, each at least 1; none: the input file's (the start
    // value without one).
    std::optional<std::int32_t> gridX; // grid columns across the diameter
    std::optional<std::int32_t> gridY; // grid rows across the diameter
    std::optional<std::int32_t> stepM; // chart grid step [kNm]
    std::optional<std::int32_t> stepN; // chart grid step [kN]
    // The design point texts (Field::designForce, Field::designMoment) shown as after
    // "Pokaż (NEd, MEd)"; without them the input file's, when it has one (NEd or MEd other
    // than 0), else none is shown.
    std::optional<std::string> designN;
    std::optional<std::string> designM;
    IntegrationOptions integration; // the grid over the gross section unless chosen otherwise
    SectionFactors factors;         // the member data's, which the curves take
};

// Starts the calculation afresh (as at program start), loads the input file, sets the grid
// fields of `host` that the job gives (over the file's) and runs the calculation on `host` with
// the job's integration options, as "Obliczenia" does; the fields then hold what the
// window would show. Returns the run's results, naming the input file, with the design point read
// strictly afterwards when the job or the file has one. Throws Error naming the file and the value
// for an input file that cannot be loaded and for a fire depth larger than the radius,
// and the calculation's failures with the fields they came from (by their name and element
// in the file, or by the option that set them) and their texts. Before the calculation,
// `warn` receives one line for every value that the calculation takes otherwise than the
// file has it, naming the file, the field, the text and what is taken instead: a dropped
// leading minus, a bar count kept within 4 to 16, a cover larger than the radius replaced
// by a tenth of it, a text that is not a number taking the field's default, and a value
// other than its start text, or an integration option on, that the job's own (the
// command line's options) replaces. The results carry every input not taken as given or
// not plausible (reviewInputs), on which no verdict is given.
CalculationResults runBatchJob(TextFieldsHost &host, const BatchJob &job,
                               const std::function<void(const std::string &)> &warn = {});

} // namespace zw
