#include "analysis/section/concrete_law.h"
#include "analysis/section/exact_concrete.h"
#include "analysis/section/integration_options.h"
#include "analysis/section/strain_plane.h"
#include "analysis/section/unt_struktury.h"
#include "platform/numbers/fp.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace zw {

namespace {

// All cells of a grid row share the centre height Y, so for one depth they share strain
// and stress too: a row enters the sums once, weighted by its number of counting cells.
struct CountingRow {
    double Y;          // m
    long double cells; // number of cells of the row that count
};

std::vector<CountingRow> countingRows(const CalculationState &s, bool fire)
{
    const std::vector<std::int64_t> &counts = fire ? s.fireCellsPerRow : s.insideCellsPerRow;
    std::vector<CountingRow> rows;
    rows.reserve(s.Tab_Zero.size());
    for (std::size_t i = 0; i < s.Tab_Zero.size(); ++i)
        if (!s.Tab_Zero[i].empty() && counts.at(i) > 0)
            rows.push_back({s.Tab_Zero[i].front().Y, static_cast<long double>(counts[i])});
    return rows;
}

// The grid's concrete under the plane of every depth of `ksi`, entry i for ksi[i], with the
// design strength fcd (kPa). The concrete depends on neither the bars nor the steel, so
// both bar layouts share it: the table of the last call is kept in `last` and given again
// for the same values.
const std::vector<ConcreteResultant> &gridConcreteOfDepths(ConcreteSums &last, const TTab_Ksi &ksi, double D, double dx,
                                                           double dy, const ConcreteLaw &law, bool parabolaSquared,
                                                           double fcd, std::vector<CountingRow> rows)
{
    std::vector<long double> key(ksi.begin(), ksi.end());
    key.insert(key.end(), {D, dx, dy, fcd, law.n, law.epsC2, law.epsCu2, law.rho, parabolaSquared ? 1.0L : 0.0L});
    for (const CountingRow &row : rows)
        key.insert(key.end(), {row.Y, row.cells});
    if (last.sums.size() == ksi.size() && last.key == key)
        return last.sums;
    std::vector<ConcreteResultant> concrete(ksi.size());
    for (std::size_t i = 0; i < ksi.size(); ++i) {
        const StrainPlane plane = strainPlane(ksi[i], D, law);
        long double N = 0;
        long double M = 0;
        // The rows go downward, so the strain falls from row to row when it grows with y:
        // the rows strained beyond εc2 come first, at the plateau stress fcd whatever their
        // strain, and from the first row in tension on, every row adds exactly zero.
        const bool strainGrowsUpward = plane.factor > 0 && plane.divisor > 0;
        const auto parabola = strainGrowsUpward ? std::partition_point(
                                  rows.begin(), rows.end(),
                                  [&](const CountingRow &row) { return plane.at(row.Y) > law.epsC2; })
                                                : rows.begin();
        for (auto row = rows.begin(); row != parabola; ++row) {
            const double sigma = fcd;
            N += row->cells * sigma;
            M += row->cells * sigma * row->Y;
        }
        for (const CountingRow &row : std::span(parabola, rows.end())) {
            const double eps = plane.at(row.Y);
            if (eps < 0 && strainGrowsUpward)
                break;
            const double sigma = concreteStress(eps, law, parabolaSquared, fcd);
            N += row.cells * sigma;
            M += row.cells * sigma * row.Y;
        }
        concrete[i] = {N * dx * dy, M * dx * dy};
    }
    last = {std::move(key), std::move(concrete)};
    return last.sums;
}

// Elastic, perfectly plastic and symmetric, kPa; reaching epsY gives the plateau. A zero
// epsY sends every strain to a plateau without dividing.
double steelStress(double eps, double f, double epsY)
{
    if (eps >= epsY)
        return f;
    if (eps > -epsY)
        return static_cast<double>(eps * static_cast<long double>(f) / epsY);
    return -f;
}

// The concrete the curve counts at a bar's centre: within the full circle (its edge
// included), or strictly within the reduced circle for the fire curves, as the grid's cells.
bool inCountedConcrete(const CalculationState &s, bool fire, const TPret &bar)
{
    const long double r2 = static_cast<long double>(bar.X) * bar.X + static_cast<long double>(bar.Y) * bar.Y;
    if (fire)
        return r2 < static_cast<long double>(s.Promien_Pozar) * s.Promien_Pozar;
    return r2 <= static_cast<long double>(s.Promien) * s.Promien;
}

} // namespace

void integrateCurve(CalculationState &s, const CurveMode &mode, TTab_SilaMoment &table, const TTab_Pret &bars)
{
    const double D = s.Srednica;
    const double dx = fp::store(fp::div(D, s.Podzial_X));
    const double dy = fp::store(fp::div(D, s.Podzial_Y));
    const ConcreteLaw law = concreteLaw(s.Fck);
    const bool parabolaSquared = usesLowerConcreteLaw(s.Fck);
    const double f = mode.barsInside ? s.Fyd : s.Fyd_Pozar;
    const double epsY = mode.barsInside ? s.Eps_yd : s.Eps_yd_Pozar;
    const IntegrationOptions &options = mode.options;
    const double fcd = mode.fire ? s.Fcd_Pozar : s.Fcd;
    const std::vector<ConcreteResultant> &concrete =
        options.exact ? exactConcreteOfDepths(s.exactConcreteSums, s.Tab_Ksi, D,
                                              mode.fire ? s.Promien_Pozar : s.Promien, law, fcd)
                      : gridConcreteOfDepths(s.gridConcreteSums, s.Tab_Ksi, D, dx, dy, law, parabolaSquared, fcd,
                                             countingRows(s, mode.fire));

    table.resize(kLiczbaGlebokosci);
    for (int i = 0; i < kLiczbaGlebokosci; ++i) {
        const StrainPlane plane = strainPlane(s.Tab_Ksi[i], D, law);
        long double N = concrete.at(static_cast<std::size_t>(i)).N;
        long double M = concrete[static_cast<std::size_t>(i)].M;
        for (const TPret &bar : bars) {
            const double eps = plane.at(bar.Y);
            const double sigma = steelStress(eps, f, epsY);
            N += sigma * static_cast<long double>(bar.A_Pret);
            M += sigma * static_cast<long double>(bar.A_Pret) * bar.Y;
            if (options.net && inCountedConcrete(s, mode.fire, bar)) {
                const double displaced = concreteStress(eps, law, parabolaSquared, fcd);
                N -= displaced * static_cast<long double>(bar.A_Pret);
                M -= displaced * static_cast<long double>(bar.A_Pret) * bar.Y;
            }
        }
        // An overflow or invalid operation anywhere above ends up in N or M.
        table[i].M = fp::store(M);
        table[i].N = fp::store(N);
    }
}

void TGlobal::Licz_SilaMoment(CalculationState &s, TTab_SilaMoment &table, const TTab_Pret &bars)
{
    integrateCurve(s, {s.integrationOptions, s.Tryb_Pozar == 1, s.Prety_W_Rdzeniu}, table, bars);
}

void TGlobal::Licz_Krzywe(CalculationState &s)
{
    s.Tab_SilaMoment_A.resize(kLiczbaGlebokosci);
    s.Tab_SilaMoment_B.resize(kLiczbaGlebokosci);
    s.Tryb_Pozar = 0;
    s.Prety_W_Rdzeniu = true;
    Licz_SilaMoment(s, s.Tab_SilaMoment_A, s.Tab_Pret_A);
    Licz_SilaMoment(s, s.Tab_SilaMoment_B, s.Tab_Pret_B);
}

void TGlobal::Licz_Krzywe_Pozar(CalculationState &s)
{
    for (auto &table : s.Tab_SilaMoment_Pozar)
        table.resize(kLiczbaGlebokosci);
    s.Tryb_Pozar = 1;
    Licz_SilaMoment(s, s.Tab_SilaMoment_Pozar[0], s.Tab_Pret_A);
    Licz_SilaMoment(s, s.Tab_SilaMoment_Pozar[1], s.Tab_Pret_B);
}

} // namespace zw
