<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>BatchJob</name>
    <message>
        <source>%1: &apos;%2&apos; is not taken: the command line sets it (%3 %4)</source>
        <translation>%1: &apos;%2&apos; nie jest brane: ustala je wiersz poleceń (%3 %4)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number; the calculation takes the default %2</source>
        <translation>&apos;%1&apos; nie jest liczbą; obliczenia przyjmują wartość domyślną %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative; the calculation drops the minus and takes %2</source>
        <translation>&apos;%1&apos; jest ujemna; obliczenia pomijają minus i przyjmują %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a bar count from 4 to 16; the calculation takes %2</source>
        <translation>&apos;%1&apos; nie jest liczbą prętów od 4 do 16; obliczenia przyjmują %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is larger than the radius; the calculation takes a tenth of the radius, %2</source>
        <translation>&apos;%1&apos; jest większa niż promień; obliczenia przyjmują jedną dziesiątą promienia, %2</translation>
    </message>
    <message>
        <source>element %1: &apos;1&apos; is not taken: the command line computes without %2</source>
        <translation>element %1: &apos;1&apos; nie jest brane: wiersz poleceń liczy bez %2</translation>
    </message>
    <message>
        <source>the start values</source>
        <translation>wartości początkowe</translation>
    </message>
</context>
<context>
    <name>CalculationRun</name>
    <message>
        <source>the fire depth exceeds the section&apos;s radius</source>
        <translation>za duża wartość głębokości opalenia</translation>
    </message>
</context>
<context>
    <name>ColumnDerivation</name>
    <message>
        <source>λ = %1, λlim = %2: the general method includes the second-order effects whatever the slenderness</source>
        <translation>λ = %1, λlim = %2: metoda ogólna uwzględnia efekty drugiego rzędu niezależnie od smukłości</translation>
    </message>
    <message>
        <source>First order at NEd and |M02|: MRd A = %1 kNm, MRd B = %2 kNm; η = %3 (the verdict is the general method&apos;s)</source>
        <translation>Pierwszy rząd przy NEd i |M02|: MRd A = %1 kNm, MRd B = %2 kNm; η = %3 (wynik daje metoda ogólna)</translation>
    </message>
    <message>
        <source>The general method takes the normal check only: the fire check stays first order.</source>
        <translation>Metoda ogólna dotyczy tylko sprawdzenia podstawowego: sprawdzenie pożarowe pozostaje w pierwszym rzędzie.</translation>
    </message>
    <message>
        <source>Case “%1”: NEd = %2 kN, MEd = %3 kNm</source>
        <translation>Przypadek „%1”: NEd = %2 kN, MEd = %3 kNm</translation>
    </message>
    <message>
        <source>Also typed: %1</source>
        <translation>Podane także: %1</translation>
    </message>
    <message>
        <source>M02 = |MEd| = %1 kNm; M01 signed relative to M02 = %2 kNm</source>
        <translation>M02 = |MEd| = %1 kNm; M01 ze znakiem względem M02 = %2 kNm</translation>
    </message>
    <message>
        <source>M02 = √(MEd² + MEdz²) = √(%1² + %2²) = %3 kNm (plane of the resultant moment)</source>
        <translation>M02 = √(MEd² + MEdz²) = √(%1² + %2²) = %3 kNm (płaszczyzna momentu wypadkowego)</translation>
    </message>
    <message>
        <source>|M01| = √(M01² + M01z²) = √(%1² + %2²) = %3 kNm; sign from M01·MEd + M01z·MEdz: M01 = %4 kNm</source>
        <translation>|M01| = √(M01² + M01z²) = √(%1² + %2²) = %3 kNm; znak z M01·MEd + M01z·MEdz: M01 = %4 kNm</translation>
    </message>
    <message>
        <source>|M01| &gt; |MEd|: the ends are swapped</source>
        <translation>|M01| &gt; |MEd|: końce zamienione</translation>
    </message>
    <message>
        <source>No member data (l0 empty or 0): first order, MEd,d = M02 = %1 kNm</source>
        <translation>Bez danych pręta (l0 puste lub 0): pierwszy rząd, MEd,d = M02 = %1 kNm</translation>
    </message>
    <message>
        <source>NEd = %1 kN ≤ 0 (tension): no second-order effects, MEd,d = M02 = %2 kNm</source>
        <translation>NEd = %1 kN ≤ 0 (rozciąganie): bez efektów drugiego rzędu, MEd,d = M02 = %2 kNm</translation>
    </message>
    <message>
        <source>rm = 1 (M02 = 0, a constant moment)</source>
        <translation>rm = 1 (M02 = 0, moment stały)</translation>
    </message>
    <message>
        <source>C = 1,7 − rm = 1,7 − %1 = %2 (braced)</source>
        <translation>C = 1,7 − rm = 1,7 − %1 = %2 (słup usztywniony)</translation>
    </message>
    <message>
        <source>C = 0,7 (unbraced)</source>
        <translation>C = 0,7 (słup nieusztywniony)</translation>
    </message>
    <message>
        <source>ei = l0 / 400 = %1 / 400 = %2 m (imperfection, 5.2(7))</source>
        <translation>ei = l0 / 400 = %1 / 400 = %2 m (imperfekcja, 5.2(7))</translation>
    </message>
    <message>
        <source>e0 = max(D/30; 20 mm) = %1 m; NEd · e0 = %2 kNm (minimum eccentricity, 6.1(4))</source>
        <translation>e0 = max(D/30; 20 mm) = %1 m; NEd · e0 = %2 kNm (mimośród minimalny, 6.1(4))</translation>
    </message>
    <message>
        <source>λ = %1 ≤ λlim = %2: not slender, no second-order effects</source>
        <translation>λ = %1 ≤ λlim = %2: słup niesmukły, bez efektów drugiego rzędu</translation>
    </message>
    <message>
        <source>λ = %1 &gt; λlim = %2: slender, second-order effects</source>
        <translation>λ = %1 &gt; λlim = %2: słup smukły, efekty drugiego rzędu</translation>
    </message>
    <message>
        <source>Nominal curvature method (EN 1992-1-1 5.8.8):</source>
        <translation>Metoda nominalnej krzywizny (EN 1992-1-1 5.8.8):</translation>
    </message>
    <message>
        <source>Kr = (1 + ω − n) / (1 + ω − 0,4) = (1 + %1 − %2) / (1 + %1 − 0,4) = %3, kept within 0 … 1: Kr = %4</source>
        <translation>Kr = (1 + ω − n) / (1 + ω − 0,4) = (1 + %1 − %2) / (1 + %1 − 0,4) = %3, ograniczone do 0 … 1: Kr = %4</translation>
    </message>
    <message>
        <source>Nominal stiffness method (EN 1992-1-1 5.8.7):</source>
        <translation>Metoda nominalnej sztywności (EN 1992-1-1 5.8.7):</translation>
    </message>
    <message>
        <source>ρ = %1 &lt; 0,002: the nominal stiffness method does not apply (5.8.7.2(2)); no verdict</source>
        <translation>ρ = %1 &lt; 0,002: metoda nominalnej sztywności nie ma zastosowania (5.8.7.2(2)); brak wyniku</translation>
    </message>
    <message>
        <source>NEd = %1 kN ≥ NB = %2 kN: the column buckles; η = ∞, fails</source>
        <translation>NEd = %1 kN ≥ NB = %2 kN: słup traci stateczność (wyboczenie); η = ∞, nie spełnia</translation>
    </message>
    <message>
        <source>governed by %1</source>
        <translation>decyduje %1</translation>
    </message>
    <message>
        <source>At NEd: MRd A = %1 kNm, MRd B = %2 kNm; η = %3: %4</source>
        <translation>Przy NEd: MRd A = %1 kNm, MRd B = %2 kNm; η = %3: %4</translation>
    </message>
    <message>
        <source>At NEd: MRd A = %1 kNm, MRd B = %2 kNm; no verdict</source>
        <translation>Przy NEd: MRd A = %1 kNm, MRd B = %2 kNm; brak wyniku</translation>
    </message>
    <message>
        <source>Fire, first order (no imperfection, no second-order effects), load level ηfi = %1:</source>
        <translation>Pożar, pierwszy rząd (bez imperfekcji i efektów drugiego rzędu), poziom obciążenia ηfi = %1:</translation>
    </message>
    <message>
        <source>NEd,fi = %1 kN (typed)</source>
        <translation>NEd,fi = %1 kN (podane)</translation>
    </message>
    <message>
        <source>MEd,fi = %1 kNm (typed)</source>
        <translation>MEd,fi = %1 kNm (podane)</translation>
    </message>
    <message>
        <source>Fire: MRd A = %1 kNm, MRd B = %2 kNm; η fire = %3: %4</source>
        <translation>Pożar: MRd A = %1 kNm, MRd B = %2 kNm; η pożar = %3: %4</translation>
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
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>empty (no member)</source>
        <translation>puste (bez danych pręta)</translation>
    </message>
    <message>
        <source>%1: “%2” is not a valid value; no verdict</source>
        <translation>%1: „%2” nie jest poprawną wartością; brak wyniku</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 … %4; no verdict</source>
        <translation>%1: %2 poza zakresem %3 … %4; brak wyniku</translation>
    </message>
    <message>
        <source>NEd = %1 kN above NRd,max = %2 kN: the section cannot carry the axial force, so there is no MRd at NEd</source>
        <translation>NEd = %1 kN powyżej NRd,max = %2 kN: przekrój nie przeniesie siły osiowej, więc przy NEd nie ma MRd</translation>
    </message>
    <message>
        <source>MEd,d / M0e = %1 / %2 = %3 &gt; 2: the second-order moment more than doubles the first-order one; the result depends strongly on the method (consider the general method, EN 1992-1-1 5.8.6)</source>
        <translation>MEd,d / M0e = %1 / %2 = %3 &gt; 2: moment drugiego rzędu ponad dwukrotnie przewyższa moment pierwszego rzędu; wynik silnie zależy od metody (rozważ metodę ogólną, EN 1992-1-1 5.8.6)</translation>
    </message>
    <message>
        <source>NEd / NB = %1 / %2 = %3 &gt; 0,7: close to buckling; the result depends strongly on the method (consider the general method, EN 1992-1-1 5.8.6)</source>
        <translation>NEd / NB = %1 / %2 = %3 &gt; 0,7: blisko utraty stateczności; wynik silnie zależy od metody (rozważ metodę ogólną, EN 1992-1-1 5.8.6)</translation>
    </message>
    <message>
        <source>Bored pile without permanent casing: D is the design diameter (EN 1992-1-1 2.3.4.2(2)), a the cover to its surface; kf = %1 on γc (2.4.2.5(2))</source>
        <translation>Pal wiercony bez rury osłonowej: D to średnica obliczeniowa (EN 1992-1-1 2.3.4.2(2)), a to otulina od jej powierzchni; kf = %1 mnoży γc (2.4.2.5(2))</translation>
    </message>
    <message>
        <source>φef from its causes (EN 1992-1-1 5.8.4, Annex B): RH = %1 %, t0,T = %2 days, cement %3, fcm = fck + 8 = %4 MPa</source>
        <translation>φef z przyczyn (EN 1992-1-1 5.8.4, załącznik B): RH = %1 %, t0,T = %2 dni, cement %3, fcm = fck + 8 = %4 MPa</translation>
    </message>
    <message>
        <source>u = 0 (a pile in the ground): h0 → ∞</source>
        <translation>u = 0 (pal w gruncie): h0 → ∞</translation>
    </message>
    <message>
        <source>φef = φ(∞,t0) · M0Eqp / M0Ed = %1 · %2 = %3 (5.8.4(2); the member&apos;s ratio, the case has no M0Eqp)</source>
        <translation>φef = φ(∞,t0) · M0Eqp / M0Ed = %1 · %2 = %3 (5.8.4(2); stosunek pręta, przypadek nie ma M0Eqp)</translation>
    </message>
    <message>
        <source>φef = 0 (5.8.4(4), as ticked: φ(∞,t0) = %1 ≤ 2, λ = %2 ≤ 75, M0Ed / NEd = %3 m ≥ h = %4 m)</source>
        <translation>φef = 0 (5.8.4(4), jak zaznaczono: φ(∞,t0) = %1 ≤ 2, λ = %2 ≤ 75, M0Ed / NEd = %3 m ≥ h = %4 m)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: the output %2 would replace %3</source>
        <translation>%1: plik wynikowy %2 zastąpiłby %3</translation>
    </message>
    <message>
        <source>%1 and %2 would both write %3</source>
        <translation>%1 i %2 zapisałyby oba %3</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Nie można zapisać w folderze %1: %2</translation>
    </message>
    <message>
        <source>no bar set passes every load case and detailing rule. %1</source>
        <translation>żaden zestaw prętów nie spełnia wszystkich przypadków obciążenia i zasad konstrukcyjnych. %1</translation>
    </message>
    <message>
        <source>load case &apos;%1&apos; (case %2): %3</source>
        <translation>przypadek obciążenia &apos;%1&apos; (przypadek %2): %3</translation>
    </message>
    <message>
        <source>load case &apos;%1&apos;: no verdict, the nominal stiffness method does not apply: rho = As/Ac = %2 is below 0,002 (EN 1992-1-1 5.8.7.2(2)); use --method curvature</source>
        <translation>przypadek obciążenia &apos;%1&apos;: brak werdyktu, metoda nominalnej sztywności nie ma zastosowania: rho = As/Ac = %2 jest mniejsze niż 0,002 (EN 1992-1-1 5.8.7.2(2)); użyj --method curvature</translation>
    </message>
    <message>
        <source>Cannot load the chart and report writer %1: %2</source>
        <translation>Nie można wczytać modułu wykresów i raportu %1: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; does not end in %3</source>
        <translation>%1: &apos;%2&apos; nie kończy się na %3</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <translation>%1: nazwa pliku jest pusta</translation>
    </message>
    <message>
        <source>--batch: the folder name is empty</source>
        <translation>--batch: nazwa folderu jest pusta</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number from 1 to 2147483647</source>
        <translation>%1: &apos;%2&apos; nie jest liczbą całkowitą od 1 do 2147483647</translation>
    </message>
    <message>
        <source>Only one input file may be given</source>
        <translation>Można podać tylko jeden plik danych</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither %3 nor %4 nor %5</source>
        <translation>%1: &apos;%2&apos; nie jest ani %3, ani %4, ani %5</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number (as 0,5 or 0.5)</source>
        <translation>%1: &apos;%2&apos; nie jest liczbą (jak 0,5 lub 0.5)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not from %3 to %4, the plausible range of %5</source>
        <translation>%1: &apos;%2&apos; nie leży od %3 do %4, w wiarygodnym zakresie pola %5</translation>
    </message>
    <message>
        <source>%1 needs --design</source>
        <translation>%1 wymaga --design</translation>
    </message>
    <message>
        <source>--chart-size: &apos;%1&apos; is not WxH with each from 20 to 10000</source>
        <translation>--chart-size: &apos;%1&apos; nie jest rozmiarem SxW, każdy od 20 do 10000</translation>
    </message>
    <message>
        <source>Cannot write the results to standard output</source>
        <translation>Nie można zapisać wyników na standardowe wyjście</translation>
    </message>
    <message>
        <source>the start values</source>
        <translation>wartości początkowe</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>the curves of %1</source>
        <translation>krzywe %1</translation>
    </message>
    <message>
        <source>%1 and the design point --ned &apos;%2&apos; --med &apos;%3&apos;</source>
        <translation>%1 i punkt obliczeniowy --ned &apos;%2&apos; --med &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 %2: %3 in drawing %4; one of their values is too large to draw</source>
        <translation>%1 %2: %3 przy rysowaniu: %4; któraś z ich wartości jest za duża do narysowania</translation>
    </message>
    <message>
        <source>no verdict: %1, %2</source>
        <translation>brak werdyktu: %1, %2</translation>
    </message>
    <message>
        <source>--fire-output: no fire curves, %1 &apos;%2&apos; is not greater than 0</source>
        <translation>--fire-output: brak krzywych pożarowych, %1 &apos;%2&apos; nie jest większa od 0</translation>
    </message>
    <message>
        <source>the input %1</source>
        <translation>plik danych %1</translation>
    </message>
    <message>
        <source>the cases file %1</source>
        <translation>plik przypadków %1</translation>
    </message>
    <message>
        <source>--batch: 1 worker instead of %2: the grid of %3 x %4 cells takes about %5 MiB per input, and half of the available memory is %6 MiB</source>
        <translation>--batch: liczba wątków roboczych: %1 zamiast %2: siatka %3 x %4 komórek zajmuje około %5 MiB na plik danych, a połowa dostępnej pamięci to %6 MiB</translation>
    </message>
    <message>
        <source>--batch: %1 workers instead of %2: the grid of %3 x %4 cells takes about %5 MiB per input, and half of the available memory is %6 MiB</source>
        <translation>--batch: liczba wątków roboczych: %1 zamiast %2: siatka %3 x %4 komórek zajmuje około %5 MiB na plik danych, a połowa dostępnej pamięci to %6 MiB</translation>
    </message>
    <message>
        <source>--batch: another batch is writing into the folder %1; the files it is writing are left to it</source>
        <translation>--batch: do folderu %1 zapisuje też inne obliczenie wsadowe; zapisywane przez nie pliki pozostają nietknięte</translation>
    </message>
    <message>
        <source>the computation failed</source>
        <translation>obliczenie nie powiodło się</translation>
    </message>
    <message>
        <source>--batch: no input files given</source>
        <translation>--batch: nie podano plików danych</translation>
    </message>
    <message>
        <source>--m-kappa prints to standard output and does not go with --batch</source>
        <translation>--m-kappa pisze na standardowe wyjście i nie łączy się z --batch</translation>
    </message>
    <message>
        <source>--accuracy prints to standard output and does not go with --batch</source>
        <translation>--accuracy pisze na standardowe wyjście i nie łączy się z --batch</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 dla %2</translation>
    </message>
    <message>
        <source>--batch: cannot create the folder %1: %2</source>
        <translation>--batch: nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>a file of that name is in its place</source>
        <translation>w jego miejscu jest plik o tej nazwie</translation>
    </message>
    <message>
        <source>%1 and %2 both print to standard output</source>
        <translation>%1 i %2 piszą oba na standardowe wyjście</translation>
    </message>
    <message>
        <source>Try &apos;zerwinta-cli --help&apos;.</source>
        <translation>Spróbuj &apos;zerwinta-cli --help&apos;.</translation>
    </message>
    <message>
        <source>%1 and %2 each write a table of their own for every input; give one of them per run</source>
        <translation>%1 i %2 zapisują dla każdego pliku wejściowego osobne tabele; podaj w jednym wywołaniu tylko jedną z tych opcji</translation>
    </message>
    <message>
        <source>%1: the load cases stored in it (%2) are set aside; the cases of --loads are checked in their place</source>
        <translation>%1: zapisane w nim przypadki obciążenia (%2) są pominięte; sprawdzane są w ich miejsce przypadki z --loads</translation>
    </message>
    <message>
        <source>%1, element &lt;%2&gt;: &apos;%3&apos; is not taken: the command line sets it (%4)</source>
        <translation>%1, element &lt;%2&gt;: &apos;%3&apos; nie jest brane: ustala je wiersz poleceń (%4)</translation>
    </message>
    <message>
        <source>%1 needs --loads, the file of the load cases, or cases stored in the input file, or --detailing</source>
        <translation>%1 wymaga --loads, pliku przypadków obciążenia, albo przypadków zapisanych w pliku wejściowym, albo --detailing</translation>
    </message>
    <message>
        <source>%1 has no effect without an effective length: give --l0 (%2 has none)</source>
        <translation>%1 nic nie zmienia bez długości efektywnej: podaj --l0 (%2 jej nie ma)</translation>
    </message>
    <message>
        <source>--check: %1 holds no load cases</source>
        <translation>--check: %1 nie zawiera przypadków obciążenia</translation>
    </message>
    <message>
        <source>--design needs --loads, the file of the load cases, or cases stored in the input file</source>
        <translation>--design wymaga --loads, pliku przypadków obciążenia, albo przypadków zapisanych w pliku wejściowym</translation>
    </message>
    <message>
        <source>no verdict: %1, %2 (element &lt;%3&gt;): &apos;%4&apos; is %5</source>
        <translation>brak werdyktu: %1, %2 (element &lt;%3&gt;): &apos;%4&apos; jest %5</translation>
    </message>
    <message>
        <source>not a value of this field</source>
        <translation>wartością, której to pole nie przyjmuje</translation>
    </message>
    <message>
        <source>outside the plausible range %1</source>
        <translation>poza zakresem wiarygodnym %1</translation>
    </message>
    <message>
        <source>%1: --eta-fi has no effect without fire curves: %2 &apos;%3&apos; is not greater than 0</source>
        <translation>%1: --eta-fi nic nie zmienia bez krzywych pożarowych: %2 &apos;%3&apos; nie jest większe od 0</translation>
    </message>
    <message>
        <source>%1: the fire forces NEd_fi and MEd_fi of %2 load cases are not checked: %3 &apos;%4&apos; is not greater than 0</source>
        <translation>%1: siły pożarowe NEd_fi i MEd_fi przypadków obciążenia (%2) nie są sprawdzane: %3 &apos;%4&apos; nie jest większe od 0</translation>
    </message>
    <message>
        <source>--check checks the cases stored in the input file and --loads those of its own file: give one of them</source>
        <translation>--check sprawdza przypadki zapisane w pliku wejściowym, a --loads przypadki z własnego pliku: podaj jedno z nich</translation>
    </message>
    <message>
        <source>--check needs an input file that holds load cases</source>
        <translation>--check wymaga pliku wejściowego z przypadkami obciążenia</translation>
    </message>
    <message>
        <source>%1 has no effect with --design, which integrates exactly; the grid is that of -o, --fire-output, --csv, --chart, --report and --loads-output</source>
        <translation>%1 nic nie zmienia przy --design, które całkuje dokładnie; siatka dotyczy -o, --fire-output, --csv, --chart, --report i --loads-output</translation>
    </message>
    <message>
        <source>--loads-output needs --loads, the file of the load cases, or --check</source>
        <translation>--loads-output wymaga --loads, pliku przypadków obciążenia, albo --check</translation>
    </message>
    <message>
        <source>%1 and %2 both print to standard output; give --loads-output FILE</source>
        <translation>%1 i %2 piszą oba na standardowe wyjście; podaj --loads-output PLIK</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>%1 of the curves and every check on them</source>
        <translation>%1 krzywych i każdego sprawdzenia na nich</translation>
    </message>
    <message>
        <source>; default none</source>
        <translation>; domyślnie brak</translation>
    </message>
    <message>
        <source>Grid columns across the diameter (podział X), a whole number of at least 1; without it, the input&apos;s value; default %1.</source>
        <translation>Liczba kolumn siatki na średnicy (podział X), liczba całkowita nie mniejsza niż 1; bez tej opcji wartość z pliku danych; domyślnie %1.</translation>
    </message>
    <message>
        <source>Grid rows across the diameter (podział Y), a whole number of at least 1; without it, the input&apos;s value; default %1.</source>
        <translation>Liczba wierszy siatki na średnicy (podział Y), liczba całkowita nie mniejsza niż 1; bez tej opcji wartość z pliku danych; domyślnie %1.</translation>
    </message>
    <message>
        <source>Write the results to FILE instead of standard output.</source>
        <translation>Zapisuje wyniki do pliku PLIK zamiast na standardowe wyjście.</translation>
    </message>
    <message>
        <source>Also write the two fire curves (layout A, then B, the section reduced by the fire depth) to FILE, in the same format. Needs a fire depth greater than 0.</source>
        <translation>Zapisuje także obie krzywe pożarowe (układ A, potem B, przekrój zmniejszony o głębokość opalenia) do pliku PLIK, w tym samym formacie. Wymaga głębokości opalenia większej od 0.</translation>
    </message>
    <message>
        <source>Also write the curves (and the fire curves, when there are any) as a CSV table for a spreadsheet to FILE.</source>
        <translation>Zapisuje także krzywe (i krzywe pożarowe, jeśli są) jako tabelę CSV dla arkusza kalkulacyjnego do pliku PLIK.</translation>
    </message>
    <message>
        <source>Draw the interaction chart into FILE, a PNG picture, an SVG drawing or a PDF page, as its suffix says (.png, .svg, .pdf).</source>
        <translation>Rysuje wykres interakcji do pliku PLIK: obraz PNG, rysunek SVG lub stronę PDF, zależnie od rozszerzenia (.png, .svg, .pdf).</translation>
    </message>
    <message>
        <source>Size of the chart picture in pixels, WxH; default %1.</source>
        <translation>Rozmiar obrazu wykresu w pikselach, SxW; domyślnie %1.</translation>
    </message>
    <message>
        <source>Chart grid step of M in kNm (skok M), a whole number of at least 1; without it, the input&apos;s value; default %1.</source>
        <translation>Skok siatki wykresu dla M w kNm (skok M), liczba całkowita nie mniejsza niż 1; bez tej opcji wartość z pliku danych; domyślnie %1.</translation>
    </message>
    <message>
        <source>Chart grid step of N in kN (skok N), a whole number of at least 1; without it, the input&apos;s value; default %1.</source>
        <translation>Skok siatki wykresu dla N w kN (skok N), liczba całkowita nie mniejsza niż 1; bez tej opcji wartość z pliku danych; domyślnie %1.</translation>
    </message>
    <message>
        <source>Design axial force NEd in kN for the chart&apos;s design point, e.g. 1500 or 1500,5.</source>
        <translation>Obliczeniowa siła osiowa NEd w kN dla punktu obliczeniowego na wykresie, np. 1500 lub 1500,5.</translation>
    </message>
    <message>
        <source>Design bending moment MEd in kNm for the chart&apos;s design point, e.g. 50 or 50,25.</source>
        <translation>Obliczeniowy moment zginający MEd w kNm dla punktu obliczeniowego na wykresie, np. 50 lub 50,25.</translation>
    </message>
    <message>
        <source>Integrate the concrete exactly over the circle instead of over the grid.</source>
        <translation>Całkuje beton dokładnie po kole zamiast po siatce.</translation>
    </message>
    <message>
        <source>Net section: deduct the concrete displaced by the bars.</source>
        <translation>Przekrój netto: odejmuje beton w miejscu prętów.</translation>
    </message>
    <message>
        <source>Print the grid curves&apos; largest differences from the exact curves instead of the curves.</source>
        <translation>Wypisuje zamiast krzywych największe różnice krzywych z siatki względem krzywych dokładnych.</translation>
    </message>
    <message>
        <source>Write the calculation report (inputs, design values, section, results and chart) to FILE, a name ending in .pdf, as a PDF on A4.</source>
        <translation>Zapisuje raport z obliczeń (dane, wartości obliczeniowe, przekrój, wyniki i wykres) jako PDF w formacie A4 do pliku PLIK o nazwie zakończonej na .pdf.</translation>
    </message>
    <message>
        <source>Language of this help, the messages, the report and the chart&apos;s texts: pl (Polish, the default) or en (English).</source>
        <translation>Język tej pomocy, komunikatów, raportu i tekstów wykresu: pl (polski, domyślnie) lub en (angielski).</translation>
    </message>
    <message>
        <source>Compute every INPUT given, writing each one&apos;s outputs to OUTDIR (see below).</source>
        <translation>Oblicza każdy podany plik DANE i zapisuje jego wyniki w folderze FOLDER (zob. niżej).</translation>
    </message>
    <message>
        <source>Check the load cases of FILE (lines &quot;name; NEd; MEd&quot;) against the curves (see below).</source>
        <translation>Sprawdza przypadki obciążenia z pliku PLIK (wiersze &quot;nazwa; NEd; MEd&quot;) względem krzywych (zob. niżej).</translation>
    </message>
    <message>
        <source>Check the load cases stored in the project file INPUT against the curves, as --loads checks those of its file.</source>
        <translation>Sprawdza przypadki obciążenia zapisane w pliku projektu DANE względem krzywych, tak jak --loads sprawdza przypadki ze swojego pliku.</translation>
    </message>
    <message>
        <source>Write the load cases&apos; results table to FILE instead of standard output.</source>
        <translation>Zapisuje tabelę wyników przypadków obciążenia do pliku PLIK zamiast na standardowe wyjście.</translation>
    </message>
    <message>
        <source>Print the detailing rules of the section (EN 1992-1-1 9.5.2, 8.2) with their values and limits instead of the curves.</source>
        <translation>Wypisuje zamiast krzywych zasady konstrukcyjne przekroju (EN 1992-1-1 9.5.2, 8.2) z ich wartościami i granicami.</translation>
    </message>
    <message>
        <source>Search for the lightest bar set that carries every load case of --loads and meets the detailing rules, and print the table of the lightest sets instead of the curves.</source>
        <translation>Dobiera najlżejszy zestaw prętów, który przenosi każdy przypadek obciążenia z --loads i spełnia zasady konstrukcyjne, i wypisuje zamiast krzywych tabelę najlżejszych zestawów.</translation>
    </message>
    <message>
        <source>The bar diameters --design tries, in whole mm; default %1.</source>
        <translation>Średnice prętów sprawdzane przez --design, w pełnych mm; domyślnie %1.</translation>
    </message>
    <message>
        <source>The bar counts --design tries, a range such as %1 (the default) or one count.</source>
        <translation>Liczby prętów sprawdzane przez --design: zakres, np. %1 (domyślnie), lub jedna liczba.</translation>
    </message>
    <message>
        <source>--design tries odd bar counts too (even ones only without it).</source>
        <translation>--design sprawdza także nieparzyste liczby prętów (bez tej opcji tylko parzyste).</translation>
    </message>
    <message>
        <source>For --design, the clear cover c in m: each bar set&apos;s cover to the bar centre is c + φ/2 (without it, the input&apos;s cover).</source>
        <translation>Dla --design otulina w świetle c w m: otulina do środka pręta każdego zestawu wynosi c + φ/2 (bez tej opcji otulina z pliku danych).</translation>
    </message>
    <message>
        <source>Print the moment-curvature curves of the input&apos;s section (layouts A and B) at the axial force N in kN, with the creep of --phi-ef, instead of the curves (see below).</source>
        <translation>Wypisuje zamiast krzywych interakcji krzywe moment-krzywizna przekroju z pliku danych (układy A i B) przy sile osiowej N w kN, z pełzaniem z --phi-ef (zob. niżej).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>OUTDIR</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTA</translation>
    </message>
    <message>
        <source>RANGE</source>
        <translation>ZAKRES</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>SxW</translation>
    </message>
    <message>
        <source>%1 for the detailing rules (--detailing, --design)</source>
        <translation>%1 do zasad konstrukcyjnych (--detailing, --design)</translation>
    </message>
    <message>
        <source>%1 for the check of the load cases</source>
        <translation>%1 do sprawdzenia przypadków obciążenia</translation>
    </message>
    <message>
        <source>; none or 0: no member, the section alone is checked</source>
        <translation>; brak lub 0: bez danych elementu, sprawdzany jest sam przekrój</translation>
    </message>
    <message>
        <source>; default %1</source>
        <translation>; domyślnie %1</translation>
    </message>
    <message>
        <source>%1: no (yes without this option).</source>
        <translation>%1: nie (bez tej opcji: tak).</translation>
    </message>
    <message>
        <source>%1: yes (no without this option).</source>
        <translation>%1: tak (bez tej opcji: nie).</translation>
    </message>
    <message>
        <source>%1 of the column check: %2; default %3.</source>
        <translation>%1 w sprawdzeniu słupa: %2; domyślnie %3.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 od %2 do %3</translation>
    </message>
    <message>
        <source>one line per value</source>
        <translation>jeden wiersz na wartość</translation>
    </message>
    <message>
        <source>a line for each of the first %1</source>
        <translation>po jednym wierszu dla pierwszych %1</translation>
    </message>
    <message>
        <source>Computes the N-M interaction curves of a circular reinforced-concrete section at the
ultimate limit state, exactly as the Zerwinta desktop program does after loading INPUT
with &quot;Wczytaj dane&quot; and pressing &quot;Obliczenia&quot;: two curves, for bar layout A (no bar at
the top, the ring turned by half a bar spacing) and bar layout B (a bar at the top).</source>
        <translation>Oblicza krzywe interakcji N-M kołowego przekroju żelbetowego w stanie granicznym
nośności, dokładnie tak jak program Zerwinta po wczytaniu pliku DANE przyciskiem
&quot;Wczytaj dane&quot; i naciśnięciu &quot;Obliczenia&quot;: dwie krzywe, dla układu prętów A (bez pręta na
górze, pierścień obrócony o pół rozstawu prętów) i dla układu prętów B (pręt na górze).</translation>
    </message>
    <message>
        <source>INPUT is an input data file saved by Zerwinta, in either format, told apart by its
content: a file whose first character after blanks is &quot;&lt;&quot; is read as XML (root element
&lt;dane_obwiednia&gt; with one element per value), any other as the text format (%1,
Windows-1250); the values in their order:
  %2.
The values are read as the program&apos;s fields read them: a leading minus is dropped, a
number is written with a decimal comma (&quot;0,5&quot;), a text that is not a number takes the
field&apos;s default, the number of bars is kept within 4 to 16, and a cover larger than the
radius becomes a tenth of the radius; each of these is told by a warning line on standard
error naming the file, the field, its text and what is taken instead. A text file of
fewer lines, and anything that is not a regular file (a pipe, a device, a folder), is
refused. Without INPUT the program&apos;s start values are used:
  %3.</source>
        <translation>DANE to plik danych zapisany przez program Zerwinta w jednym z dwóch formatów,
rozpoznawanych po treści: plik, którego pierwszym znakiem po odstępach jest &quot;&lt;&quot;, jest
czytany jako XML (element główny &lt;dane_obwiednia&gt;, po jednym elemencie na wartość), każdy
inny jako format tekstowy (%1, Windows-1250); wartości w kolejności:
  %2.
Wartości są czytane tak, jak czytają je pola programu: minus na początku jest pomijany,
liczbę zapisuje się z przecinkiem dziesiętnym (&quot;0,5&quot;), tekst, który nie jest liczbą, daje
wartość domyślną pola, liczba prętów jest ograniczana do przedziału od 4 do 16, a otulina
większa od promienia staje się dziesiątą częścią promienia; o każdym z tych przypadków
informuje wiersz ostrzeżenia na standardowym wyjściu błędów, podający plik, pole, jego
tekst i wartość przyjętą w zamian. Plik tekstowy o mniejszej liczbie wierszy oraz
wszystko, co nie jest zwykłym plikiem (potok, urządzenie, folder), jest odrzucane. Bez
pliku DANE przyjmowane są wartości początkowe programu:
  %3.</translation>
    </message>
    <message>
        <source>An XML INPUT is a project, read whole as &quot;Wczytaj dane&quot; reads it: its integration
options, grid, chart grid steps and design point (NEd or MEd other than 0) are the run&apos;s,
its member data (l0, fi_ef, stezony, metoda, eta_fi, fi_min, dg, c_min) are the column
check&apos;s and the detailing rules&apos;, its search settings (dobor_liczba_pretow,
dobor_srednice, dobor_otulina, dobor_nieparzyste, dobor_dokladnie: &quot;Dobierz zbrojenie&quot;)
are those of --design, its title block is the report&apos;s, and its load cases are the cases
of --check, --report, --design, --detailing and the chart&apos;s markers. An option given
beside a value of the project wins, with a warning line naming both. An element under the
root or a case attribute that the program does not know is passed over with a warning
line naming it (other programs may add their own).</source>
        <translation>Plik DANE w formacie XML jest projektem, wczytywanym w całości tak, jak wczytuje go
&quot;Wczytaj dane&quot;: jego opcje całkowania, siatka, skoki siatki wykresu i punkt obliczeniowy
(NEd lub MEd różne od 0) obowiązują w obliczeniach, jego dane elementu (l0, fi_ef,
stezony, metoda, eta_fi, fi_min, dg, c_min) w sprawdzeniu słupa i w zasadach
konstrukcyjnych, jego ustawienia doboru zbrojenia (dobor_liczba_pretow, dobor_srednice,
dobor_otulina, dobor_nieparzyste, dobor_dokladnie: &quot;Dobierz zbrojenie&quot;) w --design, jego
metryka w raporcie, a jego przypadki obciążenia są przypadkami --check, --report,
--design, --detailing i znacznikami na wykresie. Opcja podana obok wartości zapisanej w
projekcie ma pierwszeństwo, a wiersz ostrzeżenia podaje obie. Element pod elementem
głównym lub atrybut przypadku, którego program nie zna, jest pomijany z wierszem
ostrzeżenia, który go podaje (inne programy mogą dodawać własne).</translation>
    </message>
    <message>
        <source>--check prints the check table of the project&apos;s load cases, with the columns and the exit
status of --loads (below), to standard output or to --loads-output FILE. --loads FILE
checks the file&apos;s cases in place of the stored ones, and a warning says how many stored
cases were set aside.</source>
        <translation>--check wypisuje tabelę sprawdzenia przypadków obciążenia zapisanych w projekcie, z
kolumnami i kodem wyjścia jak przy --loads (niżej), na standardowe wyjście lub do pliku
--loads-output PLIK. --loads PLIK sprawdza przypadki z tego pliku zamiast zapisanych, a
ostrzeżenie podaje, ile zapisanych przypadków pominięto.</translation>
    </message>
    <message>
        <source>Output: 129 lines &quot;M_A; N_A; M_B; N_B&quot; (kNm and kN, compression positive), one per
neutral-axis depth from nearly pure tension to pure compression, each number written as
&quot;%8.3f&quot; with a decimal comma, CR LF after every line: the file &quot;Zapisz M-N&quot; writes.
Output files are written only when the calculation succeeded, and as a set: when one of
them cannot be written, none is changed. An output that would replace the input or the
cases file, two outputs naming one file (also through symbolic links) and an empty file
name are mistakes on the command line; a file written in place (its folder takes no new
files) keeps its old contents when the disk has no room for the new ones. An input file
larger than 1 MiB is refused unread, and a number beyond the range of a double (&quot;1E400&quot;)
is an overflow, reported with its field.</source>
        <translation>Wynik: 129 wierszy &quot;M_A; N_A; M_B; N_B&quot; (kNm i kN, ściskanie dodatnie), po jednym na
każde położenie osi obojętnej, od niemal czystego rozciągania do czystego ściskania,
każda liczba zapisana jako &quot;%8.3f&quot; z przecinkiem dziesiętnym, CR LF po każdym wierszu:
taki plik zapisuje &quot;Zapisz M-N&quot;. Pliki wynikowe są zapisywane tylko po udanych
obliczeniach i jako komplet: gdy jednego z nich nie można zapisać, żaden nie jest
zmieniany. Plik wynikowy, który zastąpiłby plik danych lub plik przypadków, dwa pliki
wynikowe o tej samej nazwie (także przez dowiązania symboliczne) i pusta nazwa pliku są
błędami wiersza poleceń; plik zapisywany w miejscu (gdy jego folder nie przyjmuje nowych
plików) zachowuje dawną treść, gdy na dysku zabraknie miejsca na nową. Plik danych
większy niż 1 MiB jest odrzucany bez czytania, a liczba spoza zakresu typu double
(&quot;1E400&quot;) jest przepełnieniem, zgłaszanym wraz z polem.</translation>
    </message>
    <message>
        <source>--csv FILE writes the same curves as a table for a spreadsheet: a header line with the
column names and units, then M and N of layouts A and B and, when there is a fire depth,
of the two fire curves; &quot;;&quot; between the fields, no padding, three decimals with a decimal
comma.</source>
        <translation>--csv PLIK zapisuje te same krzywe jako tabelę dla arkusza kalkulacyjnego: wiersz
nagłówka z nazwami kolumn i jednostkami, następnie M i N układów A i B oraz, gdy podano
głębokość opalenia, obu krzywych pożarowych; &quot;;&quot; między polami, bez wyrównania, trzy
miejsca po przecinku dziesiętnym.</translation>
    </message>
    <message>
        <source>--chart FILE.png draws the interaction chart as the chart window shows it after the
calculation (FILE.svg and FILE.pdf draw it as lines and texts, at 96 pixels to the inch),
at --chart-size (the chart window&apos;s picture is 482x460 when it opens), with the grid
steps --step-m and --step-n, the fire curves when there is a fire depth, the design point
of --ned and --med (numbers with a decimal comma or point) as after &quot;Pokaż (NEd, MEd)&quot;,
and the cases of --loads as markers labelled with their names.</source>
        <translation>--chart PLIK.png rysuje wykres interakcji tak, jak pokazuje go okno wykresu po
obliczeniach (PLIK.svg i PLIK.pdf rysują go liniami i tekstami, przy 96 pikselach na
cal), w rozmiarze --chart-size (obraz okna wykresu ma po otwarciu 482x460), ze skokami
siatki --step-m i --step-n, z krzywymi pożarowymi, gdy podano głębokość opalenia, z
punktem obliczeniowym z --ned i --med (liczby z przecinkiem lub kropką dziesiętną) jak po
&quot;Pokaż (NEd, MEd)&quot; oraz z przypadkami z --loads jako znacznikami opisanymi ich nazwami.</translation>
    </message>
    <message>
        <source>--exact integrates the concrete over the true circle (Gauss-Legendre, split at the
neutral axis, at the level of epsilon_c2 and at the circle&apos;s edge) instead of summing it
over the grid&apos;s cells; --net deducts at each bar the concrete stress at its centre times
the bar&apos;s area (the net section). Both apply to every output. --accuracy prints, instead
of the curves on standard output, the largest difference of each grid curve from the
exact one: of N in kN and of M in kNm, as a percentage of the exact curve&apos;s largest
value, and the depth entry (0 to 128, x as a multiple of the diameter D) where it occurs.</source>
        <translation>--exact całkuje beton po rzeczywistym kole (kwadratura Gaussa-Legendre&apos;a z podziałem na
osi obojętnej, na poziomie epsilon_c2 i na brzegu koła) zamiast sumować go po komórkach
siatki; --net odejmuje przy każdym pręcie naprężenie w betonie w jego środku pomnożone
przez pole pręta (przekrój netto). Obie opcje dotyczą wszystkich wyników. --accuracy
wypisuje na standardowe wyjście, zamiast krzywych, największą różnicę każdej krzywej z
siatki względem krzywej dokładnej: N w kN i M w kNm, w procentach największej wartości
krzywej dokładnej, oraz pozycję w tablicy położeń osi obojętnej (od 0 do 128, x jako
wielokrotność średnicy D), w której ta różnica występuje.</translation>
    </message>
    <message>
        <source>--report FILE.pdf writes the calculation report as a PDF on A4 (a name that does not end
in .pdf is refused, as --chart refuses a suffix it does not know): the inputs with their
units, the design values with their formulas, the section of both bar layouts, the
extremes of every curve, the grid used and the chart with its legend, then with --loads
the design check of the design point and the cases, and with --design the search&apos;s
settings and table; in Polish, or in English with --lang en. The title block shows the
project, element, author and checker of an XML input file.</source>
        <translation>--report PLIK.pdf zapisuje raport z obliczeń jako PDF w formacie A4 (nazwa niekończąca
się na .pdf jest odrzucana, tak jak --chart odrzuca nieznane rozszerzenie): dane
wejściowe z jednostkami, wartości obliczeniowe ze wzorami, przekrój w obu układach
prętów, ekstrema każdej krzywej, użytą siatkę i wykres z legendą, dalej z --loads
sprawdzenie punktu obliczeniowego i przypadków obciążenia, a z --design ustawienia i
tabelę doboru zbrojenia; po polsku lub, z --lang en, po angielsku. Metryka podaje
projekt, element, autora i sprawdzającego z pliku danych XML.</translation>
    </message>
    <message>
        <source>--batch OUTDIR computes every INPUT given (one or more) in one command, as many at once
as the machine has cores, with the same options for each. Each input&apos;s outputs go to
OUTDIR (created if missing), named after the input without its last suffix: the results
to NAME_M-N.txt, or NAME followed by FILE of -o; with --fire-output, --chart, --csv and
--report, FILE is likewise the ending of those files&apos; names, so
&quot;--batch wyniki --fire-output _pozar.txt --chart .png pal1.txt&quot; writes
wyniki/pal1_M-N.txt, wyniki/pal1_pozar.txt and wyniki/pal1.png. The tables of --design
and --detailing go to NAME_design.txt and NAME_detailing.txt. Each file is exactly what a
single run writes; the files reach the disk at most a few hundred inputs at a time, each
input&apos;s files together. An input that fails is reported on standard error by its name,
with nothing written for it, and the others still run. A folder that cannot take the
outputs is reported once, before anything is computed. When the grids are so large that
one run per core would not fit into half of the available memory, fewer inputs are
computed at once, and standard error says so. Files half-written by a killed batch are
removed by the next batch of the same outputs; those of a batch still writing into the
same folder are left to it, and standard error says that another batch is writing there.</source>
        <translation>--batch FOLDER oblicza w jednym poleceniu każdy podany plik DANE (jeden lub więcej), tyle
naraz, ile rdzeni ma komputer, z tymi samymi opcjami dla każdego. Wyniki każdego pliku
danych trafiają do folderu FOLDER (tworzonego, jeśli go nie ma) pod nazwą pliku danych
bez ostatniego rozszerzenia: wyniki do NAZWA_M-N.txt albo do NAZWA z dopisanym PLIK z -o;
przy --fire-output, --chart, --csv i --report PLIK jest tak samo końcówką nazw tych
plików, więc &quot;--batch wyniki --fire-output _pozar.txt --chart .png pal1.txt&quot; zapisuje
wyniki/pal1_M-N.txt, wyniki/pal1_pozar.txt i wyniki/pal1.png. Tabele --design i
--detailing trafiają do NAZWA_design.txt i NAZWA_detailing.txt. Każdy plik jest dokładnie
taki, jaki zapisuje pojedyncze uruchomienie; pliki trafiają na dysk najwyżej po kilkaset
plików danych naraz, pliki każdego z nich razem. Plik danych, którego obliczenia się nie
powiodą, jest zgłaszany z nazwy na standardowym wyjściu błędów, nic nie jest dla niego
zapisywane, a pozostałe są liczone dalej. Folder, który nie może przyjąć wyników, jest
zgłaszany raz, przed rozpoczęciem obliczeń. Gdy siatki są tak duże, że po jednym
obliczeniu na rdzeń nie zmieściłyby się w połowie dostępnej pamięci, naraz liczy się
mniej plików danych, o czym informuje standardowe wyjście błędów. Pliki zapisane do
połowy przez przerwane przetwarzanie wsadowe usuwa następne przetwarzanie tych samych
wyników; pliki przetwarzania, które wciąż zapisuje do tego samego folderu, zostają mu
pozostawione, a standardowe wyjście błędów informuje, że zapisuje tam inne przetwarzanie.</translation>
    </message>
    <message>
        <source>--loads CASES.csv checks load cases against the curves: one case a line,
&quot;name; NEd; MEd; M01&quot; (kN and kNm, compression positive, M01 optional), separated by &quot;;&quot;
or a tab, numbers with a decimal comma or point, thousands possibly separated by spaces
(&quot;5 000&quot;), blank lines ignored, at most 10000 cases; the first line is a header when it
names a column after its first field or when its NEd and MEd are words without digits,
otherwise a case.</source>
        <translation>--loads PRZYPADKI.csv sprawdza przypadki obciążenia względem krzywych: jeden przypadek w
wierszu, &quot;nazwa; NEd; MEd; M01&quot; (kN i kNm, ściskanie dodatnie, M01 nieobowiązkowe),
rozdzielane &quot;;&quot; lub tabulatorem, liczby z przecinkiem lub kropką dziesiętną, tysiące
ewentualnie oddzielone spacjami (&quot;5 000&quot;), puste wiersze pomijane, najwyżej 10000
przypadków; pierwszy wiersz jest nagłówkiem, gdy po pierwszym polu wymienia nazwę kolumny
albo gdy jego NEd i MEd są słowami bez cyfr, w przeciwnym razie jest przypadkiem.</translation>
    </message>
    <message>
        <source>A header places the columns by their names, in any order and letter case, a unit in
square or round brackets allowed (the column&apos;s own): name, NEd, MEd, M01 (the other end&apos;s
first-order moment; empty: MEd, a constant moment), MEdz and M01z (about the second axis;
empty: 0 and MEdz), NEd_fi and MEd_fi (the fire forces; empty: --eta-fi times NEd and
times the first-order moment), also N and M, or the load-case window&apos;s captions in Polish
or English; the results table&apos;s columns and a &quot;note&quot; are passed over, so a results table
reads back as its cases. A header naming any other column is refused, naming it. A name
given to two cases is warned of, naming both lines. The file is read as UTF-8, as UTF-16
after its byte-order mark, or else as Windows-1250 with a warning. In the results table a
name starting with =, +, - or @ is written after an apostrophe (&quot;&apos;=A1&quot;), which reading
the table back removes.</source>
        <translation>Nagłówek rozmieszcza kolumny według nazw, w dowolnej kolejności i wielkości liter, z
dopuszczalną jednostką w nawiasie kwadratowym lub okrągłym (jednostką tej kolumny): name,
NEd, MEd, M01 (moment pierwszego rzędu na drugim końcu; puste: MEd, stały moment), MEdz i
M01z (względem drugiej osi; puste: 0 i MEdz), NEd_fi i MEd_fi (siły w sytuacji pożarowej;
puste: --eta-fi razy NEd i razy moment pierwszego rzędu), także N i M albo nagłówki
kolumn okna przypadków obciążenia po polsku lub po angielsku; kolumny tabeli wyników i
kolumna &quot;note&quot; są pomijane, więc tabela wyników wczytuje się z powrotem jako jej
przypadki. Nagłówek z nazwą innej kolumny jest odrzucany, a komunikat ją podaje. Nazwa
nadana dwóm przypadkom daje ostrzeżenie, które podaje oba wiersze. Plik jest czytany jako
UTF-8, jako UTF-16 po znaczniku kolejności bajtów, a w przeciwnym razie jako Windows-1250
z ostrzeżeniem. W tabeli wyników nazwa zaczynająca się od =, +, - lub @ jest zapisywana
po apostrofie (&quot;&apos;=A1&quot;), który odczyt tabeli usuwa.</translation>
    </message>
    <message>
        <source>Each case is checked in the plane of its resultant moment; with --l0 it is checked as a
column (EN 1992-1-1 5.8): its slenderness lambda against lambda_lim and its design moment
MEd_d, with the imperfection and, when slender, the second-order moment of --method. With
--method general the model column of EN 1992-1-1 5.8.6 (pinned at both ends, an
imperfection of l0/400 as a sine, the concrete of expression (3.14) with design values
and the creep of --phi-ef) takes the place of the design moment: the columns
&quot;MEd_II; lambda_fail; eta_general&quot; stand where MEd_d stands (MEd_II, the largest moment
of the bent column, empty without equilibrium; lambda_fail, the largest factor on the
loads that the column carries; eta_general = 1 / lambda_fail), MRd and eta are the
first-order check at |M02|, and a case holds when eta_general is at most 1. The fire
check stays first order.</source>
        <translation>Każdy przypadek jest sprawdzany w płaszczyźnie wypadkowego momentu; z --l0 jest
sprawdzany jako słup (EN 1992-1-1 5.8): jego smukłość lambda względem lambda_lim i jego
moment obliczeniowy MEd_d, z imperfekcją oraz, gdy słup jest smukły, z momentem drugiego
rzędu według --method. Z --method general miejsce momentu obliczeniowego zajmuje słup
modelowy według EN 1992-1-1 5.8.6 (przegubowo podparty na obu końcach, imperfekcja l0/400
w kształcie sinusoidy, beton według wyrażenia (3.14) z wartościami obliczeniowymi i z
pełzaniem z --phi-ef): kolumny &quot;MEd_II; lambda_fail; eta_general&quot; stoją w miejscu MEd_d
(MEd_II, największy moment w wygiętym słupie, puste przy braku równowagi; lambda_fail,
największy mnożnik obciążeń, który słup przenosi; eta_general = 1 / lambda_fail), MRd i
eta są sprawdzeniem pierwszego rzędu przy |M02|, a przypadek jest spełniony, gdy
eta_general nie przekracza 1. Sprawdzenie w sytuacji pożarowej pozostaje sprawdzeniem
pierwszego rzędu.</translation>
    </message>
    <message>
        <source>For each case and each curve it gives MRd at NEd, the largest M of the curve at N = NEd
(empty when NEd is beyond the curve), and the utilisation eta along the ray from the
origin through (MEd_d, NEd) (|MEd| without a member): 1 / t for the first point t(MEd_d,
NEd) on the curve, so a case holds when eta is at most 1 (with no moment, NEd over the N
of the curve&apos;s end). The fire curves are checked to first order, with NEd_fi and MEd_fi.
The table goes to standard output instead of the curves (the curves still go to -o), or
to --loads-output FILE: &quot;name; NEd; MEd; MRd_A; MRd_B; eta_A; eta_B; eta; verdict&quot;, with
the optional inputs that any case gave after MEd (&quot;M01; MEdz; M01z&quot;), with a member
&quot;lambda; lambda_lim; MEd_d&quot; before MRd_A, with a fire depth followed by
&quot;; NEd_fi; MEd_fi; MRd_fire_A; MRd_fire_B; eta_fire; verdict_fire&quot;, and when a case lies
above the squash load a last column &quot;note&quot;, &quot;NEd above NRd,max = ... kN&quot;; &quot;; &quot; between
the fields, lambda with 2 decimals, forces and moments with 3, eta with 4, decimal comma,
verdicts OK and NOT OK, &quot;inf&quot; for a case no scale of which the curve reaches and for a
column that buckles, an empty field for a value that does not exist. A case that the
nominal stiffness method does not apply to (reinforcement ratio below 0,002) has an empty
verdict, and standard error says why. The member options need load cases (--loads or the
project&apos;s) or --detailing, and --phi-ef, --unbraced and --method an effective length
(--l0 or the project&apos;s); their numbers are written with a decimal comma or point, and one
that is not plausible is a mistake on the command line. --eta-fi, and the fire forces of
a case, without a fire depth are told by a warning; --grid-x and --grid-y with --design
(which integrates exactly) need an output of the curves. A bad line of CASES.csv is an
error naming the line, before anything is written.</source>
        <translation>Dla każdego przypadku i każdej krzywej podaje MRd przy NEd, czyli największy M krzywej
przy N = NEd (puste, gdy NEd leży poza krzywą), oraz wytężenie eta wzdłuż promienia od
początku układu przez punkt (MEd_d, NEd) (|MEd| bez danych elementu): 1 / t dla
pierwszego punktu t(MEd_d, NEd) na krzywej, więc przypadek jest spełniony, gdy eta nie
przekracza 1 (bez momentu: NEd podzielone przez N końca krzywej). Krzywe pożarowe są
sprawdzane w analizie pierwszego rzędu, z NEd_fi i MEd_fi. Tabela trafia na standardowe
wyjście zamiast krzywych (krzywe nadal trafiają do -o) albo do --loads-output PLIK:
&quot;name; NEd; MEd; MRd_A; MRd_B; eta_A; eta_B; eta; verdict&quot;, z nieobowiązkowymi danymi,
które podał którykolwiek przypadek, po MEd (&quot;M01; MEdz; M01z&quot;), z danymi elementu
&quot;lambda; lambda_lim; MEd_d&quot; przed MRd_A, przy głębokości opalenia z dodanym
&quot;; NEd_fi; MEd_fi; MRd_fire_A; MRd_fire_B; eta_fire; verdict_fire&quot;, a gdy przypadek leży
powyżej nośności na ściskanie osiowe, z ostatnią kolumną &quot;note&quot;,
&quot;NEd above NRd,max = ... kN&quot;; &quot;; &quot; między polami, lambda z 2 miejscami po przecinku, siły
i momenty z 3, eta z 4, przecinek dziesiętny, werdykty OK i NOT OK, &quot;inf&quot; dla przypadku,
którego żadnej wielokrotności krzywa nie osiąga, i dla słupa, który traci stateczność,
puste pole dla wartości, która nie istnieje. Przypadek, do którego nie stosuje się metoda
nominalnej sztywności (stopień zbrojenia poniżej 0,002), ma pusty werdykt, a standardowe
wyjście błędów podaje przyczynę. Opcje danych elementu wymagają przypadków obciążenia
(--loads lub zapisanych w projekcie) albo --detailing, a --phi-ef, --unbraced i --method
także długości efektywnej (--l0 lub z projektu); ich liczby zapisuje się z przecinkiem
lub kropką dziesiętną, a liczba spoza wiarygodnego zakresu jest błędem wiersza poleceń. O
--eta-fi i o siłach pożarowych przypadku bez głębokości opalenia informuje ostrzeżenie;
--grid-x i --grid-y z --design (który całkuje dokładnie) wymagają wyniku w postaci
krzywych. Błędny wiersz pliku PRZYPADKI.csv jest błędem, który podaje ten wiersz,
zgłaszanym, zanim cokolwiek zostanie zapisane.</translation>
    </message>
    <message>
        <source>--m-kappa N prints the moment-curvature curves of the input&apos;s section at N (kN,
compression positive), with the creep ratio of --phi-ef (or the project&apos;s), the net
section with --net: &quot;kappa [1/km]; M_A [kNm]; M_B [kNm]&quot;, a row for every curvature of
either layout&apos;s curve from 0 to its end (the top fibre at eps_cu1&apos;, or where no strain
plane carries N any more), a cell empty beyond the end of that layout&apos;s curve, curvature
with 4 decimals and moments with 3. An N that no strain plane carries is an error
(exit status 1).</source>
        <translation>--m-kappa N wypisuje krzywe moment-krzywizna przekroju z pliku danych przy sile N (kN,
ściskanie dodatnie), ze współczynnikiem pełzania z --phi-ef (lub z projektu), dla
przekroju netto z --net: &quot;kappa [1/km]; M_A [kNm]; M_B [kNm]&quot;, wiersz dla każdej
krzywizny krzywej któregokolwiek układu od 0 do jej końca (skrajne włókno przy eps_cu1&apos;
albo miejsce, w którym żadna płaszczyzna odkształceń nie przenosi już N), komórka pusta
za końcem krzywej danego układu, krzywizna z 4 miejscami po przecinku, momenty z 3. Siła
N, której nie przenosi żadna płaszczyzna odkształceń, jest błędem (kod wyjścia 1).</translation>
    </message>
    <message>
        <source>With --batch the same cases and member are checked for every input, each table named with
the ending of --loads-output (default _loads.csv); --check checks each input&apos;s own cases.
The exit status is 3 instead of 0 when a load case does not hold or has no verdict, when
--design finds no bar set that passes, or when a rule of --detailing fails with --loads
(with --batch: in any input, when every input was computed).</source>
        <translation>Z --batch te same przypadki i dane elementu są sprawdzane dla każdego pliku danych, a
każda tabela jest nazywana końcówką z --loads-output (domyślnie _loads.csv); --check
sprawdza przypadki zapisane w każdym z plików danych.
Kod wyjścia wynosi 3 zamiast 0, gdy przypadek obciążenia nie jest spełniony lub nie ma
werdyktu, gdy --design nie znajduje zestawu prętów, który spełnia wymagania, albo gdy
zasada --detailing nie jest spełniona przy --loads (z --batch: w którymkolwiek pliku
danych, gdy obliczono wszystkie).</translation>
    </message>
    <message>
        <source>Exit status: 0 on success; 1 when the input cannot be read, the calculation fails (for
instance a fire depth larger than the radius) or an output cannot be written, with the
reason on standard error (with --batch: when any input failed); 2 for a mistake on the
command line, and with --loads, --check, --report, --detailing or --design when a value
was not taken as the input has it (the cases of the warnings above) or lies outside its
plausible range (a fire depth of 0 is no fire):
  %1.
These give no verdict: a line on standard error names each such field, and nothing is
written (with --batch that input fails).</source>
        <translation>Kod wyjścia: 0 po powodzeniu; 1, gdy nie można odczytać pliku danych, obliczenia się nie
powiodą (na przykład głębokość opalenia jest większa od promienia) lub nie można zapisać
pliku wynikowego, z przyczyną na standardowym wyjściu błędów (z --batch: gdy nie powiódł
się którykolwiek plik danych); 2 przy błędzie wiersza poleceń, a z --loads, --check,
--report, --detailing lub --design także wtedy, gdy wartość nie została przyjęta tak, jak
podaje ją plik danych (przypadki opisanych wyżej ostrzeżeń), albo leży poza wiarygodnym
zakresem (głębokość opalenia 0 oznacza brak pożaru):
  %1.
Takie dane nie dają werdyktu: wiersz na standardowym wyjściu błędów podaje każde takie
pole i nic nie jest zapisywane (z --batch ten plik danych kończy się niepowodzeniem).</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>od %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>do %1</translation>
    </message>
    <message>
        <source>Show the options and exit.</source>
        <translation>Wyświetla opcje i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the options, including the toolkit&apos;s own, and exit.</source>
        <translation>Wyświetla opcje, także własne opcje biblioteki Qt, i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla numer wersji i kończy działanie.</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>DANE</translation>
    </message>
    <message>
        <source>Input data file (text or XML format); the start values without it. With --batch, one or more.</source>
        <translation>Plik danych (w formacie tekstowym lub XML); bez niego wartości początkowe. Z --batch jeden lub więcej.</translation>
    </message>
</context>
<context>
    <name>DesignText</name>
    <message>
        <source>Number of bars (from-to)</source>
        <translation>Liczba prętów (od-do)</translation>
    </message>
    <message>
        <source>odd counts too</source>
        <translation>także nieparzyste</translation>
    </message>
    <message>
        <source>even counts only</source>
        <translation>tylko parzyste</translation>
    </message>
    <message>
        <source>Bar diameters [mm]</source>
        <translation>Średnice prętów [mm]</translation>
    </message>
    <message>
        <source>Clear cover c [m]</source>
        <translation>Otulina w świetle c [m]</translation>
    </message>
    <message>
        <source>(empty: as in the field)</source>
        <translation>(puste: jak w polu)</translation>
    </message>
    <message>
        <source>as in the field</source>
        <translation>jak w polu</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Krzywe</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Pręty</translation>
    </message>
    <message>
        <source>Governing</source>
        <translation>Decyduje</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>(fire)</source>
        <translation>(pożar)</translation>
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
        <source>Lightest set: %1, As = %2 cm²</source>
        <translation>Najlżejszy zestaw: %1, As = %2 cm²</translation>
    </message>
    <message>
        <source>No set passes; the closest: %1 (η = %2).</source>
        <translation>Żaden zestaw nie spełnia; najbliższy: %1 (η = %2).</translation>
    </message>
</context>
<context>
    <name>Detailing</name>
    <message>
        <source>bars</source>
        <translation>szt.</translation>
    </message>
    <message>
        <source>Number of bars nb ≥ 4 (9.5.2(4))</source>
        <translation>Liczba prętów nb ≥ 4 (9.5.2(4))</translation>
    </message>
    <message>
        <source>Bar diameter φ ≥ φmin</source>
        <translation>Średnica pręta φ ≥ φmin</translation>
    </message>
    <message>
        <source>Clear spacing ≥ max(φ; dg + 5; 20) mm (8.2(2))</source>
        <translation>Odstęp w świetle ≥ max(φ; dg + 5; 20) mm (8.2(2))</translation>
    </message>
    <message>
        <source>Clear cover a − φ/2 ≥ cmin</source>
        <translation>Otulina w świetle a − φ/2 ≥ cmin</translation>
    </message>
    <message>
        <source>minimum steel area</source>
        <translation>minimalne pole zbrojenia</translation>
    </message>
    <message>
        <source>maximum steel area</source>
        <translation>maksymalne pole zbrojenia</translation>
    </message>
    <message>
        <source>number of bars</source>
        <translation>liczba prętów</translation>
    </message>
    <message>
        <source>bar diameter</source>
        <translation>średnica pręta</translation>
    </message>
    <message>
        <source>clear spacing of the bars</source>
        <translation>odstęp prętów w świetle</translation>
    </message>
    <message>
        <source>clear cover</source>
        <translation>otulina w świetle</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, which no %3 is; it was not read</source>
        <translation>%1 ma więcej niż %2 bajtów, więcej niż jakikolwiek %3; nie został wczytany</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>potok</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>%1 is %2, which no %3 is; it was not read</source>
        <translation>%1 to %2, a nie %3; nie został wczytany</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>jest folderem</translation>
    </message>
    <message>
        <source>Cannot open the folder %1: %2</source>
        <translation>Nie można otworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the files in %1: %2</source>
        <translation>Nie można zapisać plików w %1: %2</translation>
    </message>
    <message>
        <source>input data file</source>
        <translation>plik danych</translation>
    </message>
    <message>
        <source>load-case file</source>
        <translation>plik przypadków obciążenia</translation>
    </message>
</context>
<context>
    <name>FireSteel</name>
    <message>
        <source>bars inside the reduced section: fire curves with fyd and Es</source>
        <translation>pręty wewnątrz przekroju zredukowanego: krzywe pożarowe z fyd i Es</translation>
    </message>
    <message>
        <source>bars outside the reduced section: fire curves with fyd,fi and Es,fi</source>
        <translation>pręty poza przekrojem zredukowanym: krzywe pożarowe z fyd,fi i Es,fi</translation>
    </message>
</context>
<context>
    <name>GeneralDerivation</name>
    <message>
        <source>General method (EN 1992-1-1 5.8.6): model column pinned at both ends, concrete by (3.14) with design values</source>
        <translation>Metoda ogólna (EN 1992-1-1 5.8.6): słup modelowy przegubowo podparty na obu końcach, beton wg (3.14) z wartościami obliczeniowymi</translation>
    </message>
    <message>
        <source>εcu1 = 3,5 ‰ (fck &lt; 50 MPa)</source>
        <translation>εcu1 = 3,5 ‰ (fck &lt; 50 MPa)</translation>
    </message>
    <message>
        <source>Creep (5.8.6(4)): εc1&apos; = εc1 · (1 + φef) = %1 · (1 + %2) = %3 ‰; εcu1&apos; = εcu1 · (1 + φef) = %4 ‰</source>
        <translation>Pełzanie (5.8.6(4)): εc1&apos; = εc1 · (1 + φef) = %1 · (1 + %2) = %3 ‰; εcu1&apos; = εcu1 · (1 + φef) = %4 ‰</translation>
    </message>
    <message>
        <source>ei = l0 / 400 = %1 / 400 = %2 m, as a sine over the length (5.2(7))</source>
        <translation>ei = l0 / 400 = %1 / 400 = %2 m, sinusoidalnie na długości (5.2(7))</translation>
    </message>
    <message>
        <source>%1 segments of %2 m; κ(M) from the rising branch of the moment–curvature curve at the axial force, %3 points</source>
        <translation>%1 odcinków po %2 m; κ(M) z rosnącej gałęzi krzywej moment–krzywizna przy sile osiowej, %3 punktów</translation>
    </message>
    <message>
        <source>Layout %1: NEd beyond the section, no moment–curvature curve; λfail = %2</source>
        <translation>Układ %1: NEd poza nośnością przekroju, brak krzywej moment–krzywizna; λfail = %2</translation>
    </message>
    <message>
        <source>Layout %1: Mmax = %2 kNm at NEd; in equilibrium: y(l0/2) = %3 mm, largest moment %4 kNm at s = %5 m with y = %6 mm; λfail = %7</source>
        <translation>Układ %1: Mmax = %2 kNm przy NEd; równowaga: y(l0/2) = %3 mm, największy moment %4 kNm w s = %5 m przy y = %6 mm; λfail = %7</translation>
    </message>
    <message>
        <source>Layout %1: Mmax = %2 kNm at NEd; no equilibrium under the design loads; λfail = %3</source>
        <translation>Układ %1: Mmax = %2 kNm przy NEd; brak równowagi pod obciążeniami obliczeniowymi; λfail = %3</translation>
    </message>
    <message>
        <source>Governing layout %1 (the smaller λfail): ηgeneral = 1 / λfail = 1 / %2 = %3: %4</source>
        <translation>Miarodajny układ %1 (mniejsze λfail): ηgeneral = 1 / λfail = 1 / %2 = %3: %4</translation>
    </message>
    <message>
        <source>MEd,II = — (no equilibrium)</source>
        <translation>MEd,II = — (brak równowagi)</translation>
    </message>
    <message>
        <source>holds</source>
        <translation>spełnia</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>nie spełnia</translation>
    </message>
</context>
<context>
    <name>GridError</name>
    <message>
        <source>Exact integration: %1 (grid: %2)</source>
        <translation>Całkowanie dokładne: %1 (siatka: %2)</translation>
    </message>
    <message>
        <source>fire: %1 (grid: %2)</source>
        <translation>pożar: %1 (siatka: %2)</translation>
    </message>
    <message>
        <source>The grid overstates the capacity by more than %1: exact integration is recommended.</source>
        <translation>Siatka zawyża nośność o ponad %1: zalecane całkowanie dokładne.</translation>
    </message>
</context>
<context>
    <name>InputFields</name>
    <message>
        <source>%1 (element %2)</source>
        <translation>%1 (element %2)</translation>
    </message>
    <message>
        <source>Concrete strength</source>
        <translation>Wytrzymałość betonu</translation>
    </message>
    <message>
        <source>Partial factor</source>
        <translation>Współczynnik częściowy</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>Otulina (a)</translation>
    </message>
    <message>
        <source>Cover (to the bar centre)</source>
        <translation>Otulina (do środka pręta)</translation>
    </message>
    <message>
        <source>Steel strength</source>
        <translation>Wytrzymałość stali</translation>
    </message>
    <message>
        <source>Steel modulus</source>
        <translation>Moduł sprężystości stali</translation>
    </message>
    <message>
        <source>grid step M</source>
        <translation>skok M</translation>
    </message>
    <message>
        <source>grid step N</source>
        <translation>skok N</translation>
    </message>
    <message>
        <source>grid X</source>
        <translation>podział X</translation>
    </message>
    <message>
        <source>grid Y</source>
        <translation>podział Y</translation>
    </message>
    <message>
        <source>number of bars</source>
        <translation>Liczba prętów</translation>
    </message>
    <message>
        <source>Number of bars</source>
        <translation>Liczba prętów</translation>
    </message>
    <message>
        <source>bar area</source>
        <translation>Pole A0</translation>
    </message>
    <message>
        <source>Bar area</source>
        <translation>Pole pręta</translation>
    </message>
    <message>
        <source>fire depth</source>
        <translation>Głębokość opalenia</translation>
    </message>
    <message>
        <source>Fire depth</source>
        <translation>Głębokość opalenia</translation>
    </message>
    <message>
        <source>Steel strength in fire</source>
        <translation>Wytrzymałość stali w pożarze</translation>
    </message>
    <message>
        <source>Steel modulus in fire</source>
        <translation>Moduł stali w pożarze</translation>
    </message>
    <message>
        <source>greater than the bar radius and less than the radius</source>
        <translation>większa od promienia pręta i mniejsza od promienia</translation>
    </message>
    <message>
        <source>less than the radius minus the cover</source>
        <translation>mniejsza od promienia pomniejszonego o otulinę</translation>
    </message>
</context>
<context>
    <name>InputReview</name>
    <message>
        <source>&apos;%1&apos; is not a number — computed with %2</source>
        <translation>&apos;%1&apos; nie jest liczbą — obliczono z %2</translation>
    </message>
    <message>
        <source>the field is empty — computed with %2</source>
        <translation>pole jest puste — obliczono z %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; with its minus dropped — computed with %2</source>
        <translation>&apos;%1&apos; z pominiętym minusem — obliczono z %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a bar count from 4 to 16 — computed with %2</source>
        <translation>&apos;%1&apos; nie jest liczbą prętów od 4 do 16 — obliczono z %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is larger than the radius — computed with a tenth of the radius, %2</source>
        <translation>&apos;%1&apos; jest większa niż promień — obliczono z jednej dziesiątej promienia, %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lies outside the plausible range %3 to %4%5</source>
        <translation>&apos;%1&apos; leży poza wiarygodnym zakresem od %3 do %4%5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not lie between the bar radius %3 and the section&apos;s radius %4%5</source>
        <translation>&apos;%1&apos; nie leży między promieniem pręta %3 a promieniem przekroju %4%5</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not less than the section&apos;s radius less the cover, %4%5</source>
        <translation>&apos;%1&apos; nie jest mniejsza niż promień przekroju bez otuliny, %4%5</translation>
    </message>
    <message>
        <source>No verdict: the curves were computed from inputs other than typed, or from implausible ones.</source>
        <translation>Brak werdyktu: obliczono z innych danych niż wpisane albo z danych niewiarygodnych.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; leaves a cover of %2 m to the bored pile&apos;s design diameter, not more than the bar radius %3%5</source>
        <translation>&apos;%1&apos; daje otulinę %2 m do średnicy obliczeniowej pala wierconego, nie większą od promienia pręta %3%5</translation>
    </message>
</context>
<context>
    <name>InputSetText</name>
    <message>
        <source>%1, line %2 (%3)</source>
        <translation>%1, wiersz %2 (%3)</translation>
    </message>
    <message>
        <source>The text &apos;%1&apos; of %2 holds characters that the Windows-1250 text format cannot store; save it in the XML format</source>
        <translation>Tekst &apos;%1&apos; pola %2 zawiera znaki, których format tekstowy Windows-1250 nie może zapisać; zapisz dane w formacie XML</translation>
    </message>
    <message>
        <source>%1 has 1 line, not the %3 of an input file; line %4 (%5) is missing</source>
        <translation>%1 ma wierszy: 1, a nie %3 jak plik danych; brak wiersza %4 (%5)</translation>
    </message>
    <message>
        <source>%1 has %2 lines, not the %3 of an input file; line %4 (%5) is missing</source>
        <translation>%1 ma wierszy: %2, a nie %3 jak plik danych; brak wiersza %4 (%5)</translation>
    </message>
</context>
<context>
    <name>InputSetXml</name>
    <message>
        <source>%1, element &lt;%2&gt;</source>
        <translation>%1, element &lt;%2&gt;</translation>
    </message>
    <message>
        <source>holds the control character U+%1, which the XML format cannot store</source>
        <translation>zawiera znak sterujący U+%1, którego format XML nie może zapisać</translation>
    </message>
    <message>
        <source>holds the character U+%1, which the XML format cannot store</source>
        <translation>zawiera znak U+%1, którego format XML nie może zapisać</translation>
    </message>
    <message>
        <source>begins with the invisible character U+%1, which loading would drop</source>
        <translation>zaczyna się od niewidocznego znaku U+%1, który wczytanie by pominęło</translation>
    </message>
    <message>
        <source>%1, load case %2 (&quot;%3&quot;)</source>
        <translation>%1, przypadek obciążenia %2 (&quot;%3&quot;)</translation>
    </message>
    <message>
        <source>The list of %1 load cases is longer than the %2 an input file can carry; export them as CSV instead</source>
        <translation>Lista %1 przypadków obciążenia jest dłuższa niż %2, które może zawierać plik danych; wyeksportuj je do CSV</translation>
    </message>
    <message>
        <source>The name of load case %1 %2; rename the case</source>
        <translation>Nazwa przypadku obciążenia %1 %2; zmień nazwę przypadku</translation>
    </message>
    <message>
        <source>The text of %1 %2; remove it from the field</source>
        <translation>Tekst pola %1 %2; usuń go z pola</translation>
    </message>
    <message>
        <source>The input set with its %1 load cases would be larger than the %2 bytes an input file may have; shorten their names or export them as CSV instead</source>
        <translation>Dane z %1 przypadkami obciążenia byłyby większe niż %2 bajtów, które może mieć plik danych; skróć ich nazwy albo wyeksportuj je do CSV</translation>
    </message>
    <message>
        <source>%1, line %2: an element has more than %3 attributes, which no input file has; it was not read</source>
        <translation>%1, wiersz %2: element ma więcej niż %3 atrybutów, czego nie ma żaden plik danych; plik nie został wczytany</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML: %2 (line %3, column %4)</source>
        <translation>%1 nie jest poprawnym dokumentem XML: %2 (wiersz %3, kolumna %4)</translation>
    </message>
    <message>
        <source>%1 has no root element &lt;%2&gt;</source>
        <translation>%1 nie ma elementu głównego &lt;%2&gt;</translation>
    </message>
    <message>
        <source>%1: &lt;%2&gt; has no element &lt;%3&gt;</source>
        <translation>%1: &lt;%2&gt; nie ma elementu &lt;%3&gt;</translation>
    </message>
    <message>
        <source>%1 does not contain a single text node</source>
        <translation>%1 nie zawiera pojedynczego węzła tekstowego</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither 0 (off) nor 1 (on)</source>
        <translation>%1: &apos;%2&apos; nie jest ani 0 (wyłączone), ani 1 (włączone)</translation>
    </message>
    <message>
        <source>%1: &lt;%2&gt; holds more than %3 load cases</source>
        <translation>%1: &lt;%2&gt; zawiera więcej niż %3 przypadków obciążenia</translation>
    </message>
    <message>
        <source>%1 has no attribute %2</source>
        <translation>%1 nie ma atrybutu %2</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number with the decimal comma</source>
        <translation>%1: %2 &apos;%3&apos; nie jest liczbą z przecinkiem dziesiętnym</translation>
    </message>
    <message>
        <source>%1: the element &lt;%2&gt; is not one this program knows; it was passed over</source>
        <translation>%1: element &lt;%2&gt; jest nieznany programowi; został pominięty</translation>
    </message>
    <message>
        <source>%1: the element &lt;%2&gt; in &lt;%3&gt; is not one this program knows; it was passed over</source>
        <translation>%1: element &lt;%2&gt; w &lt;%3&gt; jest nieznany programowi; został pominięty</translation>
    </message>
    <message>
        <source>%1: the attribute %2 is not one this program knows; it was passed over (known: %3)</source>
        <translation>%1: atrybut %2 jest nieznany programowi; został pominięty (znane: %3)</translation>
    </message>
</context>
<context>
    <name>Integration</name>
    <message>
        <source>exact integration</source>
        <translation>całkowanie dokładne</translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <translation>Dokładność: %1</translation>
    </message>
    <message>
        <source>grid X × Y = %1</source>
        <translation>podział X × Y = %1</translation>
    </message>
    <message>
        <source>grid %1</source>
        <translation>siatka %1</translation>
    </message>
    <message>
        <source>net section</source>
        <translation>przekrój netto</translation>
    </message>
    <message>
        <source>Concrete integrated exactly over the section&apos;s circle (Gauss-Legendre quadrature after the substitution y = R sin θ, split at the neutral axis, at the level of εc2 and at the circle&apos;s edge)</source>
        <translation>Beton całkowany dokładnie po kole przekroju (kwadratura Gaussa-Legendre&apos;a po podstawieniu y = R sin θ, z podziałem na osi obojętnej, na poziomie εc2 i na krawędzi koła)</translation>
    </message>
    <message>
        <source>Concrete summed over a grid of %1 cells (grid X × grid Y)</source>
        <translation>Beton sumowany po siatce %1 komórek (podział X × podział Y)</translation>
    </message>
    <message>
        <source>net section: at each bar the concrete stress at its centre times the bar&apos;s area is deducted.</source>
        <translation>przekrój netto: przy każdym pręcie odjęto naprężenie betonu w jego środku razy pole pręta.</translation>
    </message>
    <message>
        <source>gross section: the concrete displaced by the bars is not deducted.</source>
        <translation>przekrój brutto: beton pod prętami nie jest odejmowany.</translation>
    </message>
</context>
<context>
    <name>LoadCaseFile</name>
    <message>
        <source>%1 is not valid %2 text, which its byte-order mark announces</source>
        <translation>%1 nie jest poprawnym tekstem %2, jak zapowiada jego znacznik kolejności bajtów</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; it was read as Windows-1250 (a Polish spreadsheet&apos;s code page): check the names of its cases</source>
        <translation>%1 nie jest tekstem UTF-8; odczytano go jako Windows-1250 (strona kodowa polskiego arkusza kalkulacyjnego): sprawdź nazwy jego przypadków</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>a double quote is not closed</source>
        <translation>cudzysłów nie jest zamknięty</translation>
    </message>
    <message>
        <source>the header names the column %1 twice</source>
        <translation>nagłówek podaje kolumnę %1 dwa razy</translation>
    </message>
    <message>
        <source>found 1 field</source>
        <translation>znaleziono pól: 1</translation>
    </message>
    <message>
        <source>found %1 fields</source>
        <translation>znaleziono pól: %1</translation>
    </message>
    <message>
        <source>expected %1 fields as the header names them, %2</source>
        <translation>oczekiwano pól: %1, jak podaje nagłówek; %2</translation>
    </message>
    <message>
        <source>expected &quot;name; NEd; MEd&quot;, %1</source>
        <translation>oczekiwano &quot;nazwa; NEd; MEd&quot;; %1</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number</source>
        <translation>%1 &apos;%2&apos; nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 (a number beyond the range of a double)</source>
        <translation>%1 (liczba poza zakresem typu double)</translation>
    </message>
    <message>
        <source>more than %1 load cases, the most a list holds</source>
        <translation>więcej niż %1 przypadków obciążenia, najwięcej, ile mieści lista</translation>
    </message>
    <message>
        <source>%1 holds no load case (lines &quot;name; NEd; MEd&quot;)</source>
        <translation>%1 nie zawiera żadnego przypadku obciążenia (wierszy &quot;nazwa; NEd; MEd&quot;)</translation>
    </message>
    <message>
        <source>%1 holds more than %2 bytes, which no list of load cases is; nothing was pasted</source>
        <translation>%1 ma więcej niż %2 bajtów, więcej niż jakakolwiek lista przypadków obciążenia; nic nie wklejono</translation>
    </message>
    <message>
        <source>the header names the column &apos;%1&apos;, which is not known; the columns read are %2, also as the load-case window&apos;s captions name them, and the results table&apos;s columns are passed over; nothing was read</source>
        <translation>nagłówek podaje kolumnę &apos;%1&apos;, której program nie zna; czytane są kolumny %2, także pod nazwami z nagłówków okna przypadków obciążenia, a kolumny tabeli wyników są pomijane; nic nie wczytano</translation>
    </message>
    <message>
        <source>the header gives %1 in %2, but it is read in %3</source>
        <translation>nagłówek podaje %1 w %2, a kolumna jest czytana w %3</translation>
    </message>
    <message>
        <source>the header names no column %1</source>
        <translation>nagłówek nie podaje kolumny %1</translation>
    </message>
    <message>
        <source>%1, line %2: the load case &apos;%3&apos; has the name of the one on line %4</source>
        <translation>%1, wiersz %2: przypadek obciążenia &apos;%3&apos; ma tę samą nazwę co przypadek z wiersza %4</translation>
    </message>
</context>
<context>
    <name>MemberFields</name>
    <message>
        <source>Member</source>
        <translation>Słup</translation>
    </message>
    <message>
        <source>Factors and pile</source>
        <translation>Współczynniki i pal</translation>
    </message>
    <message>
        <source>Creep from its causes</source>
        <translation>Pełzanie z przyczyn</translation>
    </message>
    <message>
        <source>nominal curvature</source>
        <translation>nominalna krzywizna</translation>
    </message>
    <message>
        <source>nominal stiffness</source>
        <translation>nominalna sztywność</translation>
    </message>
    <message>
        <source>general method</source>
        <translation>metoda ogólna</translation>
    </message>
    <message>
        <source>Effective length l0 [m]</source>
        <translation>Długość efektywna l0 [m]</translation>
    </message>
    <message>
        <source>Effective creep ratio φef</source>
        <translation>Efektywny współczynnik pełzania φef</translation>
    </message>
    <message>
        <source>Braced column</source>
        <translation>Słup usztywniony</translation>
    </message>
    <message>
        <source>Second-order method</source>
        <translation>Metoda drugiego rzędu</translation>
    </message>
    <message>
        <source>Fire load level ηfi</source>
        <translation>Poziom obciążenia w pożarze ηfi</translation>
    </message>
    <message>
        <source>Smallest bar diameter φmin [mm]</source>
        <translation>Najmniejsza średnica pręta φmin [mm]</translation>
    </message>
    <message>
        <source>Largest aggregate size dg [mm]</source>
        <translation>Największe ziarno kruszywa dg [mm]</translation>
    </message>
    <message>
        <source>Smallest clear cover cmin [mm]</source>
        <translation>Najmniejsza otulina w świetle cmin [mm]</translation>
    </message>
    <message>
        <source>Long-term factor αcc (3.1.6(1))</source>
        <translation>Współczynnik długotrwałości αcc (3.1.6(1))</translation>
    </message>
    <message>
        <source>Fire partial factor γc,fi (empty: γc)</source>
        <translation>Współczynnik γc,fi w pożarze (puste: γc)</translation>
    </message>
    <message>
        <source>Bored pile without permanent casing</source>
        <translation>Pal wiercony bez rury osłonowej</translation>
    </message>
    <message>
        <source>Relative humidity RH [%] (empty: φef as typed)</source>
        <translation>Wilgotność względna RH [%] (puste: φef jak wpisano)</translation>
    </message>
    <message>
        <source>Age at loading t0 [days]</source>
        <translation>Wiek betonu przy obciążeniu t0 [dni]</translation>
    </message>
    <message>
        <source>Cement class</source>
        <translation>Klasa cementu</translation>
    </message>
    <message>
        <source>Drying share of the perimeter u / πD</source>
        <translation>Część obwodu wysychająca u / πD</translation>
    </message>
    <message>
        <source>M0Eqp / M0Ed of cases without M0Eqp (empty: 1)</source>
        <translation>M0Eqp / M0Ed przypadków bez M0Eqp (puste: 1)</translation>
    </message>
    <message>
        <source>φef = 0 where 5.8.4(4) allows it</source>
        <translation>φef = 0, gdzie pozwala 5.8.4(4)</translation>
    </message>
    <message>
        <source>S (slow hardening)</source>
        <translation>S (wolnowiążący)</translation>
    </message>
    <message>
        <source>N (normal hardening)</source>
        <translation>N (normalnie wiążący)</translation>
    </message>
    <message>
        <source>R (rapid hardening)</source>
        <translation>R (szybkowiążący)</translation>
    </message>
</context>
<context>
    <name>MomentCurvature</name>
    <message>
        <source>N = %1 kN lies beyond the section: no strain plane with the top fibre within εcu1&apos; carries it, so there is no moment–curvature curve</source>
        <translation>N = %1 kN przekracza nośność przekroju: żaden płaski stan odkształcenia z włóknem górnym w granicy εcu1&apos; jej nie przenosi, więc nie ma krzywej moment–krzywizna</translation>
    </message>
</context>
<context>
    <name>QtChoices</name>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
</context>
<context>
    <name>ReinforcementSearch</name>
    <message>
        <source>The bars need room: a larger section diameter.</source>
        <translation>Pręty potrzebują miejsca: większa średnica przekroju.</translation>
    </message>
    <message>
        <source>Change the detailing settings or the diameter list.</source>
        <translation>Zmień ustawienia zbrojenia lub listę średnic.</translation>
    </message>
    <message>
        <source>A larger section diameter or a higher concrete class.</source>
        <translation>Większa średnica przekroju lub wyższa klasa betonu.</translation>
    </message>
    <message>
        <source>The clear cover leaves the bars no room: a smaller clear cover.</source>
        <translation>Otulina w świetle nie zostawia prętom miejsca: mniejsza otulina w świetle.</translation>
    </message>
</context>
<context>
    <name>ReportValue</name>
    <message>
        <source>The report needs current results: press &quot;Calculate&quot; first</source>
        <translation>Raport wymaga aktualnych wyników: najpierw naciśnij &quot;Obliczenia&quot;</translation>
    </message>
</context>
<context>
    <name>SearchSettings</name>
    <message>
        <source>bar counts %1 are not a range within %2-%3</source>
        <translation>liczby prętów %1 nie są zakresem w granicach %2-%3</translation>
    </message>
    <message>
        <source>bar counts %1 hold no even count and odd counts are not allowed</source>
        <translation>liczby prętów %1 nie obejmują liczby parzystej, a nieparzyste nie są dozwolone</translation>
    </message>
    <message>
        <source>the list holds %1 bar diameters, not 1 to %2</source>
        <translation>lista zawiera średnic prętów: %1, a nie od 1 do %2</translation>
    </message>
    <message>
        <source>bar diameter %1 mm is not within %2-%3 mm</source>
        <translation>średnica pręta %1 mm nie leży w granicach %2-%3 mm</translation>
    </message>
    <message>
        <source>clear cover %1 m is not between 0 and the radius %2 m</source>
        <translation>otulina w świetle %1 m nie leży między 0 a promieniem %2 m</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of bar diameters in whole millimetres</source>
        <translation>&apos;%1&apos; nie jest listą średnic prętów w pełnych milimetrach</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a bar count or a range such as 4-16</source>
        <translation>&apos;%1&apos; nie jest liczbą prętów ani zakresem takim jak 4-16</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; nie jest liczbą</translation>
    </message>
</context>
<context>
    <name>SectionGrid</name>
    <message>
        <source>Invalid section grid: grid X = %1, grid Y = %2; a division cannot be negative.</source>
        <translation>Nieprawidłowa siatka przekroju: podział X = %1, podział Y = %2; podział nie może być ujemny.</translation>
    </message>
    <message>
        <source>Section grid too dense: grid X × grid Y = %1 cells, at most %2 allowed.</source>
        <translation>Za gęsta siatka przekroju: podział X × podział Y = %1 komórek, dopuszczalne najwyżej %2.</translation>
    </message>
    <message>
        <source>grid X</source>
        <translation>podział X</translation>
    </message>
    <message>
        <source>grid Y</source>
        <translation>podział Y</translation>
    </message>
    <message>
        <source>Section grid too dense: %1 = %2, at most %3 allowed.</source>
        <translation>Za gęsta siatka przekroju: %1 = %2, dopuszczalne najwyżej %3.</translation>
    </message>
    <message>
        <source>No memory for the section grid (grid X × grid Y).</source>
        <translation>Brak pamięci na siatkę przekroju (podział X × podział Y).</translation>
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
        <source>Text files (*.txt)|*.txt|XML data files (*.xml)|*.xml|All files|*.*</source>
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
        <source>N-M interaction curve, circular section</source>
        <translation>Krzywa interakcji N-M, przekrój kołowy</translation>
    </message>
</context>
<context>
    <name>zw::ChartPainting</name>
    <message>
        <source>fire (MEd,fi, NEd,fi): fire curves</source>
        <translation>pożar (MEd,fi, NEd,fi): krzywe pożarowe</translation>
    </message>
    <message>
        <source>ULS (MEd,d, NEd): curves A and B</source>
        <translation>SGN (MEd,d, NEd): krzywe A i B</translation>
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
        <source>axial force in fire; empty: ηfi · NEd</source>
        <translation>siła w pożarze; puste: ηfi · NEd</translation>
    </message>
    <message>
        <source>first-order moment in fire; empty: ηfi · M02</source>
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
        <source>design moment including second-order effects</source>
        <translation>moment obliczeniowy z efektami drugiego rzędu</translation>
    </message>
    <message>
        <source>The load cases have no results: calculate the curves first (%1)</source>
        <translation>Przypadki obciążenia nie mają wyników: najpierw oblicz krzywe (%1)</translation>
    </message>
    <message>
        <source>The cases have no η to sort by: calculate the curves first (%1)</source>
        <translation>Przypadki nie mają η, według którego można je uporządkować: najpierw oblicz krzywe (%1)</translation>
    </message>
    <message>
        <source>The load cases have no verdict: %1</source>
        <translation>Przypadki obciążenia nie mają werdyktu: %1</translation>
    </message>
    <message>
        <source>Another case has this name: row %1</source>
        <translation>Inny przypadek ma tę samą nazwę: wiersz %1</translation>
    </message>
    <message>
        <source>NEd above NRd,max = %1 kN: the section cannot carry the axial force</source>
        <translation>NEd powyżej NRd,max = %1 kN: przekrój nie przeniesie siły osiowej</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number: type it with a decimal comma or point (120,5 or 4 500), or leave the cell empty</source>
        <translation>&apos;%1&apos; nie jest liczbą: wpisz ją z przecinkiem lub kropką dziesiętną (120,5 lub 4 500) albo zostaw pole puste</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number: type it with a decimal comma or point (120,5 or 4 500)</source>
        <translation>&apos;%1&apos; nie jest liczbą: wpisz ją z przecinkiem lub kropką dziesiętną (120,5 lub 4 500)</translation>
    </message>
    <message>
        <source>the model column&apos;s largest moment (general method, EN 1992-1-1 5.8.6); —: no equilibrium</source>
        <translation>największy moment słupa modelowego (metoda ogólna, EN 1992-1-1 5.8.6); —: brak równowagi</translation>
    </message>
    <message>
        <source>the largest load factor the model column withstands</source>
        <translation>największy mnożnik obciążeń, przy którym słup modelowy jest w równowadze</translation>
    </message>
    <message>
        <source>1 / λfail, the verdict of the general method</source>
        <translation>1 / λfail, werdykt metody ogólnej</translation>
    </message>
    <message>
        <source>Select a load case in the table: its moment–curvature curves are drawn at its NEd</source>
        <translation>Zaznacz przypadek obciążenia w tabeli: jego krzywe moment–krzywizna są rysowane przy jego NEd</translation>
    </message>
    <message>
        <source>The load cases&apos; results are out of date: calculate the curves first (%1)</source>
        <translation>Wyniki przypadków obciążenia są nieaktualne: najpierw oblicz krzywe (%1)</translation>
    </message>
    <message>
        <source>The design point of the fields has no check: its NEd or MEd is not a number</source>
        <translation>Punkt obliczeniowy z pól nie ma sprawdzenia: jego NEd lub MEd nie jest liczbą</translation>
    </message>
    <message>
        <source>the quasi-permanent first-order moment of φef = φ(∞,t0) · M0Eqp / M0Ed; empty: the member&apos;s ratio</source>
        <translation>moment pierwszego rzędu quasi-stały do φef = φ(∞,t0) · M0Eqp / M0Ed; puste: stosunek pręta</translation>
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
    <message>
        <source>… and %1 more</source>
        <translation>… i %1 więcej</translation>
    </message>
    <message>
        <source>&amp;Moment–curvature of the selected case…</source>
        <translation>&amp;Moment–krzywizna zaznaczonego przypadku…</translation>
    </message>
</context>
<context>
    <name>zw::MomentCurvaturePainting</name>
    <message>
        <source>Layout %1: the curve ends where the top fibre reaches εcu1&apos; = %2 ‰, at κ = %3 1/km</source>
        <translation>Układ %1: krzywa kończy się, gdy włókno górne osiąga εcu1&apos; = %2 ‰, przy κ = %3 1/km</translation>
    </message>
    <message>
        <source>Layout %1: the curve ends at κ = %2 1/km, where no strain plane carries NEd any more (near the squash load), the top fibre below εcu1&apos;</source>
        <translation>Układ %1: krzywa kończy się przy κ = %2 1/km, gdzie żaden płaski stan odkształcenia nie przenosi już NEd (blisko nośności przy ściskaniu osiowym), włókno górne poniżej εcu1&apos;</translation>
    </message>
    <message>
        <source>Layout %1: NEd lies beyond the section: no strain plane with the top fibre within εcu1&apos; carries it, no curve</source>
        <translation>Układ %1: NEd przekracza nośność przekroju: żaden płaski stan odkształcenia z włóknem górnym w granicy εcu1&apos; jej nie przenosi, brak krzywej</translation>
    </message>
    <message>
        <source>No point marked: the model column finds no equilibrium under the design loads (general method, MEd,II —)</source>
        <translation>Nie zaznaczono punktu: słup modelowy nie znajduje równowagi pod obciążeniami obliczeniowymi (metoda ogólna, MEd,II —)</translation>
    </message>
    <message>
        <source>No point marked: the case has no design moment (the column buckles, or the stiffness method does not apply)</source>
        <translation>Nie zaznaczono punktu: przypadek nie ma momentu obliczeniowego (słup traci stateczność albo metoda nominalnej sztywności nie ma zastosowania)</translation>
    </message>
    <message>
        <source>Marked: MEd,II = %1 kNm, the largest moment of the model column (general method), on layout %2</source>
        <translation>Zaznaczono: MEd,II = %1 kNm, największy moment słupa modelowego (metoda ogólna), na układzie %2</translation>
    </message>
    <message>
        <source>Marked: MEd,d = %1 kNm, the design moment of the nominal method (not the general method), on layout %2</source>
        <translation>Zaznaczono: MEd,d = %1 kNm, moment obliczeniowy metody nominalnej (nie metody ogólnej), na układzie %2</translation>
    </message>
    <message>
        <source>Marked: MEd = %1 kNm, first order (no member), on layout %2</source>
        <translation>Zaznaczono: MEd = %1 kNm, pierwszy rząd (bez elementu), na układzie %2</translation>
    </message>
    <message>
        <source>; above the curve&apos;s largest moment %1 kNm</source>
        <translation>; powyżej największego momentu krzywej %1 kNm</translation>
    </message>
    <message>
        <source>Case &quot;%1&quot;: moment–curvature at NEd = %2 kN, φef = %3</source>
        <translation>Przypadek „%1”: moment–krzywizna przy NEd = %2 kN, φef = %3</translation>
    </message>
    <message>
        <source>layout %1</source>
        <translation>układ %1</translation>
    </message>
</context>
<context>
    <name>zw::MomentCurvatureWindow</name>
    <message>
        <source>Moment–curvature</source>
        <translation>Moment–krzywizna</translation>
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
    <message>
        <source>No search: the member data&apos;s field &quot;%1&quot; holds &apos;%2&apos;, which the check cannot take; correct it in the load-case window</source>
        <translation>Brak doboru: pole danych pręta „%1” zawiera &apos;%2&apos;, czego sprawdzenie nie przyjmuje; popraw je w oknie przypadków obciążenia</translation>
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
        <source>no fire (fire depth 0)</source>
        <translation>bez pożaru (głębokość opalenia 0)</translation>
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
        <source>fire: the section reduced by the fire depth (layouts A and B)</source>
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
        <source>design point from the fields</source>
        <translation>punkt z pól NEd, MEd</translation>
    </message>
    <message>
        <source>Appendix: the derivation of the load cases</source>
        <translation>Załącznik: wyprowadzenia dla przypadków obciążenia</translation>
    </message>
    <message>
        <source>The derivations of the case with the largest η and of the %1 other cases with the highest η; %2 cases are left out here. The check table of the command line (zerwinta-cli --loads or --check) holds them all.</source>
        <translation>Wyprowadzenia dla przypadku o największym η i dla %1 innych przypadków o najwyższym η; pominięto tu %2 przypadków. Tabela sprawdzenia wiersza poleceń (zerwinta-cli --loads lub --check) zawiera je wszystkie.</translation>
    </message>
    <message>
        <source>Derivation for the case with the largest η (no. %1)</source>
        <translation>Wyprowadzenie dla przypadku o największym η (nr %1)</translation>
    </message>
    <message>
        <source>Derivation for case no. %1</source>
        <translation>Wyprowadzenie dla przypadku nr %1</translation>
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
    <message>
        <source>Moment–curvature of the governing case (no. %1, the largest ηgeneral)</source>
        <translation>Moment–krzywizna przypadku miarodajnego (nr %1, największe ηgeneral)</translation>
    </message>
    <message>
        <source>Section and strain state at MRd</source>
        <translation>Przekrój i stan odkształcenia przy MRd</translation>
    </message>
    <message>
        <source>a: cover to the bar centres; c: clear cover; s: clear spacing of the bars</source>
        <translation>a: otulina do środków prętów; c: otulina w świetle; s: rozstaw prętów w świetle</translation>
    </message>
    <message>
        <source>No load case with a verdict: no strain state.</source>
        <translation>Brak przypadku obciążenia z oceną: brak stanu odkształcenia.</translation>
    </message>
    <message>
        <source>Governing case %1 (the largest η), NEd = %2 kN; strains in ‰, compression positive:</source>
        <translation>Przypadek miarodajny %1 (największe η), NEd = %2 kN; odkształcenia w ‰, ściskanie dodatnie:</translation>
    </message>
    <message>
        <source>%1: NEd beyond the curve, no MRd</source>
        <translation>%1: NEd poza krzywą, brak MRd</translation>
    </message>
    <message>
        <source>%1: MRd = %2 kNm, x = %3 m, εc = %4, εs = %5 (top bar), %6 (bottom bar)</source>
        <translation>%1: MRd = %2 kNm, x = %3 m, εc = %4, εs = %5 (pręt górny), %6 (pręt dolny)</translation>
    </message>
    <message>
        <source>= %1 m, the design diameter of a bored pile of D = %2 m (EN 1992-1-1 2.3.4.2(2))</source>
        <translation>= %1 m, średnica obliczeniowa pala wierconego o D = %2 m (EN 1992-1-1 2.3.4.2(2))</translation>
    </message>
    <message>
        <source>= %1, as typed; EN 1992-1-2 2.3 recommends 1,0</source>
        <translation>= %1, jak wpisano; EN 1992-1-2 2.3 zaleca 1,0</translation>
    </message>
    <message>
        <source>= γc = %1; EN 1992-1-2 2.3 recommends 1,0</source>
        <translation>= γc = %1; EN 1992-1-2 2.3 zaleca 1,0</translation>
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
