#include "analysis/section/depth_table.h"
#include "analysis/section/unt_struktury.h"

#include "platform/numbers/fp.h"

namespace zw {

// Computed in extended precision and then stored, so every entry is the double nearest
// its decimal value (0.35, 4.8, ...); double arithmetic would miss some by one step.
TTab_Ksi depthTable()
{
    TTab_Ksi ksi(kLiczbaGlebokosci);
    ksi[0] = 0.0001; // never zero, so the neutral-axis depth never is
    for (int i = 1; i <= 100; ++i)
        ksi[i] = fp::store(i * 0.01L);
    for (int i = 101; i <= 110; ++i)
        ksi[i] = fp::store((i - 100) * 0.1L + 1);
    for (int i = 111; i <= 124; ++i)
        ksi[i] = fp::store((i - 110) * 0.2L + 2);
    ksi[125] = 10;
    ksi[126] = 20;
    ksi[127] = 2500;
    ksi[128] = 5000;
    return ksi;
}

void TGlobal::Wypelnij_Tab_Ksi(CalculationState &s)
{
    s.Tab_Ksi = depthTable();
}

} // namespace zw
