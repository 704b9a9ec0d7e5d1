#include "analysis/calculation_run.h"

#include "analysis/field_defaults.h"
#include "analysis/unt_struktury.h"
#include "platform/numbers/fp.h"
#include "platform/numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zw {

namespace {

// Lays out one bar ring on the circle of radius rs, bar k at the angle theta(k).
template <typename Angle>
void layBars(TTab_Pret &bars, double rs, double area, double radius, Angle theta)
{
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const long double angle = theta(static_cast<long double>(k));
        bars[k] = {fp::store(rs * std::cos(angle)), fp::store(rs * std::sin(angle)), radius, area};
    }
}

} // namespace

void run_calculation(CalculationHost &host)
{
    // A text that is not a number takes the field's default.
    const auto real = [&host](std::string_view control) {
        return readReal(host.text(control), fieldDefault(control).value);
    };
    const auto integer = [&host](std::string_view control) {
        return readInteger(host.text(control), static_cast<std::int32_t>(fieldDefault(control).value));
    };

    host.redrawSection();
    Pokaz_Punkt = false;
    Obliczono_Pozar = false;

    Podzial_X = integer(field::PodzialX);
    Podzial_Y = integer(field::PodzialY);
    // The chart divides by its grid steps, so they are at least 1.
    Skok_M = std::max(integer(field::SkokM), 1);
    Skok_N = std::max(integer(field::SkokN), 1);

    // 1e-8 is added to the partial factor, the diameter and the moduli so that a typed
    // zero never makes a later division by them fail.
    Fck = fp::store(real(field::Fck));
    Gamma_C = fp::store(real(field::GammaC) + 1e-8L);
    Fcd = fp::store(fp::div(Fck, Gamma_C) * 1000 * 0.9L);

    Srednica = fp::store(real(field::Srednica) + 1e-8L);
    Promien = fp::store(Srednica / 2.0L);
    Otulina = fp::store(real(field::Otulina));

    Fyd = fp::store(real(field::Fyd) * 1000);
    Es = fp::store(real(field::Es) * 1000 + 1e-8L);
    Eps_yd = fp::store(fp::div(Fyd, Es)); // kPa over MPa: per mille

    NEd = fp::store(real(field::NEd));
    MEd = fp::store(real(field::MEd));

    Glebokosc = fp::store(real(field::Glebokosc));
    Srednica_Pozar = fp::store(Srednica - 2.0L * Glebokosc);
    Promien_Pozar = fp::store(Srednica_Pozar / 2.0L);

    if (Promien_Pozar < 0) {
        host.message(kFireDepthTooLarge);
        return;
    }

    Fyd_Pozar = fp::store(real(field::FydPozar) * 1000);
    Es_Pozar = fp::store(real(field::EsPozar) * 1000 + 1e-8L);
    Eps_yd_Pozar = fp::store(fp::div(Fyd_Pozar, Es_Pozar));

    // Normally the section view has already replaced a too large cover; this catches the
    // case where it has not.
    double rs = fp::store(static_cast<long double>(Promien) - Otulina);
    if (rs < 0) {
        Otulina = fp::store(0.1L * Promien);
        host.setText(field::Otulina, formatGeneral(Otulina));
        rs = fp::store(static_cast<long double>(Promien) - Otulina);
    }

    Liczba_Pretow = integer(field::LiczbaPret);
    const std::size_t barCount = static_cast<std::size_t>(std::max(Liczba_Pretow, 0));
    Tab_Pret_A.resize(barCount);
    Tab_Pret_B.resize(barCount);

    // Layout B has bar 0 on top of the vertical axis and goes on clockwise; layout A is
    // turned clockwise by half a spacing, so its two top bars straddle the axis.
    const double area = fp::store(real(field::PolePret) / 10000);
    const double radius = fp::store(fp::sqrt(area / std::numbers::pi_v<long double>));
    const long double pi = std::numbers::pi_v<long double>;
    const long double n = Liczba_Pretow;
    layBars(Tab_Pret_A, rs, area, radius, [&](long double k) { return pi / 2 - pi / n - 2 * pi * k / n; });
    layBars(Tab_Pret_B, rs, area, radius, [&](long double k) { return pi / 2 - 2 * pi * k / n; });

    TGlobal::Wypelnij_Tab_Ksi();
    TGlobal::Wypelnij_Tab_Zero();
    TGlobal::Licz_Krzywe();
    TGlobal::Licz_Ekstrema();

    Obliczono = true;
    Pokaz_Punkt = false;
    host.enableResultButtons();

    if (Glebokosc > 0) {
        TGlobal::Wypelnij_Tab_BetonMasa_Pozar();
        TGlobal::Licz_Krzywe_Pozar();
        Obliczono_Pozar = true;
    }

    host.showChart();
}

void readDesignPoint(const CalculationHost &host)
{
    NEd = fp::store(readRealStrict(host.text(field::NEd)));
    MEd = fp::store(readRealStrict(host.text(field::MEd)));
    Pokaz_Punkt = true;
}

} // namespace zw
