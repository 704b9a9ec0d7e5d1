#pragma once
// The record types of the calculation: the tables a run builds and the curves it
// leaves. Including them says nothing about the calculation's state.
//
// Units inside the calculation: lengths m, forces kN, moments kNm, stresses kPa,
// strains per mille. Compression is positive. Section coordinates have their origin at
// the centre, x to the right, y upward; the compressed edge is always the top.

#include "analysis/section/grid_memory.h"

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

// The concrete's force and moment under one strain plane.
struct ConcreteResultant {
    long double N = 0; // kN, compression positive
    long double M = 0; // kNm, about the centre, Σ(force × y)
};

// The concrete of every depth of the last curves, entry i for depth i, with every value it
// was computed from: both bar layouts share the concrete, so the second layout takes it
// again when the key matches.
struct ConcreteSums {
    std::vector<long double> key;
    std::vector<ConcreteResultant> sums;
};

} // namespace zw
