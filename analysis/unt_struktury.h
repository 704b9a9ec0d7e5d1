#pragma once
// The shared calculation state: one instance of each variable for the whole run, written
// and read by the calculation's routines only. Everything outside analysis/ gets a run's
// results as one value (calculation_results.h) and its record types from
// calculation_records.h.
//
// Intermediate results are held in long double and rounded to double where stored.

#include "analysis/calculation_records.h"
#include "analysis/core_text.h"
#include "analysis/integration_options.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zw {

// Counts and chart grid steps.
inline std::int32_t Podzial_X = 0;     // grid columns across the diameter
inline std::int32_t Podzial_Y = 0;     // grid rows across the diameter
inline std::int32_t Liczba_Pretow = 0; // number of bars
inline std::int32_t Skok_M = 0;        // kNm, chart grid step, at least 1 once set
inline std::int32_t Skok_N = 0;        // kN, chart grid step, at least 1 once set

// Material and geometry values, in the order the run writes them.
inline double Fck = 0;            // MPa, characteristic concrete strength
inline double Gamma_C = 0;        // partial factor + 1e-8
inline double Fcd = 0;            // kPa, Fck / Gamma_C × 1000 × 0.9
inline double Srednica = 0;       // m, diameter + 1e-8
inline double Promien = 0;        // m, Srednica / 2
inline double Otulina = 0;        // m, cover (outer face to bar centres)
inline double Fyd = 0;            // kPa, steel design strength
inline double Es = 0;             // MPa, steel modulus + 1e-8
inline double Eps_yd = 0;         // ‰, Fyd / Es
inline double NEd = 0;            // kN, design axial force
inline double MEd = 0;            // kNm, design moment
inline double Glebokosc = 0;      // m, fire (charred) depth
inline double Srednica_Pozar = 0; // m, Srednica − 2 × Glebokosc
inline double Promien_Pozar = 0;  // m, Srednica_Pozar / 2
inline double Fyd_Pozar = 0;      // kPa, steel strength in fire
inline double Es_Pozar = 0;       // MPa, steel modulus in fire + 1e-8
inline double Eps_yd_Pozar = 0;   // ‰, Fyd_Pozar / Es_Pozar

// Tables.
inline TTab_Ksi Tab_Ksi;
inline TTab_Zero Tab_Zero;
inline TTab_Pret Tab_Pret_A;
inline TTab_Pret Tab_Pret_B;
inline TTab_SilaMoment Tab_SilaMoment_A;
inline TTab_SilaMoment Tab_SilaMoment_B;
inline TTab_BetonMasa_Pozar Tab_BetonMasa_Pozar;
// Per grid row, the cells that count: in the full section (Wewnatrz), and in the fire
// mask; counted while the grid and the mask are filled, for the curves' row sums.
inline std::vector<std::int64_t> insideCellsPerRow;
inline std::vector<std::int64_t> fireCellsPerRow;
inline std::array<TTab_SilaMoment, 2> Tab_SilaMoment_Pozar;
// The concrete of the last curves over the grid and over the true circle, kept for the
// second bar layout (curves.cpp, exact_concrete.cpp).
inline ConcreteSums gridConcreteSums;
inline ConcreteSums exactConcreteSums;
// The options of the curves being computed, set by the run from the options it is given.
inline IntegrationOptions integrationOptions;

// Results and flags.
inline double M_Min = 0, M_Max = 0;  // kNm, over the two normal curves
inline double N_Min = 0, N_Max = 0;  // kN
inline bool Obliczono = false;       // the normal curves match the inputs
inline bool Obliczono_Pozar = false; // the fire curves are current
inline bool Pokaz_Punkt = false;     // draw the design point
inline std::int32_t Tryb_Pozar = 0;  // 0: full section, 1: fire mask
inline bool Prety_W_Rdzeniu = false; // bars inside the reduced section: normal steel values

// Every variable above, once each, for what keeps the whole state (kept_state.h); a new
// variable joins this list.
#define ZW_CALCULATION_STATE(X)                                                                                        \
    X(Podzial_X)                                                                                                       \
    X(Podzial_Y)                                                                                                       \
    X(Liczba_Pretow)                                                                                                   \
    X(Skok_M) X(Skok_N) X(Fck) X(Gamma_C) X(Fcd) X(Srednica) X(Promien) X(Otulina) X(Fyd) X(Es) X(Eps_yd) X(NEd)       \
        X(MEd) X(Glebokosc) X(Srednica_Pozar) X(Promien_Pozar) X(Fyd_Pozar) X(Es_Pozar) X(Eps_yd_Pozar) X(Tab_Ksi)     \
            X(Tab_Zero) X(Tab_Pret_A) X(Tab_Pret_B) X(Tab_SilaMoment_A) X(Tab_SilaMoment_B) X(Tab_BetonMasa_Pozar)     \
                X(insideCellsPerRow) X(fireCellsPerRow) X(Tab_SilaMoment_Pozar) X(gridConcreteSums)                    \
                    X(exactConcreteSums) X(integrationOptions) X(M_Min) X(M_Max) X(N_Min) X(N_Max) X(Obliczono)        \
                        X(Obliczono_Pozar) X(Pokaz_Punkt) X(Tryb_Pozar) X(Prety_W_Rdzeniu)

// Everything back to its value at program start (zero, false, empty, the kept concrete
// sums released; the curves over the grid's gross section, see integration_options.h).
void resetState();

// The start values the main window's defaults routine gives the state: grid steps 100
// and 1000, the three flags false, Tryb_Pozar 0, Prety_W_Rdzeniu true.
void setStartState();

// The calculation routines. They work on the state above and take no arguments
// (apart from the curve and bar tables of Licz_SilaMoment and the scans).
struct TGlobal {
    static void Wypelnij_Tab_Ksi();
    // A grid too dense or beyond the memory fails with a message in the language of `translator`.
    static void Wypelnij_Tab_Zero(Translator translator = inEnglish);
    static void Wypelnij_Tab_BetonMasa_Pozar(Translator translator = inEnglish);
    static void Licz_Krzywe();
    static void Licz_Krzywe_Pozar();
    static void Licz_SilaMoment(TTab_SilaMoment &table, const TTab_Pret &bars);
    static void Licz_Ekstrema();
    static TSilaMoment Min_SilaMoment(const TTab_SilaMoment &table);
    static TSilaMoment Max_SilaMoment(const TTab_SilaMoment &table);
};

} // namespace zw
