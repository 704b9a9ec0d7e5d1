#include "analysis/unt_struktury.h"

#include "platform/numbers/fp.h"

namespace zw {

// Computed in extended precision and then stored, so every entry is the double nearest
// its decimal value (0.35, 4.8, ...); double arithmetic would miss some by one step.
void TGlobal::Wypelnij_Tab_Ksi()
{
    Tab_Ksi.resize(kLiczbaGlebokosci);
    Tab_Ksi[0] = 0.0001; // never zero, so the neutral-axis depth never is
    for (int i = 1; i <= 100; ++i)
        Tab_Ksi[i] = fp::store(i * 0.01L);
    for (int i = 101; i <= 110; ++i)
        Tab_Ksi[i] = fp::store((i - 100) * 0.1L + 1);
    for (int i = 111; i <= 124; ++i)
        Tab_Ksi[i] = fp::store((i - 110) * 0.2L + 2);
    Tab_Ksi[125] = 10;
    Tab_Ksi[126] = 20;
    Tab_Ksi[127] = 2500;
    Tab_Ksi[128] = 5000;
}

} // namespace zw
