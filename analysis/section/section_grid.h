#pragma once
// Limits of the section grid, checked before the grid is allocated.

#include "analysis/texts/core_text.h"

#include <cstdint>

namespace zw {

// Most cells a grid may have: at 17 bytes a cell this is about 1.7 GB of cells.
inline constexpr std::int64_t kMaxGridCells = 100'000'000;
// Most rows, and most columns, a grid may have: every row is integrated for each depth
// of each curve, and every row and column is allocated even when the other division is 0.
inline constexpr std::int32_t kMaxGridDivision = 100'000;

// Throws OutOfMemoryError naming both division fields when podzialX × podzialY exceeds
// kMaxGridCells, naming the field when one division exceeds kMaxGridDivision, and Error
// when either division is negative. Zero passes: the grid routine then fails on the cell
// size as a division by zero. The messages speak the language of `translator`.
void checkGridSize(std::int32_t podzialX, std::int32_t podzialY, Translator translator);

} // namespace zw
