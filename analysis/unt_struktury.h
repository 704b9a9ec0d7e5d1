#pragma once
// The shared calculation state: one instance of each variable for the whole run,
// written by the calculation run and the main window, read by the chart and the export.
//
// Units inside the calculation: lengths m, forces kN, moments kNm, stresses kPa,
// strains per mille. Compression is positive. Section coordinates have their origin at
// the centre, x to the right, y upward; the compressed edge is always the top.
// Intermediate results are held in long double and rounded to double where stored.

#include "analysis/grid_memory.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zw {

// Neutral-axis depths as fractions of the diameter, 129 entries.
using TTab_Ksi = std::vector<double>;

struct TPret {
    double X = 0;      // m, centre of the bar
    double Y = 0;      // m
    double R_Pret = 0; // m, bar radius
    double A_Pret = 0; // m², bar area
};
using TTab_Pret = std::vector<TPret>;

// Packed: 17 bytes a cell instead of 24 with the padding after the flag, for the memory a
// fine grid takes and the time its fresh memory costs.
struct [[gnu::packed]] TKomorka {
    double X = 0;          // m, centre of the cell
    double Y = 0;          // m
    bool Wewnatrz = false; // the centre lies in the full section (on the circle counts)
};
// Rows (row 0 at the top), each an array of cells (column 0 at the left), all rows of
// one grid in one block of memory.
using TTab_Zero = std::vector<std::vector<TKomorka, GridAllocator<TKomorka>>>;

struct TSilaMoment {
    double M = 0; // kNm, Σ(force × Y)
    double N = 0; // kN, compression positive
};
// One entry per neutral-axis depth: 0 nearly pure tension, 128 pure compression.
using TTab_SilaMoment = std::vector<TSilaMoment>;

// Rows of flags: the cell centre lies strictly within the fire-reduced circle.
using TTab_BetonMasa_Pozar = std::vector<std::vector<bool>>;

inline constexpr int kLiczbaGlebokosci = 129;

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

// Results and flags.
inline double M_Min = 0, M_Max = 0;  // kNm, over the two normal curves
inline double N_Min = 0, N_Max = 0;  // kN
inline bool Obliczono = false;       // the normal curves match the inputs
inline bool Obliczono_Pozar = false; // the fire curves are current
inline bool Pokaz_Punkt = false;     // draw the design point
inline std::int32_t Tryb_Pozar = 0;  // 0: full section, 1: fire mask
inline bool Prety_W_Rdzeniu = false; // bars inside the reduced section: normal steel values

// Everything back to its value at program start (zero, false, empty; the curves over the
// grid's gross section, see integration_options.h).
void Zeruj_Stan();

// The start values the main window's defaults routine gives the state: grid steps 100
// and 1000, the three flags false, Tryb_Pozar 0, Prety_W_Rdzeniu true.
void Ustaw_Stan_Domyslny();

// The calculation routines. They work on the state above and take no arguments
// (apart from the curve and bar tables of Licz_SilaMoment and the scans).
struct TGlobal {
    static void Wypelnij_Tab_Ksi();
    static void Wypelnij_Tab_Zero();
    static void Wypelnij_Tab_BetonMasa_Pozar();
    static void Licz_Krzywe();
    static void Licz_Krzywe_Pozar();
    static void Licz_SilaMoment(TTab_SilaMoment &table, const TTab_Pret &bars);
    static void Licz_Ekstrema();
    static TSilaMoment Min_SilaMoment(const TTab_SilaMoment &table);
    static TSilaMoment Max_SilaMoment(const TTab_SilaMoment &table);
};

} // namespace zw
