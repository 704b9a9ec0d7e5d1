/*
 * Sets the shared calculation state to one of two baselines. resetState lists the variables by
 * hand, so a new one must be added there as well as to ZW_CALCULATION_STATE. setStartState touches
 * only the chart steps and the flags, leaving inputs, tables and extremes as they are.
 */
#include "analysis/unt_struktury.h"

#include "analysis/input_fields.h"
#include "analysis/integration_options.h"

namespace zw {

void resetState()
{
    Podzial_X = Podzial_Y = Liczba_Pretow = Skok_M = Skok_N = 0;
    Fck = Gamma_C = Fcd = Srednica = Promien = Otulina = 0;
    Fyd = Es = Eps_yd = NEd = MEd = 0;
    Glebokosc = Srednica_Pozar = Promien_Pozar = Fyd_Pozar = Es_Pozar = Eps_yd_Pozar = 0;
    // Assigning empty tables releases their memory, unlike clear().
    Tab_Ksi = {};
    Tab_Zero = {};
    Tab_Pret_A = {};
    Tab_Pret_B = {};
    Tab_SilaMoment_A = {};
    Tab_SilaMoment_B = {};
    Tab_BetonMasa_Pozar = {};
    insideCellsPerRow = {};
    fireCellsPerRow = {};
    Tab_SilaMoment_Pozar = {};
    gridConcreteSums = {};
    exactConcreteSums = {};
    M_Min = M_Max = N_Min = N_Max = 0;
    Obliczono = Obliczono_Pozar = Pokaz_Punkt = false;
    Tryb_Pozar = 0;
    Prety_W_Rdzeniu = false;
    integrationOptions = {};
}

void setStartState()
{
    Skok_M = static_cast<std::int32_t>(fieldRow(Field::stepM).fallback);
    Skok_N = static_cast<std::int32_t>(fieldRow(Field::stepN).fallback);
    Obliczono = Pokaz_Punkt = Obliczono_Pozar = false;
    Tryb_Pozar = 0;
    // Unlike resetState, which sets this false.
    Prety_W_Rdzeniu = true;
}

} // namespace zw
