#include "analysis/calculation_run.h"

#include "analysis/concrete_law.h"
#include "analysis/field_rules.h"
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
auto from(std::initializer_list<Field> fields, Step step) -> decltype(step())
{
    try {
        return step();
    } catch (const FailureSources &) {
        throw;
    } catch (const FloatingPointError &e) {
        throw FailureFromFields<FloatingPointError>(e, fields);
    } catch (const ConversionError &e) {
        throw FailureFromFields<ConversionError>(e, fields);
    }
}

} // namespace

std::optional<CalculationResults> runCalculation(CalculationHost &host, const IntegrationOptions &options)
{
    // A text that is not a number takes the field's default.
    const auto real = [&host](Field field) {
        return from({field}, [&] { return readReal(host.text(field), fieldRow(field).fallback); });
    };
    const auto integer = [&host](Field field) { return readWholeField(host.text(field), field); };

    integrationOptions = options;
    Pokaz_Punkt = false;
    Obliczono_Pozar = false;

    Podzial_X = integer(Field::gridX);
    Podzial_Y = integer(Field::gridY);
    Skok_M = readChartStep(host.text(Field::stepM), Field::stepM);
    Skok_N = readChartStep(host.text(Field::stepN), Field::stepN);

    // 1e-8 is added to the partial factor, the diameter and the moduli so that a typed
    // zero never makes a later division by them fail.
    Fck = from({Field::fck}, [&] { return fp::store(real(Field::fck)); });
    Gamma_C = from({Field::gammaC}, [&] { return fp::store(real(Field::gammaC) + 1e-8L); });
    Fcd = from({Field::fck, Field::gammaC}, [] { return fp::store(fp::div(Fck, Gamma_C) * 1000 * 0.9L); });

    Srednica = from({Field::diameter}, [&] { return fp::store(real(Field::diameter) + 1e-8L); });
    Promien = fp::store(Srednica / 2.0L);
    Otulina = from({Field::cover}, [&] { return fp::store(real(Field::cover)); });

    Fyd = from({Field::fyd}, [&] { return fp::store(real(Field::fyd) * 1000); });
    Es = from({Field::steelModulus}, [&] { return fp::store(real(Field::steelModulus) * 1000 + 1e-8L); });
    Eps_yd = from({Field::fyd, Field::steelModulus},
                  [] { return fp::store(fp::div(Fyd, Es)); }); // kPa over MPa: per mille

    NEd = from({Field::designForce}, [&] { return fp::store(real(Field::designForce)); });
    MEd = from({Field::designMoment}, [&] { return fp::store(real(Field::designMoment)); });

    Glebokosc = from({Field::fireDepth}, [&] { return fp::store(real(Field::fireDepth)); });
    Srednica_Pozar = from({Field::diameter, Field::fireDepth}, [] { return fp::store(Srednica - 2.0L * Glebokosc); });
    Promien_Pozar = fp::store(Srednica_Pozar / 2.0L);

    if (Promien_Pozar < 0) {
        host.message(host.translator()("CalculationRun", kFireDepthTooLarge));
        return std::nullopt;
    }

    Fyd_Pozar = from({Field::fydFire}, [&] { return fp::store(real(Field::fydFire) * 1000); });
    Es_Pozar = from({Field::steelModulusFire}, [&] { return fp::store(real(Field::steelModulusFire) * 1000 + 1e-8L); });
    Eps_yd_Pozar = from({Field::fydFire, Field::steelModulusFire},
                        [] { return fp::store(fp::div(Fyd_Pozar, Es_Pozar)); });

    // Normally the section view has already replaced a too large cover; this catches the
    // case where it has not.
    double rs = fp::store(static_cast<long double>(Promien) - Otulina);
    if (rs < 0) {
        Otulina = fp::store(0.1L * Promien);
        host.setText(Field::cover, formatGeneral(Otulina));
        rs = fp::store(static_cast<long double>(Promien) - Otulina);
    }

    Liczba_Pretow = integer(Field::barCount);
    const std::size_t barCount = static_cast<std::size_t>(std::max(Liczba_Pretow, 0));
    Tab_Pret_A.resize(barCount);
    Tab_Pret_B.resize(barCount);

    // Layout B has bar 0 on top of the vertical axis and goes on clockwise; layout A is
    // turned clockwise by half a spacing, so its two top bars straddle the axis.
    const double area = from({Field::barArea}, [&] { return fp::store(real(Field::barArea) / 10000); });
    const double radius = from({Field::barArea},
                               [&] { return fp::store(fp::sqrt(area / std::numbers::pi_v<long double>)); });
    const long double pi = std::numbers::pi_v<long double>;
    const long double n = Liczba_Pretow;
    from({Field::diameter, Field::cover, Field::barArea}, [&] {
        layBars(Tab_Pret_A, rs, area, radius, [&](long double k) { return pi / 2 - pi / n - 2 * pi * k / n; });
        layBars(Tab_Pret_B, rs, area, radius, [&](long double k) { return pi / 2 - 2 * pi * k / n; });
    });

    TGlobal::Wypelnij_Tab_Ksi();
    from({Field::gridX, Field::gridY, Field::diameter}, [&] { TGlobal::Wypelnij_Tab_Zero(host.translator()); });
    // The concrete and steel sums take every value of the section and its materials.
    from({Field::diameter, Field::cover, Field::fck, Field::gammaC, Field::fyd, Field::steelModulus, Field::barCount,
          Field::barArea, Field::gridX, Field::gridY},
         [] { TGlobal::Licz_Krzywe(); });
    TGlobal::Licz_Ekstrema();

    Obliczono = true;
    Pokaz_Punkt = false;

    if (Glebokosc > 0) {
        from({Field::fireDepth, Field::diameter, Field::cover, Field::fck, Field::gammaC, Field::fydFire,
              Field::steelModulusFire, Field::barCount, Field::barArea, Field::gridX, Field::gridY},
             [&] {
                 TGlobal::Wypelnij_Tab_BetonMasa_Pozar(host.translator());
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
    FieldValues &in = r.inputs;
    in[Field::diameter] = Srednica - 1e-8;
    in[Field::cover] = Otulina;
    in[Field::barCount] = Liczba_Pretow;
    in[Field::barArea] = Tab_Pret_A.empty() ? 0 : Tab_Pret_A.front().A_Pret * 1e4;
    in[Field::fck] = Fck;
    in[Field::gammaC] = Gamma_C - 1e-8;
    in[Field::fyd] = Fyd / 1000;
    in[Field::steelModulus] = (Es - 1e-8) / 1000;
    in[Field::fireDepth] = Glebokosc;
    in[Field::fydFire] = Fyd_Pozar / 1000;
    in[Field::steelModulusFire] = (Es_Pozar - 1e-8) / 1000;
    in[Field::gridX] = Podzial_X;
    in[Field::gridY] = Podzial_Y;
    in[Field::stepM] = Skok_M;
    in[Field::stepN] = Skok_N;
    in[Field::designForce] = NEd;
    in[Field::designMoment] = MEd;
    r.integration = integrationOptions;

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
    NEd = from({Field::designForce}, [&] { return fp::store(readRealStrict(host.text(Field::designForce))); });
    MEd = from({Field::designMoment}, [&] { return fp::store(readRealStrict(host.text(Field::designMoment))); });
    Pokaz_Punkt = true;
    return {MEd, NEd};
}

} // namespace zw
