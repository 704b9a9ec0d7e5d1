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
        <source>λ = %1, λlim = %2: the general method takes the second-order effects whatever the slenderness</source>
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
        <source>the computation of %1 ended abnormally (%2); outputs of these inputs may be missing</source>
        <translation>obliczenia %1 zakończyły się nieprawidłowo (%2); może brakować wyników tych plików danych</translation>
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
        <source>(empty: as the field)</source>
        <translation>(puste: jak w polu)</translation>
    </message>
    <message>
        <source>as the field</source>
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
        <source>Burning depth</source>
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
        <source>gross section: the concrete under the bars is not deducted.</source>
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
        <source>N = %1 kN lies beyond the section: no plane strain with the top fibre within εcu1&apos; carries it, so there is no moment–curvature curve</source>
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
        <source>clear cover %1 m is not within 0 and the radius %2 m</source>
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
        <source>no fire (burning depth 0)</source>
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
