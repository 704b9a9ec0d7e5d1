// The column check in the calculation report, read back with pdftotext: the member data,
// the load-case table with λ, λlim and the design moment, the whole derivation of the case
// with the largest η, how the fire check takes the cases, and no verdict on a member field
// the check cannot take.

#include "analysis/member/column_case.h"
#include "documents/report.h"
#include "platform/qt/translations.h"

#include "document_tools_support.h"
#include "files_support.h"

#include <QTemporaryDir>
#include <QTest>

// Calculates one worked column section, writes the report as a PDF and searches the text read back
// from it. A data row picks the language, the fire depth and the member's field texts, and lists
// the texts the report must and must not hold. The section and the load cases S1 and S2 are the
// same for every row, so the expected numbers can be traced by hand from them. The row's language
// has to be installed before the report is written, because it decides the words looked for.
Q_DECLARE_METATYPE(zw::MemberTexts)

using namespace zw;

class tst_ReportColumn : public QObject {
    Q_OBJECT
private slots:
    // The report speaks the installed language; the program starts in Polish.
    void init() { zw::installLanguage(0); }
    // Qt Test pairs the two slots by name: the _data slot fills the rows, then columnCheck runs
    // once for each row, with init before it.
    void columnCheck_data();
    void columnCheck();
};

void tst_ReportColumn::columnCheck_data()
{
    // The values streamed into a row must come in this order and in exactly these types, and the
    // QFETCH names below must match the column names.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<MemberTexts>("member");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    // In order: l0, φef, braced, the second-order method and ηfi. The texts left out keep their
    // defaults, which is why the report shows φmin as 12,0 mm.
    const MemberTexts curvature{"6", "1", "1", "curvature", "0,7"};
    // 48,00 is λ = l0 / (D / 4) = 6 / 0,125. As is 8 · 3,1416 = 25,13 cm², and 3,93 cm² is 0,002
    // of the gross area of 1963,5 cm², more than 0,1 · NEd / fyd = 3,45 cm² for S1. The depth "0"
    // leaves the fire line out.
    QTest::newRow("nominal curvature") << 0 << "0" << curvature
                                       << QStringList{"Słup (EN 1992-1-1 5.8)",
                                                      "Długość efektywna l0 [m]: 6",
                                                      "Efektywny współczynnik pełzania φef: 1",
                                                      "Słup usztywniony: tak",
                                                      "Metoda drugiego rzędu: nominalna krzywizna",
                                                      "λlim",
                                                      "MEd,d",
                                                      "48,00",
                                                      "39,05",
                                                      "163,0",
                                                      "Wyprowadzenie dla przypadku o największym η",
                                                      "Przypadek „S1”",
                                                      "λlim = 20 · A · B · C / √n",
                                                      "M2 = NEd · (1/r) · l0² / 10",
                                                      "= 163,03 kNm, decyduje M0e + M2",
                                                      "Zasady konstrukcyjne (EN 1992-1-1)",
                                                      "As ≥ As,min (9.5.2(2)) 25,13 cm² ≥ 3,93 cm² spełnia",
                                                      "Średnica pręta φ ≥ φmin 20,0 mm ≥ 12,0 mm spełnia"}
                                       << QStringList{"Pożar:"};
    // The fire depth of 0,05 m brings in the fire texts. The sixth member text raises φmin to 25
    // mm, so the φ20 bars that passed above fail here.
    QTest::newRow("nominal stiffness, English, fire")
        << 1 << "0,05" << MemberTexts{"6", "1", "1", "stiffness", "0,6", "25", "16", "0"}
        << QStringList{"Column (EN 1992-1-1 5.8)",
                       "Second-order method: nominal stiffness",
                       "Fire load level ηfi: 0,6",
                       "Fire: a first-order check",
                       "ηfi = 0,6",
                       "140,9",
                       "Derivation for the case with the largest η",
                       "NB = π² EI / l0²",
                       "= 140,85 kNm, governed by M0e · (1 + …)",
                       "NEd,fi = ηfi · NEd = 0,6 · 1500,00 = 900,00 kN",
                       "η fire",
                       "Detailing rules (EN 1992-1-1)",
                       "Bar diameter φ ≥ φmin 20,0 mm ≥ 25,0 mm fails"}
        << QStringList{};
    // The unit makes "6 m" unreadable as a number. The cases must still be listed with their
    // forces, but with dashes and no result in place of a verdict.
    QTest::newRow("a member field it cannot take")
        << 0 << "0" << MemberTexts{"6 m", "1", "1", "curvature", "0,7", "12", "16", "0"}
        << QStringList{"Długość efektywna l0 [m]: „6 m” nie jest poprawną wartością; brak wyniku",
                       "S1 1500,0 80,0 — — — brak wyniku", "S2 500,0 20,0 — — — brak wyniku"}
        << QStringList{"Wyprowadzenie", "λlim"};
    // The start texts describe no member, so the load-case table must stay while everything the
    // column check adds to it goes.
    QTest::newRow("no member: no column of the column check")
        << 0 << "0" << startMemberTexts() << QStringList{"Przypadki obciążenia", "spełnia"}
        << QStringList{"λlim", "MEd,d", "Słup (", "Wyprowadzenie"};
}

void tst_ReportColumn::columnCheck()
{
    QFETCH(int, language);
    // Replaces the Polish that init has just installed.
    zw::installLanguage(language);
    QFETCH(QString, depth);
    QFETCH(MemberTexts, member);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    // The worked example's section.
    const CalculationResults results = test::calculateDirectly({{"lbe_Srednica_", "0,5"},
                                                                {"lbe_Otulina_", "0,05"},
                                                                {"lbe_Fck_", "30"},
                                                                {"lbe_gammaC_", "1,5"},
                                                                {"lbe_Fyd_", "434,78"},
                                                                {"lbe_Es_", "200"},
                                                                {"lbe_Liczba_Pret_", "8"},
                                                                {"lbe_Pole_Pret", "3,1416"},
                                                                {"lbe_Glebokosc_", depth}});
    // M01 is half of MEd, so the end moments of S1 differ; S2 leaves it unset. S1 has the larger η
    // and is the case derived in full.
    LoadCase slender{"S1", 1500, 80};
    slender.M01 = 40;
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results),
                {{},
                 QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
                 std::nullopt,
                 std::vector<LoadCase>{slender, {"S2", 500, 20}},
                 member,
                 columnSection(results.inputs)});
    // Cells and wrapped lines joined: where the extraction breaks lines is its own affair.
    const QString text = test::pdfText(path).simplified().remove(' ');
    // Each part is a copy because remove() changes the string in place; a failure message
    // therefore shows the part without its spaces. A match may run across cells, lines and pages.
    for (QString part : expected)
        QVERIFY2(text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
    for (QString part : absent)
        QVERIFY2(!text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
}

QTEST_MAIN(tst_ReportColumn)
#include "tst_report_column.moc"
