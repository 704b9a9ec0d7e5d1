#include "analysis/concrete_law.h"
#include "analysis/unt_struktury.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/fp.h"

#include <algorithm>
#include <cstdint>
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
    std::vector<CountingRow> rows;
    rows.reserve(Tab_Zero.size());
    for (std::size_t i = 0; i < Tab_Zero.size(); ++i) {
        const auto &cells = Tab_Zero[i];
        if (cells.empty())
            continue;
        const std::int64_t count = Tryb_Pozar == 1
            ? std::count(Tab_BetonMasa_Pozar[i].begin(), Tab_BetonMasa_Pozar[i].end(), true)
            : std::count_if(cells.begin(), cells.end(), [](const TKomorka &c) { return c.Wewnatrz; });
        if (count > 0)
            rows.push_back({cells.front().Y, static_cast<long double>(count)});
    }
    return rows;
}

// The plane strain distribution of one neutral-axis depth: ε(y) = factor × (y − y0) / divisor.
struct StrainPlane {
    long double factor;
    double y0;
    long double divisor;

    // |y − y0| / divisor stays below 1e4 + 1 for any point of the section (x is at
    // least 1e-4 × D, and x − ρ × D at least (1 − ρ) × x), so the strain always fits
    // a double.
    double at(double y) const { return static_cast<double>(factor * (y - y0) / divisor); }
};

StrainPlane strainPlane(double ksi, double D, const ConcreteLaw &law)
{
    const double x = fp::store(static_cast<long double>(ksi) * D);
    const double y0 = fp::store(D / 2.0L - x);
    // x = D (the bottom edge) still takes the first plane; both planes meet there.
    const StrainPlane plane = x <= D ? StrainPlane{law.epsCu2, y0, x}
                                     : StrainPlane{law.epsC2, y0, x - law.rho * static_cast<long double>(D)};
    if (plane.divisor == 0)
        throw FloatingPointError(kDivisionByZero);
    return plane;
}

// Parabola-rectangle law, kPa; concrete carries no tension.
double concreteStress(double eps, const ConcreteLaw &law, bool parabolaSquared)
{
    if (eps < 0)
        return 0;
    if (eps > law.epsC2)
        return Fcd;
    const long double t = 1 - eps / static_cast<long double>(law.epsC2); // in [0, 1]
    const long double power = parabolaSquared ? t * t : fp::pow(t, law.n);
    return static_cast<double>(Fcd * (1 - power));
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

} // namespace

void TGlobal::Licz_SilaMoment(TTab_SilaMoment &table, const TTab_Pret &bars)
{
    const double D = Srednica;
    const double dx = fp::store(fp::div(D, Podzial_X));
    const double dy = fp::store(fp::div(D, Podzial_Y));
    const ConcreteLaw law = concreteLaw(Fck);
    const bool parabolaSquared = Fck <= 50;
    const double f = Prety_W_Rdzeniu ? Fyd : Fyd_Pozar;
    const double epsY = Prety_W_Rdzeniu ? Eps_yd : Eps_yd_Pozar;
    const std::vector<CountingRow> rows = countingRows();

    table.resize(kLiczbaGlebokosci);
    for (int i = 0; i < kLiczbaGlebokosci; ++i) {
        const StrainPlane plane = strainPlane(Tab_Ksi[i], D, law);
        long double N = 0;
        long double M = 0;
        // The rows go downward, so the strain falls from row to row when it grows with y;
        // from the first row in tension on, every row adds exactly zero.
        const bool strainGrowsUpward = plane.factor > 0 && plane.divisor > 0;
        for (const CountingRow &row : rows) {
            const double eps = plane.at(row.Y);
            if (eps < 0 && strainGrowsUpward)
                break;
            const double sigma = concreteStress(eps, law, parabolaSquared);
            N += row.cells * sigma;
            M += row.cells * sigma * row.Y;
        }
        N = N * dx * dy;
        M = M * dx * dy;
        for (const TPret &bar : bars) {
            const double sigma = steelStress(plane.at(bar.Y), f, epsY);
            N += sigma * static_cast<long double>(bar.A_Pret);
            M += sigma * static_cast<long double>(bar.A_Pret) * bar.Y;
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
