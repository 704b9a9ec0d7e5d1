#include "analysis/section/unt_struktury.h"

#include "analysis/inputs/input_fields.h"

namespace zw {

void resetState(CalculationState &state)
{
    // A fresh value releases the tables' memory, unlike clear().
    state = CalculationState{};
}

void setStartState(CalculationState &state)
{
    state.Skok_M = static_cast<std::int32_t>(fieldRow(Field::stepM).fallback);
    state.Skok_N = static_cast<std::int32_t>(fieldRow(Field::stepN).fallback);
    state.Obliczono = state.Pokaz_Punkt = state.Obliczono_Pozar = false;
    state.Tryb_Pozar = 0;
    state.Prety_W_Rdzeniu = true;
}

} // namespace zw
