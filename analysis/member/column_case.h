#pragma once
// The inputs of the column check (the section as typed, the member, a load case) and a case
// resolved into the plane of its resultant moment, with its end moments ordered and its
// fire forces settled.

#include "analysis/member/creep.h"
#include "analysis/inputs/input_fields.h"
#include "analysis/member/load_cases.h"
#include "analysis/section/section_factors.h"

namespace zw {

// The section in the units its fields are typed in. The derivation takes the values as they
// come: an implausible one (D ≤ 0, a ≥ D/2, a negative strength, modulus or creep ratio, l0 < 0)
// is for the field rules to refuse before a verdict; a zero divisor or an overflow raises the
// arithmetic's message.
struct ColumnSection {
    double D = 0;         // m, diameter (a bored pile's design diameter)
    double a = 0;         // m, cover to the bar centres (from the design diameter's surface)
    double fck = 0;       // MPa
    double gammaC = 0;    // concrete partial factor
    double fyd = 0;       // MPa
    double Es = 0;        // GPa
    int nb = 0;           // number of bars
    double A0 = 0;        // cm², area of one bar
    double alphaCc = 0.9; // EN 1992-1-1 3.1.6(1)
    double kf = 1;        // factor on γc, 1,1 for a bored pile (2.4.2.5(2))
};

// The section of the main window's fields, whose units it shares, with the factors the
// curves were computed with: a bored pile's design diameter and its cover to the bars.
ColumnSection columnSection(const FieldValues &fields, const SectionFactors &factors = {});

// MPa, the design strength of the concrete as the curves take it: αcc · fck / (γc · kf).
double concreteDesignStrength(const ColumnSection &section);

// General: the nonlinear model column of EN 1992-1-1 5.8.6 (analysis/member/model_column.h).
enum class SecondOrderMethod { NominalCurvature, NominalStiffness, General };

// The member the section belongs to; the values are the fields' start values.
struct ColumnMember {
    double l0 = 0;    // m, effective length; 0: no member, the section alone is checked
    double phiEf = 0; // effective creep ratio
    bool braced = true;
    SecondOrderMethod method = SecondOrderMethod::NominalCurvature;
    double etaFi = 0.7;     // fire load level, EN 1992-1-2 2.4.2(3)
    CreepCauses creep = {}; // with a relative humidity, φef of each case from these causes in place of phiEf
};

// The column check reads a load case with its optional inputs.
using ColumnCase = LoadCase;

// A case in the plane of its resultant moment: M02 = √(MEd² + MEdz²) ≥ 0 is the larger end,
// M01 the other with its sign relative to M02 (+ single curvature, − double curvature).
struct ResolvedCase {
    double NEd = 0;                             // kN
    double M02 = 0;                             // kNm, ≥ 0
    double M01 = 0;                             // kNm, |M01| ≤ M02
    bool swapped = false;                       // the typed other end was the larger one
    double NEdFi = 0;                           // kN, the fire check's force
    double MEdFi = 0;                           // kNm, the fire check's moment
    bool NEdFiTyped = false;                    // false: etaFi · NEd
    bool MEdFiTyped = false;                    // false: etaFi · M02
};

ResolvedCase resolveCase(const ColumnCase &loadCase, const ColumnMember &member);

} // namespace zw
