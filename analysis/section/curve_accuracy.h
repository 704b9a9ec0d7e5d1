#pragma once
// How far a grid curve lies from the exact one: the largest difference of N and of M
// over the depths, as the batch tool's --accuracy reports it.

#include "analysis/section/calculation_records.h"

namespace zw {

struct LargestDifference {
    double difference = 0; // grid − exact at that entry, kN or kNm
    double largest = 0;    // largest magnitude over the exact curve, kN or kNm
    double percent = 0;    // |difference| as a percentage of `largest` (0 when that is 0)
    int entry = 0;         // depth entry (index into the depth table) where it occurs
};

struct CurveDifference {
    LargestDifference N;
    LargestDifference M;
};

// Both curves have an entry per depth; the first of equal differences is taken.
CurveDifference largestDifference(const TTab_SilaMoment &grid, const TTab_SilaMoment &exact);

} // namespace zw
