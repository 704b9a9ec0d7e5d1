#include "analysis/concrete_law.h"
#include "analysis/exact_concrete.h"
#include "analysis/integration_options.h"
#include "analysis/strain_plane.h"
#include "analysis/unt_struktury.h"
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

std::vector<CountingRow> countingRows()
{
    const std::vector<std::int64_t> &counts = Tryb_Pozar == 1 ? fireCellsPerRow : insideCellsPerRow;
    std::vector<CountingRow> rows;
    rows.reserve(Tab_Zero.size());
    for (std::size_t i = 0; i < Tab_Zero.size(); ++i)
        if (!Tab_Zero[i].empty() && counts.at(i) > 0)
            rows.push_back({Tab_Zero[i].front().Y, static_cast<long double>(counts[i])});
    return rows;
}

// The grid's concrete under the plane of every depth of `ksi`, entry i for ksi[i], with the
// design strength fcd (kPa). The concrete depends on neither the bars nor the steel, so
// both bar layouts share it: the table of the last call is kept in the state
// (gridConcreteSums) and given again for the same values.
const std::vector<ConcreteResultant> &gridConcreteOfDepths(const TTab_Ksi &ksi, double D, double dx, double dy,
                                                           const ConcreteLaw &law, bool parabolaSquared, double fcd,
                                                           std::vector<CountingRow> rows)
{
    std::vector<long double> key(ksi.begin(), ksi.end());
    key.insert(key.end(), {D, dx, dy, fcd, law.n, law.epsC2, law.epsCu2, law.rho, parabolaSquared ? 1.0L : 0.0L});
    for (const CountingRow &row : rows)
        key.insert(key.end(), {row.Y, row.cells});
    ConcreteSums &last = gridConcreteSums;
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
bool inCountedConcrete(const TPret &bar)
{
    const long double r2 = static_cast<long double>(bar.X) * bar.X + static_cast<long double>(bar.Y) * bar.Y;
    if (Tryb_Pozar == 1)
        return r2 < static_cast<long double>(Promien_Pozar) * Promien_Pozar;
    return r2 <= static_cast<long double>(Promien) * Promien;
}

} // namespace

void TGlobal::Licz_SilaMoment(TTab_SilaMoment &table, const TTab_Pret &bars)
{
    const double D = Srednica;
    const double dx = fp::store(fp::div(D, Podzial_X));
    const double dy = fp::store(fp::div(D, Podzial_Y));
    const ConcreteLaw law = concreteLaw(Fck);
    const bool parabolaSquared = usesLowerConcreteLaw(Fck);
    const double f = Prety_W_Rdzeniu ? Fyd : Fyd_Pozar;
    const double epsY = Prety_W_Rdzeniu ? Eps_yd : Eps_yd_Pozar;
    const IntegrationOptions options = integrationOptions;
    const std::vector<ConcreteResultant> &concrete =
        options.exact ? exactConcreteOfDepths(Tab_Ksi, D, Tryb_Pozar == 1 ? Promien_Pozar : Promien, law, Fcd)
                      : gridConcreteOfDepths(Tab_Ksi, D, dx, dy, law, parabolaSquared, Fcd, countingRows());

    table.resize(kLiczbaGlebokosci);
    for (int i = 0; i < kLiczbaGlebokosci; ++i) {
        const StrainPlane plane = strainPlane(Tab_Ksi[i], D, law);
        long double N = concrete.at(static_cast<std::size_t>(i)).N;
        long double M = concrete[static_cast<std::size_t>(i)].M;
        for (const TPret &bar : bars) {
            const double eps = plane.at(bar.Y);
            const double sigma = steelStress(eps, f, epsY);
            N += sigma * static_cast<long double>(bar.A_Pret);
            M += sigma * static_cast<long double>(bar.A_Pret) * bar.Y;
            if (options.net && inCountedConcrete(bar)) {
                const double displaced = concreteStress(eps, law, parabolaSquared, Fcd);
                N -= displaced * static_cast<long double>(bar.A_Pret);
                M -= displaced * static_cast<long double>(bar.A_Pret) * bar.Y;
            }
        }
        // An overflow or invalid operation anywhere above ends up in N or M.
        table[i].M = fp::store(M);
        table[i].N = fp::store(N);
    }
}

void TGlobal::Licz_Krzywe()
{
    Tab_SilaMoment_A.resize(kLiczbaGlebokosci);
    Tab_SilaMoment_B.resize(kLiczbaGlebokosci);
    Tryb_Pozar = 0;
    Prety_W_Rdzeniu = true;
    Licz_SilaMoment(Tab_SilaMoment_A, Tab_Pret_A);
    Licz_SilaMoment(Tab_SilaMoment_B, Tab_Pret_B);
}

void TGlobal::Licz_Krzywe_Pozar()
{
    for (auto &table : Tab_SilaMoment_Pozar)
        table.resize(kLiczbaGlebokosci);
    Tryb_Pozar = 1;
    Licz_SilaMoment(Tab_SilaMoment_Pozar[0], Tab_Pret_A);
    Licz_SilaMoment(Tab_SilaMoment_Pozar[1], Tab_Pret_B);
}

} // namespace zw
