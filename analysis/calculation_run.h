#pragma once
// The calculation run behind the "Obliczenia" button: field texts in, the shared state
// of unt_struktury.h out. It needs a few things of the main window, gathered in
// CalculationHost so that the window, the batch tool and the tests can each provide them.

#include "analysis/input_fields.h"

#include <string>
#include <utility>
#include <vector>

namespace zw {

// What the run needs of the main window.
class CalculationHost {
public:
    virtual ~CalculationHost() = default;
    // The text of a field (UTF-8).
    virtual std::string text(Field field) const = 0;
    // Writes a field's text; a real change runs the window's change handling.
    virtual void setText(Field field, const std::string &text) = 0;
    // Enables "Pokaż (NEd, MEd)", "Drukowanie" and "Zapisz M-N".
    virtual void enableResultButtons() = 0;
    // A plain message box with the application title; returns when dismissed.
    virtual void message(const std::string &text) = 0;
    // Redraws the section view from the current field texts (may correct the cover field).
    virtual void redrawSection() = 0;
    // Shows the chart window (bringing it up if hidden) and repaints it.
    virtual void showChart() = 0;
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

// The message of a fire depth larger than the radius.
inline constexpr const char *kFireDepthTooLarge = "za duża wartość głębokości opalenia";

// The whole run: redraw the section view, read every field, derive the design values,
// lay out the bar rings, build the depth table and the grid, integrate the curves and
// their extremes, mark the results current and, with a positive fire depth, compute the
// fire curves; then show the chart. Failures leave the state as far as the run got and
// leave as exceptions (zw::Error) for the error reporter; an arithmetic one also carries
// FailureSources, the fields of the step that failed.
void run_calculation(CalculationHost &host);

// The design point of "Pokaż (NEd, MEd)": NEd, then MEd, by strict reads of their fields,
// then Pokaz_Punkt. A text that is not a number raises ConversionError at that read (with
// FailureSources naming the field), so NEd stays stored when only MEd fails and
// Pokaz_Punkt keeps its value.
void readDesignPoint(const CalculationHost &host);

} // namespace zw
