#include "analysis/calculation_run.h"

#include "analysis/concrete_law.h"
#include "analysis/field_defaults.h"
#include "analysis/unt_struktury.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/fp.h"
#include "platform/numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace zw {

namespace {

// Lays out one bar ring on the circle of radius rs, bar k at the angle theta(k).
template <typename Angle>
void layBars(TTab_Pret &bars, double rs, double area, double radius, Angle theta)
{
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const long double angle = theta(static_cast<long double>(k));
        bars[k] = {fp::store(rs * std::cos(angle)), fp::store(rs * std::sin(angle)), radius, area};
    }
}

// Runs one step of the run; an arithmetic or conversion failure in it is traced to the
// fields the step works from (a step inside another names its own).
template <typename Step>
auto from(std::initializer_list<std::string_view> controls, Step step) -> decltype(step())
{
    try {
        return step();
    } catch (const FailureSources &) {
        throw;
    } catch (const FloatingPointError &e) {
        throw FailureFromFields<FloatingPointError>(e, controls);
    } catch (const ConversionError &e) {
        throw FailureFromFields<ConversionError>(e, controls);
    }
}

// A whole-number field's text, or its default when the text is not a number.
std::int32_t readWhole(const CalculationHost &host, std::string_view control)
{
    return readInteger(host.text(control), static_cast<std::int32_t>(fieldDefault(control).value));
}

} // namespace

ChartSteps readChartSteps(const CalculationHost &host)
{
    return {std::max(readWhole(host, field::SkokM), 1), std::max(readWhole(host, field::SkokN), 1)};
}

std::optional<CalculationResults> runCalculation(CalculationHost &host, const IntegrationOptions &options)
{
    // A text that is not a number takes the field's default.
    const auto real = [&host](std::string_view control) {
        return from({control}, [&] { return readReal(host.text(control), fieldDefault(control).value); });
    };
    const auto integer = [&host](std::string_view control) { return readWhole(host, control); };

    integrationOptions = options;
    Pokaz_Punkt = false;
    Obliczono_Pozar = false;

    Podzial_X = integer(field::PodzialX);
    Podzial_Y = integer(field::PodzialY);
    const ChartSteps steps = readChartSteps(host);
    Skok_M = steps.M;
    Skok_N = steps.N;

    // 1e-8 is added to the partial factor, the diameter and the moduli so that a typed
    // zero never makes a later division by them fail.
    Fck = from({field::Fck}, [&] { return fp::store(real(field::Fck)); });
    Gamma_C = from({field::GammaC}, [&] { return fp::store(real(field::GammaC) + 1e-8L); });
    Fcd = from({field::Fck, field::GammaC}, [] { return fp::store(fp::div(Fck, Gamma_C) * 1000 * 0.9L); });

    Srednica = from({field::Srednica}, [&] { return fp::store(real(field::Srednica) + 1e-8L); });
    Promien = fp::store(Srednica / 2.0L);
    Otulina = from({field::Otulina}, [&] { return fp::store(real(field::Otulina)); });

    Fyd = from({field::Fyd}, [&] { return fp::store(real(field::Fyd) * 1000); });
    Es = from({field::Es}, [&] { return fp::store(real(field::Es) * 1000 + 1e-8L); });
    Eps_yd = from({field::Fyd, field::Es}, [] { return fp::store(fp::div(Fyd, Es)); }); // kPa over MPa: per mille

    NEd = from({field::NEd}, [&] { return fp::store(real(field::NEd)); });
    MEd = from({field::MEd}, [&] { return fp::store(real(field::MEd)); });

    Glebokosc = from({field::Glebokosc}, [&] { return fp::store(real(field::Glebokosc)); });
    Srednica_Pozar = from({field::Srednica, field::Glebokosc}, [] { return fp::store(Srednica - 2.0L * Glebokosc); });
    Promien_Pozar = fp::store(Srednica_Pozar / 2.0L);

    if (Promien_Pozar < 0) {
        host.message(kFireDepthTooLarge);
        return std::nullopt;
    }

    Fyd_Pozar = from({field::FydPozar}, [&] { return fp::store(real(field::FydPozar) * 1000); });
    Es_Pozar = from({field::EsPozar}, [&] { return fp::store(real(field::EsPozar) * 1000 + 1e-8L); });
    Eps_yd_Pozar = from({field::FydPozar, field::EsPozar}, [] { return fp::store(fp::div(Fyd_Pozar, Es_Pozar)); });

    // Normally the section view has already replaced a too large cover; this catches the
    // case where it has not.
    double rs = fp::store(static_cast<long double>(Promien) - Otulina);
    if (rs < 0) {
        Otulina = fp::store(0.1L * Promien);
        host.setText(field::Otulina, formatGeneral(Otulina));
        rs = fp::store(static_cast<long double>(Promien) - Otulina);
    }

    Liczba_Pretow = integer(field::LiczbaPret);
    const std::size_t barCount = static_cast<std::size_t>(std::max(Liczba_Pretow, 0));
    Tab_Pret_A.resize(barCount);
    Tab_Pret_B.resize(barCount);

    // Layout B has bar 0 on top of the vertical axis and goes on clockwise; layout A is
    // turned clockwise by half a spacing, so its two top bars straddle the axis.
    const double area = from({field::PolePret}, [&] { return fp::store(real(field::PolePret) / 10000); });
    const double radius = from({field::PolePret},
                               [&] { return fp::store(fp::sqrt(area / std::numbers::pi_v<long double>)); });
    const long double pi = std::numbers::pi_v<long double>;
    const long double n = Liczba_Pretow;
    from({field::Srednica, field::Otulina, field::PolePret}, [&] {
        layBars(Tab_Pret_A, rs, area, radius, [&](long double k) { return pi / 2 - pi / n - 2 * pi * k / n; });
        layBars(Tab_Pret_B, rs, area, radius, [&](long double k) { return pi / 2 - 2 * pi * k / n; });
    });

    TGlobal::Wypelnij_Tab_Ksi();
    from({field::PodzialX, field::PodzialY, field::Srednica}, [] { TGlobal::Wypelnij_Tab_Zero(); });
    // The concrete and steel sums take every value of the section and its materials.
    from({field::Srednica, field::Otulina, field::Fck, field::GammaC, field::Fyd, field::Es, field::LiczbaPret,
          field::PolePret, field::PodzialX, field::PodzialY},
         [] { TGlobal::Licz_Krzywe(); });
    TGlobal::Licz_Ekstrema();

    Obliczono = true;
    Pokaz_Punkt = false;

    if (Glebokosc > 0) {
        from({field::Glebokosc, field::Srednica, field::Otulina, field::Fck, field::GammaC, field::FydPozar,
              field::EsPozar, field::LiczbaPret, field::PolePret, field::PodzialX, field::PodzialY},
             [] {
                 TGlobal::Wypelnij_Tab_BetonMasa_Pozar();
                 TGlobal::Licz_Krzywe_Pozar();
             });
        Obliczono_Pozar = true;
    }
    return lastResults();
}

std::optional<CalculationResults> lastResults()
{
    if (!Obliczono)
        return std::nullopt;
    CalculationResults r;
    r.curves = {Tab_SilaMoment_A, Tab_SilaMoment_B, std::nullopt};
    if (Obliczono_Pozar)
        r.curves.fire = Tab_SilaMoment_Pozar;
    r.extremes = {M_Min, M_Max, N_Min, N_Max};

    // The state holds the inputs in the calculation's units, some with 1e-8 added so that
    // no division fails; the results give them in the fields' units.
    CalculationInputs &in = r.inputs;
    in.diameter = Srednica - 1e-8;
    in.cover = Otulina;
    in.barCount = Liczba_Pretow;
    in.barArea = Tab_Pret_A.empty() ? 0 : Tab_Pret_A.front().A_Pret * 1e4;
    in.fck = Fck;
    in.gammaC = Gamma_C - 1e-8;
    in.fyd = Fyd / 1000;
    in.Es = (Es - 1e-8) / 1000;
    in.fireDepth = Glebokosc;
    in.fydFire = Fyd_Pozar / 1000;
    in.EsFire = (Es_Pozar - 1e-8) / 1000;
    in.NEd = NEd;
    in.MEd = MEd;
    in.gridX = Podzial_X;
    in.gridY = Podzial_Y;
    in.stepM = Skok_M;
    in.stepN = Skok_N;
    in.integration = integrationOptions;

    const ConcreteLaw law = concreteLaw(Fck);
    DesignValues &d = r.design;
    d.fcd = Fcd / 1000;
    d.epsC2 = law.epsC2;
    d.epsCu2 = law.epsCu2;
    d.n = law.n;
    d.epsYd = Eps_yd;
    d.epsYdFire = Eps_yd_Pozar;
    d.reducedDiameter = Srednica_Pozar;
    d.fire = Obliczono_Pozar;
    d.barsInsideReduced = Prety_W_Rdzeniu;

    r.section.R = Promien;
    r.section.a = Otulina;
    r.section.Rc = Promien - Otulina;
    r.section.rb = Tab_Pret_A.empty() ? 1e-8 : Tab_Pret_A.front().R_Pret;
    r.section.Rf = Promien_Pozar;
    r.section.n = Liczba_Pretow;
    if (Pokaz_Punkt)
        r.designPoint = TSilaMoment{MEd, NEd};
    return r;
}

void startAfresh()
{
    resetState();
    setStartState();
}

TSilaMoment readDesignPoint(const CalculationHost &host)
{
    NEd = from({field::NEd}, [&] { return fp::store(readRealStrict(host.text(field::NEd))); });
    MEd = from({field::MEd}, [&] { return fp::store(readRealStrict(host.text(field::MEd))); });
    Pokaz_Punkt = true;
    return {MEd, NEd};
}

} // namespace zw
