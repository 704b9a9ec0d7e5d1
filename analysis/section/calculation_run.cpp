#include "analysis/section/calculation_run.h"

#include "analysis/section/concrete_law.h"
#include "analysis/inputs/field_rules.h"
#include "analysis/section/section_geometry.h"
#include "analysis/section/unt_struktury.h"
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

std::optional<CalculationResults> runCalculation(CalculationState &s, CalculationHost &host,
                                                 const IntegrationOptions &options)
{
    // A text that is not a number takes the field's default.
    const auto real = [&host](Field field) {
        if (const std::optional<double> given = host.number(field))
            return static_cast<long double>(*given);
        return from({field}, [&] { return readReal(host.text(field), fieldRow(field).fallback); });
    };
    const auto integer = [&host](Field field) {
        if (const std::optional<double> given = host.number(field))
            return static_cast<std::int32_t>(*given);
        return readWholeField(host.text(field), field);
    };

    s.integrationOptions = options;
    s.Pokaz_Punkt = false;
    s.Obliczono_Pozar = false;

    s.Podzial_X = integer(Field::gridX);
    s.Podzial_Y = integer(Field::gridY);
    s.Skok_M = readChartStep(host.text(Field::stepM), Field::stepM);
    s.Skok_N = readChartStep(host.text(Field::stepN), Field::stepN);

    // 1e-8 is added to the partial factor, the diameter and the moduli so that a typed
    // zero never makes a later division by them fail.
    s.factors = host.factors();
    // fcd = αcc · fck / (γc · kf), EN 1992-1-1 3.1.6(1) and 2.4.2.5(2); the fire curves' concrete
    // takes γc,fi in place of γc (EN 1992-1-2 2.3).
    const long double kf = s.factors.boredPile ? kBoredPileFactor : 1;
    const auto fcd = [&](long double gammaC) {
        return fp::store(fp::div(s.Fck, gammaC * kf) * 1000 * s.factors.alphaCc);
    };
    s.Fck = from({Field::fck}, [&] { return fp::store(real(Field::fck)); });
    s.Gamma_C = from({Field::gammaC}, [&] { return fp::store(real(Field::gammaC) + 1e-8L); });
    s.Fcd = from({Field::fck, Field::gammaC}, [&] { return fcd(s.Gamma_C); });
    s.Fcd_Pozar = s.factors.gammaCFire ? from({Field::fck}, [&] { return fcd(*s.factors.gammaCFire); }) : s.Fcd;

    // A bored pile's concrete has its design diameter, its bars stay where the nominal one puts them.
    const long double typedDiameter = from({Field::diameter}, [&] { return real(Field::diameter); });
    s.nominalDiameter = fp::store(typedDiameter);
    s.nominalCover = from({Field::cover}, [&] { return fp::store(real(Field::cover)); });
    const DesignSection design = designSection(s.nominalDiameter, s.nominalCover, s.factors.boredPile);
    s.Srednica = from({Field::diameter},
                      [&] { return fp::store((s.factors.boredPile ? design.D_m : typedDiameter) + 1e-8L); });
    s.Promien = fp::store(s.Srednica / 2.0L);
    s.Otulina = design.a_m;

    s.Fyd = from({Field::fyd}, [&] { return fp::store(real(Field::fyd) * 1000); });
    s.Es = from({Field::steelModulus}, [&] { return fp::store(real(Field::steelModulus) * 1000 + 1e-8L); });
    s.Eps_yd = from({Field::fyd, Field::steelModulus},
                    [&] { return fp::store(fp::div(s.Fyd, s.Es)); }); // kPa over MPa: per mille

    s.NEd = from({Field::designForce}, [&] { return fp::store(real(Field::designForce)); });
    s.MEd = from({Field::designMoment}, [&] { return fp::store(real(Field::designMoment)); });

    s.Glebokosc = from({Field::fireDepth}, [&] { return fp::store(real(Field::fireDepth)); });
    s.Srednica_Pozar = from({Field::diameter, Field::fireDepth},
                            [&] { return fp::store(s.Srednica - 2.0L * s.Glebokosc); });
    s.Promien_Pozar = fp::store(s.Srednica_Pozar / 2.0L);

    if (s.Promien_Pozar < 0) {
        host.message(host.translator()("CalculationRun", kFireDepthTooLarge));
        return std::nullopt;
    }

    s.Fyd_Pozar = from({Field::fydFire}, [&] { return fp::store(real(Field::fydFire) * 1000); });
    s.Es_Pozar = from({Field::steelModulusFire},
                      [&] { return fp::store(real(Field::steelModulusFire) * 1000 + 1e-8L); });
    s.Eps_yd_Pozar = from({Field::fydFire, Field::steelModulusFire},
                          [&] { return fp::store(fp::div(s.Fyd_Pozar, s.Es_Pozar)); });

    // Normally the section view has already replaced a too large cover; this catches the
    // case where it has not.
    double rs = fp::store(static_cast<long double>(s.Promien) - s.Otulina);
    if (rs < 0) {
        s.Otulina = fp::store(0.1L * s.Promien);
        s.nominalCover = fp::store(s.Otulina + (static_cast<long double>(s.nominalDiameter) - design.D_m) / 2);
        host.setText(Field::cover, formatGeneral(s.nominalCover));
        rs = fp::store(static_cast<long double>(s.Promien) - s.Otulina);
    }

    s.Liczba_Pretow = integer(Field::barCount);
    const std::size_t barCount = static_cast<std::size_t>(std::max(s.Liczba_Pretow, 0));
    s.Tab_Pret_A.resize(barCount);
    s.Tab_Pret_B.resize(barCount);

    // Layout B has bar 0 on top of the vertical axis and goes on clockwise; layout A is
    // turned clockwise by half a spacing, so its two top bars straddle the axis.
    const double area = from({Field::barArea}, [&] { return fp::store(real(Field::barArea) / 10000); });
    const double radius = from({Field::barArea},
                               [&] { return fp::store(fp::sqrt(area / std::numbers::pi_v<long double>)); });
    const long double n = s.Liczba_Pretow;
    from({Field::diameter, Field::cover, Field::barArea}, [&] {
        layBars(s.Tab_Pret_A, rs, area, radius, [&](long double k) { return barAngle(k, n, false); });
        layBars(s.Tab_Pret_B, rs, area, radius, [&](long double k) { return barAngle(k, n, true); });
    });

    TGlobal::Wypelnij_Tab_Ksi(s);
    from({Field::gridX, Field::gridY, Field::diameter}, [&] { TGlobal::Wypelnij_Tab_Zero(s, host.translator()); });
    // The concrete and steel sums take every value of the section and its materials.
    from({Field::diameter, Field::cover, Field::fck, Field::gammaC, Field::fyd, Field::steelModulus, Field::barCount,
          Field::barArea, Field::gridX, Field::gridY},
         [&] { TGlobal::Licz_Krzywe(s); });
    TGlobal::Licz_Ekstrema(s);

    s.Obliczono = true;
    s.Pokaz_Punkt = false;

    if (s.Glebokosc > 0) {
        from({Field::fireDepth, Field::diameter, Field::cover, Field::fck, Field::gammaC, Field::fydFire,
              Field::steelModulusFire, Field::barCount, Field::barArea, Field::gridX, Field::gridY},
             [&] {
                 TGlobal::Wypelnij_Tab_BetonMasa_Pozar(s, host.translator());
                 TGlobal::Licz_Krzywe_Pozar(s);
             });
        s.Obliczono_Pozar = true;
    }
    return lastResults(s);
}

std::optional<CalculationResults> lastResults(const CalculationState &s)
{
    if (!s.Obliczono)
        return std::nullopt;
    CalculationResults r;
    r.curves = {s.Tab_SilaMoment_A, s.Tab_SilaMoment_B, std::nullopt};
    if (s.Obliczono_Pozar)
        r.curves.fire = s.Tab_SilaMoment_Pozar;
    r.extremes = {s.M_Min, s.M_Max, s.N_Min, s.N_Max};

    // The state holds the inputs in the calculation's units, some with 1e-8 added so that
    // no division fails; the results give them in the fields' units.
    FieldValues &in = r.inputs;
    in[Field::diameter] = s.factors.boredPile ? s.nominalDiameter : s.Srednica - 1e-8;
    in[Field::cover] = s.nominalCover;
    in[Field::barCount] = s.Liczba_Pretow;
    in[Field::barArea] = s.Tab_Pret_A.empty() ? 0 : s.Tab_Pret_A.front().A_Pret * 1e4;
    in[Field::fck] = s.Fck;
    in[Field::gammaC] = s.Gamma_C - 1e-8;
    in[Field::fyd] = s.Fyd / 1000;
    in[Field::steelModulus] = (s.Es - 1e-8) / 1000;
    in[Field::fireDepth] = s.Glebokosc;
    in[Field::fydFire] = s.Fyd_Pozar / 1000;
    in[Field::steelModulusFire] = (s.Es_Pozar - 1e-8) / 1000;
    in[Field::gridX] = s.Podzial_X;
    in[Field::gridY] = s.Podzial_Y;
    in[Field::stepM] = s.Skok_M;
    in[Field::stepN] = s.Skok_N;
    in[Field::designForce] = s.NEd;
    in[Field::designMoment] = s.MEd;
    r.integration = s.integrationOptions;

    const ConcreteLaw law = concreteLaw(s.Fck);
    DesignValues &d = r.design;
    d.fcd = s.Fcd / 1000;
    d.fcdFire = s.Fcd_Pozar / 1000;
    d.factors = s.factors;
    d.designDiameter = s.Srednica - 1e-8;
    d.epsC2 = law.epsC2;
    d.epsCu2 = law.epsCu2;
    d.n = law.n;
    d.epsYd = s.Eps_yd;
    d.epsYdFire = s.Eps_yd_Pozar;
    d.reducedDiameter = s.Srednica_Pozar;
    d.fire = s.Obliczono_Pozar;
    d.barsInsideReduced = s.Prety_W_Rdzeniu;

    // A bored pile's picture: the nominal circle with the design one inside.
    r.section.R = s.factors.boredPile ? s.nominalDiameter / 2 : s.Promien;
    r.section.Rd = s.factors.boredPile ? s.Promien : 0;
    r.section.a = s.Otulina;
    r.section.Rc = s.Promien - s.Otulina;
    r.section.rb = s.Tab_Pret_A.empty() ? 1e-8 : s.Tab_Pret_A.front().R_Pret;
    r.section.Rf = s.Promien_Pozar;
    r.section.n = s.Liczba_Pretow;
    if (s.Pokaz_Punkt)
        r.designPoint = TSilaMoment{s.MEd, s.NEd};
    return r;
}

void startAfresh(CalculationState &s)
{
    resetState(s);
    setStartState(s);
}

std::shared_ptr<CalculationState> makeCalculationState()
{
    auto state = std::make_shared<CalculationState>();
    startAfresh(*state);
    return state;
}

TSilaMoment readDesignPoint(CalculationState &s, const CalculationHost &host)
{
    s.NEd = from({Field::designForce}, [&] { return fp::store(readRealStrict(host.text(Field::designForce))); });
    s.MEd = from({Field::designMoment}, [&] { return fp::store(readRealStrict(host.text(Field::designMoment))); });
    s.Pokaz_Punkt = true;
    return {s.MEd, s.NEd};
}

} // namespace zw
