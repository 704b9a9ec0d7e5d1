#pragma once
// A stand-in for the main window: field texts in a map, and a record of what the
// calculation run asked of the window.

#include "analysis/calculation_run.h"
#include "analysis/field_rules.h"
#include "analysis/section_geometry.h"
#include "analysis/unt_struktury.h"

#include <map>
#include <string>
#include <vector>

namespace zw::test {

class FakeHost : public CalculationHost {
public:
    // The texts the main window starts with.
    std::map<std::string, std::string, std::less<>> fields{
        {std::string(field::Fck), "50"},        {std::string(field::GammaC), "1,4"},
        {std::string(field::Srednica), "0,5"},  {std::string(field::Otulina), "0,05"},
        {std::string(field::Fyd), "435"},       {std::string(field::Es), "200"},
        {std::string(field::NEd), "0"},         {std::string(field::MEd), "0"},
        {std::string(field::Glebokosc), "0"},   {std::string(field::FydPozar), "435"},
        {std::string(field::EsPozar), "200"},   {std::string(field::LiczbaPret), "4"},
        {std::string(field::PolePret), "2,02"}, {std::string(field::PodzialX), "50"},
        {std::string(field::PodzialY), "100"},  {std::string(field::SkokM), "100"},
        {std::string(field::SkokN), "1000"},
    };
    // Whether redrawing the section view replaces a too large cover, as the window's does.
    bool sectionViewCorrectsCover = true;

    std::vector<std::string> messages;
    std::vector<std::string> writtenFields; // control names, in order of writing

    FakeHost &set(std::string_view control, std::string text)
    {
        fields[std::string(control)] = std::move(text);
        return *this;
    }

    std::string text(std::string_view control) const override
    {
        const auto it = fields.find(control);
        return it == fields.end() ? std::string() : it->second;
    }

    // Like the window: a real change of a calculation input invalidates the results.
    void setText(std::string_view control, const std::string &value) override
    {
        writtenFields.emplace_back(control);
        auto &current = fields[std::string(control)];
        if (current == value)
            return;
        current = value;
        if (isCalculationInput(control))
            invalidateResults();
    }

    void message(const std::string &value) override { messages.push_back(value); }

    // The window's redraw before a run.
    void redrawSection()
    {
        if (!sectionViewCorrectsCover)
            return;
        const SectionGeometry g = sectionGeometry({text(field::Srednica), text(field::PolePret), text(field::Otulina),
                                                   text(field::Glebokosc), text(field::LiczbaPret)});
        if (g.correctedCover)
            setText(field::Otulina, *g.correctedCover);
    }
};

// "Obliczenia" as the window runs it: the section view's redraw, then the run with the
// integration options the state holds (those of the program's start unless a test set them).
inline std::optional<CalculationResults> calculate(FakeHost &host)
{
    host.redrawSection();
    return runCalculation(host, integrationOptions);
}

} // namespace zw::test
