#pragma once
// The calculation run behind the "Obliczenia" button: field texts in, one results value
// out. It reads and writes the fields through CalculationHost, so that the window, the
// batch tool and the tests can each provide them; it returns, and its caller decides what
// to redraw.

#include "analysis/calculation_results.h"
#include "analysis/integration_options.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zw {

// Control names of the main window's fields, as the host knows them.
namespace field {
inline constexpr std::string_view Fck = "lbe_Fck_";
inline constexpr std::string_view GammaC = "lbe_gammaC_";
inline constexpr std::string_view Srednica = "lbe_Srednica_";
inline constexpr std::string_view Otulina = "lbe_Otulina_";
inline constexpr std::string_view Fyd = "lbe_Fyd_";
inline constexpr std::string_view Es = "lbe_Es_";
inline constexpr std::string_view MEd = "lbe_MEd_";
inline constexpr std::string_view NEd = "lbe_NEd_";
inline constexpr std::string_view SkokM = "lbe_skok_M_";
inline constexpr std::string_view SkokN = "lbe_skok_N_";
inline constexpr std::string_view PodzialX = "lbe_podziaX_";
inline constexpr std::string_view PodzialY = "lbe_podziaY_";
inline constexpr std::string_view LiczbaPret = "lbe_Liczba_Pret_";
inline constexpr std::string_view PolePret = "lbe_Pole_Pret";
inline constexpr std::string_view Glebokosc = "lbe_Glebokosc_";
inline constexpr std::string_view FydPozar = "lbe_Fyd_Pozar_";
inline constexpr std::string_view EsPozar = "lbe_Es_Pozar_";
} // namespace field

// The seventeen fields with the texts the main window starts with.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kFieldStartTexts{{
    {field::Fck, "50"},
    {field::GammaC, "1,4"},
    {field::Srednica, "0,5"},
    {field::Otulina, "0,05"},
    {field::Fyd, "435"},
    {field::Es, "200"},
    {field::MEd, "0"},
    {field::NEd, "0"},
    {field::SkokM, "100"},
    {field::SkokN, "1000"},
    {field::PodzialX, "50"},
    {field::PodzialY, "100"},
    {field::LiczbaPret, "4"},
    {field::PolePret, "2,02"},
    {field::Glebokosc, "0"},
    {field::FydPozar, "435"},
    {field::EsPozar, "200"},
}};

// The start text of a field (empty for a name that is not one of the seventeen).
std::string_view startText(std::string_view control);

// What a field's lenient read gives for a text that is not a number: its start value,
// except the bar area, which the calculation then takes as no steel at all (the section
// view still draws bars of the start area).
namespace fallback {
inline constexpr long double Fck = 50; // MPa
inline constexpr long double GammaC = 1.4L;
inline constexpr long double Srednica = 0.5L;      // m
inline constexpr long double Otulina = 0.05L;      // m
inline constexpr long double Fyd = 435;            // MPa
inline constexpr long double Es = 200;             // GPa
inline constexpr long double NEd = 0;              // kN
inline constexpr long double MEd = 0;              // kNm
inline constexpr long double Glebokosc = 0;        // m
inline constexpr long double FydPozar = 435;       // MPa
inline constexpr long double EsPozar = 200;        // GPa
inline constexpr long double PolePret = 0;         // cm², in the calculation
inline constexpr long double PolePretView = 2.02L; // cm², in the section view
inline constexpr std::int32_t PodzialX = 50;
inline constexpr std::int32_t PodzialY = 100;
inline constexpr std::int32_t LiczbaPret = 4;
inline constexpr std::int32_t SkokM = 100;  // kNm, also the chart's grid step at start
inline constexpr std::int32_t SkokN = 1000; // kN
} // namespace fallback

// What the run needs of the main window.
class CalculationHost {
public:
    virtual ~CalculationHost() = default;
    // The text of a field (UTF-8), by its control name.
    virtual std::string text(std::string_view control) const = 0;
    // Writes a field's text; a real change runs the window's change handling.
    virtual void setText(std::string_view control, const std::string &text) = 0;
    // A plain message box with the application title; returns when dismissed.
    virtual void message(const std::string &text) = 0;
};

// The fields a failure of the run came from, carried beside the failure's own message
// (which the window shows as it is) so that the batch tool can name them.
struct FailureSources {
    virtual ~FailureSources() = default;
    std::vector<std::string_view> controls;
};

// A failure of type Failure (FloatingPointError, ConversionError) traced to its fields.
template <typename Failure>
struct FailureFromFields : Failure, FailureSources {
    FailureFromFields(const Failure &failure, std::vector<std::string_view> sources) : Failure(failure)
    {
        controls = std::move(sources);
    }
};

// The message of a fire depth larger than the radius.
inline constexpr const char *kFireDepthTooLarge = "za duża wartość głębokości opalenia";

// The chart's grid steps of the fields skok M and skok N, at least 1 each (the chart
// divides by them).
struct ChartSteps {
    std::int32_t M = 1; // kNm
    std::int32_t N = 1; // kN
};
ChartSteps readChartSteps(const CalculationHost &host);

// The whole run, with the concrete summed as `options` say: read every field, derive the
// design values, lay out the bar rings, build the depth table and the grid, integrate the
// curves and their extremes, mark the results current and, with a positive fire depth,
// compute the fire curves. Returns the results (without an input file, which the caller
// knows), or nothing when a fire depth beyond the radius stopped it with a message.
// A section view that corrects a too large cover does so before the run (the run then
// reads the corrected field). Failures leave the state as far as the run got and leave as
// exceptions (zw::Error) for the error reporter; an arithmetic one also carries
// FailureSources, the fields of the step that failed.
std::optional<CalculationResults> runCalculation(CalculationHost &host, const IntegrationOptions &options);

// What the state holds after a run that returned nothing or failed: the normal curves
// while they match the inputs (without the fire curves when those failed), else nothing.
std::optional<CalculationResults> lastResults();

// The calculation as at program start: every table released, the start values' grid
// steps and flags.
void startAfresh();

// The design point of "Pokaż (NEd, MEd)" (M = MEd, N = NEd): NEd, then MEd, by strict
// reads of their fields. A text that is not a number raises ConversionError at that read
// (with FailureSources naming the field).
TSilaMoment readDesignPoint(const CalculationHost &host);

} // namespace zw
