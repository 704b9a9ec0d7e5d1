/*
 * Integrates concrete and steel stresses over the section for 129 depths of the neutral axis,
 * giving a force N and a moment M for each. A depth fixes a line of strains, the strains give
 * stresses, and the stresses are summed, first over the cells and then over the bars. The input
 * comes from the shared test state, so a run must have filled the grid, the depth table and the
 * strengths before. Intermediate products are in long double and rounded when stored, so the order
 * of operations is part of the result.
 */
#include "reference_support.h"

#include <cmath>

namespace zw::test {

namespace {

// Adds a term to a stored double, the sum taken in extended precision.
void add(double &sum, long double term)
{
    sum = static_cast<double>(sum + term);
}

} // namespace

void Licz_SilaMoment_Wzorzec(TTab_SilaMoment &table, const TTab_Pret &bars, TTab_SilaMoment *magnitudes)
{
    const double D = state.Srednica;
    const double dx = static_cast<double>(static_cast<long double>(D) / state.Podzial_X);
    const double dy = static_cast<double>(static_cast<long double>(D) / state.Podzial_Y);

    double n = 2, epsC2 = 2.0, epsCu2 = 3.5;
    if (state.Fck > 50) {
        const long double q = (90 - static_cast<long double>(state.Fck)) / 100;
        n = static_cast<double>(1.4L + 23.4L * (q * q) * (q * q));
        epsC2 = static_cast<double>(2.0L + 0.085L * std::pow(state.Fck - 50.0L, 0.53L));
        epsCu2 = static_cast<double>(2.6L + 35 * (q * q) * (q * q));
    }
    // For 2.0 and 3.5 this is 3/7, the part of the height above the point about which the strain
    // line turns once the whole section is compressed.
    const double rho = static_cast<double>(1 - static_cast<long double>(epsC2) / epsCu2);

    table.resize(129);
    if (magnitudes)
        magnitudes->assign(129, {});
    for (std::size_t i = 0; i < 129; ++i) {
        TSilaMoment &entry = table[i];
        entry.M = 0;
        entry.N = 0;
        TSilaMoment gross;
        const double x = static_cast<double>(static_cast<long double>(state.Tab_Ksi[i]) * D);
        // Height of zero strain, measured from the centre: a depth of D/4 puts it at D/4, a depth
        // of D at the bottom edge.
        const double y0 = static_cast<double>(D / 2.0L - x);
        const auto strain = [&](double y) {
            // Up to a depth of D the top edge (y = D/2) is held at epsCu2. Beyond it the strain is
            // held at epsC2 at the distance rho * D below the top. At x = D both give the same
            // line.
            if (x <= D)
                return static_cast<double>(epsCu2 * (y - static_cast<long double>(y0)) / x);
            return static_cast<double>(epsC2 * (y - static_cast<long double>(y0))
                                       / (x - rho * static_cast<long double>(D)));
        };

        for (std::size_t r = 0; r < state.Tab_Zero.size(); ++r) {
            for (std::size_t c = 0; c < state.Tab_Zero[r].size(); ++c) {
                const TKomorka &cell = state.Tab_Zero[r][c];
                const bool counts = state.Tryb_Pozar == 0 ? cell.Wewnatrz : state.Tab_BetonMasa_Pozar[r][c];
                if (!counts)
                    continue;
                const double eps = strain(cell.Y);
                double sigma;
                if (eps < 0)
                    sigma = 0;
                else if (eps > epsC2)
                    sigma = state.Fcd;
                else if (state.Fck <= 50)
                    sigma = static_cast<double>(state.Fcd * (1 - (1 - eps / 2.0L) * (1 - eps / 2.0L)));
                else
                    sigma = static_cast<double>(
                        state.Fcd
                        * (1 - std::pow(1 - eps / static_cast<long double>(epsC2), static_cast<long double>(n))));
                add(entry.N, sigma);
                add(entry.M, static_cast<long double>(sigma) * cell.Y);
                if (magnitudes) {
                    add(gross.N, std::fabs(sigma));
                    add(gross.M, std::fabs(static_cast<long double>(sigma) * cell.Y));
                }
            }
        }
        // The cell area is applied once after the loop, and before the bars, which bring their own
        // areas.
        entry.N = static_cast<double>(static_cast<long double>(entry.N) * dx * dy);
        entry.M = static_cast<double>(static_cast<long double>(entry.M) * dx * dy);
        gross.N = static_cast<double>(static_cast<long double>(gross.N) * dx * dy);
        gross.M = static_cast<double>(static_cast<long double>(gross.M) * dx * dy);

        for (const TPret &bar : bars) {
            const double eps = strain(bar.Y);
            // Strength and yield strain are chosen by the same flag, since their quotient is the
            // slope of the elastic branch.
            const double f = state.Prety_W_Rdzeniu ? state.Fyd : state.Fyd_Pozar;
            const double epsY = state.Prety_W_Rdzeniu ? state.Eps_yd : state.Eps_yd_Pozar;
            double sigma;
            if (eps >= epsY)
                sigma = f;
            else if (-epsY < eps && eps < epsY)
                sigma = static_cast<double>(eps * static_cast<long double>(f) / epsY);
            else
                sigma = -f;
            add(entry.N, static_cast<long double>(sigma) * bar.A_Pret);
            add(entry.M, static_cast<long double>(sigma) * bar.A_Pret * bar.Y);
            add(gross.N, std::fabs(static_cast<long double>(sigma) * bar.A_Pret));
            add(gross.M, std::fabs(static_cast<long double>(sigma) * bar.A_Pret * bar.Y));
        }
        if (magnitudes)
            (*magnitudes)[i] = gross;
    }
}

} // namespace zw::test
