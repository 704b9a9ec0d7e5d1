#pragma once
// The calculation run behind the "Obliczenia" button: field texts in, one results value
// out. It reads and writes the fields through CalculationHost, so that the window, the
// batch tool and the tests can each provide them; it returns, and its caller decides what
// to redraw.

#include "analysis/section/calculation_results.h"
#include "analysis/texts/core_text.h"
#include "analysis/section/integration_options.h"

#include "analysis/inputs/input_fields.h"
#include "analysis/section/section_factors.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zw {

struct CalculationState;

// What the run needs of the main window.
class CalculationHost {
public:
    virtual ~CalculationHost() = default;
    // The text of a field (UTF-8).
    virtual std::string text(Field field) const = 0;
    // Writes a field's text; a real change runs the window's change handling.
    virtual void setText(Field field, const std::string &text) = 0;
    // The text the field was given, typed or loaded, before the program changed it (a
    // dropped leading minus, a bar count kept within 4 to 16, a corrected cover).
    virtual std::string givenText(Field field) const { return text(field); }
    // A plain message box with the application title; returns when dismissed.
    virtual void message(const std::string &text) = 0;
    // How the run's messages (the fire depth, a grid too dense) are said: in English unless
    // the host shows them to the user in the user's language.
    virtual Translator translator() const { return inEnglish; }
    // A field's value given as a number in the field's unit, which the run takes in place of
    // the field's text (the reinforcement search's bar sets); nothing: the text is read.
    virtual std::optional<double> number(Field) const { return std::nullopt; }
    // The section's own factors and the bored pile, which the load-case window's member data hold.
    virtual SectionFactors factors() const { return {}; }
};

// The fields a failure of the run came from, carried beside the failure's own message
// (which the window shows as it is) so that the batch tool can name them.
struct FailureSources {
    virtual ~FailureSources() = default;
    std::vector<Field> fields;
};

// A failure of type Failure (FloatingPointError, ConversionError) traced to its fields.
template <typename Failure>
struct FailureFromFields : Failure, FailureSources {
    FailureFromFields(const Failure &failure, std::vector<Field> sources) : Failure(failure)
    {
        fields = std::move(sources);
    }
};

// The message of a fire depth larger than the radius, context "CalculationRun".
inline constexpr const char *kFireDepthTooLarge = QT_TRANSLATE_NOOP("CalculationRun",
                                                                    "the fire depth exceeds the section's radius");

// The whole run, with the concrete summed as `options` say: read every field, derive the
// design values, lay out the bar rings, build the depth table and the grid, integrate the
// curves and their extremes, mark the results current and, with a positive fire depth,
// compute the fire curves. Returns the results (without an input file, which the caller
// knows), or nothing when a fire depth beyond the radius stopped it with a message.
// A section view that corrects a too large cover does so before the run (the run then
// reads the corrected field). Failures leave the state as far as the run got and leave as
// exceptions (zw::Error) for the error reporter; an arithmetic one also carries
// FailureSources, the fields of the step that failed.
std::optional<CalculationResults> runCalculation(CalculationState &state, CalculationHost &host,
                                                 const IntegrationOptions &options);

// What the state holds after a run that returned nothing or failed: the normal curves
// while they match the inputs (without the fire curves when those failed), else nothing.
std::optional<CalculationResults> lastResults(const CalculationState &state);

// The calculation as at program start: every table released, the start values' grid
// steps and flags.
void startAfresh(CalculationState &state);

// A state of its own, as at program start, for code that holds one without seeing its
// variables (the window, a batch worker).
std::shared_ptr<CalculationState> makeCalculationState();

// The design point of "Pokaż (NEd, MEd)" (M = MEd, N = NEd): NEd, then MEd, by strict
// reads of their fields. A text that is not a number raises ConversionError at that read
// (with FailureSources naming the field).
TSilaMoment readDesignPoint(CalculationState &state, const CalculationHost &host);

} // namespace zw
