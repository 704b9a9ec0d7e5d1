#pragma once
// The caption table: 51 rows, each a Polish text (entry 2k) and an English one
// (entry 2k + 1), fetched as Napisy[2k + Jezyk] with Jezyk 0 = Polish, 1 = English.
// Texts are UTF-8.

#include "about_settings.h"
#include "files/chart_format.h"
#include "files/load_case_columns.h"
#include "packaging/program_info.h"

#include <QString>

#include <array>

namespace zw {

// The program's title: the caption of every message box.
inline constexpr const char *kTytulAplikacji = "Zerwinta";

// A load-case column's caption in Polish (0) or English (1), which the files read back.
constexpr const char *caseCaption(CaseColumn column, int jezyk)
{
    return jezyk == 0 ? caseColumn(column).captionPl : caseColumn(column).captionEn;
}

// The table and its row names are laid out by hand, a row a line.
// clang-format off
inline constexpr std::array<const char *, 102> Napisy{
    kChartTitlePl, kChartTitleEn,                                                       // 0
    "Obliczenia", "Calculate",                                                          // 1
    "Pokaż (NEd, MEd)", "Draw (NEd, MEd)",                                              // 2
    "Zapisz M-N", "Save M-N",                                                           // 3
    "Pokaż przekrój", "Draw section",                                                   // 4, held only
    "Drukowanie", "Print",                                                              // 5
    "Koniec", "Exit",                                                                   // 6
    "skok N [kN]", "grid ΔN [kN]",                                                      // 7
    "skok M [kNm]", "grid ΔM [kNm]",                                                    // 8
    "Średnica [m]", "Diameter [m]",                                                     // 9
    "Otulina (a) [m]", "Cover (a) [m]",                                                 // 10
    "podział X", "grid X",                                                              // 11
    "podział Y", "grid Y",                                                              // 12
    "Głębokość opalenia [m]", "Fire depth [m]",                                         // 13
    "Liczba prętów", "Number of bars",                                                  // 14
    "Pole A0 [cm2]", "Bar area A0 [cm2]",                                               // 15
    "Wczytaj dane", "Load data",                                                        // 16
    "Zapisz dane", "Save data",                                                         // 17
    "wersja " ZERWINTA_VERSION, "version " ZERWINTA_VERSION,                            // 18
    "Qeld, kliknij po info", "Qeld, click for info",                                    // 19
    // 20: the about message, five lines, no line break after the last one.
    "Program został wykonany w \r\n" ZERWINTA_DEPARTMENT_PL "\r\n" ZERWINTA_INSTITUTION_PL ".\r\n"
    "Uwagi, zauważone błędy - proszę przesłać info na\r\n" ZERWINTA_CONTACT,
    "Program designed by\r\n" ZERWINTA_DEPARTMENT_EN "\r\n" ZERWINTA_INSTITUTION_EN ".\r\n"
    "Comments, bugs - please send info to\r\n" ZERWINTA_CONTACT,
    "Całkowanie dokładne", "Exact integration",                                         // 21, chart window
    "Przekrój netto", "Net section",                                                    // 22, chart window
    "Zapisz wykres…", "Save chart…",                                                     // 23, chart window
    "Raport PDF…", "PDF report…",                                                       // 24, chart window
    "Przypadki obciążenia", "Load cases",                                               // 25, load-case window
    "z pól NEd, MEd", "from the NEd, MEd fields",                                       // 26
    caseCaption(CaseColumn::name, 0), caseCaption(CaseColumn::name, 1),                 // 27
    caseCaption(CaseColumn::NEd, 0), caseCaption(CaseColumn::NEd, 1),                   // 28
    caseCaption(CaseColumn::MEd, 0), caseCaption(CaseColumn::MEd, 1),                   // 29
    caseCaption(CaseColumn::MRdA, 0), caseCaption(CaseColumn::MRdA, 1),                 // 30
    caseCaption(CaseColumn::MRdB, 0), caseCaption(CaseColumn::MRdB, 1),                 // 31
    caseCaption(CaseColumn::etaA, 0), caseCaption(CaseColumn::etaA, 1),                 // 32
    caseCaption(CaseColumn::etaB, 0), caseCaption(CaseColumn::etaB, 1),                 // 33
    caseCaption(CaseColumn::eta, 0), caseCaption(CaseColumn::eta, 1),                   // 34
    caseCaption(CaseColumn::verdict, 0), caseCaption(CaseColumn::verdict, 1),           // 35
    caseCaption(CaseColumn::MRdFireA, 0), caseCaption(CaseColumn::MRdFireA, 1),         // 36
    caseCaption(CaseColumn::MRdFireB, 0), caseCaption(CaseColumn::MRdFireB, 1),         // 37
    caseCaption(CaseColumn::etaFire, 0), caseCaption(CaseColumn::etaFire, 1),           // 38
    caseCaption(CaseColumn::verdictFire, 0), caseCaption(CaseColumn::verdictFire, 1),   // 39
    "spełnia", "holds",                                                                 // 40
    "nie spełnia", "fails",                                                             // 41
    "Dodaj", "Add",                                                                     // 42
    "Usuń", "Delete",                                                                   // 43
    "Wczytaj CSV…", "Import CSV…",                                                      // 44
    "Zapisz CSV…", "Export CSV…",                                                       // 45
    "schowek", "clipboard",                                                             // 46
    "Wczytywanie przypadków obciążenia", "Loading load cases",                          // 47
    "Zapisywanie przypadków obciążenia", "Saving load cases",                           // 48
    "Arkusz kalkulacyjny CSV (*.csv)|*.csv|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki|*.*",
    "CSV spreadsheet (*.csv)|*.csv|Text files (*.txt)|*.txt|All files|*.*",             // 49
    "Plik tekstowy przechowuje tylko jedenaście wartości przekroju; nie zapisano: %1. "
    "Zapisz dane w formacie XML, aby je zachować.",
    "A text file holds the section's eleven values only; not saved: %1. "
    "Save the data as XML to keep them.",                                               // 50
};

// Row numbers of the table.
enum class Napis : int {
    Tytul = 0, Oblicz, Kropka, ZapiszMN, PokazPrzekroj, Wydruk, Koniec,
    // captions of the labelled edits
    OpisSkokN, OpisSkokM, OpisSrednica, OpisOtulina, OpisPodzialX, OpisPodzialY, OpisGlebokosc,
    OpisLiczbaPret, OpisPolePret,
    Wczytaj, Zapisz, Wersja, LogoHint, OProgramie,
    // the chart window's context menu
    CalkowanieDokladne, PrzekrojNetto, ZapiszWykres, Raport,
    // the load-case window: its title (also the main window's button), the design point's
    // row, the columns, the verdicts, the buttons, the clipboard as a paste's source, the
    // file dialogs
    PrzypadkiObciazenia, PunktZPol,
    KolumnaNazwa, KolumnaNEd, KolumnaMEd, KolumnaMRdA, KolumnaMRdB, KolumnaEtaA, KolumnaEtaB, KolumnaEta,
    KolumnaWynik, KolumnaMRdPozarA, KolumnaMRdPozarB, KolumnaEtaPozar, KolumnaWynikPozar,
    Spelnia, NieSpelnia, Dodaj, Usun, WczytajCsv, ZapiszCsv, Schowek,
    WczytywaniePrzypadkow, ZapisywaniePrzypadkow, FiltrPrzypadkow,
    // "Zapisz dane" as text while the window holds more than its lines (%1: their captions)
    TylkoXml,
};
// clang-format on

// Napisy[2k + jezyk] as a QString.
QString napis(Napis row, int jezyk);

} // namespace zw
