#include "analysis/section/section_grid.h"

#include "analysis/section/unt_struktury.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/fp.h"

#include <algorithm>
#include <new>
#include <ranges>
#include <string>
#include <utility>

namespace zw {

void checkGridSize(std::int32_t podzialX, std::int32_t podzialY, Translator translator)
{
    const auto said = [translator](const char *english) { return translator("SectionGrid", english); };
    if (podzialX < 0 || podzialY < 0)
        throw Error(withValues(said(QT_TRANSLATE_NOOP("SectionGrid", "Invalid section grid: grid X = %1, grid Y = %2; "
                                                                     "a division cannot be negative.")),
                               {std::to_string(podzialX), std::to_string(podzialY)}));
    const std::int64_t cells = std::int64_t{podzialX} * podzialY;
    if (cells > kMaxGridCells)
        throw OutOfMemoryError(withValues(said(QT_TRANSLATE_NOOP("SectionGrid", "Section grid too dense: grid X × grid "
                                                                                "Y = %1 cells, at most %2 allowed.")),
                                          {std::to_string(cells), std::to_string(kMaxGridCells)}));
    for (const auto &[name, division] : {std::pair{QT_TRANSLATE_NOOP("SectionGrid", "grid X"), podzialX},
                                         std::pair{QT_TRANSLATE_NOOP("SectionGrid", "grid Y"), podzialY}})
        if (division > kMaxGridDivision)
            throw OutOfMemoryError(withValues(
                said(QT_TRANSLATE_NOOP("SectionGrid", "Section grid too dense: %1 = %2, at most %3 allowed.")),
                {said(name), std::to_string(division), std::to_string(kMaxGridDivision)}));
}

namespace {

OutOfMemoryError noMemoryForGrid(Translator translator)
{
    return OutOfMemoryError(translator(
        "SectionGrid", QT_TRANSLATE_NOOP("SectionGrid", "No memory for the section grid (grid X × grid Y).")));
}

// Resizes rows × columns in place; a failed allocation releases the table and becomes
// an OutOfMemoryError, so the program goes on.
template <typename Table>
void sizeTable(Table &table, std::int32_t rows, std::int32_t columns, Translator translator)
{
    try {
        table.resize(rows);
        for (auto &row : table)
            row.resize(columns);
    } catch (const std::bad_alloc &) {
        table = {};
        throw noMemoryForGrid(translator);
    }
}

// The first j of [first, last) for which `holds` is false, where it holds up to some j and
// never after.
template <typename Holds>
std::size_t firstFailing(std::size_t first, std::size_t last, const Holds &holds)
{
    return *std::ranges::partition_point(std::views::iota(first, last), holds);
}

// The columns of a row whose cell centres lie in a circle: [first, last).
struct ColumnRun {
    std::size_t first = 0;
    std::size_t last = 0;
    bool contains(std::size_t j) const { return j >= first && j < last; }
};

// The column centres grow from left to right, so their squared distance from the centre
// falls up to `centre`, the first column not left of it, and grows from there on (rounding
// keeps that order): the columns inside form one run, found by bisection on either side.
// `inside` is the test of column j in this row.
template <typename Inside>
ColumnRun insideRun(std::size_t columns, std::size_t centre, const Inside &inside)
{
    return {firstFailing(0, centre, [&](std::size_t j) { return !inside(j); }), firstFailing(centre, columns, inside)};
}

} // namespace

void TGlobal::Wypelnij_Tab_Zero(CalculationState &s, Translator translator)
{
    checkGridSize(s.Podzial_X, s.Podzial_Y, translator);
    // A grid without cells is still laid out before its cell size fails.
    if (s.Podzial_X == 0 || s.Podzial_Y == 0)
        sizeTable(s.Tab_Zero, s.Podzial_Y, s.Podzial_X, translator);
    const double dx = fp::store(fp::div(s.Srednica, s.Podzial_X));
    const double dy = fp::store(fp::div(s.Srednica, s.Podzial_Y));

    // Every cell of a column has the same centre X; its square is needed for each row.
    struct Column {
        double X;
        long double X2;
    };
    std::vector<Column> columns(s.Podzial_X);
    for (std::int32_t j = 0; j < s.Podzial_X; ++j) {
        const double X = fp::store((j + 0.5L) * dx - s.Promien);
        columns[j] = {X, static_cast<long double>(X) * X};
    }
    const std::size_t centre = firstFailing(0, columns.size(), [&](std::size_t j) { return columns[j].X < 0; });
    const long double R2 = static_cast<long double>(s.Promien) * s.Promien;
    // A grid of the same divisions is overwritten where it is; otherwise each cell is
    // written once, with its values, into memory nothing has touched before.
    const bool inPlace = s.Tab_Zero.size() == std::size_t(s.Podzial_Y)
                         && std::all_of(s.Tab_Zero.begin(), s.Tab_Zero.end(),
                                        [&](const auto &row) { return row.size() == std::size_t(s.Podzial_X); });
    try {
        std::vector<std::int64_t> counts(s.Podzial_Y);
        TTab_Zero grid;
        GridAllocator<TKomorka> cells;
        if (!inPlace) {
            s.Tab_Zero = {};
            cells = GridAllocator<TKomorka>(
                std::make_shared<GridArena>(std::size_t(s.Podzial_X) * std::size_t(s.Podzial_Y) * sizeof(TKomorka)));
            grid.reserve(s.Podzial_Y);
        }
        for (std::int32_t i = 0; i < s.Podzial_Y; ++i) {
            const double Y = fp::store(s.Promien - (i + 0.5L) * dy);
            const long double Y2 = static_cast<long double>(Y) * Y;
            // A centre exactly on the circle counts as inside.
            const ColumnRun run = insideRun(columns.size(), centre,
                                            [&](std::size_t j) { return columns[j].X2 + Y2 <= R2; });
            counts[i] = static_cast<std::int64_t>(run.last - run.first);
            const auto cellAt = [&](std::size_t j) { return TKomorka{columns[j].X, Y, run.contains(j)}; };
            auto &row = inPlace ? s.Tab_Zero[i] : grid.emplace_back(cells);
            if (inPlace) {
                for (std::size_t j = 0; j < columns.size(); ++j)
                    row[j] = cellAt(j);
                continue;
            }
            row.reserve(s.Podzial_X);
            for (std::size_t j = 0; j < columns.size(); ++j)
                row.push_back(cellAt(j));
        }
        if (!inPlace)
            s.Tab_Zero = std::move(grid);
        s.insideCellsPerRow = std::move(counts);
    } catch (const std::bad_alloc &) {
        throw noMemoryForGrid(translator);
    }
}

void TGlobal::Wypelnij_Tab_BetonMasa_Pozar(CalculationState &s, Translator translator)
{
    sizeTable(s.Tab_BetonMasa_Pozar, s.Podzial_Y, s.Podzial_X, translator);
    s.Tryb_Pozar = 1;
    const long double R2 = static_cast<long double>(s.Promien_Pozar) * s.Promien_Pozar;
    std::vector<std::int64_t> counts(s.Tab_BetonMasa_Pozar.size());
    for (std::size_t i = 0; i < s.Tab_BetonMasa_Pozar.size(); ++i) {
        const auto &cells = s.Tab_Zero[i];
        auto &mask = s.Tab_BetonMasa_Pozar[i];
        const std::size_t centre = firstFailing(0, mask.size(), [&](std::size_t j) { return cells[j].X < 0; });
        // Unlike the full section, a centre on the reduced circle does not count.
        const ColumnRun run = insideRun(mask.size(), centre, [&](std::size_t j) {
            const long double X = cells[j].X;
            const long double Y = cells[j].Y;
            return X * X + Y * Y < R2;
        });
        const auto at = [&](std::size_t j) { return mask.begin() + static_cast<std::ptrdiff_t>(j); };
        std::fill(mask.begin(), at(run.first), false);
        std::fill(at(run.first), at(run.last), true);
        std::fill(at(run.last), mask.end(), false);
        counts[i] = static_cast<std::int64_t>(run.last - run.first);
    }
    s.fireCellsPerRow = std::move(counts);
    // The outer edge of the bar ring may touch the reduced circle. Without bars none
    // lies outside.
    s.Prety_W_Rdzeniu = s.Tab_Pret_A.empty()
                        || static_cast<long double>(s.Promien) - s.Otulina + s.Tab_Pret_A[0].R_Pret <= s.Promien_Pozar;
}

} // namespace zw
