#pragma once
// The calculation state, written and read by the calculation's routines only. Everything
// outside analysis/ gets a run's results as one value (calculation_results.h) and its
// record types from calculation_records.h.
//
// Intermediate results are held in long double and rounded to double where stored.

#include "analysis/section/calculation_records.h"
#include "analysis/texts/core_text.h"
#include "analysis/section/integration_options.h"
#include "analysis/section/section_factors.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zw {

// The calculation's state: the variables its routines share, one set per calculation.
// The window keeps one for its curves; the reinforcement search, the grid-error check
// and the batch make their own, so calculations run side by side without touching each
// other.
struct CalculationState {
    // Counts and chart grid steps.
    std::int32_t Podzial_X = 0;     // grid columns across the diameter
    std::int32_t Podzial_Y = 0;     // grid rows across the diameter
    std::int32_t Liczba_Pretow = 0; // number of bars
    std::int32_t Skok_M = 0;        // kNm, chart grid step, at least 1 once set
    std::int32_t Skok_N = 0;        // kN, chart grid step, at least 1 once set

    // Material and geometry values, in the order the run writes them.
    double Fck = 0;            // MPa, characteristic concrete strength
    double Gamma_C = 0;        // partial factor + 1e-8
    double Fcd = 0;            // kPa, Fck / (Gamma_C × kf) × 1000 × αcc
    double Fcd_Pozar = 0;      // kPa, Fcd with γc,fi in place of Gamma_C
    double Srednica = 0;       // m, diameter + 1e-8 (a bored pile's design diameter)
    double Promien = 0;        // m, Srednica / 2
    double Otulina = 0;        // m, cover (outer face to bar centres; a bored pile's from its design diameter)
    double Fyd = 0;            // kPa, steel design strength
    double Es = 0;             // MPa, steel modulus + 1e-8
    double Eps_yd = 0;         // ‰, Fyd / Es
    double NEd = 0;            // kN, design axial force
    double MEd = 0;            // kNm, design moment
    double Glebokosc = 0;      // m, fire (charred) depth
    double Srednica_Pozar = 0; // m, Srednica − 2 × Glebokosc
    double Promien_Pozar = 0;  // m, Srednica_Pozar / 2
    double Fyd_Pozar = 0;      // kPa, steel strength in fire
    double Es_Pozar = 0;       // MPa, steel modulus in fire + 1e-8
    double Eps_yd_Pozar = 0;   // ‰, Fyd_Pozar / Es_Pozar

    // Tables.
    TTab_Ksi Tab_Ksi;
    TTab_Zero Tab_Zero;
    TTab_Pret Tab_Pret_A;
    TTab_Pret Tab_Pret_B;
    TTab_SilaMoment Tab_SilaMoment_A;
    TTab_SilaMoment Tab_SilaMoment_B;
    TTab_BetonMasa_Pozar Tab_BetonMasa_Pozar;
    // Per grid row, the cells that count: in the full section (Wewnatrz), and in the fire
    // mask; counted while the grid and the mask are filled, for the curves' row sums.
    std::vector<std::int64_t> insideCellsPerRow;
    std::vector<std::int64_t> fireCellsPerRow;
    std::array<TTab_SilaMoment, 2> Tab_SilaMoment_Pozar;
    // The concrete of the last curves over the grid and over the true circle, kept for the
    // second bar layout (curves.cpp, exact_concrete.cpp).
    ConcreteSums gridConcreteSums;
    ConcreteSums exactConcreteSums;
    // The options of the curves being computed, set by the run from the options it is given.
    IntegrationOptions integrationOptions;
    // The factors the run took from its host, and the diameter and cover as typed (m).
    SectionFactors factors;
    double nominalDiameter = 0;
    double nominalCover = 0;

    // Results and flags.
    double M_Min = 0, M_Max = 0;  // kNm, over the two normal curves
    double N_Min = 0, N_Max = 0;  // kN
    bool Obliczono = false;       // the normal curves match the inputs
    bool Obliczono_Pozar = false; // the fire curves are current
    bool Pokaz_Punkt = false;     // draw the design point
    std::int32_t Tryb_Pozar = 0;  // 0: full section, 1: fire mask
    bool Prety_W_Rdzeniu = false; // bars inside the reduced section: normal steel values
};

// Everything back to its value at program start (zero, false, empty, the kept concrete
// sums released; the curves over the grid's gross section, see integration_options.h).
void resetState(CalculationState &state);

// The start values the main window's defaults routine gives the state: grid steps 100
// and 1000, the three flags false, Tryb_Pozar 0, Prety_W_Rdzeniu true.
void setStartState(CalculationState &state);

// The calculation routines. They work on the state they are given and take nothing else
// (apart from the curve and bar tables of Licz_SilaMoment and the scans).
struct TGlobal {
    static void Wypelnij_Tab_Ksi(CalculationState &state);
    // A grid too dense or beyond the memory fails with a message in the language of `translator`.
    static void Wypelnij_Tab_Zero(CalculationState &state, Translator translator = inEnglish);
    static void Wypelnij_Tab_BetonMasa_Pozar(CalculationState &state, Translator translator = inEnglish);
    static void Licz_Krzywe(CalculationState &state);
    static void Licz_Krzywe_Pozar(CalculationState &state);
    static void Licz_SilaMoment(CalculationState &state, TTab_SilaMoment &table, const TTab_Pret &bars);
    static void Licz_Ekstrema(CalculationState &state);
    static TSilaMoment Min_SilaMoment(const TTab_SilaMoment &table);
    static TSilaMoment Max_SilaMoment(const TTab_SilaMoment &table);
};

// What Licz_SilaMoment takes from the state's flags, given instead: the options the
// concrete is summed with, the fire-reduced section or the full one, and the normal steel
// values or the fire ones.
struct CurveMode {
    IntegrationOptions options;
    bool fire = false;
    bool barsInside = true;
};

// Licz_SilaMoment in the mode given; of the state it changes only the kept concrete sums.
void integrateCurve(CalculationState &state, const CurveMode &mode, TTab_SilaMoment &table, const TTab_Pret &bars);

} // namespace zw
