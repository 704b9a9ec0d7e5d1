/*
 * Finds the smallest and largest moment and axial force over the curves of both bar layouts.
 * Licz_Ekstrema takes each table's extremes through Min_SilaMoment and Max_SilaMoment, then keeps
 * the outer of the two values in the state. M and N are treated independently, so a returned pair
 * need not be a point of the curve.
 */
#include "analysis/section/unt_struktury.h"

namespace zw {

namespace {

// M and N scanned separately in index order; `replaces(current, candidate)` is strict,
// so of equal values the earliest stays.
template <typename Replaces>
TSilaMoment scan(const TTab_SilaMoment &table, Replaces replaces)
{
    // front() needs an entry, so an empty table gives a default TSilaMoment instead.
    if (table.empty())
        return {};
    TSilaMoment result = table.front();
    for (std::size_t k = 1; k < table.size(); ++k)
        if (replaces(result.M, table[k].M))
            result.M = table[k].M;
    for (std::size_t k = 1; k < table.size(); ++k)
        if (replaces(result.N, table[k].N))
            result.N = table[k].N;
    return result;
}

} // namespace

TSilaMoment TGlobal::Min_SilaMoment(const TTab_SilaMoment &table)
{
    return scan(table, [](double current, double candidate) { return current > candidate; });
}

TSilaMoment TGlobal::Max_SilaMoment(const TTab_SilaMoment &table)
{
    return scan(table, [](double current, double candidate) { return current < candidate; });
}

void TGlobal::Licz_Ekstrema(CalculationState &s)
{
    const TSilaMoment a = Min_SilaMoment(s.Tab_SilaMoment_A);
    const TSilaMoment b = Max_SilaMoment(s.Tab_SilaMoment_A);
    const TSilaMoment c = Min_SilaMoment(s.Tab_SilaMoment_B);
    const TSilaMoment d = Max_SilaMoment(s.Tab_SilaMoment_B);
    s.M_Min = a.M < c.M ? a.M : c.M;
    s.M_Max = b.M > d.M ? b.M : d.M;
    s.N_Min = a.N < c.N ? a.N : c.N;
    s.N_Max = b.N > d.N ? b.N : d.N;
}

} // namespace zw
