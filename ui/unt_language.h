#pragma once
// The caption table: 21 rows, each a Polish text (entry 2k) and an English one
// (entry 2k + 1), fetched as Napisy[2k + Jezyk] with Jezyk 0 = Polish, 1 = English.
// Texts are UTF-8.

#include "about_settings.h"
#include "packaging/program_info.h"

#include <QString>

#include <array>

namespace zw {

// The program's title: the caption of every message box.
inline constexpr const char *kTytulAplikacji = "Zerwinta";

// The table and its row names are laid out by hand, a row a line.
// clang-format off
inline constexpr std::array<const char *, 42> Napisy{
    "Krzywa interakcji N-M, przekrój kołowy", "N-M interaction curve, circle section", // 0
    "Obliczenia", "Calculate",                                                          // 1
    "Pokaż (NEd, MEd)", "Draw (NEd, MEd)",                                              // 2
    "Zapisz M-N", "Save M-N",                                                           // 3
    "Pokaż przekrój", "Draw section",                                                   // 4, held only
    "Drukowanie", "Print",                                                              // 5
    "Koniec", "Exit",                                                                   // 6
    "skok N [kN]", "grid N [kN]",                                                       // 7
    "skok M [kNm]", "grid M [kNm]",                                                     // 8
    "Średnica [m]", "Diameter [m]",                                                     // 9
    "Otulina (a) [m]", "Cover (a) [m]",                                                 // 10
    "podział X", "grid X",                                                              // 11
    "podział Y", "grid Y",                                                              // 12
    "Głębokość opalenia [m]", "Burning depth [m]",                                      // 13
    "Liczba prętów", "Number of bars",                                                  // 14
    "Pole A0 [cm2]", "Section A0 [cm2]",                                                // 15
    "Wczytaj dane", "Load data",                                                        // 16
    "Zapisz dane", "Save data",                                                         // 17
    "wersja " ZERWINTA_VERSION, "version " ZERWINTA_VERSION,                            // 18
    "Qeld, kliknij po info", "Qeld, click for info",                                    // 19
    // 20: the about message, five lines, no line break after the last one.
    "Program został wykonany w \r\n" ZERWINTA_DEPARTMENT_PL "\r\n" ZERWINTA_INSTITUTION_PL ".\r\n"
    "Uwagi, zauważone błędy - proszę przesłać info na\r\n" ZERWINTA_CONTACT,
    "Programm designed by\r\n" ZERWINTA_DEPARTMENT_EN "\r\n" ZERWINTA_INSTITUTION_EN ".\r\n"
    "Comments, bugs - please send info to\r\n" ZERWINTA_CONTACT,
};

// Row numbers of the table.
enum class Napis : int {
    Tytul = 0, Oblicz, Kropka, ZapiszMN, PokazPrzekroj, Wydruk, Koniec,
    // captions of the labelled edits
    OpisSkokN, OpisSkokM, OpisSrednica, OpisOtulina, OpisPodzialX, OpisPodzialY, OpisGlebokosc,
    OpisLiczbaPret, OpisPolePret,
    Wczytaj, Zapisz, Wersja, LogoHint, OProgramie,
};
// clang-format on

// Napisy[2k + jezyk] as a QString.
QString napis(Napis row, int jezyk);

} // namespace zw
