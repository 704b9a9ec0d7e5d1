#pragma once
// A stand-in for the main window: field texts by field, and a record of what the
// calculation run asked of the window.

#include "analysis/section/calculation_run.h"
#include "analysis/inputs/field_rules.h"
#include "analysis/section/section_geometry.h"
#include "state_support.h"

#include <array>
#include <string>
#include <vector>

namespace zw::test {

class FakeHost : public CalculationHost {
public:
    FakeHost()
    {
        for (const FieldRow &row : kMainWindowFields)
            fields[static_cast<std::size_t>(row.id)] = row.startText;
    }

    // The texts the main window starts with.
    std::array<std::string, kFieldCount> fields;
    // Whether redrawing the section view replaces a too large cover, as the window's does.
    bool sectionViewCorrectsCover = true;
    // The load-case window's factors.
    SectionFactors sectionFactors;

    std::vector<std::string> messages;
    std::vector<Field> writtenFields; // in order of writing

    FakeHost &set(Field field, std::string text)
    {
        fields[static_cast<std::size_t>(field)] = std::move(text);
        return *this;
    }

    std::string text(Field field) const override { return fields[static_cast<std::size_t>(field)]; }

    // Like the window: a real change of a calculation input invalidates the results.
    void setText(Field field, const std::string &value) override
    {
        writtenFields.push_back(field);
        auto &current = fields[static_cast<std::size_t>(field)];
        if (current == value)
            return;
        current = value;
        if (fieldRow(field).calculationInput)
            invalidateResults(state);
    }

    void message(const std::string &value) override { messages.push_back(value); }
    SectionFactors factors() const override { return sectionFactors; }

    // The window's redraw before a run.
    void redrawSection()
    {
        if (!sectionViewCorrectsCover)
            return;
        if (const auto cover = sectionGeometry(sectionTexts(*this)).correctedCover)
            setText(Field::cover, *cover);
    }
};

// "Obliczenia" as the window runs it: the section view's redraw, then the run with the
// integration options the state holds (those of the program's start unless a test set them).
inline std::optional<CalculationResults> calculate(FakeHost &host)
{
    host.redrawSection();
    return runCalculation(state, host, state.integrationOptions);
}

// The curves of the start values with a fire depth of 0,05 m, computed from a fresh start:
// the four curves a check against fire curves needs.
inline CheckedCurves fireRunCurves()
{
    startAfresh(state);
    FakeHost host;
    host.set(Field::fireDepth, "0,05");
    return calculate(host).value().curves;
}

} // namespace zw::test
