#pragma once
// A calculation without the window: the fields at the main window's start texts, an
// input file loaded into them as "Wczytaj dane" does, then the run of "Obliczenia".
// The curves are the ones the desktop program shows for the same file.

#include "analysis/calculation_results.h"
#include "analysis/field_defaults.h"
#include "analysis/integration_options.h"
#include "files/text_fields_host.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zw {

struct BatchJob {
    QString inputFile;                       // an input file of either format; empty for the start texts
    std::int32_t gridX = fallback::PodzialX; // lbe_podziaX_, grid columns across the diameter, at least 1
    std::int32_t gridY = fallback::PodzialY; // lbe_podziaY_, grid rows across the diameter, at least 1
    std::int32_t stepM = fallback::SkokM;    // lbe_skok_M_, chart grid step [kNm], at least 1
    std::int32_t stepN = fallback::SkokN;    // lbe_skok_N_, chart grid step [kN], at least 1
    // The design point texts (lbe_NEd_, lbe_MEd_) shown as after "Pokaż (NEd, MEd)";
    // without them no design point is shown.
    std::optional<std::string> designN;
    std::optional<std::string> designM;
    IntegrationOptions integration; // the grid over the gross section unless chosen otherwise
};

// Starts the calculation afresh (as at program start), sets the grid fields of `host` from
// the job, loads the input file and runs the calculation on `host` with the job's
// integration options, as "Obliczenia" does; the fields then hold what the window would
// show. Returns the run's results, naming the input file, with the design point read
// strictly afterwards when the job has one. Throws Error naming the file and the value
// for an input file that cannot be loaded and for a fire depth larger than the radius,
// and the calculation's failures with the fields they came from (by their element in the
// file, or by the option that set them) and their texts. Before the calculation, `warn`
// receives one line for every field whose text is not a number and so is computed with
// its default, naming the file, the field and the default.
CalculationResults runBatchJob(TextFieldsHost &host, const BatchJob &job,
                               const std::function<void(const std::string &)> &warn = {});

} // namespace zw
