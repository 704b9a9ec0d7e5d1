<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>QtChoices</name>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
</context>
<context>
    <name>TExcept</name>
    <message>
        <source>An error occurred while the program was running:</source>
        <translation>Podczas działania programu wystąpił błąd:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Obwiednia</name>
    <message>
        <source>Text files (*.txt)|*.txt|Configuration files (*.xml)|*.xml|All files|*.*</source>
        <translation>Pliki tekstowe (*.txt)|*.txt|Pliki konfiguracyjne (*.xml)|*.xml|Wszystkie pliki|*.*</translation>
    </message>
    <message>
        <source>data</source>
        <comment>proposed file name</comment>
        <translation>dane_obwiednia</translation>
    </message>
    <message>
        <source>Saving data</source>
        <translation>Zapisywanie danych</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Wczytywanie danych</translation>
    </message>
    <message>
        <source>results_M-N</source>
        <comment>proposed file name</comment>
        <translation>wyniki_M-N</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|CSV spreadsheet (*.csv)|*.csv|Fire curves (*.txt)|*.txt|All files|*.*</source>
        <translation>Pliki tekstowe (*.txt)|*.txt|Arkusz kalkulacyjny CSV (*.csv)|*.csv|Krzywe pożarowe (*.txt)|*.txt|Wszystkie pliki|*.*</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The data have changed and are not saved in a file. Save the changes?</source>
        <translation>Dane zostały zmienione i nie są zapisane w pliku. Zapisać zmiany?</translation>
    </message>
    <message>
        <source>No curves to save: the inputs changed after the last calculation (press &quot;%1&quot;)</source>
        <translation>Brak krzywych do zapisania: dane zmieniły się po ostatnich obliczeniach (naciśnij „%1”)</translation>
    </message>
    <message>
        <source>No fire curves to save: the last calculation had no fire depth greater than 0 (%1)</source>
        <translation>Brak krzywych pożarowych do zapisania: w ostatnich obliczeniach głębokość opalenia nie była większa od 0 (%1)</translation>
    </message>
    <message>
        <source>Saving the report</source>
        <translation>Zapisywanie raportu</translation>
    </message>
    <message>
        <source>report</source>
        <comment>proposed file name</comment>
        <translation>raport_obwiednia</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)|*.pdf</source>
        <translation>Dokument PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>compressive strength</source>
        <translation>wytrzymałość na ściskanie</translation>
    </message>
    <message>
        <source>partial factor</source>
        <translation>współczynnik częściowy</translation>
    </message>
    <message>
        <source>section diameter</source>
        <translation>średnica przekroju</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>otulina</translation>
    </message>
    <message>
        <source>yield strength</source>
        <translation>granica plastyczności</translation>
    </message>
    <message>
        <source>modulus of elasticity</source>
        <translation>moduł sprężystości</translation>
    </message>
    <message>
        <source>fire penetration depth</source>
        <translation>głębokość penetracji ognia</translation>
    </message>
</context>
<context>
    <name>Tfrm_Wydruk</name>
    <message>
        <source>The printer reports no resolution</source>
        <translation>Drukarka nie podaje rozdzielczości</translation>
    </message>
    <message>
        <source>Printing data and chart</source>
        <translation>Drukowanie danych i wykresu</translation>
    </message>
    <message>
        <source>printout</source>
        <comment>print job name</comment>
        <translation>wydruk_obwiednia</translation>
    </message>
    <message>
        <source>The printer did not start the print job</source>
        <translation>Drukarka nie rozpoczęła zadania wydruku</translation>
    </message>
    <message>
        <source>The printer failed to print the page</source>
        <translation>Drukarka nie wydrukowała strony</translation>
    </message>
</context>
<context>
    <name>Tfrm_Wykres</name>
    <message>
        <source>Saving the chart</source>
        <translation>Zapisywanie wykresu</translation>
    </message>
    <message>
        <source>chart_N-M</source>
        <comment>proposed file name</comment>
        <translation>wykres_N-M</translation>
    </message>
    <message>
        <source>PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF document (*.pdf)|*.pdf</source>
        <translation>Obraz PNG (*.png)|*.png|Rysunek SVG (*.svg)|*.svg|Dokument PDF (*.pdf)|*.pdf</translation>
    </message>
</context>
<context>
    <name>zw::Canvas</name>
    <message>
        <source>The picture cannot be drawn on its target</source>
        <translation>Rysunku nie można narysować na jego celu</translation>
    </message>
</context>
<context>
    <name>zw::ChartFiles</name>
    <message>
        <source>Cannot encode the chart as PNG</source>
        <translation>Nie można zakodować wykresu jako PNG</translation>
    </message>
    <message>
        <source>%1: the chart is written as .png, .svg or .pdf; the file name ends in none of them</source>
        <translation>%1: wykres zapisuje się jako .png, .svg lub .pdf; nazwa pliku nie kończy się żadnym z nich</translation>
    </message>
    <message>
        <source>N-M interaction curve, circle section</source>
        <translation>Krzywa interakcji N-M, przekrój kołowy</translation>
    </message>
</context>
<context>
    <name>zw::ErrorReporter</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>zw::FallbackMark</name>
    <message>
        <source>Not a number: the calculation takes the default %1.</source>
        <translation>To nie jest liczba: obliczenia przyjmują wartość domyślną %1.</translation>
    </message>
</context>
<context>
    <name>zw::LoadCaseModel</name>
    <message>
        <source>moment at the other end; empty: MEd (a constant moment)</source>
        <translation>moment na drugim końcu; puste: MEd (moment stały)</translation>
    </message>
    <message>
        <source>moment about the second axis; empty: 0</source>
        <translation>moment względem drugiej osi; puste: 0</translation>
    </message>
    <message>
        <source>its moment at the other end; empty: MEdz</source>
        <translation>jego moment na drugim końcu; puste: MEdz</translation>
    </message>
    <message>
        <source>the fire&apos;s axial force; empty: ηfi · NEd</source>
        <translation>siła w pożarze; puste: ηfi · NEd</translation>
    </message>
    <message>
        <source>the fire&apos;s moment (first order); empty: ηfi · M02</source>
        <translation>moment w pożarze (pierwszy rząd); puste: ηfi · M02</translation>
    </message>
    <message>
        <source>slenderness l0 / i</source>
        <translation>smukłość l0 / i</translation>
    </message>
    <message>
        <source>limit slenderness (EN 1992-1-1 5.8.3.1)</source>
        <translation>smukłość graniczna (EN 1992-1-1 5.8.3.1)</translation>
    </message>
    <message>
        <source>design moment with the second-order effects</source>
        <translation>moment obliczeniowy z efektami drugiego rzędu</translation>
    </message>
    <message>
        <source>The load cases have no results: calculate the curves first (%1)</source>
        <translation>Przypadki obciążenia nie mają wyników: najpierw oblicz krzywe (%1)</translation>
    </message>
    <message>
        <source>The load cases have no verdict: %1</source>
        <translation>Przypadki obciążenia nie mają werdyktu: %1</translation>
    </message>
</context>
<context>
    <name>zw::LoadCaseWindow</name>
    <message>
        <source>Design reinforcement…</source>
        <translation>Dobierz zbrojenie…</translation>
    </message>
    <message>
        <source>load_cases</source>
        <comment>proposed file name</comment>
        <translation>przypadki_obciazenia</translation>
    </message>
    <message>
        <source>The list holds %1 load cases; with the %2 pasted it would hold more than %3, the most a list holds; nothing was pasted</source>
        <translation>Lista zawiera %1 przypadków obciążenia; z %2 wklejonymi zawierałaby ich więcej niż %3, najwięcej, ile mieści lista; nic nie wklejono</translation>
    </message>
    <message>
        <source>The load cases&apos; results are out of date: calculate the curves first (%1)</source>
        <translation>Wyniki przypadków obciążenia są nieaktualne: najpierw oblicz krzywe (%1)</translation>
    </message>
</context>
<context>
    <name>zw::ReinforcementWindow</name>
    <message>
        <source>Design reinforcement</source>
        <translation>Dobierz zbrojenie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>zw::ReportValue</name>
    <message>
        <source>The report needs current results: calculate the curves first</source>
        <translation>Raport wymaga aktualnych wyników: najpierw oblicz krzywe</translation>
    </message>
</context>
<context>
    <name>zw::ReportWriter</name>
    <message>
        <source>The report cannot check load case &quot;%1&quot;: %2</source>
        <translation>Raport nie może sprawdzić przypadku obciążenia „%1”: %2</translation>
    </message>
    <message>
        <source>The report cannot be composed as PDF</source>
        <translation>Nie można złożyć raportu jako PDF</translation>
    </message>
    <message>
        <source>Calculation report: N-M interaction curves, circular section</source>
        <translation>Raport obliczeń: krzywe interakcji N-M, przekrój kołowy</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Input file:</source>
        <translation>Plik danych:</translation>
    </message>
    <message>
        <source>none (values typed in the fields)</source>
        <translation>brak (dane wpisane w polach)</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Design point</source>
        <translation>Punkt obliczeniowy</translation>
    </message>
    <message>
        <source>layout A</source>
        <translation>układ A</translation>
    </message>
    <message>
        <source>layout B</source>
        <translation>układ B</translation>
    </message>
    <message>
        <source>Design values</source>
        <translation>Wartości obliczeniowe</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>pożar</translation>
    </message>
    <message>
        <source>no fire (burning depth 0)</source>
        <translation>bez pożaru (głębokość opalenia 0)</translation>
    </message>
    <message>
        <source>bars inside the reduced section: fire curves with fyd and Es</source>
        <translation>pręty wewnątrz przekroju zredukowanego: krzywe pożarowe z fyd i Es</translation>
    </message>
    <message>
        <source>bars outside the reduced section: fire curves with fyd,fi and Es,fi</source>
        <translation>pręty poza przekrojem zredukowanym: krzywe pożarowe z fyd,fi i Es,fi</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>curve</source>
        <translation>krzywa</translation>
    </message>
    <message>
        <source>at N [kN]</source>
        <translation>przy N [kN]</translation>
    </message>
    <message>
        <source>fire, layout A</source>
        <translation>pożar, układ A</translation>
    </message>
    <message>
        <source>fire, layout B</source>
        <translation>pożar, układ B</translation>
    </message>
    <message>
        <source>NRd,max: pure compression; NRd,min: the tension end of the curve; compression positive.</source>
        <translation>NRd,max: czyste ściskanie; NRd,min: koniec krzywej po stronie rozciągania; ściskanie dodatnie.</translation>
    </message>
    <message>
        <source>N-M interaction curves</source>
        <translation>Krzywe interakcji N-M</translation>
    </message>
    <message>
        <source>Grid: every %1 kNm and %2 kN</source>
        <translation>Siatka: co %1 kNm i co %2 kN</translation>
    </message>
    <message>
        <source>layout A: the two top bars symmetric about the vertical axis</source>
        <translation>układ A: dwa górne pręty symetrycznie względem osi pionowej</translation>
    </message>
    <message>
        <source>layout B: a bar at the top</source>
        <translation>układ B: pręt na górze</translation>
    </message>
    <message>
        <source>fire: the section reduced by the burning depth (layouts A and B)</source>
        <translation>pożar: przekrój zredukowany o głębokość opalenia (układ A i B)</translation>
    </message>
    <message>
        <source>design point (MEd, NEd)</source>
        <translation>punkt obliczeniowy (MEd, NEd)</translation>
    </message>
    <message>
        <source>load cases: a circle holds, a square fails</source>
        <translation>przypadki obciążenia: koło spełnia, kwadrat nie spełnia</translation>
    </message>
    <message>
        <source>from the NEd, MEd fields</source>
        <translation>z pól NEd, MEd</translation>
    </message>
    <message>
        <source>Column (EN 1992-1-1 5.8)</source>
        <translation>Słup (EN 1992-1-1 5.8)</translation>
    </message>
    <message>
        <source>Fire: a first-order check (no imperfection, no second-order effects) with NEd,fi, MEd,fi; where not typed: ηfi · NEd and ηfi · M02, ηfi = %1</source>
        <translation>Pożar: sprawdzenie pierwszego rzędu (bez imperfekcji i efektów drugiego rzędu) siłami NEd,fi, MEd,fi; bez podanych: ηfi · NEd i ηfi · M02, ηfi = %1</translation>
    </message>
    <message>
        <source>Detailing rules (EN 1992-1-1)</source>
        <translation>Zasady konstrukcyjne (EN 1992-1-1)</translation>
    </message>
    <message>
        <source>holds</source>
        <translation>spełnia</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>nie spełnia</translation>
    </message>
    <message>
        <source>Derivation for the case with the largest η</source>
        <translation>Wyprowadzenie dla przypadku o największym η</translation>
    </message>
    <message>
        <source>Load cases (N in kN, M in kNm)</source>
        <translation>Przypadki obciążenia (N w kN, M w kNm)</translation>
    </message>
    <message>
        <source>no.</source>
        <translation>nr</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>wynik</translation>
    </message>
    <message>
        <source>η fire</source>
        <translation>η pożar</translation>
    </message>
    <message>
        <source>verdict fire</source>
        <translation>wynik pożar</translation>
    </message>
    <message>
        <source>no verdict</source>
        <translation>brak wyniku</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>strona %1 z %2</translation>
    </message>
    <message>
        <source>Calculation report</source>
        <translation>Raport obliczeń</translation>
    </message>
    <message>
        <source>No. %1:</source>
        <translation>Nr %1:</translation>
    </message>
    <message>
        <source>Reinforcement design</source>
        <translation>Dobór zbrojenia</translation>
    </message>
</context>
<context>
    <name>zw::TitleFields</name>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Checked by</source>
        <translation>Sprawdził</translation>
    </message>
</context>
</TS>
