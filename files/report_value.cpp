#include "files/report_value.h"

#include "analysis/concrete_law.h"
#include "analysis/unt_struktury.h"
#include "platform/numbers/errors.h"

namespace zw {

ReportValue reportValueFromState()
{
    if (!Obliczono)
        throw Error("The report needs current results: press \"Obliczenia\" first");
    ReportValue r;
    // The state holds the inputs in the calculation's units, some with 1e-8 added so that
    // no division fails; the report shows them in the fields' units.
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
    r.fcd = Fcd / 1000;
    r.epsC2 = law.epsC2;
    r.epsCu2 = law.epsCu2;
    r.n = law.n;
    r.epsYd = Eps_yd;
    r.epsYdFire = Eps_yd_Pozar;
    r.reducedDiameter = Srednica_Pozar;
    r.fire = Obliczono_Pozar;
    r.barsInsideReduced = Prety_W_Rdzeniu;

    r.section.R = Promien;
    r.section.a = Otulina;
    r.section.Rc = Promien - Otulina;
    r.section.rb = Tab_Pret_A.empty() ? 1e-8 : Tab_Pret_A.front().R_Pret;
    r.section.Rf = Promien_Pozar;
    r.section.n = Liczba_Pretow;
    r.chart = chartValueFromState();
    return r;
}

} // namespace zw
